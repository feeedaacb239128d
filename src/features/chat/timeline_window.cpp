/*
 * Draws two tabs from one in-memory list of timeline entries: the player's slots with their
 * partners, and the events that are not chat. Init loads the offers, then the timeline, then asks
 * about withdrawing from pairs the server names. GetTimelineObservable replaces the entry list,
 * AddUserTimeline extends it, and both end in RefreshPanel. A tap on a partner row marks the chat
 * as read in local preferences, opens the chat with the stored offers, and reloads once it closes.
 * Unread counts and tab badges are worked out from those last-seen times.
 */
#include "features/chat/timeline_window.h"
#include "features/chat/pending_offer.h"

#include <algorithm>

#include "base/lists.h"
#include "base/log.h"
#include "base/string_util.h"
#include "features/account/age_verification_util.h"
#include "features/chat/chat_flows.h"
#include "features/chat/chat_rows.h"
#include "features/chat/chat_timeline.h"
#include "features/chat/chat_window.h"
#include "features/chat/timeline_rows.h"
#include "features/couple/waiting_couple_offer.h"
#include "features/matching/matching_availability.h"
#include "features/matching/matching_dialog.h"
#include "features/matching/offer_flows.h"
#include "features/pair/pair_withdraw_confirm_dialog.h"
#include "features/profile/private_question_box_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/matching.h"
#include "prefs/badge.h"
#include "prefs/develop.h"
#include "prefs/icon_badge.h"
#include "prefs/matching.h"
#include "rules/chat_restriction.h"
#include "rules/heartplot.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/buddy.h"
#include "server/api/endpoints/couple.h"
#include "server/api/endpoints/pair.h"
#include "server/api/endpoints/timeline.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "services/util/timeline_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_manager.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

// The tab value that shows the partner rows; RefreshPanel treats a different value as the event
// tab. The window also starts on this value, so a first report of it counts as no change.
constexpr int MESSAGE_TOGGLE_VALUE = 0;
constexpr auto SCROLL_ITEM_TAG_NAME = "timelineScrollItem";
// Both tabs are fed by the one request that takes this list, so a kind left out here would not be
// loaded for either of them.
const std::vector<TimelineType> kTargetTimelineType{TimelineType::Message, TimelineType::ApiAction,
                                                    TimelineType::AvatarAction, TimelineType::Notification,
                                                    TimelineType::Stamp};

// Gives a reference to the shared user data, not a copy. Code below that waits on a dialog or
// request copies the garden it needs first, because the lists may change during the wait.
const UserDataInfo& UserData() { return ApplicationContext::UserData(); }

}  // namespace

class TimelineUIScript : public GenericWindowBase<TimelineUIRequest, TimelineUIResponse> {
 public:
  static constexpr auto kTemplate = "timeline_window";

  // Starts the loading without waiting for it, so the header and the buttons are set up while the
  // requests run. Rows appear once GetTimelineObservable reaches RefreshPanel, unless a tab change
  // or a live entry draws them sooner.
  void Init() override {
    widget().BringToFront();
    LoadAll().Subscribe();
    SetThumbnail();
    OnTab(_tabs, [this](int value) {
      // The new value is stored before the comparison is made, so RefreshPanel already sees the
      // new tab. Going from 0 to 1 redraws, while a report of 0 on tab 0 does nothing.
      if (std::exchange(_currentToggleValue, value) != value) RefreshPanel(true);
    });
    OnTap(_profileButton, [this] { return OpenOwnProfile(); });
    OnTap(_footerDummyButton, [this] {
      // The first tab is turned on before the scroll, so that the partner list is the one on show
      // when it moves.
      _tabs.front().SetOn(true);
      // Glides back to the first row rather than jumping there.
      _messageList->FocusIndex(0, {.enableAnimation = true, .delayTime = 0});
    });
    OnTapOnce(_screenButton, [this] { AnswerAndStay({.userGardenId = 0}); });
    const auto& detail = UserData().userDetail;
    _nameText.SetText(detail ? detail->name : "");
    // The profile text needs both records; with either one missing, the label keeps whatever the
    // template gave it.
    if (detail && UserData().userOptionSettings) {
      _infoText.SetText(TextUtil::GetProfileText(*detail, *UserData().userOptionSettings, false, false));
    }
  }

  // Counts once more as the window goes, so the badges outside it take in live entries and
  // last-seen times that changed while it was open.
  void OnDestroy() override { ActivateChatTabBadge(); }

  // Live entries come in here through ChatFlows. The redraw rebuilds the rows from the list, which
  // updates a partner's latest message, date and unread count together. The tab badges are not
  // recounted here; that waits for a load, a tap on a partner or the end of the window.
  void AddUserTimeline(const UserTimelineInfo& entry) {
    ChatTimeline::Take(_userTimelineList, entry);
    RefreshPanel(true);
  }

 private:
  // The steps run one after another, and the order matters: the withdrawal question may open a
  // chat, and OpenChatUIObservable fills its request from the offer lists, so these must have
  // arrived by then.
  Observable<Unit> LoadAll() {
    co_await GetCoupleOfferObservable();
    co_await GetBuddyOfferObservable();
    co_await GetTimelineObservable(true);
    co_await ConfirmPairWithdrawObservable();
    co_return {};
  }

  // Replaces the three couple lists whole, so an offer that is no longer in the response is gone
  // from the next chat request too.
  Observable<Unit> GetCoupleOfferObservable() {
    Log("TimelineUIScript GetCoupleOfferObservable");
    const auto response = co_await APIConnection::CoupleGetOfferList();
    _sentUserCoupleOfferList = response.sentUserCoupleOfferList;
    _receivedUserCoupleOfferList = response.receivedUserCoupleOfferList;
    WaitingCoupleOffer::NoteAll(_receivedUserCoupleOfferList);
    _canCoupleOfferShareUserIdList = response.canCoupleOfferShareUserIdList;
    co_return {};
  }

  // Follows the couple version, but received buddy offers are not noted anywhere else and add
  // nothing to the row badges.
  Observable<Unit> GetBuddyOfferObservable() {
    Log("TimelineUIScript GetBuddyOfferObservable.");
    const auto response = co_await APIConnection::BuddyGetOfferList();
    _sentUserBuddyOfferList = response.sentUserBuddyOfferList;
    _receivedUserBuddyOfferList = response.receivedUserBuddyOfferList;
    _canBuddyOfferShareUserIdList = response.canBuddyOfferShareUserIdList;
    co_return {};
  }

  // Gathers the entries and their senders first and touches the window's state only afterwards.
  // The animation flag is passed straight to the lists: on for the first load, off for reloads
  // after a chat.
  Observable<Unit> GetTimelineObservable(bool enableAnimation) {
    Log("TimelineUIScript GetTimelineObservable");
    const auto response = co_await APIConnection::TimelineGet(0, 0, 0, kTargetTimelineType);
    std::vector<int64_t> senders;
    for (const UserTimelineInfo& entry : response.userTimelineList) {
      // Asks for a sender once, however many entries they wrote: entries from 7, 7 and 9 give the
      // list 7, 9.
      if (!Contains(senders, entry.fromUserId)) senders.push_back(entry.fromUserId);
    }
    const auto users = co_await ApplicationContext::FetchUserDataInfoListFromCache(UserDataView::Common, senders);
    // Cleared only after both waits, so a redraw during them, for example by a tab change, still
    // has the former entries to work with.
    _userTimelineList.clear();
    for (UserTimelineInfo entry : response.userTimelineList) {
      const auto sender = std::ranges::find_if(
          users, [&](const UserDataInfo& user) { return user.user && user.user->id == entry.fromUserId; });
      // A sender who could not be found is passed as null and the entry is kept. The loop works on
      // a copy of each entry, since this call fills in the entry before it is stored.
      TimelineUtil::ComplementActionMessage(entry, sender == users.end() ? nullptr : &*sender);
      _userTimelineList.push_back(std::move(entry));
    }
    // Both calls read _userTimelineList, the first for the rows and the second for the unread
    // counts, so they must follow the loop that fills it.
    RefreshPanel(enableAnimation);
    ActivateChatTabBadge();
    co_return {};
  }

  // Counts what this partner wrote after the stored time, over the loaded entries only. The
  // comparison is strict: with a last-seen time of 12:00, messages from 11:59 and 12:00 are read
  // and one from 12:01 is unread. The player's own messages do not count, as the sender must be
  // the partner.
  int GetUnreadCount(int64_t targetUserId) const {
    const DateTime lastSeen = LocalPrefsUtil::Badge::ChatMessageLastSeenTime(targetUserId).Get();
    return static_cast<int>(std::ranges::count_if(_userTimelineList, [&](const UserTimelineInfo& entry) {
      return ChatTimeline::IsChatEntry(entry) && entry.fromUserId == targetUserId && entry.createAt > lastSeen;
    }));
  }

  // One partner with an unread message is enough. Gardens whose shareUserId is 0 or less have no
  // partner and are passed over. The result is stored before the garden manager is told to update
  // its badges. Unlike BadgeCount, this leaves gift requests and waiting couple offers out.
  void ActivateChatTabBadge() const {
    const bool isUnread = std::ranges::any_of(UserData().userGardenList, [this](const UserGardenInfo& garden) {
      return garden.shareUserId > 0 && GetUnreadCount(garden.shareUserId) > 0;
    });
    LocalPrefsUtil::Badge::ChatTabBadge.Set(isUnread);
    GardenManager::ActivateChatTabBadge();
    GardenManager::ActivateHomeTabBadge();
  }

  // Rebuilds only the tab that is on show, from data already in memory, and makes no request for
  // entries. It has to run again after a change to the entries, the user data or the last-seen
  // times, as the rows do not follow these by themselves.
  void RefreshPanel(bool enableAnimation) {
    Log("TimelineUIScript RefreshPanel.");
    // Worked out before the lists are shown, because ShowPartner reads it when it decides whether
    // to cover a message.
    _isAgeVerified = UserData().userDetail && UserData().userDetail->certImageStatusType == CertImageStatusType::DoneOK;
    const bool isMessageTab = _currentToggleValue == MESSAGE_TOGGLE_VALUE;
    widget().Set("isMessageTab", isMessageTab);
    _messageList->widget().Set("enableAnimation", enableAnimation);
    _timelineList->widget().Set("enableAnimation", enableAnimation);
    if (!isMessageTab) {
      const int64_t userId = ApplicationContext::userId();
      _targetUserTimelineList.clear();
      for (const UserTimelineInfo& entry : _userTimelineList) {
        // This tab takes what the partner rows leave out: entries that are not chat, and of these
        // only the ones the player did not cause.
        if (!ChatTimeline::IsChatEntry(entry) && entry.fromUserId != userId) _targetUserTimelineList.push_back(entry);
      }
      _timelineList.Show(_targetUserTimelineList, [this](TimelineScrollItem& row, const UserTimelineInfo& entry) {
        FillTimelineRow(row, entry);
      });
      // An empty list has no first row to focus, hence the check; the partner list has the same
      // one.
      if (!_targetUserTimelineList.empty()) _timelineList->FocusIndex(0);
      return;
    }
    _targetGardenStateList.clear();
    for (const GardenStateInfo& state : GardenUtil::GetHeartplotStateList(UserData())) {
      // Slots come from the heartplot rules, including locked, penalized and empty ones, so this
      // list can be longer than the list of partners.
      if (state.isShowUI) _targetGardenStateList.push_back(state);
    }
    _messageList.Show(_targetGardenStateList,
                      [this](MessageScrollItem& row, const GardenStateInfo& state) { FillMessageRow(row, state); });
    // Each listing starts at the first row.
    if (!_targetGardenStateList.empty()) _messageList->FocusIndex(0);
  }

  void FillTimelineRow(TimelineScrollItem& row, const UserTimelineInfo& entry) {
    const int64_t userId = ApplicationContext::userId();
    // The id of the other side of the entry: the receiver if the player sent it, else the sender.
    // Thumbnail, relation mark and name are all taken from this one id.
    const int64_t other = entry.fromUserId == userId ? entry.toUserId : entry.fromUserId;
    std::string message = entry.message;
    // The placeholder stands for the player's own name, which is empty while no user detail is
    // loaded. Messages without it are shown as they came.
    if (message.find("{0}") != std::string::npos) {
      message = StringUtil::ReplaceDefinedWord(message, UserData().userDetail ? UserData().userDetail->name : "");
    }
    row.SetDate(entry.createAt);
    row.SetMessage(message);
    row.SetThumbnail(other, other);
    row.SetRelationMarkImage(other);
    // Rows are reused, so the name is blanked until the fetch answers; otherwise the previous
    // entry's name would stay next to this entry's message.
    row.SetUserName("");
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, other)
        .Subscribe([&row](const std::optional<UserDataInfo>& user) {
          if (user && user->userDetail) row.SetUserName(user->userDetail->name);
        })
        .AddTo(row);
  }

  // Fills one slot. The cases are tested in a fixed order, and the first match returns: locked,
  // penalized, without a garden, and last a garden with a partner. A slot that is both locked and
  // penalized therefore shows the lock.
  void FillMessageRow(MessageScrollItem& row, const GardenStateInfo& state) {
    // The row may have shown another slot before, so the values that only some of the cases set
    // are put back to neutral first.
    row.SetButtonTag("");
    row.SetUserName("");
    row.SetDate(QenEnv::Epoch());
    row.SetSuperMatchingBadge(false);
    row.SubscribeShowBadgeFunc();
    row.ActivateBadge(0);
    const auto hidePanels = [&] {
      row.ClearThumbnail();
      row.SetHgpPanel(false, 0);
      row.SetClosenessPanel(false, 0);
      row.SetMosaic(false);
    };
    if (state.isLocked) {
      hidePanels();
      row.SetMessage(Text("[MATCHING_SLOT_NOT_OPEN]"));
      row.SetLockImagePanel(true);
      row.SetPenaltyImagePanel(false);
      row.SetOnClickAction([] { return GardenUtil::OpenLockedHeartplotDialogObservable(); });
      return;
    }
    if (state.isPenalized) {
      hidePanels();
      row.SetMessage(Text("[MATCHING_SLOT_IS_PENALIZED]"));
      row.SetLockImagePanel(false);
      row.SetPenaltyImagePanel(true);
      // Only the penalty's id is captured. ClearPenalty looks the record up again at the tap, when
      // the list may no longer hold it.
      row.SetOnClickAction([this, penaltyId = state.userPenaltyId] { return ClearPenalty(penaltyId); });
      return;
    }
    // An open slot with no garden yet invites the player to matching instead of to a chat.
    if (state.userGardenId <= 0) {
      hidePanels();
      row.SetMessage(Text("[MOVE_TO_MATCHING]"));
      row.SetLockImagePanel(false);
      row.SetPenaltyImagePanel(false);
      row.SetOnClickAction([this] { return OpenMatching(); });
      return;
    }
    const UserGardenInfo* found = GardenUtil::FindGarden(UserData(), state.userGardenId);
    if (!found) return;
    // A copy, because the tap action and the fetch below use the garden later, when the pointer
    // into the user data may no longer hold.
    const UserGardenInfo garden = *found;
    const int64_t partner = garden.shareUserId;
    // The latest message of the pair: live entries arrive at the end, yet older ones come newest first.
    const UserTimelineInfo* latest = ChatTimeline::LatestChatEntry(_userTimelineList, partner);
    const UserTimelineInfo entry =
        latest ? *latest
               : UserTimelineInfo{
                     .timelineType = TimelineType::Message, .fromUserId = partner, .createAt = QenEnv::Epoch()};
    row.SetHgpPanel(true, garden.gp);
    row.SetClosenessPanel(true, garden.closeness);
    row.SetLockImagePanel(false);
    row.SetPenaltyImagePanel(false);
    row.SetDate(entry.createAt);
    row.SetThumbnail(partner, partner);
    row.SetRelationMarkImage(partner);
    row.ActivateBadge(BadgeCount(partner));
    row.SetMessage("");
    row.SetMosaic(false);
    // Only the row of the garden the player is in carries this tag. The reset at the top takes it
    // off a row that is reused for another garden.
    if (garden.id == ApplicationContext::currentUserGardenId()) row.SetButtonTag(SCROLL_ITEM_TAG_NAME);
    row.SetOnClickAction([this, garden, partner] { return OnTapPartner(garden, partner); });
    // The name, the message and the cover need the partner's record, so ShowPartner fills them
    // when it arrives. The garden and the entry are captured by value, as the entry list can be
    // rebuilt before then.
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partner)
        .Subscribe([this, &row, garden, entry](const std::optional<UserDataInfo>& user) {
          if (user) ShowPartner(row, garden, entry, *user);
        })
        .AddTo(row);
  }

  // Adds one for a gift request and one for a waiting couple offer to the unread messages: 3
  // unread with both pending gives 5.
  int BadgeCount(int64_t partner) const {
    return GetUnreadCount(partner) + (LocalPrefsUtil::Badge::CoaxReceiveButtonBadge(partner).Get() ? 1 : 0) +
           (LocalPrefsUtil::Badge::CoupleOfferWaitingUserIdList.Contains(partner) ? 1 : 0);
  }

  // Second half of a partner row, run once the partner's record is there. A record without a
  // detail is treated as an empty one, so the row is still filled.
  void ShowPartner(MessageScrollItem& row, const UserGardenInfo& garden, const UserTimelineInfo& entry,
                   const UserDataInfo& partner) const {
    UserDetailInfo detail = partner.userDetail.value_or(UserDetailInfo{});
    detail.name = TextUtil::ShownUserName(detail.name);
    const int64_t userId = ApplicationContext::userId();
    row.SetUserName(detail.name);
    row.SetSuperMatchingBadge(garden.isPairOfferSuper);
    // A stamp has no text of its own to show, so a fixed sentence says who sent it.
    if (entry.timelineType == TimelineType::Stamp) {
      row.SetMessage(entry.fromUserId == userId ? Text("[SENT_STAMP]")
                                                : Text("[OTHER_PERSON_SENT_STAMP]", detail.name));
    } else if (entry.timelineType == TimelineType::Message) {
      row.SetMessage(TextUtil::GetChatShortMessage(ChatRows::MessageOf(entry), 20));
    } else {
      row.SetMessage("");
    }
    // One true condition is enough to show the message. Where verification is needed, being
    // verified counts only if both sides are: a verified partner and an unverified player still
    // give a covered message, unless the player wrote it or another condition holds.
    bool isShown = !AgeVerificationUtil::IsNeeded() ||
                   (detail.certImageStatusType == CertImageStatusType::DoneOK && _isAgeVerified) ||
                   LocalPrefsUtil::Develop::AgeVerified.Get() || entry.fromUserId == userId || garden.isFurufuru;
    if (ChatTimeline::IsFixedMessage(entry) || entry.id == 0) isShown = true;
    row.SetMosaic(!isShown);
  }

  // Looks the penalty up by id among the current ones. If it is gone, the row was out of date and
  // a redraw is enough; otherwise the dialog runs, and the rows change only if it reports success.
  Observable<Unit> ClearPenalty(int64_t penaltyId) {
    const auto& penalties = UserData().userPenaltyList;
    const auto penalty = std::ranges::find(penalties, penaltyId, &UserPenaltyInfo::id);
    if (penalty == penalties.end()) {
      RefreshPanel(true);
      co_return {};
    }
    if (co_await MatchingUtil::OpenClearPenaltyDialogObservable(*penalty)) RefreshPanel(true);
    co_return {};
  }

  Observable<Unit> OpenMatching() {
    co_await AgeVerificationUtil::RegisterBirthdayIfNeededObservable();
    // Outside the Japanese version the location permission is a condition for matching, and a
    // refusal ends here with nothing opened. In the Japanese version the second call is not made
    // at all.
    if (!AgeVerificationUtil::IsJapaneseVersion() && !co_await MatchingUtil::RequestGpsPermissionIfNeededObservable()) {
      co_return {};
    }
    const auto filter = co_await APIConnection::PairGetMatchingFilter();
    MatchingDialogRequest request;
    request.userMatchingFilter = filter.userMatchingFilter.value_or(UserMatchingFilterInfo{});
    const auto answer = co_await MatchingDialogFactory::CreateMatching(std::move(request));
    // An id below 1 means that no garden came out of the dialog. The window stays, and the slots
    // are redrawn.
    if (answer.userGardenId < 1) {
      RefreshPanel(true);
      co_return {};
    }
    // A match leads out of this window: the dialog is closed first, then the window, and only then
    // does the caller receive the garden to go to.
    co_await UIManager::CloseDialogObservable();
    co_await CloseObservable();
    Answer({.userGardenId = answer.userGardenId});
    co_return {};
  }

  Observable<Unit> OnTapPartner(UserGardenInfo garden, int64_t partner) {
    // The last-seen time is set before the redraw and the badge update, since both count against
    // it. That way the row's unread count drops at once, before the requests for the chat have
    // been answered.
    LocalPrefsUtil::Badge::ChatMessageLastSeenTime(partner).Set(QenEnv::Now());
    RefreshPanel(false);
    ActivateChatTabBadge();
    // The partner's count has to go before the total is read, or the icon would still include it.
    LocalPrefsUtil::IconBadge::ChatCount.Remove(partner);
    VelmoraPushNotificationManager::SetBadge(LocalPrefsUtil::IconBadge::Total());
    bool isShadowBan = false;
    const auto expire = LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(partner);
    if (expire.Get() > QenEnv::Now()) {
      // While the stored date lies ahead, the withdrawal dialog is asked for unless this garden is
      // on the skip list. Once the date has passed, the entry is deleted and the flag stays false.
      isShadowBan = !LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmDialogSkipUserGardenIdList.Contains(garden.id);
    } else {
      expire.Delete();
    }
    const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partner);
    // The stored restriction is lifted only when the fetched detail shows that it no longer
    // applies. If the partner cannot be fetched, the entry stays and the chat opens as restricted.
    if (user && user->userDetail && !ChatUtil::IsChatRestriction(*user->userDetail)) {
      LocalPrefsUtil::Matching::ChatRestrictionAppliedUserIdList.Remove(partner);
    }
    const bool isRestricted = LocalPrefsUtil::Matching::ChatRestrictionAppliedUserIdList.Contains(partner);
    // False means that this window has already closed and answered, so nothing may be reloaded
    // into it.
    if (!co_await OpenChatUIObservable(garden, false, isShadowBan, isRestricted)) co_return {};
    co_await ReloadAfterChat();
    co_return {};
  }

  // A chat can change messages, offers and the current garden, so the three are read again. The
  // timeline comes first because it redraws the rows.
  Observable<Unit> ReloadAfterChat() {
    co_await GetTimelineObservable(false);
    co_await GetCoupleOfferObservable();
    co_await GetBuddyOfferObservable();
    SetThumbnail();
    co_return {};
  }

  // Gathers what the chat needs, opens it and waits for its result. Returns true if this window is
  // still in use, and false if the couple effect was chosen, in which case the window has closed
  // and given its answer. The three flags are handed on and choose which withdrawal dialog the
  // chat opens with.
  Observable<bool> OpenChatUIObservable(UserGardenInfo garden, bool isOpenWithdrawDialog,
                                        bool isOpenShadowbanWithdrawDialog, bool isOpenChatRestrictionWithdrawDialog) {
    const int64_t partner = garden.shareUserId;
    const auto tasks = co_await APIConnection::GetUserTaskList(0);
    ChatUIRequest request;
    request.targetUserId = partner;
    request.sentUserCoupleOffer = PendingOffer(_sentUserCoupleOfferList, &UserCoupleOfferInfo::userId, partner);
    request.receivedUserCoupleOffer =
        PendingOffer(_receivedUserCoupleOfferList, &UserCoupleOfferInfo::shareUserId, partner);
    request.canCoupleOffer = Contains(_canCoupleOfferShareUserIdList, partner);
    request.sentUserBuddyOffer = PendingOffer(_sentUserBuddyOfferList, &UserBuddyOfferInfo::userId, partner);
    request.receivedUserBuddyOffer =
        PendingOffer(_receivedUserBuddyOfferList, &UserBuddyOfferInfo::shareUserId, partner);
    request.canBuddyOffer = Contains(_canBuddyOfferShareUserIdList, partner);
    for (const UserTaskInfo& task : tasks.targetUserData.userTaskList) {
      // The response holds tasks of different gardens; the chat gets only those of the garden it
      // is opened for.
      if (task.userGardenId == garden.id) request.userTaskList.push_back(task);
    }
    const auto profile = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, partner);
    // Without a profile the chat still opens, with an empty detail behind the name and with the
    // partner counted as not verified.
    const UserDetailInfo detail = profile ? profile->userDetail.value_or(UserDetailInfo{}) : UserDetailInfo{};
    request.shareUserName = TextUtil::ShownUserName(detail.name);
    request.isShareUserAgeVerified = detail.certImageStatusType == CertImageStatusType::DoneOK;
    request.isOpenWithdrawDialog = isOpenWithdrawDialog;
    request.isOpenShadowBanWithdrawDialog = isOpenShadowbanWithdrawDialog;
    request.isOpenChatRestrictionWithdrawDialog = isOpenChatRestrictionWithdrawDialog;
    const ChatUIResponse response = co_await ChatUIFactory::Create(std::move(request));
    if (response.result != ChatUIResultType::ReplayCoupleEffect) co_return true;
    // The window is closed before the effect plays, and the answer and the move to the home tab
    // come after it.
    co_await CloseObservable(WindowAnimationType::GardenWindow);
    co_await MatchingUtil::PlayReplayCoupleEffectObservable(partner, detail.name);
    Answer({.userGardenId = 0});
    GardenManager::ActivateFooterTab(FooterTabType::Home);
    co_return false;
  }

  // Asks about pairs for which the server reports a withdrawal without penalty. Local checks come
  // first, so the request is skipped when no garden is left to ask about.
  Observable<Unit> ConfirmPairWithdrawObservable() {
    Log("TimelineUIScript ConfirmPairWithdrawObservable");
    if (TutorialManager::isPlayingTutorial()) {
      Log("Not shown because the tutorial is playing.");
      co_return {};
    }
    // Questions asked after this moment are too recent to repeat. If the constant were 3 days, a
    // pair asked 2 days ago would be skipped and one asked 4 days ago would be sent to the server.
    const DateTime limit = QenEnv::Now().AddDays(-ConstPair::DaysToIgnoreWithdrawPenalty());
    std::vector<int64_t> candidates;
    for (const UserGardenInfo& garden : UserData().userGardenList) {
      if (garden.shareUserId <= 0) continue;
      if (LocalPrefsUtil::Matching::PairWithdrawConfirmDialogSkipUserGardenIdList.Contains(garden.id)) continue;
      if (LocalPrefsUtil::Matching::LastPairWithdrawConfirmDateTime(garden.id).Get() > limit) continue;
      candidates.push_back(garden.id);
    }
    if (candidates.empty()) {
      Log("Not shown because the garden to be checked does not exist.");
      co_return {};
    }
    const auto response = co_await APIConnection::PairCheckWithdrawPenalty(candidates);
    if (response.userGardenIdList.empty()) {
      Log("Not shown because the garden to be shown does not exist.");
      co_return {};
    }
    Log("Is will be shown because the garden to be shown exists.");
    for (const int64_t gardenId : response.userGardenIdList) {
      // Looked up afresh on each pass, as a dialog or chat in the previous pass may have changed
      // the user data. A garden that has gone since is skipped.
      const UserGardenInfo* found = GardenUtil::FindGarden(UserData(), gardenId);
      if (!found) continue;
      const UserGardenInfo garden = *found;
      const auto answer = co_await PairWithdrawConfirmDialogFactory::Create(
          {.shareUserId = garden.shareUserId, .type = WithdrawType::WithdrawConfirm});
      // Noted whatever the answer is, so a no also keeps the question away until the waiting time
      // is over.
      LocalPrefsUtil::Matching::LastPairWithdrawConfirmDateTime(gardenId).Set(QenEnv::Now());
      if (answer.IsYes()) co_await OpenChatUIObservable(garden, true, false, false);
    }
    co_await GetTimelineObservable(false);
    SetThumbnail();
    co_return {};
  }

  void SetThumbnail() {
    const int64_t current = ApplicationContext::currentUserGardenId();
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), current);
    _thumbnail->SetThumbnail(ApplicationContext::userId());
    // Without a current garden there is no partner, and 0 is passed for the frame.
    _thumbnail->SetFrameImage(garden ? garden->shareUserId : 0);
  }

  Observable<Unit> OpenOwnProfile() {
    PrivateQuestionBoxDialogRequest request;
    request.userGardenId = ApplicationContext::userGardenId();
    // Falls back on the avatar given when the window was opened, for as long as the user data
    // holds none.
    request.userAvatar = UserData().userAvatar.value_or(param().userAvatar);
    request.userProfileList = UserData().userProfileList;
    request.emblemLevel = UserData().userDetail ? UserData().userDetail->emblemLevel : 0;
    request.userAvatarDeckList = UserData().userAvatarDeckList;
    request.isShowRibbonBoxButton = true;
    const auto answer = co_await ProfileWithPrivateQuestionDialogFactory::Create(std::move(request));
    if (answer.isChangedRibbon) SetThumbnail();
    co_return {};
  }

  // The source for both tabs and for the unread counts; the two target lists below are selections
  // that RefreshPanel makes from scratch.
  std::vector<UserTimelineInfo> _userTimelineList;
  std::vector<UserTimelineInfo> _targetUserTimelineList;
  std::vector<GardenStateInfo> _targetGardenStateList;
  int _currentToggleValue = MESSAGE_TOGGLE_VALUE;
  std::vector<UserCoupleOfferInfo> _sentUserCoupleOfferList;
  std::vector<UserCoupleOfferInfo> _receivedUserCoupleOfferList;
  std::vector<UserBuddyOfferInfo> _sentUserBuddyOfferList;
  std::vector<UserBuddyOfferInfo> _receivedUserBuddyOfferList;
  std::vector<int64_t> _canCoupleOfferShareUserIdList;
  std::vector<int64_t> _canBuddyOfferShareUserIdList;
  bool _isAgeVerified = false;

  // The first toggle has to be the partner tab, because the footer button turns on the front one
  // to get there.
  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  RecyclingList<MessageScrollItem> _messageList{this, "messageList"};
  RecyclingList<TimelineScrollItem> _timelineList{this, "timelineList"};
  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
  Button _profileButton{this, "profileButton"};
  Label _nameText{this, "nameText"};
  Label _infoText{this, "infoText"};
  Button _footerDummyButton{this, "footerDummyButton"};
  Button _screenButton{this, "closeButton"};
};

Observable<TimelineUIResponse> TimelineUIFactory::Create(TimelineUIRequest request) {
  return ShowWindow<TimelineUIScript>(std::move(request));
}

namespace ChatFlows {

// Hands a live entry to this window if it is the current one. False tells the caller that the
// entry was not taken, which is also the case when the window lies beneath another.
bool AddUserTimeline(const UserTimelineInfo& entry) {
  const auto window = std::dynamic_pointer_cast<TimelineUIScript>(UIManager::CurrentWindow());
  if (!window) return false;
  window->AddUserTimeline(entry);
  return true;
}

}  // namespace ChatFlows

}  // namespace velmora
