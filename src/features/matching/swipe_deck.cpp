/*
 * Deals candidates from `_offerUserList` as cards, two at first, and turns a drag or a button tap
 * into an offer, a super offer or a pass. Init only binds the buttons; RefreshUserListObservable
 * fetches the list and lays the deck. Both ways of answering start the request and the animation
 * side by side and meet in OnReactionEndAction, which removes the card, fetches more when few
 * candidates remain and deals the next. `_userListIndex` counts the candidates dealt so far, and
 * the first entry of `_matchingSwipeItemList` is the card being answered.
 */
#include "features/matching/swipe_deck.h"

#include "base/lists.h"
#include "base/log.h"
#include "features/account/age_verification_util.h"
#include "features/matching/matching_availability.h"
#include "features/shop/open_shop.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/user.h"
#include "platform/app.h"
#include "rules/item.h"
#include "server/api/endpoints/pair.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

constexpr float kPromoteSeconds = 0.2f;
constexpr float kFlyOutSeconds = 0.45f;
// Far enough, in the units of the card's parent, for a card to have left the canvas.
constexpr float kScreenWidth = 1500;
constexpr float kScreenHeight = 2200;

// The id comes from `user` when that is present; otherwise `userDetail` is read without a check,
// so a profile must carry at least one of the two.
int64_t UserIdOf(const UserDataInfo& profile) { return profile.user ? profile.user->id : profile.userDetail->userId; }

Observable<Unit> AskForMatchingCard() {
  if ((co_await CommonDialogFactory::CreateConfirm(Text("[MATCHING_FAILURE_REASON]"))).IsYes()) {
    co_await ShopUtil::OpenMatchingCardShopDialogObservable().Maybe();
  }
  co_return {};
}

}  // namespace

// Each profile is compared with the list as it grows, so repeats within `addingList` are dropped
// too: {5, 7} with {7, 9, 9} added becomes {5, 7, 9}. Existing entries keep their places, which
// keeps `_userListIndex` valid.
void AddUserDataProfileList(std::vector<UserDataInfo>& addedList, const std::vector<UserDataInfo>& addingList) {
  for (const UserDataInfo& profile : addingList) {
    const int64_t id = UserIdOf(profile);
    if (std::ranges::none_of(addedList, [id](const UserDataInfo& added) { return UserIdOf(added) == id; }))
      addedList.push_back(profile);
  }
}

void MatchingSendPairOfferDialogBase::Init() {
  _conditionMatchId = param().conditionMatchId;
  // Read once: a change to the player's details while the dialog is open does not alter it.
  _canMatching = UserDetailExtends::CanMatching(UserData().userDetail.value());
  _shrinkScale = SHRINK_SCALE;
  _expansionScale = EXPANSION_SCALE;
  OnTapOnce(_closeButton, [this] { CloseWith(0); });
  OnTap(_offerButton, [this] { return OnClickReactionButtonObservable(SwipeAnimationType::Right); });
  OnTap(_ignoreButton, [this] { return OnClickReactionButtonObservable(SwipeAnimationType::Left); });
  if (_superOfferButton) {
    OnTap(_superOfferButton, [this] { return OnClickReactionButtonObservable(SwipeAnimationType::Up); });
  }
}

void MatchingSendPairOfferDialogBase::CloseWith(int64_t userGardenId) {
  CloseAndAnswer({.userGardenId = userGardenId});
}

void MatchingSendPairOfferDialogBase::CloseIfLeftForeignEdition() {
  if (_isApplicationQuitInForeignVersion && !TutorialManager::isPlayingTutorial()) CloseWith(0);
}

void MatchingSendPairOfferDialogBase::WatchReturnFromBackground() {
  Platform::On(Platform::DeviceEvent::Resume)
      .Subscribe([this] {
        if (AgeVerificationUtil::IsJapaneseVersion()) return;
        // The flag stays set when another dialog is on top or a tutorial plays, so a later call to
        // CloseIfLeftForeignEdition can still close this one.
        _isApplicationQuitInForeignVersion = true;
        if (UIManager::CurrentDialog().get() == this) CloseIfLeftForeignEdition();
      })
      .AddTo(bindings());
}

int MatchingSendPairOfferDialogBase::matchingCardNum() const {
  return ItemUtil::GetPossessionNum(UserData(), PropertyType::MatchingCard);
}

// Call it after Init, which puts the default scales back, and before the deck is laid: cards
// already dealt keep their scale until one is promoted to the front.
void MatchingSendPairOfferDialogBase::SetCardScale(float shrinkScale, float expansionScale) {
  _shrinkScale = shrinkScale;
  _expansionScale = expansionScale;
}

// Starts over from the first candidate. The index, the card list and the widgets are reset
// together, since a leftover card would make the next one dealt count as second and leave it
// undraggable.
void MatchingSendPairOfferDialogBase::SetSendOfferPanel() {
  _userListIndex = 0;
  _matchingSwipeItemList.clear();
  _cardParent.DestroyChildren();
  _alertText.SetActive(false);
  if (!_canMatching || _offerUserList.empty()) return SetAlertMessage();
  for (int card = 0; card < MAX_CARD_COUNT; ++card) CreateMatchingSwipeItemIfPossible();
}

void MatchingSendPairOfferDialogBase::CreateMatchingSwipeItemIfPossible() {
  if (_userListIndex >= std::ssize(_offerUserList)) return SetAlertMessage();
  CreateMatchingSwipeItem(_offerUserList[_userListIndex++]);
}

void MatchingSendPairOfferDialogBase::SetAlertMessage() {
  _alertText.SetText(_canMatching ? Text("[USER_NOT_FOUND_1]")
                                  : Text("[AGE_LIMIT_MESSAGE]", ConstUserDetail::CanMatchingAge()));
  // The text shows only when no card is left. Running out of candidates while one card is still on
  // the table therefore changes the wording but displays nothing.
  _alertText.SetActive(_matchingSwipeItemList.empty());
}

std::shared_ptr<MatchingSwipeItem> MatchingSendPairOfferDialogBase::CreateMatchingSwipeItem(
    const UserDataInfo& profile) {
  const auto card = UIManager::CreateContent<MatchingSwipeItem>(_cardParent);
  _alertText.SetActive(false);
  card->SetProfile(profile);
  card->ShowAgeVerificateMark(AgeVerificationUtil::IsNeeded() &&
                              profile.userDetail->certImageStatusType == CertImageStatusType::DoneOK);
  card->SetEnableSuperLike(true);
  // Only the first card of an empty deck is enlarged and can be dragged; one dealt behind it waits
  // until DestroyMatchingSwipeItem promotes it.
  const bool isFront = _matchingSwipeItemList.empty();
  card->widget().SetScale(isFront ? _expansionScale : _shrinkScale);
  card->SetDragEnabled(isFront);
  card->widget().SetActive(IsDeckShown());
  _matchingSwipeItemList.push_back(card);
  // The callback belongs to the card, so capturing the card strongly would make it keep itself
  // alive.
  card->SetOnEndDrag([this, weak = std::weak_ptr(card)](Vec2 move) {
    if (const auto shared = weak.lock()) OnEndDrag(shared, move);
  });
  return card;
}

Observable<Unit> MatchingSendPairOfferDialogBase::ReturnAfter(Observable<Unit> flow,
                                                              std::shared_ptr<MatchingSwipeItem> card) {
  co_await flow.Maybe();
  card->MoveToInitialPosition();
  co_return {};
}

void MatchingSendPairOfferDialogBase::OnEndDrag(std::shared_ptr<MatchingSwipeItem> card, Vec2 move) {
  // `move` has the opposite sign to the offsets in PlaySwipeAnimationObservable: x below -200
  // means Right, whose button animation goes to x + 1500. A move of (-250, 40) is sideways and
  // makes an offer, while (-150, 40) is too short and puts the card back. With equal x and y
  // distances it is neither sideways nor upward, so the card returns as well.
  const bool isSideways = std::abs(move.x) > std::abs(move.y);
  const bool isUpward = move.y < -THRESHOLD_VALUE && std::abs(move.x) < std::abs(move.y);
  const UserDataInfo profile = card->GetUserDataProfile();
  // A pass needs a matching card in stock just as an offer does. The stock is checked only while
  // the deck's tab is shown.
  if (isSideways && std::abs(move.x) > THRESHOLD_VALUE && IsDeckShown() && matchingCardNum() == 0) {
    ReturnAfter(AskForMatchingCard(), card).Subscribe();
  } else if (isSideways && move.x < -THRESHOLD_VALUE) {
    FlyOut(card, SwipeAnimationType::Right);
  } else if (isSideways && move.x > THRESHOLD_VALUE) {
    FlyOut(card, SwipeAnimationType::Left);
  } else if (isUpward &&
             (!IsDeckShown() || ItemUtil::GetPossessionNum(UserData(), PropertyType::SuperMatchingCard) != 0)) {
    FlyOut(card, SwipeAnimationType::Up);
  } else if (isUpward) {
    ReturnAfter(MatchingUtil::OpenShopDialogObservable(PropertyType::SuperMatchingCard, false), card).Subscribe();
  } else {
    card->MoveToInitialPosition();
  }
}

// The request is not waited for: the next card is dealt when the animation ends, whether or not
// the server has answered. The blocker is shared because the end callback must release it after
// this method has returned.
void MatchingSendPairOfferDialogBase::FlyOut(std::shared_ptr<MatchingSwipeItem> card, SwipeAnimationType type) {
  auto blocker = std::make_shared<Hold>(UIManager::ShowTapBlocker());
  card->MoveToOutOfScreen(type, [this, card, blocker] {
    blocker->Release();
    OnReactionEndAction(card);
  });
  React(card->GetUserDataProfile(), type);
}

void MatchingSendPairOfferDialogBase::React(const UserDataInfo& profile, SwipeAnimationType type) {
  (type == SwipeAnimationType::Left ? Ignore(profile) : Offer(profile, type == SwipeAnimationType::Up)).Subscribe();
}

Observable<Unit> MatchingSendPairOfferDialogBase::OnClickReactionButtonObservable(SwipeAnimationType type) {
  if (!_canMatching) co_return {};
  // The stock is checked before the card is looked up, so a player without cards is led to the
  // shop even when no candidate is left.
  if (type != SwipeAnimationType::Up && matchingCardNum() < 1) {
    co_await AskForMatchingCard();
    co_return {};
  }
  if (type == SwipeAnimationType::Up && ItemUtil::GetPossessionNum(UserData(), PropertyType::SuperMatchingCard) < 1) {
    co_await MatchingUtil::OpenShopDialogObservable(PropertyType::SuperMatchingCard, false);
    co_return {};
  }
  const std::shared_ptr<MatchingSwipeItem> card = GetCurrentMatchingSwipeItem();
  if (!card) {
    SetAlertMessage();
    co_return {};
  }
  React(card->GetUserDataProfile(), type);
  co_await PlaySwipeAnimationObservable(card, type);
  OnReactionEndAction(card);
  co_return {};
}

Observable<Unit> MatchingSendPairOfferDialogBase::PlaySwipeAnimationObservable(std::shared_ptr<MatchingSwipeItem> card,
                                                                               SwipeAnimationType type) {
  const Hold blocker = UIManager::ShowTapBlocker();
  const Widget& view = card->widget();
  const Vec2 at = view.Offset();
  const Vec2 away = type == SwipeAnimationType::Right  ? Vec2{at.x + kScreenWidth, at.y}
                    : type == SwipeAnimationType::Left ? Vec2{at.x - kScreenWidth, at.y}
                                                       : Vec2{at.x, at.y + kScreenHeight};
  // The tilt follows the direction of flight, and a super offer leaves upright.
  const float tilt = type == SwipeAnimationType::Right ? 10.f : type == SwipeAnimationType::Left ? -10.f : 0.f;
  // The stamp fades in for 0.5 s. The shift and the tilt are delayed by that same time, so they
  // start once it is fully visible and the whole takes 0.95 s.
  const Tween sequence =
      Tween::Sequence(view)
          .Append(Tween::Fade(card->StampOf(type), 1, ANIMATION_TIME).SetEase(Ease::InOutSine))
          .Join(Tween::Shift(view, away, kFlyOutSeconds).SetDelay(ANIMATION_TIME).SetEase(Ease::OutSine))
          .Join(Tween::Rotate(view, tilt, kFlyOutSeconds).SetDelay(ANIMATION_TIME).SetEase(Ease::OutSine));
  co_await sequence.FinishedOrKilled();
  co_return {};
}

// The profile is taken by value because the request can outlast the card, which is destroyed when
// its animation ends.
Observable<Unit> MatchingSendPairOfferDialogBase::Offer(UserDataInfo profile, bool isPairOfferSuper) {
  const int64_t targetId = UserIdOf(profile);
  const auto reload = [this] { RefreshUserListObservable().Subscribe(); };
  co_await APIConnection::PairOffer(targetId, std::nullopt, reload, isPairOfferSuper);
  Log(Format("フレンド申請 id:{0}", targetId));
  PropertyManager::Sync(0);
  // The server tells the offered player's game of it: the broker lets a player publish to partners alone.
  AddOfferLog(profile);
  co_return {};
}

Observable<Unit> MatchingSendPairOfferDialogBase::Ignore(UserDataInfo profile) {
  const int64_t targetId = UserIdOf(profile);
  co_await APIConnection::PairIgnore(targetId);
  Log(Format("カップル申請見送り id:{0}", targetId));
  PropertyManager::Sync(0);
  AddIgnoreLog(profile);
  co_return {};
}

std::shared_ptr<MatchingSwipeItem> MatchingSendPairOfferDialogBase::GetCurrentMatchingSwipeItem() const {
  if (!IsDeckShown() || _matchingSwipeItemList.empty()) return nullptr;
  return _matchingSwipeItemList.front();
}

void MatchingSendPairOfferDialogBase::OnReactionEndAction(const std::shared_ptr<MatchingSwipeItem>& card) {
  DestroyMatchingSwipeItem(card);
  RefindUserIfNeeded();
  CreateMatchingSwipeItemIfPossible();
}

void MatchingSendPairOfferDialogBase::DestroyMatchingSwipeItem(const std::shared_ptr<MatchingSwipeItem>& card) {
  const int64_t id = card->UserId();
  card->widget().Destroy();
  // Erased by user id, which relies on AddUserDataProfileList keeping the same user from being
  // dealt twice.
  std::erase_if(_matchingSwipeItemList, [id](const auto& shown) { return shown->UserId() == id; });
  if (!_matchingSwipeItemList.empty()) {
    const auto& front = _matchingSwipeItemList.front();
    front->SetDragEnabled(true);
    Tween::Scale(front->widget(), _expansionScale, kPromoteSeconds).SetEase(Ease::InSine);
  }
  RefreshGrayoutPanel();
}

void MatchingSendPairOfferDialogBase::RefindUserIfNeeded() {
  // With ten candidates and two cards laid, the index is 2. Each answer moves it on by one after
  // this check, so the seventh answer sees 10 - 8 = 2 left and fetches more while there are still
  // cards to deal.
  if (std::ssize(_offerUserList) - _userListIndex <= REFIND_CARD_REMAINING_COUNT) Refind().Subscribe();
}

// Unlike RefreshUserListObservable, this appends and leaves the cards on the table alone.
// Candidates already answered are still in the list, so they are not dealt again if the server
// repeats them.
Observable<Unit> MatchingSendPairOfferDialogBase::Refind() {
  const auto found = co_await APIConnection::PairFind(FIND_COUNT, 0, false, _conditionMatchId);
  AddUserDataProfileList(_offerUserList, found.userDataProfileList);
  RefreshGrayoutPanel();
  co_return {};
}

Observable<Unit> MatchingSendPairOfferDialogBase::RefreshUserListObservable() {
  const auto found = co_await APIConnection::PairFind(FIND_COUNT, 0, false, _conditionMatchId);
  // A player who may not match gets an empty list whatever the server found, and SetSendOfferPanel
  // then shows the age message.
  _offerUserList = _canMatching ? found.userDataProfileList : std::vector<UserDataInfo>();
  SetSendOfferPanel();
  RefreshGrayoutPanel();
  co_return {};
}

void MatchingSendPairOfferDialogBase::RefreshReactionGrayout() {
  for (const Widget* panel : {&_ignoreButtonGrayoutPanel, &_offerButtonGrayoutPanel, &_superOfferButtonGrayoutPanel})
    panel->SetActive(true);
  // With no card to answer, or another tab shown, the buttons stay grayed out.
  if (!GetCurrentMatchingSwipeItem()) return SetAlertMessage();
  for (const Widget* panel : {&_ignoreButtonGrayoutPanel, &_offerButtonGrayoutPanel, &_superOfferButtonGrayoutPanel})
    panel->SetActive(false);
}

}  // namespace velmora
