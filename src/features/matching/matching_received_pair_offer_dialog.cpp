// The offers that others have sent: ordinary ones as a stack of cards in the order received, all of them as a list,
// and super offers as a second stack. Accepting one founds a pair; the dialog then answers with its garden.

#include "features/matching/matching_received_pair_offer_dialog.h"

#include "base/lists.h"
#include "base/log.h"
#include "features/account/age_verification_util.h"
#include "features/matching/matching_card_item.h"
#include "features/matching/matching_filter_dialog.h"
#include "features/matching/matching_shadowban_user_confirm_dialog.h"
#include "features/pair/pairing_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/matching.h"
#include "master/constants/system.h"
#include "master/constants/user.h"
#include "platform/app.h"
#include "prefs/badge.h"
#include "prefs/tutorial.h"
#include "rules/condition.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/pair.h"
#include "server/api/endpoints/settings.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "services/core/analytics/milestones.h"
#include "services/util/calendar_event_util.h"
#include "services/util/current_player.h"
#include "services/util/matching_state.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
namespace Badge = LocalPrefsUtil::Badge;

// At least one of the two parts must be present: without `user`, userDetail is dereferenced
// without a test.
int64_t UserIdOf(const UserDataInfo& profile) { return profile.user ? profile.user->id : profile.userDetail->userId; }
std::string NameOf(const UserDataInfo& profile) { return profile.userDetail ? profile.userDetail->name : ""; }

// Removes every profile of that user; tells whether there was one.
bool RemoveUser(std::vector<UserDataInfo>& list, int64_t userId) {
  return std::erase_if(list, [userId](const UserDataInfo& profile) { return UserIdOf(profile) == userId; }) > 0;
}

// Shows the received offers in two card stacks and a list, all drawn from the same two user lists.
// FetchOffers() fills these lists, RefreshPanel() builds the visible tab, and an answer from a
// button, a drag or a list row sends the request, calls Forget() to drop the user and then lets
// the card or row disappear. FinishReaction() brings up the next card and refills the lists when
// they run low. An accepted offer continues through Accept() and Matched(), which may close the
// dialog with the new garden. Whether answers are allowed is decided by a cached status that
// RefreshStatus() renews.
class MatchingReceivedPairOfferDialogUIScript
    : public GenericDialogBase<MatchingReceivedPairOfferDialogRequest, MatchingReceivedPairOfferDialogResponse> {
 public:
  static constexpr auto kTemplate = "matching_received_pair_offer_dialog";
  // These three values are both the tab values and the positions in _panelList, so tabs and panels
  // must be in the same order in the template.
  static constexpr int RECEIVED_ORDER_INDEX = 0;
  static constexpr int LIST_DISPLAY_INDEX = 1;
  static constexpr int RECEIVED_SUPER_OFFER_ORDER_INDEX = 2;
  // The front card and the one waiting behind it.
  static constexpr int MAX_CARD_COUNT = 2;
  // FinishReaction() fetches again when no more than this many listed offers have yet to become
  // cards.
  static constexpr int REFIND_CARD_REMAINING_COUNT = 2;
  // A drag has to go further than this sideways to count as an answer; exactly 200 still returns
  // the card.
  static constexpr float THRESHOLD_VALUE = 200;
  static constexpr float SHRINK_SCALE = 1.0f;
  static constexpr float EXPANSION_SCALE = 1.55f;

  void Init() override {
    RefreshStatus();
    // This has to be read before the next line stores the current time as last seen, since the
    // comparison is between the last update and that very time. Asked afterwards, it would no
    // longer tell whether there was news.
    const bool isShowBadge = BadgeManagerShowsOffers();
    Badge::ReceivedPairOfferLastSeenTime.Set(QenEnv::Now());
    // The filter's badge shows until OpenFilter() has run once; the flag is read whenever the
    // badge is evaluated.
    _filterButton.SubscribeShowFunc([] { return !Badge::IsMatchingFilterDialogOpenedOnce.Get(); });
    _filterButton.ActivateBadge();
    // The badges outside are refreshed after the last seen time has been stored.
    GardenManager::ActivateReceivedPairOfferButtonBadge();
    GardenManager::ActivateHomeTabBadge();

    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    // Both tabs share these handlers, because FrontCard() is taken from whichever stack is
    // currently built.
    OnTap(_acceptButton, [this] { return AcceptFrontCard(); });
    OnTap(_superAcceptButton, [this] { return AcceptFrontCard(); });
    OnTap(_denyButton, [this] { DenyFrontCard(); });
    OnTap(_superDenyButton, [this] { DenyFrontCard(); });
    _isEnabledReceivedPairOfferFilter =
        ConditionUtil::ValidateUserCondition(ConstMatching::ReceivedPairOfferFilterEnabledConditionId());
    _filterButtonBase.SetActive(_isEnabledReceivedPairOfferFilter);
    OnTap(_filterButton, [this] { return OpenFilter(); });

    _tabList.at(RECEIVED_SUPER_OFFER_ORDER_INDEX).SetActive(true);
    _tabList.at(RECEIVED_SUPER_OFFER_ORDER_INDEX).SetOn(true);
    // No tab has the value -1, so the first value that the handler below receives differs from it
    // and builds its panel.
    _currentToggleValue = -1;
    OnTab(_tabList, [this](int value) {
      if (value == _currentToggleValue) return;
      _currentToggleValue = value;
      RefreshPanel(value);
      RefreshGrayoutPanel();
    });
    // Coming back from the background in a version other than the Japanese one marks the dialog
    // for closing. If it is on top, it closes now; if another dialog covers it, the mark waits for
    // the next Open().
    Platform::On(Platform::DeviceEvent::Resume)
        .Subscribe([this] {
          if (AgeVerificationUtil::IsJapaneseVersion()) return;
          _isApplicationQuitInForeignVersion = true;
          if (UIManager::CurrentDialog().get() == this) Open();
        })
        .AddTo(bindings());
    // The lists are still empty at this point; the panel gets its content when this fetch has been
    // answered.
    RefreshUserListPanelObservable(isShowBadge, true).Subscribe();
  }

  void Open() override {
    // During a tutorial the dialog stays open despite the mark.
    if (_isApplicationQuitInForeignVersion && !TutorialManager::isPlayingTutorial()) CloseAndAnswer({});
  }

 private:
  static bool BadgeManagerShowsOffers() {
    return Badge::ReceivedPairOfferLastUpdateTime.Get() > Badge::ReceivedPairOfferLastSeenTime.Get();
  }

  // Keeps the status and the age test for all later taps. It must run again when a pair has been
  // formed, as Accept() does, or taps would be judged by the old status.
  void RefreshStatus() {
    _matchingStatus = ConditionUtil::GetMatchingStatus(UserData());
    _canMatchingByAge = UserDetailExtends::CanMatching(UserData().userDetail.value());
  }

  // With NoBlankHeartplot the offers can still be seen and denied; trying to accept one leads to a
  // notice instead.
  bool ListsOffers() const {
    return _matchingStatus == MatchingStatus::Available || _matchingStatus == MatchingStatus::NoBlankHeartplot;
  }
  bool IsSuperOfferTab() const { return _currentToggleValue == RECEIVED_SUPER_OFFER_ORDER_INDEX; }
  // Returns the list behind the current tab by reference. The list tab gets the ordinary offers
  // here, although its rows cover both lists.
  std::vector<UserDataInfo>& ShownList() { return IsSuperOfferTab() ? _superOfferUserList : _offerUserList; }

  void RefreshPanel(int value) {
    for (size_t index = 0; index < _panelList.size(); ++index)
      _panelList[index].SetActive(static_cast<int>(index) == value);
    if (value == RECEIVED_ORDER_INDEX || value == RECEIVED_SUPER_OFFER_ORDER_INDEX) {
      SetCardPanel();
    } else if (value == LIST_DISPLAY_INDEX) {
      // The list tab hides the filter button and SetCardPanel() brings it back. The test leaves
      // the button alone where the filter is not enabled, as Init() has hidden it for good.
      if (_isEnabledReceivedPairOfferFilter) _filterButtonBase.SetActive(false);
      SetListPanel();
    }
  }

  void RefreshGrayoutPanel() {
    _filterButtonGrayoutPanel.SetActive(!_canMatchingByAge);
    // The buttons are grayed when there is nothing to answer or the status lists no offers. One
    // pair of buttons is set per call, so this has to run again after each change of tab.
    const bool isOff = ShownList().empty() || !ListsOffers();
    const bool isSuper = IsSuperOfferTab();
    (isSuper ? _superAcceptButtonGrayOutPanel : _acceptButtonGrayOutPanel).SetActive(isOff);
    (isSuper ? _superDenyButtonGrayOutPanel : _denyButtonGrayOutPanel).SetActive(isOff);
  }

  // Fetches the offers; a refill keeps what is listed and adds only senders not yet in it.
  Observable<Unit> FetchOffers(bool isRefill) {
    const auto offers = co_await APIConnection::PairViewOfferList();
    // Init() compares this time with the last seen one at the next opening.
    Badge::ReceivedPairOfferLastUpdateTime.Set(offers.lastUpdateTime);
    if (isRefill) {
      if (ListsOffers()) {
        AddProfiles(_offerUserList, offers.userDataProfileList);
        AddProfiles(_superOfferUserList, offers.pairOfferSuperUserDataProfileList);
      }
      co_return {};
    }
    // Where the status lists no offers, all four lists are emptied, whatever the server has sent.
    const bool lists = ListsOffers();
    _offerUserList = lists ? offers.userDataProfileList : std::vector<UserDataInfo>();
    _superOfferUserList = lists ? offers.pairOfferSuperUserDataProfileList : std::vector<UserDataInfo>();
    _shadowbannedUserIdList = lists ? offers.shadowbannedUserIdList : std::vector<int64_t>();
    _offeredAsMatchingBoostUserIdList = lists ? offers.offeredAsMatchingBoostUserIdList : std::vector<int64_t>();
    co_return {};
  }

  static void AddProfiles(std::vector<UserDataInfo>& list, const std::vector<UserDataInfo>& adding) {
    for (const UserDataInfo& profile : adding) {
      // Comparing by user id keeps senders unique, also within `adding`: {A, B} with {B, C, C}
      // becomes {A, B, C}. New ones go to the end, so the count of offers already dealt as cards
      // stays right.
      if (std::ranges::none_of(list, [&](const UserDataInfo& shown) { return UserIdOf(shown) == UserIdOf(profile); }))
        list.push_back(profile);
    }
  }

  Observable<Unit> RefreshUserListPanelObservable(bool isShowBadge, bool isInitDialog) {
    co_await FetchOffers(false);
    // Rebuilds the current tab from the fetched lists; the card position starts from 0 again.
    RefreshPanel(_currentToggleValue);
    RefreshGrayoutPanel();
    // The notice appears just when the badge had announced offers and none are left, for instance
    // because they were withdrawn or filtered.
    if (isShowBadge && _offerUserList.empty() && _superOfferUserList.empty()) {
      co_await CommonDialogFactory::Create({.content = Text("[USER_NOT_FOUND_3]")});
      co_return {};
    }
    // The dialog opens on the super offers. If there are none but ordinary ones exist, the first
    // opening moves on to those; a later reload stays on the tab that the player chose.
    if (isInitDialog && _superOfferUserList.empty() && !_offerUserList.empty()) {
      // The value is set before the toggle is switched, so the tab handler sees no change and
      // returns. The two refreshes below then do its work once.
      _currentToggleValue = RECEIVED_ORDER_INDEX;
      _tabList.at(RECEIVED_ORDER_INDEX).SetOn(true);
      RefreshPanel(RECEIVED_ORDER_INDEX);
      RefreshGrayoutPanel();
    }
    co_return {};
  }

  // The card tabs.

  const Widget& CardParent() const {
    return IsSuperOfferTab() ? _superReceivePanelCardParent : _receivePanelCardParent;
  }

  void SetCardPanel() {
    if (_isEnabledReceivedPairOfferFilter) _filterButtonBase.SetActive(true);
    // Both stacks share one list of cards and one position, so switching between them clears both
    // parents and starts over.
    _matchingSwipeItemList.clear();
    _matchingSwipeItemListIndex = 0;
    _receivePanelCardParent.DestroyChildren();
    _superReceivePanelCardParent.DestroyChildren();
    if (!ShownList().empty() && (IsSuperOfferTab() || ListsOffers())) {
      // With a single offer the second call adds no card, as AddCard() checks the position against
      // the list.
      for (int card = 0; card < MAX_CARD_COUNT; ++card) AddCard();
    }
    SetAlertText();
  }

  // Serves the swipe cards and the list rows alike, so that an offer carries the same marks in
  // both.
  void FillCard(MatchingCardItem& card, const UserDataInfo& profile, bool isSuper) const {
    const int64_t id = UserIdOf(profile);
    const bool isShadowbanned = Contains(_shadowbannedUserIdList, id);
    card.SetProfile(profile);
    // A shadowbanned user never gets the age mark, even with a certified image. The mark also
    // depends on age verification being needed at all.
    card.ShowAgeVerificateMark(AgeVerificationUtil::IsNeeded() && !isShadowbanned &&
                               profile.userDetail->certImageStatusType == CertImageStatusType::DoneOK);
    card.ShowShadowBanMark(isShadowbanned);
    card.ShowMatchingBoostMark(Contains(_offeredAsMatchingBoostUserIdList, id));
    card.ShowSuperOfferFrame(isSuper);
  }

  void AddCard() {
    const std::vector<UserDataInfo>& list = ShownList();
    if (_matchingSwipeItemListIndex < std::ssize(list)) {
      const auto card = UIManager::CreateContent<MatchingSwipeItem>(CardParent());
      // The position counts the offers already dealt as cards: it moves on with every card and
      // points to the next offer.
      FillCard(*card, list[_matchingSwipeItemListIndex++], IsSuperOfferTab());
      // The first card of an empty stack is the front one: it is enlarged and can be dragged. A
      // card added behind it stays small and fixed until FinishReaction() promotes it.
      const bool isFront = _matchingSwipeItemList.empty();
      card->widget().SetScale(isFront ? EXPANSION_SCALE : SHRINK_SCALE);
      card->SetDragEnabled(isFront);
      // The card owns this handler, so a shared pointer to itself would keep it alive forever. A
      // card that is already gone is ignored.
      card->SetOnEndDrag([this, weak = std::weak_ptr(card)](Vec2 move) {
        if (const auto shared = weak.lock()) OnEndDrag(shared, move).Subscribe();
      });
      _matchingSwipeItemList.push_back(card);
    }
    SetAlertText();
  }

  std::string AlertText() const {
    return _canMatchingByAge ? Text("[USER_NOT_FOUND_1]")
                             : Text("[AGE_LIMIT_MESSAGE]", ConstUserDetail::CanMatchingAge());
  }

  void SetAlertText() {
    const Label& alert = IsSuperOfferTab() ? _superReceivePanelAlertText : _receivePanelAlertText;
    alert.SetText(AlertText());
    // The two stacks differ: the super one shows the text when no offer is listed, which is the
    // case as soon as Forget() has removed the last, while the ordinary one waits until no card is
    // left.
    alert.SetActive(IsSuperOfferTab() ? _superOfferUserList.empty() : _matchingSwipeItemList.empty());
  }

  std::shared_ptr<MatchingSwipeItem> FrontCard() const {
    return _matchingSwipeItemList.empty() ? nullptr : _matchingSwipeItemList.front();
  }

  // Takes the user out of both lists, and the card position back over it.
  void Forget(int64_t userId) {
    // Both removals are stored before they are combined. Written directly with ||, the second list
    // would be skipped once the first had a match.
    const bool fromOffers = RemoveUser(_offerUserList, userId);
    const bool fromSuperOffers = RemoveUser(_superOfferUserList, userId);
    const bool removed = fromOffers || fromSuperOffers;
    // The removed offer stood before the position, so this must step back. With {A, B, C} and two
    // cards dealt the position is 2; without A the list is {B, C} and the position 1, which is C.
    // Left at 2, it would be past the end and C would never be dealt. A second call for the same
    // user removes nothing and leaves the position alone.
    if (removed) _matchingSwipeItemListIndex = std::max(0, _matchingSwipeItemListIndex - 1);
  }

  Observable<Unit> NoticeAcceptFailure() {
    co_await CommonDialogFactory::CreateInformation(Text("[PAIR_ACCEPT_FAILURE_REASON]"), Text("[NOTICE]"));
    co_return {};
  }

  // A full set of gardens gets a notice, any other unavailable status ends silently. After the
  // confirmation the request is started without waiting for it, so the card can move while the
  // server works.
  Observable<Unit> AcceptFrontCard() {
    if (_matchingStatus == MatchingStatus::NoBlankHeartplot) co_return co_await NoticeAcceptFailure();
    if (_matchingStatus != MatchingStatus::Available) co_return {};
    const auto card = FrontCard();
    if (!card) {
      SetAlertText();
      co_return {};
    }
    if (!co_await ConfirmAccept(card->GetUserDataProfile())) co_return {};
    const UserDataInfo profile = card->GetUserDataProfile();
    Accept(UserIdOf(profile), NameOf(profile)).Subscribe();
    // The user leaves the lists before the animation, so that FinishReaction() counts the
    // remaining offers correctly.
    Forget(UserIdOf(profile));
    co_await SwipeOut(card, SwipeAnimationType::Right);
    FinishReaction(card);
    co_return {};
  }

  void DenyFrontCard() {
    // Denying needs less than accepting: a status of NoBlankHeartplot is enough.
    if (!ListsOffers()) return;
    const auto card = FrontCard();
    if (!card) return SetAlertText();
    const int64_t id = card->UserId();
    Deny(id);
    Forget(id);
    // Does nothing unless the user is shadowbanned, so it can be called for any denied card.
    ShadowbanFollowUp(id).Subscribe();
    SwipeOut(card, SwipeAnimationType::Left).Subscribe([this, card] { FinishReaction(card); });
  }

  Observable<Unit> OnEndDrag(std::shared_ptr<MatchingSwipeItem> card, Vec2 move) {
    // Too short a drag is no answer: at 200 or -200 the card goes back, at 201 or -201 it is
    // answered.
    if (std::abs(move.x) <= THRESHOLD_VALUE) {
      card->MoveToInitialPosition();
      co_return {};
    }
    // The id is read first, because the rest may run after the card has been removed.
    const int64_t id = card->UserId();
    // The sign of move.x chooses the answer: below -200 accepts, and what is left after this
    // branch, above 200, denies.
    if (move.x < -THRESHOLD_VALUE) {
      if (_matchingStatus != MatchingStatus::Available) {
        co_await NoticeAcceptFailure();
        // On every path that does not accept, the card has to be put back, as it would otherwise
        // stay where it was dropped.
        card->MoveToInitialPosition();
        co_return {};
      }
      if (!co_await ConfirmAccept(card->GetUserDataProfile())) {
        card->MoveToInitialPosition();
        co_return {};
      }
      FlyOut(card, SwipeAnimationType::Right);
      Accept(id, NameOf(card->GetUserDataProfile())).Subscribe();
      Forget(id);
      co_return {};
    }
    FlyOut(card, SwipeAnimationType::Left);
    Deny(id);
    Forget(id);
    co_await ShadowbanFollowUp(id);
    co_return {};
  }

  void FlyOut(std::shared_ptr<MatchingSwipeItem> card, SwipeAnimationType type) {
    // The blocker is shared with the callback so that taps stay blocked until the card has left
    // the screen, long after this function has returned. It is released before FinishReaction()
    // makes the next card draggable.
    auto blocker = std::make_shared<Hold>(UIManager::ShowTapBlocker());
    card->MoveToOutOfScreen(type, [this, card, blocker] {
      blocker->Release();
      FinishReaction(card);
    });
  }

  Observable<Unit> SwipeOut(std::shared_ptr<MatchingSwipeItem> card, SwipeAnimationType type) {
    // The blocker lives in the coroutine and ends with it, so no second tap can answer the same
    // card during the animation.
    const Hold blocker = UIManager::ShowTapBlocker();
    const Widget& view = card->widget();
    const Vec2 at = view.Offset();
    const bool isRight = type == SwipeAnimationType::Right;
    // The stamp fades in for 0.5 seconds. Shift and rotation are joined to it with a delay of the
    // same length, so the card starts moving when the stamp is fully visible and is gone after
    // another 0.45 seconds.
    const Tween sequence =
        Tween::Sequence(view)
            .Append(Tween::Fade(card->StampOf(type), 1, 0.5f).SetEase(Ease::InOutSine))
            .Join(Tween::Shift(view, {at.x + (isRight ? 1500.f : -1500.f), at.y}, 0.45f)
                      .SetDelay(0.5f)
                      .SetEase(Ease::OutSine))
            .Join(Tween::Rotate(view, isRight ? 10.f : -10.f, 0.45f).SetDelay(0.5f).SetEase(Ease::OutSine));
    // Waiting for either end matters: the caller still has to run FinishReaction() if the
    // animation is cut short.
    co_await sequence.FinishedOrKilled();
    co_return {};
  }

  // The common end of every answered card. The order counts: the old card leaves the list first,
  // then the one behind becomes the front, and finally AddCard() fills the free place, taking the
  // new card for the front one only if the stack is empty.
  void FinishReaction(const std::shared_ptr<MatchingSwipeItem>& card) {
    const int64_t id = card->UserId();
    card->widget().Destroy();
    std::erase_if(_matchingSwipeItemList, [id](const auto& shown) { return shown->UserId() == id; });
    if (const auto front = FrontCard()) {
      front->SetDragEnabled(true);
      Tween::Scale(front->widget(), EXPANSION_SCALE, 0.2f).SetEase(Ease::InSine);
    }
    RefreshGrayoutPanel();
    // Counts the offers not yet dealt: with 5 listed and the position at 3, 2 remain and a refill
    // starts. It is not awaited, so AddCard() works with what is listed now.
    if (std::ssize(ShownList()) - _matchingSwipeItemListIndex <= REFIND_CARD_REMAINING_COUNT) Refill().Subscribe();
    AddCard();
  }

  Observable<Unit> Refill() {
    // A refill leaves the lists in order and just appends, so the cards on screen and the position
    // stay valid.
    co_await FetchOffers(true);
    RefreshGrayoutPanel();
    co_return {};
  }

  // The list tab.

  int RowCount() const { return static_cast<int>(_offerUserList.size() + _superOfferUserList.size()); }

  void SetListPanel() {
    _listAlertText.SetText(AlertText());
    _listAlertText.SetActive(RowCount() == 0);
    // Rows are numbered across both lists, ordinary offers first and super offers after them.
    _infiniteScroll.Show(RowCount(), [this](MatchingListDisplayScrollItem& row, int index) { FillRow(row, index); });
    _infiniteScroll->ChangeScrollPositionEdge(true);
  }

  void FillRow(MatchingListDisplayScrollItem& row, int index) {
    // The lists shrink while rows are on screen, so an index may briefly lie outside them.
    if (index < 0 || index >= RowCount()) return;
    const int ordinary = static_cast<int>(_offerUserList.size());
    const bool isSuper = index >= ordinary;
    // With 3 ordinary offers, index 4 is the second super offer, 4 - 3 = 1. The profile is copied
    // because the handlers below use it after the lists may have changed.
    const UserDataInfo profile = isSuper ? _superOfferUserList[index - ordinary] : _offerUserList[index];
    FillCard(row, profile, isSuper);
    row.ShowGrayoutPanel(RowCount() == 0 || !ListsOffers());
    // Rows are reused, and PlaySelectAnimation() leaves them transparent and enlarged, so both
    // values must be put back.
    row.GetCanvasGroup().SetAlpha(1);
    row.GetMatchingSwipteItemRT().SetScale(1);
    // The handlers are stored in the row itself, so they hold it weakly to avoid a cycle.
    const std::weak_ptr weak = std::static_pointer_cast<MatchingListDisplayScrollItem>(row.shared_from_this());
    row.SetOnDenyButtonClickAction([this, weak, profile] { return DenyRow(weak, profile); });
    row.SetOnAcceptButtonClickAction([this, weak, profile] { return AcceptRow(weak, profile); });
  }

  Observable<Unit> DenyRow(std::weak_ptr<MatchingListDisplayScrollItem> weak, UserDataInfo profile) {
    if (!ListsOffers()) co_return {};
    // The row is removed after its animation. If it no longer exists, the offer is denied without
    // one.
    if (const auto row = weak.lock()) co_await PlaySelectAnimation(row, SwipeAnimationType::Left);
    const int64_t id = UserIdOf(profile);
    Deny(id);
    Forget(id);
    RefreshRows();
    co_await ShadowbanFollowUp(id);
    co_return {};
  }

  // Applies the same status tests as AcceptFrontCard(), but plays the animation before the request
  // is started.
  Observable<Unit> AcceptRow(std::weak_ptr<MatchingListDisplayScrollItem> weak, UserDataInfo profile) {
    if (_matchingStatus == MatchingStatus::NoBlankHeartplot) co_return co_await NoticeAcceptFailure();
    if (_matchingStatus != MatchingStatus::Available) co_return {};
    if (!co_await ConfirmAccept(profile)) co_return {};
    if (const auto row = weak.lock()) co_await PlaySelectAnimation(row, SwipeAnimationType::Right);
    Accept(UserIdOf(profile), NameOf(profile)).Subscribe();
    Forget(UserIdOf(profile));
    RefreshRows();
    co_return {};
  }

  Observable<Unit> PlaySelectAnimation(std::shared_ptr<MatchingListDisplayScrollItem> row, SwipeAnimationType type) {
    const Hold blocker = UIManager::ShowTapBlocker();
    const Widget& stamp = row->StampOf(type);
    stamp.SetAlpha(1);
    // The stamp stands for 0.4 seconds, fades until 0.9, and then the row itself fades until 1.4.
    // Meanwhile the row swells to 1.5 within 0.2 seconds and settles at 1.3 by 0.4.
    const Tween sequence = Tween::Sequence(row->widget())
                               .AppendInterval(0.4f)
                               .Append(Tween::Fade(stamp, 0, 0.5f).SetEase(Ease::InOutSine))
                               .Append(Tween::Fade(row->GetCanvasGroup(), 0, 0.5f).SetEase(Ease::InOutSine))
                               .Insert(0, Tween::Scale(row->GetMatchingSwipteItemRT(), 1.5f, 0.2f))
                               .Insert(0.2f, Tween::Scale(row->GetMatchingSwipteItemRT(), 1.3f, 0.2f));
    co_await sequence.FinishedOrKilled();
    co_return {};
  }

  void RefreshRows() {
    _listAlertText.SetActive(false);
    // The new count comes first, so the update below redraws no rows beyond the shortened lists.
    _infiniteScroll->ChangeMaxDataCount(RowCount());
    _infiniteScroll->UpdateCurrentDisplayItems();
  }

  // Answers.

  Observable<bool> ConfirmAccept(UserDataInfo profile) {
    const int64_t id = UserIdOf(profile);
    // A shadowbanned sender needs a different confirmation, one that is also told whose offer it
    // is. In both cases anything but yes leaves the offer untouched.
    if (Contains(_shadowbannedUserIdList, id)) {
      const auto answer = co_await MatchingShadowbanUserConfirmDialogFactory::Create(
          {.targetUserId = id,
           .content = Text("[MATCHING_SHADOWBAN_CONFIRM_CONTENT]", NameOf(profile)),
           .isShowOKButton = true});
      co_return answer.IsYes();
    }
    const auto answer =
        co_await CommonDialogFactory::CreateConfirm(Text("[MATCHING_CONFIRM_CONTENT]", NameOf(profile)));
    co_return answer.IsYes();
  }

  // After a shadowbanned user has been denied, offers to ignore all such users from now on. For
  // others, or without a yes, nothing happens.
  Observable<Unit> ShadowbanFollowUp(int64_t userId) {
    if (!Contains(_shadowbannedUserIdList, userId)) co_return {};
    const auto answer = co_await MatchingShadowbanUserConfirmDialogFactory::Create(
        {.content = Text("[MATCHING_SHADOWBAN_IGNORE_CONFIRM_CONTENT]"), .isShowOKButton = true});
    if (!answer.IsYes()) co_return {};
    // The settings are sent as a whole, so a copy of the current ones is changed in a single field
    // and the rest stays as it was.
    UserOptionSettingsInfo options = UserData().userOptionSettings.value();
    options.enableShadowBannedUserIgnoringMode = true;
    co_await APIConnection::OptionSettingsUpdate(options);
    // Fetched after the setting has been saved, so that the server can already take it into
    // account. A full fetch, not a refill, is needed, since a refill never removes anyone.
    co_await FetchOffers(false);
    RefreshPanel(_currentToggleValue);
    RefreshGrayoutPanel();
    RefreshRows();
    co_return {};
  }

  Observable<Unit> Accept(int64_t targetUserId, std::string targetUserName) {
    // This is handed to PairAccept() as its way to turn the offer down. The caller may have
    // forgotten the user already; a second Forget() then changes nothing.
    const auto refuse = [this, targetUserId] {
      Deny(targetUserId);
      Forget(targetUserId);
    };
    co_await APIConnection::PairAccept(targetUserId, refuse);
    CalendarEventUtil::RefreshBadgePrefs();
    GardenManager::ActivateCalendarEventButtonBadge();
    // The new pair may have changed the status, and the next tap on accept is judged by it.
    RefreshStatus();
    Milestones::EstablishMatching();
    co_await Matched(targetUserId, targetUserName);
    co_return {};
  }

  Observable<Unit> Matched(int64_t targetUserId, std::string targetUserName) {
    const auto& gardens = UserData().userGardenList;
    const auto garden = std::ranges::find(gardens, targetUserId, &UserGardenInfo::shareUserId);
    // Without a garden shared with that user there is nothing to lead to, and the dialog stays
    // open.
    if (garden == gardens.end()) co_return {};
    // A copy, because the iterator points into the user data, which can be replaced while the
    // dialogs below are awaited.
    const UserGardenInfo shared = *garden;
    const int64_t own = ApplicationContext::userId();
    GardenManager::RefreshPairButton();
    MatchingUtil::UpdateMatchableReferenceDate();
    if (UserData().userOptionSettings.value().enableExclusiveMode) {
      GardenManager::ShowOffArrowButton();
      GardenManager::ExpandPairButton(false);
    }
    // The parent of the garden stands on the left: if isParent is true that is the player,
    // otherwise the partner.
    co_await PairingDialogFactory::Create({.leftUserId = shared.isParent ? own : targetUserId,
                                           .rightUserId = shared.isParent ? targetUserId : own,
                                           .isCouple = false})
        .Maybe();
    const auto played =
        LocalPrefsUtil::Tutorial::PlayedHeartplotTutorialId(ConstTutorial::initialHeartplotTutorialCategoryType());
    // The question whether to move is asked just when the tutorial has been played and the
    // player's own garden is not the current one. Otherwise the dialog closes with the new garden
    // straight away.
    if (played.Get() != 0 && ApplicationContext::userGardenId() != ApplicationContext::currentUserGardenId()) {
      const auto answer = co_await CommonDialogFactory::CreateConfirm(Text("[MOVE_GARDEN_RIGHT_NOW]", targetUserName));
      // After a no, the pair exists all the same and the player can go on with the other offers.
      if (!answer.IsYes()) co_return {};
    }
    CloseAndAnswer({.userGardenId = shared.id});
    co_return {};
  }

  // Not awaited by its callers. Being static and capturing nothing but the id, the reply's handler
  // does not depend on the dialog still being open.
  static void Deny(int64_t targetUserId) {
    APIConnection::PairDeny(targetUserId).Subscribe([targetUserId](const auto&) {
      Log(Format("フレンド拒否 id:{0}", targetUserId));
    });
  }

  // The filter of the offers received.
  Observable<Unit> OpenFilter() {
    // The filter is fetched at each opening, as this dialog keeps no copy. A user who has none yet
    // starts from the default one.
    const auto stored = co_await APIConnection::PairGetOfferFilter();
    const UserMatchingFilterInfo filter = stored.userOfferFilter.value_or(UserMatchingFilterInfo{});
    const MatchingFilterMI before = filter.CreateMatchingFilterMI();
    // The flag must be set before the badge is evaluated again, since the function given in Init()
    // reads it.
    Badge::IsMatchingFilterDialogOpenedOnce.Set(true);
    _filterButton.ActivateBadge();
    const auto answer =
        co_await MatchingFilterDialogFactory::Create({.userMatchingFilter = filter,
                                                      .isJapaneseVersion = AgeVerificationUtil::IsJapaneseVersion(),
                                                      .dialogType = MatchingFilterDialogType::ReceivedOfferFilter});
    if (!answer.userMatchingFilter || answer.userMatchingFilter->CreateMatchingFilterMI().Same(before)) co_return {};
    // Saved first, so that the reload below gets offers chosen by the new filter. Its two false
    // arguments suppress the notice about missing offers and the jump to another tab.
    co_await APIConnection::PairUpdateOfferFilter(*answer.userMatchingFilter);
    co_await RefreshUserListPanelObservable(false, false);
    co_return {};
  }

  std::vector<UserDataInfo> _offerUserList;
  std::vector<UserDataInfo> _superOfferUserList;
  // The cards on screen, front one first, at most MAX_CARD_COUNT of them.
  std::vector<std::shared_ptr<MatchingSwipeItem>> _matchingSwipeItemList;
  // How many entries of the shown list have been dealt as cards; Forget() lowers it when one of
  // them is removed.
  int _matchingSwipeItemListIndex = 0;
  int _currentToggleValue = 0;
  MatchingStatus _matchingStatus{};
  bool _canMatchingByAge = false;
  bool _isEnabledReceivedPairOfferFilter = false;
  // Set on a return from the background and never cleared; Open() closes the dialog because of it.
  bool _isApplicationQuitInForeignVersion = false;
  // Filled by a full fetch; it decides on the marks, on which confirmation is used and on the
  // follow-up to a denial.
  std::vector<int64_t> _shadowbannedUserIdList;
  std::vector<int64_t> _offeredAsMatchingBoostUserIdList;

  Button _closeButton{this, "closeButton"};
  std::vector<Toggle> _tabList = All<Toggle>(this, "tab");
  std::vector<Widget> _panelList = All<Widget>(this, "panel");
  Widget _receivePanelCardParent{this, "receivePanelCardParent"};
  Button _acceptButton{this, "acceptButton"};
  Button _denyButton{this, "denyButton"};
  Widget _acceptButtonGrayOutPanel{this, "acceptButtonGrayOutPanel"};
  Widget _denyButtonGrayOutPanel{this, "denyButtonGrayOutPanel"};
  Label _receivePanelAlertText{this, "receivePanelAlertText"};
  Widget _superReceivePanelCardParent{this, "superReceivePanelCardParent"};
  Button _superAcceptButton{this, "superAcceptButton"};
  Button _superDenyButton{this, "superDenyButton"};
  Widget _superAcceptButtonGrayOutPanel{this, "superAcceptButtonGrayOutPanel"};
  Widget _superDenyButtonGrayOutPanel{this, "superDenyButtonGrayOutPanel"};
  Label _superReceivePanelAlertText{this, "superReceivePanelAlertText"};
  RecyclingList<MatchingListDisplayScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Label _listAlertText{this, "listAlertText"};
  ButtonWithBadge _filterButton{this, "filterButton"};
  Widget _filterButtonGrayoutPanel{this, "filterButtonGrayoutPanel"};
  Widget _filterButtonBase{this, "filterButtonBase"};
};

}  // namespace

Observable<MatchingReceivedPairOfferDialogResponse> MatchingReceivedPairOfferDialogFactory::Create(
    MatchingReceivedPairOfferDialogRequest request) {
  // The property group is None, unlike the matching screen, which opens with that of the matching
  // cards.
  return ShowDialog<MatchingReceivedPairOfferDialogUIScript>(
      std::move(request), DialogOptions{.propertyGroupType = PropertyGroupType::None});
}

}  // namespace velmora
