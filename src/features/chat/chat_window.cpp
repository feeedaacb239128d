#include "features/chat/chat_window.h"

#include <algorithm>

#include "base/enum.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "context/application_context.h"
#include "context/locale/text.h"
#include "core/config_data.h"
#include "core/other_users.h"
#include "features/account/age_verification_util.h"
#include "features/age_verification/age_verification_confirm_dialog.h"
#include "features/age_verification/age_verification_dialog.h"
#include "features/chat/chat_flows.h"
#include "features/chat/chat_layout.h"
#include "features/chat/chat_rows.h"
#include "features/chat/chat_timeline.h"
#include "features/chat/pending_offer.h"
#include "features/chat/send_fixed_message_dialog.h"
#include "features/coax/coax_box_dialog.h"
#include "features/coax/coax_send_dialog.h"
#include "features/couple/buddy_offer_dialog.h"
#include "features/couple/couple_dialog.h"
#include "features/couple/couple_offer_effect_dialog.h"
#include "features/couple/couple_offer_message_dialog.h"
#include "features/couple/offer_panels.h"
#include "features/matching/fashion_check_dialog.h"
#include "features/matching/matching_availability.h"
#include "features/matching/offer_flows.h"
#include "features/present/parting_present.h"
#include "features/present/present_dialog.h"
#include "features/profile/private_question_box_dialog.h"
#include "features/settings/option_settings_dialog.h"
#include "features/shop/open_shop.h"
#include "features/tutorial/tutorial_manager.h"
#include "garden/scene/garden_manager.h"
#include "garden/scene/garden_mq_publisher.h"
#include "master/constants/chat.h"
#include "master/constants/matching.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/couple.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "prefs/badge.h"
#include "prefs/chat.h"
#include "prefs/coax.h"
#include "prefs/develop.h"
#include "prefs/matching.h"
#include "prefs/stackable_dialog.h"
#include "rules/chat_restriction.h"
#include "rules/crop_quests.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "server/api/endpoints/buddy.h"
#include "server/api/endpoints/coax.h"
#include "server/api/endpoints/couple.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/present.h"
#include "server/api/endpoints/timeline.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/item_detail_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/text_input.h"
#include "util/timeline_util.h"

namespace velmora {
namespace {

using ChatTimeline::RowKind;

constexpr int GET_MESSAGE_COUNT = 20;
constexpr int64_t HISTORY_STAMP_CATEGORY_ID = 0;
constexpr int MAX_HISTORY_STAMP_NUM = 30;
const std::vector<TimelineType> kTargetTimelineTypeList{TimelineType::Message, TimelineType::NotificationOnChat,
                                                        TimelineType::Stamp};

bool IsCleared(const std::vector<UserTaskInfo>& tasks, int64_t taskId) {
  return std::ranges::any_of(
      tasks, [=](const UserTaskInfo& task) { return task.taskId == taskId && task.completeTime > QenEnv::Epoch(); });
}

std::string AreaNameOfTask(int64_t taskId) {
  const TaskMB* task = GetMasterOf<TaskMB>().Get(taskId);
  const AreaMB* area = task ? GetMasterOf<AreaMB>().Get(task->targetAreaId) : nullptr;
  return area ? area->name() : "";
}

// Ends the rest of the chat's flows when the server refuses, and takes the player back to the garden.
void OnErrorAction() { MatchingUtil::OnErrorAction(); }

// The template of each kind of row. A kind without one does not build.
ViewType CellTemplateOf(RowKind kind) {
  switch (kind) {
    case RowKind::Left: return kViewTypeOf<ChatLeftScrollItem>;
    case RowKind::Center: return kViewTypeOf<ChatCenterScrollItem>;
    case RowKind::Right: return kViewTypeOf<ChatRightScrollItem>;
    case RowKind::LeftStamp: return kViewTypeOf<ChatLeftStampScrollItem>;
    case RowKind::RightStamp: return kViewTypeOf<ChatRightStampScrollItem>;
    case RowKind::Present: return kViewTypeOf<ChatPresentReceiveScrollItem>;
  }
  throw std::invalid_argument("No such kind of chat row");
}

}  // namespace

class ChatUIScript : public WindowPooledScrollBase<ChatUIRequest, ChatUIResponse, ChatCellData> {
 public:
  static constexpr auto kTemplate = "chat_window";

  void Init() override {
    WindowPooledScrollBase::Init();
    // The kinds count up from 0, so that a row's kind is its place in this list.
    _cellViewTemplateList.clear();
    for (const RowKind kind : EnumValues<RowKind>()) _cellViewTemplateList.push_back(CellTemplateOf(kind));
    const ChatUIRequest& request = param();
    _targetUserId = request.targetUserId;
    const UserGardenInfo* garden = GardenUtil::FindGardenSharedWith(UserData(), _targetUserId);
    if (garden) _targetUserGarden = *garden;
    _sentUserCoupleOffer = request.sentUserCoupleOffer;
    _receivedUserCoupleOffer = request.receivedUserCoupleOffer;
    _canCoupleOffer = request.canCoupleOffer;
    _sentUserBuddyOffer = request.sentUserBuddyOffer;
    _receivedUserBuddyOffer = request.receivedUserBuddyOffer;
    _canBuddyOffer = request.canBuddyOffer;

    InitInputPanelState();
    const std::string entering = LocalPrefsUtil::Chat::EnteringText(_targetUserGarden.id).Get();
    _inputField.SetText(entering);
    // Kept as it is typed, so that an app ended in the background keeps it too.
    _inputField.OnChange()
        .Subscribe([gardenId = _targetUserGarden.id](const std::string& text) {
          if (gardenId > 0) LocalPrefsUtil::Chat::EnteringText(gardenId).Set(text);
        })
        .AddTo(*this);

    _isNeededAgeVerification = AgeVerificationUtil::IsNeeded();
    _isAgeVerified = IsUserAgeVerified();
    const bool isPromptDue = _isNeededAgeVerification && (!_isAgeVerified || !request.isShareUserAgeVerified) &&
                             !LocalPrefsUtil::Develop::AgeVerified.Get() && !_targetUserGarden.isFurufuru;
    if (isPromptDue && !request.isOpenWithdrawDialog && !TutorialManager::isPlayingTutorial()) {
      ShowAgeVerificationStatus(UserDetail().certImageStatusType).Subscribe();
    }

    GardenManager::ShowOffPanels(false);
    // The line to write in lies where the footer would be.
    GardenManager::ShowOffFooter();
    _titleText.SetText(request.shareUserName);
    BindButtons();
    RefreshOfferPanel();

    if (request.isOpenWithdrawDialog) ShowWithdrawDialog(WithdrawType::WithdrawConfirm);
    if (request.isOpenShadowBanWithdrawDialog) ShowWithdrawDialog(WithdrawType::ShadowBan);
    if (request.isOpenChatRestrictionWithdrawDialog) ShowWithdrawDialog(WithdrawType::ChatRestriction);

    // The pull hook waits for a drag, and an empty list has nothing to drag: the first page comes now.
    Refresh();
  }

  void OnDestroy() override {
    GardenManager::ShowOnFooter();
    LocalPrefsUtil::Badge::ChatMessageLastSeenTime(_targetUserId).Set(QenEnv::Now());
    LocalPrefsUtil::Chat::ChatMenuIsExpanded.Set(_isExpandedMenu);
    LocalPrefsUtil::Chat::SelectedStampCategoryId.Set(_currentStampCategoryId);
    if (_targetUserGarden.id > 0) LocalPrefsUtil::Chat::EnteringText(_targetUserGarden.id).Set(_inputField.GetText());
  }

  // Lets the user ask the partner for equipment of the open avatar boxes, and shows the requests in the chat.
  Observable<Unit> OpenCoaxSendDialog() {
    const auto boxes = co_await APIConnection::GachaGetGachaBoxList(false);
    const CoaxSendDialogResponse answer = co_await CoaxSendDialogFactory::Create({.shareUserId = _targetUserId,
                                                                                  .gachaBoxList = boxes.gachaBoxList,
                                                                                  .userTaskList = param().userTaskList,
                                                                                  .onErrorAction = OnErrorAction});
    co_await AddReturnedTimeline(answer.userTimelineList);
    co_return {};
  }

  // The partner's requests. Afterwards the button's badge stays while one of them is neither done nor seen.
  Observable<Unit> OpenCoaxBoxDialogObservable(CoaxBoxTabType tab) {
    const auto boxes = co_await APIConnection::GachaGetGachaBoxList(false);
    const int64_t gardenId = _targetUserGarden.id;
    const std::vector<UserCoaxInfo> coaxes = (co_await APIConnection::CoaxGet(gardenId, OnErrorAction)).userCoaxList;
    const CoaxBoxDialogResponse answer = co_await CoaxBoxDialogFactory::Create({.shareUserId = _targetUserId,
                                                                                .initialTabType = tab,
                                                                                .userCoaxList = coaxes,
                                                                                .gachaBoxList = boxes.gachaBoxList,
                                                                                .onErrorAction = OnErrorAction});
    co_await AddReturnedTimeline(answer.userTimelineList);
    const std::vector<CoaxUnit> seen = LocalPrefsUtil::Coax::ReceivedCoaxUnitList(gardenId).Get();
    const bool isPending = std::ranges::any_of(coaxes, [&](const UserCoaxInfo& coax) {
      const bool isDone = FindBy(answer.completedUserCoaxList, &UserCoaxInfo::id, coax.id) != nullptr;
      return !isDone && std::ranges::count(seen, CoaxUtil::CreateCoaxUnit(coax)) == 0;
    });
    LocalPrefsUtil::Badge::CoaxReceiveButtonBadge(_targetUserId).Set(isPending);
    if (_menu) _menu->coaxReceiveButton.ActivateBadge();
    GardenManager::ActivateChatTabBadge();
    GardenManager::ActivateHomeTabBadge();
    if (!answer.userCoax) co_return {};
    if (answer.resultType == CoaxBoxDialogResultType::MoveToGacha) {
      GardenManager::ActivateFooterTab(FooterTabType::Gacha, 0, answer.userCoax->gachaBoxId);
    } else if (answer.resultType == CoaxBoxDialogResultType::MoveToAvatar) {
      if (const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(answer.userCoax->itemId)) {
        GardenManager::ActivateFooterTab(FooterTabType::Avatar, static_cast<int>(equipment->type), equipment->id);
      }
    }
    co_return {};
  }

  // Asks how many presents went today and what went before, lets the user send some, and shows them in the chat.
  Observable<Unit> OpenPresentDialog() {
    const int sentCount = (co_await APIConnection::PresentGetSendingCount(0)).count;
    const auto history = co_await APIConnection::PresentGetSentHistory(_targetUserGarden.id, OnErrorAction);
    const PresentDialogResponse answer =
        co_await PresentDialogFactory::Create({.shareUserId = _targetUserId,
                                               .targetUserGardenId = _targetUserGarden.id,
                                               .sentCount = sentCount,
                                               .sentUserPresentHistoryList = history.sentUserPresentHistoryList,
                                               .gotUserPresentHistoryList = history.gotUserPresentHistoryList,
                                               .onErrorAction = OnErrorAction});
    co_await AddReturnedTimeline(answer.userTimelineList);
    co_return {};
  }

  // What the present and coax dialogs sent meanwhile, its notices worded with the partner's name as the list's are.
  Observable<Unit> AddReturnedTimeline(std::vector<UserTimelineInfo> entries) {
    if (entries.empty()) co_return {};
    const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, _targetUserId);
    for (UserTimelineInfo& entry : entries) {
      TimelineUtil::ComplementNotificationMessage(entry, partner ? &*partner : nullptr);
    }
    AddTimeline(entries, true);
    co_return {};
  }

  // What the partner offered or answered meanwhile, shown as a chat opened now would show it.
  Observable<Unit> ReloadOffers() {
    const auto couples = co_await APIConnection::CoupleGetOfferList();
    const auto buddies = co_await APIConnection::BuddyGetOfferList();
    _sentUserCoupleOffer = PendingOffer(couples.sentUserCoupleOfferList, &UserCoupleOfferInfo::userId, _targetUserId);
    _receivedUserCoupleOffer =
        PendingOffer(couples.receivedUserCoupleOfferList, &UserCoupleOfferInfo::shareUserId, _targetUserId);
    _canCoupleOffer = Contains(couples.canCoupleOfferShareUserIdList, _targetUserId);
    _sentUserBuddyOffer = PendingOffer(buddies.sentUserBuddyOfferList, &UserBuddyOfferInfo::userId, _targetUserId);
    _receivedUserBuddyOffer =
        PendingOffer(buddies.receivedUserBuddyOfferList, &UserBuddyOfferInfo::shareUserId, _targetUserId);
    _canBuddyOffer = Contains(buddies.canBuddyOfferShareUserIdList, _targetUserId);
    if (const UserGardenInfo* garden = GardenUtil::FindGardenSharedWith(UserData(), _targetUserId)) {
      _targetUserGarden = *garden;
    }
    RefreshOfferPanel();
    RefreshCoupleOfferButton();
    RefreshBuddyOfferButton();
    co_return {};
  }

  int64_t GetTargetUserId() const { return _targetUserId; }
  int64_t GetTargetUserGardenId() const { return _targetUserGarden.id; }

  // The chat holds the kinds that it loads; what else an answer returns, such as the note of a present sent for the
  // timeline, has no row here.
  void AddTimeline(std::vector<UserTimelineInfo> addUserTimelineList, bool isAddBottom) {
    std::erase_if(addUserTimelineList,
                  [](const UserTimelineInfo& entry) { return !Contains(kTargetTimelineTypeList, entry.timelineType); });
    ChatTimeline::Merge(_userTimelineList, addUserTimelineList);
    if (addUserTimelineList.empty()) return;
    const int focusIndex = isAddBottom ? std::ssize(_userTimelineList) - 1 : std::ssize(addUserTimelineList) - 1;
    RefreshScroll(false, focusIndex, isAddBottom);
  }

  // A line stored for this garden while the chat is open. Such lines come one notification at a time, but many in one
  // answer: they are shown together once the answer has been taken, rather than the list being laid out again for each.
  void AddStoredTimeline(const UserTimelineInfo& entry) {
    _storedUserTimelineList.push_back(entry);
    if (_storedUserTimelineList.size() > 1) return;
    PostToMainThread([weak = weak_from_this()] {
      if (const auto chat = std::static_pointer_cast<ChatUIScript>(weak.lock()))
        chat->AddTimeline(std::exchange(chat->_storedUserTimelineList, {}), true);
    });
  }

  void UpdateReadFlagByMQ(bool isReceivedChat) {
    if (IsShareReadCheckRunning() && isReceivedChat) ExecuteTimelineSetReadFlagObservable().Subscribe();
    if (IsOwnReadCheckRunning()) {
      // Everything shown so far, whichever clock wrote its time.
      for (const UserTimelineInfo& entry : _userTimelineList) {
        _lastReadTimeLineDateTime = std::max(_lastReadTimeLineDateTime, entry.createAt);
      }
      RefreshScroll(true, 0, true);
    }
  }

  void ShowWithdrawDialog(WithdrawType type) {
    const bool isShort = type == WithdrawType::ShadowBan || type == WithdrawType::ChatRestriction;
    // Not bound to the window: the short flow forgets the partner's stored marks after the window has answered.
    (isShort ? RunShortWithdrawFlow(type) : RunWithdrawFlow(type)).Subscribe();
  }

 protected:
  void Refresh() override { LoadPage().Subscribe(); }

  float GetCellViewSize(int dataIndex) override {
    if (dataIndex < 0 || dataIndex >= std::ssize(_cellDataList)) return 0;
    const ChatCellData& cell = _cellDataList[dataIndex];
    const float base = WindowPooledScrollBase::GetCellViewSize(dataIndex);
    return ChatRows::GetCellHeight(base, static_cast<RowKind>(cell.typeIndex), cell.userTimeline);
  }

  Widget GetCellView(int dataIndex) override {
    const Widget view = WindowPooledScrollBase::GetCellView(dataIndex);
    const ChatCellData& cell = _cellDataList.at(dataIndex);
    if (const auto row = view.Get<ChatScrollItem>())
      FillRow(*row, static_cast<RowKind>(cell.typeIndex), cell.userTimeline);
    return view;
  }

 private:
  static UserDetailInfo UserDetail() { return UserData().userDetail.value_or(UserDetailInfo{}); }
  static const UserDataInfo& UserData() { return ApplicationContext::UserData(); }
  static bool IsUserAgeVerified() { return UserDetail().certImageStatusType == CertImageStatusType::DoneOK; }

  // Most of the chat stays hidden until both partners have proved their age.
  bool IsPairAgeChecked() const {
    return !_isNeededAgeVerification || (_isAgeVerified && param().isShareUserAgeVerified) ||
           LocalPrefsUtil::Develop::AgeVerified.Get() || _targetUserGarden.isFurufuru;
  }
  bool IsOwnReadCheckRunning() const { return _targetUserGarden.messageReadCheckExpirationTime > QenEnv::Now(); }
  bool IsShareReadCheckRunning() const { return _targetUserGarden.shareMessageReadCheckExpirationTime > QenEnv::Now(); }

  // The list.

  Observable<Unit> LoadPage() {
    const int64_t sinceUserTimelineId = ChatTimeline::OldestStoredId(_userTimelineList);
    const bool isPull = sinceUserTimelineId > 0;
    const auto response = co_await APIConnection::TimelineGet(_targetUserGarden.id, sinceUserTimelineId,
                                                              GET_MESSAGE_COUNT, kTargetTimelineTypeList);
    if (isPull) co_await Delay(0.2);
    std::vector<UserTimelineInfo> entries = response.userTimelineList;
    const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, _targetUserId);
    for (UserTimelineInfo& entry : entries) {
      TimelineUtil::ComplementNotificationMessage(entry, partner ? &*partner : nullptr);
    }
    std::vector<UserTimelineInfo> all = _userTimelineList;
    all.insert(all.end(), entries.begin(), entries.end());
    _lastReadTimeLineDateTime = ChatTimeline::LastReadTime(all, ApplicationContext::userId());
    AddTimeline(entries, !isPull);
    co_await ExecuteTimelineSetReadFlagObservable();
    co_return {};
  }

  void RefreshScroll(bool isRefreshAll, int focusIndex, bool isAddBottom) {
    _cellDataList.clear();
    _isNeededAgeVerification = AgeVerificationUtil::IsNeeded();
    _isAgeVerified = IsUserAgeVerified();
    const bool isAgeChecked = IsPairAgeChecked();
    const int64_t userId = ApplicationContext::userId();
    for (const UserTimelineInfo& entry : _userTimelineList) {
      const RowKind kind = ChatTimeline::RowKindOf(entry, userId, isAgeChecked);
      _cellDataList.push_back({{.typeIndex = static_cast<int>(kind)}, entry});
    }
    if (isRefreshAll) _scroller->RefreshActiveCellViews();
    const int index = focusIndex == 0 ? std::ssize(_cellDataList) - 1 : focusIndex;
    // The newest row at the bottom is where the list ends, which the list is shown at straight away.
    const bool isAtEnd = isAddBottom && index == std::ssize(_cellDataList) - 1;
    _scroller->ReloadData(isAtEnd ? 1 : 0);
    _noListText.SetActive(_cellDataList.empty());
    if (_cellDataList.empty() || isAtEnd) return;
    if (isAddBottom) {
      // The row's bottom at the bottom of the view.
      const float bottom = _scroller->GetScrollPositionForDataIndex(index + 1);
      _scroller->SetScrollPosition(bottom - _scroller->view().Size().y);
    } else {
      _scroller->JumpToDataIndex(index);
    }
  }

  void FillRow(ChatScrollItem& row, RowKind kind, const UserTimelineInfo& entry) {
    const bool isOwn = entry.fromUserId == ApplicationContext::userId();
    row.ClearOnClickAction();
    row.SetMessageButtonOnHoldAction({});
    if (kind == RowKind::Present) {
      auto& present = static_cast<ChatPresentReceiveScrollItem&>(row);
      present.SetIconImage(IconItemType::AvatarEquipment, entry.timelineOptionalValue);
      present.SetGradeImage(ItemType::AvatarEquipment, entry.timelineOptionalValue);
      present.SetMessage(ChatRows::GetChatText(entry));
      present.SetDate(entry.createAt);
      const auto event = static_cast<NotificationNoticeEventType>(entry.timelineValue);
      const bool isTappable = !isOwn && (event == NotificationNoticeEventType::CoaxPresentAvatar ||
                                         event == NotificationNoticeEventType::CoaxWear);
      present.SetButtonInteractable(isTappable);
      present.ShowTapImage(isTappable);
      const CoaxBoxTabType tab =
          event == NotificationNoticeEventType::CoaxWear ? CoaxBoxTabType::Wear : CoaxBoxTabType::Present;
      if (isTappable) present.SetOnClickAction([this, tab] { return OpenCoaxBoxDialogObservable(tab); });
      return;
    }
    if (kind == RowKind::Center) {
      row.SetTitleIconImage(entry.timelineValue);
      row.SetMessage(ChatRows::GetChatText(entry));
      row.SetDate(entry.createAt);
      row.ShowTapImage(true);
      const bool isPrivateQuestion =
          entry.timelineValue == static_cast<int64_t>(NotificationNoticeEventType::PrivateQuestionOpened);
      const int64_t focus = entry.timelineOptionalValue;
      row.SetOnClickAction([this, isPrivateQuestion, focus] {
        return isPrivateQuestion
                   ? OpenProfileWithPrivateQuestionDialogObservable(ProfileDialogTabType::PrivateQuestion, 0, focus)
                   : OpenProfileWithPrivateQuestionDialogObservable(ProfileDialogTabType::Profile, focus, 0);
      });
      return;
    }
    const bool isMosaic = !IsPairAgeChecked() && !ChatTimeline::IsFixedMessage(entry);
    if (kind == RowKind::Left || kind == RowKind::LeftStamp) {
      row.SetThumbnail(_targetUserId, _targetUserId);
      row.SetMosaic(isMosaic);
      row.SetOnClickAction(
          [this] { return OpenProfileWithPrivateQuestionDialogObservable(ProfileDialogTabType::Profile, 0, 0); });
    } else {
      row.SetMosaic(false);
    }
    if (entry.timelineType == TimelineType::Stamp) {
      if (kind == RowKind::Left) {
        row.SetMessage(Text("[SENT_STAMP]"));
      } else {
        row.SetStampIconImage(entry.timelineValue);
      }
    } else if (entry.timelineType == TimelineType::Message) {
      row.SetMessage(ChatRows::GetChatText(entry));
      if (!isMosaic) {
        row.SetMessageButtonOnHoldAction(
            [message = ChatRows::MessageOf(entry)] { TextUtil::CopyToClipBoard(message, Text("[MESSAGE_COPIED]")); });
      }
    }
    row.SetDate(entry.createAt);
    // Only what the player wrote can have been read by the partner.
    const bool isRead = isOwn && IsOwnReadCheckRunning() && entry.createAt <= _lastReadTimeLineDateTime;
    row.SetOptionText(isRead ? Text("[MESSAGE_READ]") : "");
    row.ShowTapImage(false);
  }

  // Sending.

  Observable<Unit> PostMessage() {
    if (_isPosting) co_return {};
    const std::string text = _inputField.GetText();
    if (!co_await TextUtil::ValidateInpuTextObservable(text, false)) {
      _inputField.Focus();
      co_return {};
    }
    // However the request ends, sending is possible again afterwards.
    const Hold posting = HoldPosting();
    const auto response =
        co_await APIConnection::TimelinePost(_targetUserId, _targetUserGarden.id, text, OnErrorAction);
    if (!ChatUtil::IsChatRestriction(UserDetail())) {
      GardenMQPublisher::SendMessage(_targetUserId, {.userId = ApplicationContext::userId(),
                                                     .type = MQMessageType::Chat,
                                                     .message = text,
                                                     .createAt = QenEnv::Now()});
    }
    _userTimelineList.push_back(response.userTimeline);
    RefreshScroll(true, 0, true);
    // What was typed while the message was on its way stays.
    const std::string now = _inputField.GetText();
    _inputField.SetText(now.starts_with(text) ? now.substr(text.size()) : now);
    co_return {};
  }

  Hold HoldPosting() {
    _isPosting = true;
    // A running flow keeps the window alive.
    return Hold([this] { _isPosting = false; });
  }

  Observable<Unit> PostStamp(int64_t stampId) {
    const auto response =
        co_await APIConnection::TimelinePostStamp(_targetUserId, _targetUserGarden.id, stampId, OnErrorAction);
    GardenMQPublisher::SendMessage(_targetUserId, {.userId = ApplicationContext::userId(),
                                                   .type = MQMessageType::Stamp,
                                                   .value = stampId,
                                                   .message = Text("[SENT_STAMP]"),
                                                   .createAt = QenEnv::Now()});
    _userTimelineList.push_back(response.userTimeline);
    RefreshScroll(true, 0, true);
    co_return {};
  }

  // Read receipts.

  Observable<Unit> ExecuteTimelineSetReadFlagObservable() {
    if (!IsShareReadCheckRunning()) co_return {};
    co_await APIConnection::TimelineSetReadFlag(_targetUserId);
    GardenMQPublisher::SendMessage(
        _targetUserId,
        {.userId = ApplicationContext::userId(), .type = MQMessageType::UpdateReadFlag, .createAt = QenEnv::Now()});
    co_return {};
  }

  Observable<Unit> OnClickReadCheckTicket() {
    ItemDetailConfirmDialogRequest request;
    request.itemType = ItemType::Property;
    request.itemId = static_cast<int64_t>(PropertyType::MessageReadCheckTicket);
    request.isRepeatable = true;
    request.isShowLimitTimePanel = true;
    request.limitTime = _targetUserGarden.messageReadCheckExpirationTime;
    request.maxValue = static_cast<float>(ConstTimeline::MessageReadCheckTicketExpirationDays() * 24);
    ItemDetailConfirmDialogFactory::Create(request)
        .Subscribe([this](const ItemDetailConfirmDialogResponse& response) {
          if (response.IsYes()) UseReadCheckTicket(response.refreshAction).Subscribe();
        })
        .AddTo(bindings());
    co_return {};
  }

  Observable<Unit> UseReadCheckTicket(std::function<void(DateTime)> refreshAction) {
    if (ItemUtil::HasProperty(UserData(), PropertyType::MessageReadCheckTicket)) {
      co_await APIConnection::TimelineUseMessageReadCheckTicket(_targetUserGarden.id);
      if (const UserGardenInfo* garden = GardenUtil::FindGardenSharedWith(UserData(), _targetUserId)) {
        _targetUserGarden = *garden;
      }
    } else {
      co_await MatchingUtil::OpenShopDialogObservable(PropertyType::MessageReadCheckTicket, false);
    }
    if (refreshAction) refreshAction(_targetUserGarden.messageReadCheckExpirationTime);
    co_return {};
  }

  // The input panels and stamps.

  void InitInputPanelState() {
    if (LocalPrefsUtil::Badge::CoaxReceiveButtonBadge(_targetUserId).Get()) {
      _isExpandedMenu = true;
      // Brings the requests button into view.
      MakeMenu();
      _menuStrip.ScrollTo({0.4f * _menuStrip.ScrollRange().x, 0});
    } else {
      _isExpandedMenu = LocalPrefsUtil::Chat::ChatMenuIsExpanded.Get();
    }
    _currentStampCategoryId = LocalPrefsUtil::Chat::SelectedStampCategoryId.Get();
    int64_t largest = 0;
    for (const StampCategoryMB& category : GetMasterOf<StampCategoryMB>()) largest = std::max(largest, category.id);
    _shopButtonStampCategoryId = largest + 1;
    _currentInputPanelType = _isExpandedMenu ? ChatUtil::InputPanelType::Menu : ChatUtil::InputPanelType::Closed;
    ApplyInputPanel(false);
  }

  void ApplyInputPanel(bool isAnimated) {
    if (_currentInputPanelType == ChatUtil::InputPanelType::Menu) MakeMenu();
    widget().Set("animated", isAnimated);
    widget().Set("panelType", static_cast<int>(_currentInputPanelType));
    widget().Set("isExpandedMenu", _isExpandedMenu);
  }

  bool HasPostedStamp() const {
    return std::ranges::any_of(UserData().userStampList,
                               [](const UserStampInfo& stamp) { return stamp.lastPostedTime > QenEnv::Epoch(); });
  }

  void RefreshStampCategoryPanel() {
    _stampList.clear();
    for (const StampMB& stamp : GetMasterOf<StampMB>()) {
      const bool isOwned = std::ranges::any_of(UserData().userStampList,
                                               [&](const UserStampInfo& held) { return held.stampId == stamp.id; });
      if (stamp.isFree || isOwned) _stampList.push_back(&stamp);
    }
    std::vector<int64_t> categories;
    for (const StampMB* stamp : _stampList) {
      if (!Contains(categories, stamp->stampCategory)) categories.push_back(stamp->stampCategory);
    }
    std::ranges::sort(categories);
    _stampCategoryIdList = {HISTORY_STAMP_CATEGORY_ID};
    _stampCategoryIdList.insert(_stampCategoryIdList.end(), categories.begin(), categories.end());
    if (ShopUtil::IsOpened(UserData())) _stampCategoryIdList.push_back(_shopButtonStampCategoryId);
    if (_currentStampCategoryId == HISTORY_STAMP_CATEGORY_ID && !HasPostedStamp()) {
      _currentStampCategoryId = categories.empty() ? 0 : categories.front();
    }
    _stampCategoryList.Show(_stampCategoryIdList, [this](StampCategoryScrollItem& item, int64_t categoryId) {
      if (categoryId == HISTORY_STAMP_CATEGORY_ID) {
        item.SetHistoryIconImage();
      } else if (categoryId == _shopButtonStampCategoryId) {
        item.SetShopButtonIconImage();
      } else {
        item.SetIconImage(categoryId);
      }
      item.SetSelectionState(categoryId == _currentStampCategoryId);
      item.SetOnClickAction([this, categoryId] { return OnClickStampCategory(categoryId); }, true);
    });
  }

  Observable<Unit> OnClickStampCategory(int64_t categoryId) {
    if (categoryId == _shopButtonStampCategoryId) {
      if (!(co_await CommonDialogFactory::CreateConfirm(Text("[MOVE_TO_THE_SHOP_TO_BUY_STAMPS]"))).IsYes()) {
        co_return {};
      }
      co_await ShopUtil::OpenStampShopDialogObservable().Maybe();
      RefreshStampCategoryPanel();
      RefreshStampPanel();
      co_return {};
    }
    if (categoryId == _currentStampCategoryId) {
      _stampGrid->ChangeScrollPositionEdge(true, true);
      co_return {};
    }
    _currentStampCategoryId = categoryId;
    RefreshStampCategoryPanel();
    RefreshStampPanel();
    co_return {};
  }

  std::vector<int64_t> GetTargetStampIdList() const {
    std::vector<int64_t> ids;
    if (_currentStampCategoryId != HISTORY_STAMP_CATEGORY_ID) {
      for (const StampMB* stamp : _stampList) {
        if (stamp->stampCategory == _currentStampCategoryId) ids.push_back(stamp->id);
      }
      return ids;
    }
    std::vector<UserStampInfo> posted;
    for (const UserStampInfo& stamp : UserData().userStampList) {
      if (stamp.lastPostedTime > QenEnv::Epoch()) posted.push_back(stamp);
    }
    std::ranges::stable_sort(posted, std::greater{}, &UserStampInfo::lastPostedTime);
    for (const UserStampInfo& stamp : posted) {
      if (std::ssize(ids) == MAX_HISTORY_STAMP_NUM) break;
      ids.push_back(stamp.stampId);
    }
    return ids;
  }

  void RefreshStampPanel() {
    _targetStampIdList = GetTargetStampIdList();
    _stampGrid.Show(_targetStampIdList, [this](IconItem& item, int64_t stampId) {
      item.SetIconImage(IconItemType::Stamp, stampId);
      item.SetOnClickAction([this, stampId] { return PostStamp(stampId); });
    });
    if (!_targetStampIdList.empty()) _stampGrid->ChangeScrollPositionEdge(true);
  }

  // Fixed messages and the age-verification prompt.

  Observable<Unit> ShowAgeVerificationStatus(CertImageStatusType status) {
    if (_isAgeVerified) {
      co_await CommonDialogFactory::CreateInformation(Text("[AGE_VERIFICATION_CONFIRM_CONTENT_1]"), Text("[NOTICE]"));
      co_await OpenSendFixedMessageDialogIfNeededObservable(FixedMessageType::RequestAgeVerification);
      co_return {};
    }
    if (status == CertImageStatusType::Uploaded || status == CertImageStatusType::Checking) {
      co_await CommonDialogFactory::CreateInformation(Text("[IN_AGE_VERIFICATION]"), Text("[NOTICE]"));
      co_await OpenSendFixedMessageDialogIfNeededObservable(FixedMessageType::PerformingAgeVerification);
      co_return {};
    }
    if (!(co_await AgeVerificationConfirmDialogFactory::Create({.isAgeVerified = _isAgeVerified})).IsYes()) {
      co_return {};
    }
    co_await AgeVerificationUtil::RegisterBirthdayIfNeededObservable();
    co_await AgeVerificationUtil::FixBirthdayIfNeededObservable();
    const bool isUploaded = (co_await AgeVerificationDialogFactory::Create({})).IsYes();
    co_await OpenSendFixedMessageDialogIfNeededObservable(isUploaded ? FixedMessageType::PerformingAgeVerification
                                                                     : FixedMessageType::PerformAgeVerification);
    co_return {};
  }

  Observable<Unit> OpenSendFixedMessageDialogIfNeededObservable(FixedMessageType type) {
    const int64_t gardenId = _targetUserGarden.id;
    if (!GardenUtil::FindGarden(UserData(), gardenId)) co_return {};
    if (QenEnv::Now() < LocalPrefsUtil::Chat::FixedMessagePermittedDateTime(gardenId, type).Get()) co_return {};
    if (!GetMasterOf<FixedMessageMB>().Find([=](const FixedMessageMB& row) { return row.type == type; })) {
      co_return {};
    }
    const auto answer =
        co_await SendFixedMessageDialogFactory::Create({.shareUserId = _targetUserId, .fixedMessageType = type});
    if (answer.IsYes()) co_await SendFixedMessageObservable(type);
    co_return {};
  }

  Observable<Unit> SendFixedMessageObservable(FixedMessageType type) {
    const Hold posting = HoldPosting();
    const auto response =
        co_await APIConnection::TimelinePostFixedMessage(_targetUserId, _targetUserGarden.id, type, OnErrorAction);
    const FixedMessageMB* row =
        GetMasterOf<FixedMessageMB>().Find([=](const FixedMessageMB& it) { return it.type == type; });
    GardenMQPublisher::SendMessage(_targetUserId, {.userId = ApplicationContext::userId(),
                                                   .type = MQMessageType::Chat,
                                                   .value = static_cast<int64_t>(type),
                                                   .message = row ? row->content() : "",
                                                   .createAt = QenEnv::Now()});
    _userTimelineList.push_back(response.userTimeline);
    RefreshScroll(true, 0, true);
    LocalPrefsUtil::Chat::FixedMessagePermittedDateTime(_targetUserGarden.id, type)
        .Set(DateTimeExtends::GetStartOfNextDay(QenEnv::Now()));
    co_return {};
  }

  // Offers.

  bool IsLockedCoupleOffer() const {
    return !IsCleared(param().userTaskList, ConstPair::OfferableTaskIdOfCouple()) || !IsPairAgeChecked();
  }
  bool IsLockedBuddyOffer() const { return !IsCleared(param().userTaskList, ConstPair::OfferableTaskIdOfBuddy()); }
  bool IsAnyOfferPending() const {
    return _receivedUserCoupleOffer || _sentUserCoupleOffer || _receivedUserBuddyOffer || _sentUserBuddyOffer;
  }
  bool IsShowGrayOut(bool isLocked) const {
    return isLocked || IsAnyOfferPending() ||
           CoupleOfferEffectDialogFactory::IsStacked(_targetUserId, CoupleOfferEffectType::NG);
  }
  bool IsShowCoupleOfferButtonGrayOutPanel() const { return IsShowGrayOut(IsLockedCoupleOffer()); }
  bool IsShowBuddyOfferButtonGrayOutPanel() const { return IsShowGrayOut(IsLockedBuddyOffer()); }
  bool IsBuddyTermRunning() const { return _targetUserGarden.buddyExpirationTime > QenEnv::Now(); }

  // The menu's buttons show what they are at when it is made, and follow from then on.
  void RefreshCoupleOfferButton() {
    if (!_menu) return;
    const bool isCouple = _targetUserGarden.isCouple;
    _menu->replayCoupleEffectBase.SetActive(isCouple);
    _menu->coupleOfferBase.SetActive(!isCouple);
    _menu->coupleOfferLock.SetActive(!isCouple && IsLockedCoupleOffer());
    _menu->coupleOfferGrayOut.SetActive(!isCouple && IsShowCoupleOfferButtonGrayOutPanel());
  }

  void RefreshBuddyOfferButton() {
    if (!_menu) return;
    const bool isRunning = IsBuddyTermRunning();
    _menu->buddyOfferBase.SetActive(!isRunning);
    _menu->buddyOfferGrayOut.SetActive(!isRunning && IsShowBuddyOfferButtonGrayOutPanel());
    _menu->buddyOfferLock.SetActive(!isRunning && IsLockedBuddyOffer());
  }

  void RefreshCoaxButton() {
    if (!_menu) return;
    const bool isCleared = IsCleared(param().userTaskList, ConstCoax::OpenTaskId());
    _menu->coaxSendGrayOut.SetActive(!isCleared);
    _menu->coaxReceiveGrayOut.SetActive(!isCleared);
  }

  Observable<Unit> ShowOfferMessage(std::string content, std::string title = Text("[CONFIRM]")) {
    co_await CommonDialogFactory::CreateInformation(std::move(content), std::move(title));
    co_return {};
  }

  Observable<Unit> OnClickCoupleOfferButtonGrayoutPanelObservable() {
    const std::string& name = param().shareUserName;
    if (!IsPairAgeChecked()) return ShowOfferMessage(Text("[COUPLE_OFFER_FAILURE_REASON]"), Text("[NOTICE]"));
    if (_canCoupleOffer && !IsAnyOfferPending()) return Observable<Unit>::Return();
    if (_receivedUserCoupleOffer) return ShowOfferMessage(Text("[COUPLE_OFFER_MESSAGE_1]", name));
    if (_sentUserCoupleOffer) return ShowOfferMessage(Text("[COUPLE_OFFER_MESSAGE_2]"));
    if (_receivedUserBuddyOffer) return ShowOfferMessage(Text("[COUPLE_OFFER_MESSAGE_4]", name));
    if (_sentUserBuddyOffer) return ShowOfferMessage(Text("[COUPLE_OFFER_MESSAGE_5]"));
    return ShowOfferMessage(Text("[COUPLE_OFFER_MESSAGE_3]", AreaNameOfTask(ConstPair::OfferableTaskIdOfCouple())));
  }

  Observable<Unit> OnClickBuddyOfferButtonGrayoutPanelObservable() {
    const std::string& name = param().shareUserName;
    if (_receivedUserCoupleOffer) return ShowOfferMessage(Text("[BUDDY_OFFER_FAILURE_REASON_1]", name));
    if (_canBuddyOffer && !_sentUserCoupleOffer && !_receivedUserBuddyOffer && !_sentUserBuddyOffer) {
      return Observable<Unit>::Return();
    }
    if (_sentUserCoupleOffer) return ShowOfferMessage(Text("[BUDDY_OFFER_FAILURE_REASON_2]"));
    if (_receivedUserBuddyOffer) return ShowOfferMessage(Text("[BUDDY_OFFER_FAILURE_REASON_4]", name));
    if (_sentUserBuddyOffer) return ShowOfferMessage(Text("[BUDDY_OFFER_FAILURE_REASON_5]"));
    return ShowOfferMessage(
        Text("[BUDDY_OFFER_FAILURE_REASON_3]", AreaNameOfTask(ConstPair::OfferableTaskIdOfBuddy())));
  }

  Observable<Unit> OnClickCoupleOfferButtonObservable() {
    if (!(co_await CoupleDialogFactory::CreateOffer({.shareUserId = _targetUserId})).IsYes()) co_return {};
    const auto answer =
        co_await CoupleOfferMessageDialogFactory::Create({.isReceived = false, .shareUserId = _targetUserId});
    const std::string message = answer.message.value_or("");
    if (std::ranges::all_of(message, [](unsigned char c) { return std::isspace(c); })) co_return {};
    co_await MatchingUtil::CoupleOfferObservable(message, _targetUserGarden);
    co_return {};
  }

  Observable<Unit> OnClickBuddyOfferButtonObservable() {
    if (!(co_await BuddyOfferDialogFactory::Create({.shareUserId = _targetUserId})).IsYes()) co_return {};
    const auto response = co_await APIConnection::BuddyOffer(_targetUserId, "", OnErrorAction);
    GardenMQPublisher::TellToRefresh(_targetUserId);
    _sentUserBuddyOffer = response.userBuddyOffer;
    RefreshOfferPanel();
    RefreshCoupleOfferButton();
    RefreshBuddyOfferButton();
    co_await CommonDialogFactory::CreateInformation(Text("[BUDDY_OFFERED_CONTENT]", param().shareUserName),
                                                    Text("[BUDDY_OFFERED]"));
    co_return {};
  }

  void DestroyOfferPanels() {
    for (const Widget& panel : _offerPanelRoot.Children()) panel.Destroy();
  }

  // An open quest of this garden whose crop grows only for pairs that are close enough.
  std::optional<BuddyOrCoupleOfferPanelType> NeededRelation() const {
    bool isBuddyNeeded = false;
    bool isCoupleNeeded = false;
    for (const UserQuestInfo& userQuest : UserData().userQuestList) {
      if (userQuest.userGardenId != _targetUserGarden.id || userQuest.completeTime > QenEnv::Epoch()) continue;
      const QuestMB* quest = GetMasterOf<QuestMB>().Get(userQuest.questId);
      if (!quest) continue;
      const auto conditions = FarmUtil::GetSeedConditionToEvolutionListFromQuest(*quest);
      if (conditions.empty()) continue;
      const auto all = [&](ConditionToEvolutionType type) {
        return std::ranges::all_of(conditions, [&](const SeedConditionToEvolutionMB* row) {
          return std::ranges::any_of(row->conditionToEvolutionList,
                                     [&](const ConditionToEvolutionMI& it) { return it.type == type; });
        });
      };
      isBuddyNeeded |= all(ConditionToEvolutionType::IsBuddyOrCoupleOnly);
      isCoupleNeeded |= all(ConditionToEvolutionType::IsCoupleOnly);
    }
    if (isBuddyNeeded && !IsBuddyTermRunning()) return BuddyOrCoupleOfferPanelType::BuddyOrCoupleOnly;
    if (isCoupleNeeded) return BuddyOrCoupleOfferPanelType::CoupleOnly;
    return std::nullopt;
  }

  void RefreshOfferPanel() {
    DestroyOfferPanels();
    const std::string name = param().shareUserName;
    if (_sentUserCoupleOffer || _receivedUserCoupleOffer) {
      const bool isReceived = !_sentUserCoupleOffer;
      const auto panel = UIManager::CreateContent<CoupleOfferPanel>(_offerPanelRoot);
      panel->Init(
          isReceived ? *_receivedUserCoupleOffer : *_sentUserCoupleOffer, isReceived, name,
          [this] {
            _canCoupleOffer = true;
            _receivedUserCoupleOffer.reset();
            RefreshCoupleOfferButton();
            RefreshBuddyOfferButton();
          },
          OnErrorAction);
      return;
    }
    if (_sentUserBuddyOffer || _receivedUserBuddyOffer) {
      const bool isReceived = !_sentUserBuddyOffer;
      const auto panel = UIManager::CreateContent<BuddyOfferPanel>(_offerPanelRoot);
      panel->Init(
          isReceived ? *_receivedUserBuddyOffer : *_sentUserBuddyOffer, isReceived, name,
          [this] {
            _canBuddyOffer = true;
            // The offer that was answered is the received one.
            _receivedUserBuddyOffer.reset();
            if (const UserGardenInfo* garden = GardenUtil::FindGardenSharedWith(UserData(), _targetUserId)) {
              _targetUserGarden.buddyExpirationTime = garden->buddyExpirationTime;
            }
            RefreshCoupleOfferButton();
            RefreshBuddyOfferButton();
            RefreshPairButton();
          },
          [this] {
            _canBuddyOffer = true;
            _receivedUserBuddyOffer.reset();
            RefreshCoupleOfferButton();
            RefreshBuddyOfferButton();
          },
          OnErrorAction);
      return;
    }
    if (_targetUserGarden.isCouple) return;
    const std::optional<BuddyOrCoupleOfferPanelType> type = NeededRelation();
    if (!type) return;
    const auto panel = UIManager::CreateContent<BuddyOrCoupleOfferPanel>(_offerPanelRoot);
    panel->Init(*type, IsShowCoupleOfferButtonGrayOutPanel(), IsShowBuddyOfferButtonGrayOutPanel(),
                {.onClickCoupleOffer = [this] { return OnClickCoupleOfferButtonObservable(); },
                 .onClickBuddyOffer = [this] { return OnClickBuddyOfferButtonObservable(); },
                 .onClickCoupleGrayOut = [this] { return OnClickCoupleOfferButtonGrayoutPanelObservable(); },
                 .onClickBuddyGrayOut = [this] { return OnClickBuddyOfferButtonGrayoutPanelObservable(); }});
  }

  static void RefreshPairButton() {
    GardenManager::RefreshPairButton();
    MatchingUtil::UpdateMatchableReferenceDate();
  }

  // The menu.

  Observable<Unit> OpenProfileWithPrivateQuestionDialogObservable(ProfileDialogTabType tab, int64_t focusProfileId,
                                                                  int64_t focusPrivateQuestionId) {
    const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, _targetUserId);
    if (!partner) co_return {};
    PrivateQuestionBoxDialogRequest request;
    request.tabType = tab;
    request.shareUserId = _targetUserId;
    request.focusProfileId = focusProfileId;
    request.focusPrivateQuestionId = focusPrivateQuestionId;
    request.userAvatar = partner->userAvatar.value_or(UserAvatarInfo{});
    request.userProfileList = partner->userProfileList;
    request.emblemLevel = partner->userDetail ? partner->userDetail->emblemLevel : 0;
    request.userAvatarDeckList = partner->userAvatarDeckList;
    request.userTaskList = param().userTaskList;
    request.onErrorAction = OnErrorAction;
    co_await ProfileWithPrivateQuestionDialogFactory::Create(std::move(request));
    co_return {};
  }

  Observable<Unit> OpenFashionCheck() {
    const int64_t userId = ApplicationContext::userId();
    const bool isParent = _targetUserGarden.isParent;
    co_await FashionCheckDialogFactory::Create(
        {.leftUserId = isParent ? userId : _targetUserId, .rightUserId = isParent ? _targetUserId : userId});
    co_return {};
  }

  Observable<Unit> OpenFontSettings() {
    co_await OptionSettingsDialogFactory::Create(
        {.dialogType = OptionSettingsDialogType::System, .displayTypeList = {DisplayType::Chat}});
    RefreshScroll(true, 0, true);
    co_return {};
  }

  Observable<Unit> ReplayCoupleEffect() {
    const auto answer = co_await CommonDialogFactory::CreateConfirm(
        Text("[REPLAY_COUPLE_EFFECT_CONTENT]", param().shareUserName), Text("[REPLAY_COUPLE_EFFECT_TITLE]"));
    if (!answer.IsYes()) co_return {};
    co_await CloseObservable(WindowAnimationType::GardenWindow);
    Answer({.result = ChatUIResultType::ReplayCoupleEffect});
    co_return {};
  }

  bool IsShowingPartnersGarden() const { return ApplicationContext::currentUserGardenId() == _targetUserGarden.id; }

  Observable<Unit> ChangeGarden() {
    if (LocalPrefsUtil::StackableDialog::PairWithdrawnIdList.Contains(_targetUserId)) {
      OnErrorAction();
      co_return {};
    }
    ApplicationContext::SetAndSaveCurrentUserGardenId(_targetUserGarden.id);
    GardenManager::PlayCurrentGardenPairButtonSelectedAnimation();
    GardenManager::ActivateFooterTab(FooterTabType::Home);
    co_await GardenManager::ChangeGardenObservable(_targetUserGarden);
    GardenManager::SetReadyToShowFashionContestBalloon(true);
    co_return {};
  }

  Observable<Unit> GoBack() {
    co_await CloseObservable(WindowAnimationType::GardenWindow);
    Answer({.result = ChatUIResultType::None});
    co_return {};
  }

  // Leaving the pair.

  struct WithdrawInfo {
    bool isAfterEnterMessage = false;
    bool isIgnorePenalty = false;
    std::optional<std::string> withdrawMessage;
    int64_t presentShopItemId = 0;  // The parting present; 0 for none.
  };

  Observable<Unit> RunWithdrawFlow(WithdrawType type) {
    const auto first =
        co_await CoupleDialogFactory::CreateWithdraw({.shareUserId = _targetUserId, .isShowConfirmDetailToggle = true});
    if (!first.IsYes()) co_return {};
    WithdrawInfo info{.isIgnorePenalty = type == WithdrawType::WithdrawConfirm};
    if (IsPairAgeChecked()) {
      const auto answer =
          co_await CoupleOfferMessageDialogFactory::Create({.shareUserId = _targetUserId, .isWithdraw = true});
      info.isAfterEnterMessage = true;
      const std::string message = answer.message.value_or("");
      if (!message.empty()) info.withdrawMessage = message;
    }
    if (info.isAfterEnterMessage && !info.withdrawMessage) co_return {};
    info.presentShopItemId = co_await PartingPresent::ChooseObservable(_targetUserGarden.id, param().shareUserName);
    if (info.withdrawMessage || info.presentShopItemId > 0) {
      const auto second = co_await CoupleDialogFactory::CreateWithdraw({.shareUserId = _targetUserId,
                                                                        .message = info.withdrawMessage.value_or(""),
                                                                        .isAfterSelectItem = info.presentShopItemId > 0,
                                                                        .presentShopItemId = info.presentShopItemId});
      _currentWithdrawInfo = info;
      if (!second.IsYes()) co_return {};
    }
    _currentWithdrawInfo = info;
    co_await ExecutePairWithdrawObservable();
    co_return {};
  }

  Observable<Unit> RunShortWithdrawFlow(WithdrawType type) {
    const int64_t partner = _targetUserId;
    const auto answer = co_await PairWithdrawConfirmDialogFactory::Create({.shareUserId = partner, .type = type});
    if (!answer.IsYes()) co_return {};
    _currentWithdrawInfo = WithdrawInfo{.isIgnorePenalty = true};
    co_await ExecutePairWithdrawObservable();
    // The window and its subscriptions are gone by now; what the device keeps of the partner still goes.
    LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(partner).Clear();
    LocalPrefsUtil::Matching::ChatRestrictionAppliedUserIdList.Remove(partner);
    co_return {};
  }

  Observable<Unit> ExecutePairWithdrawObservable() {
    const WithdrawInfo info = _currentWithdrawInfo.value_or(WithdrawInfo{});
    // Before the pair ends, while the garden still names the partner to send it to.
    co_await PartingPresent::SendObservable(info.presentShopItemId, _targetUserGarden.id);
    co_await MatchingUtil::ExecutePairWithdrawObservable(_targetUserGarden, info.withdrawMessage.value_or(""),
                                                         info.isIgnorePenalty);
    _currentWithdrawInfo.reset();
    co_await CloseObservable(WindowAnimationType::GardenWindow);
    Answer({.result = ChatUIResultType::None});
    co_return {};
  }

  // Buttons.

  void BindButtons() {
    OnTap(_sendButton, [this] { return PostMessage(); });
    OnTap(_closeButton, [this] { return GoBack(); });
    OnTap(_menuButton, [this] {
      _isExpandedMenu = !_isExpandedMenu;
      _currentInputPanelType = _isExpandedMenu ? ChatUtil::InputPanelType::Menu : ChatUtil::InputPanelType::Closed;
      ApplyInputPanel(true);
    });
    OnTap(_stampButton, [this] {
      _currentInputPanelType = ChatUtil::InputPanelType::Stamp;
      RefreshStampCategoryPanel();
      RefreshStampPanel();
      ApplyInputPanel(true);
    });
    OnTap(_stampCloseButton, [this] {
      _currentInputPanelType = _isExpandedMenu ? ChatUtil::InputPanelType::Menu : ChatUtil::InputPanelType::Closed;
      ApplyInputPanel(true);
    });
  }

  // Made the first time the menu opens.
  void MakeMenu() {
    if (_menu) return;
    widget().Set("hasMenu", true);
    _menuStrip.ResolveLayout();
    Menu& menu = _menu.emplace(this);
    OnTap(menu.coupleOfferButton, [this] { return OnClickCoupleOfferButtonObservable(); });
    OnTap(menu.buddyOfferButton, [this] { return OnClickBuddyOfferButtonObservable(); });
    // The grey-outs answer every tap.
    menu.coupleOfferGrayOut.OnClick()
        .Subscribe([this] { OnClickCoupleOfferButtonGrayoutPanelObservable().Subscribe(); })
        .AddTo(bindings());
    menu.buddyOfferGrayOut.OnClick()
        .Subscribe([this] { OnClickBuddyOfferButtonGrayoutPanelObservable().Subscribe(); })
        .AddTo(bindings());
    const auto coaxLocked = [this] {
      return ShowOfferMessage(Text("[COAX_OPEN_TASK_NOT_CLEARED_MESSAGE]", param().shareUserName));
    };
    OnTap(menu.coaxSendGrayOut, coaxLocked);
    OnTap(menu.coaxReceiveGrayOut, coaxLocked);
    OnTap(menu.coaxSendButton, [this] { return OpenCoaxSendDialog(); });
    OnTap(menu.coaxReceiveButton, [this] { return OpenCoaxBoxDialogObservable(CoaxBoxTabType::Present); });
    OnTap(menu.presentButton, [this] { return OpenPresentDialog(); });
    OnTap(menu.profileButton,
          [this] { return OpenProfileWithPrivateQuestionDialogObservable(ProfileDialogTabType::Profile, 0, 0); });
    OnTap(menu.privateQuestionButton, [this] {
      return OpenProfileWithPrivateQuestionDialogObservable(ProfileDialogTabType::PrivateQuestion, 0, 0);
    });
    OnTap(menu.fashionButton, [this] { return OpenFashionCheck(); });
    OnTap(menu.reportButton,
          [] { return WebViewDialogFactory::CreatePage("[CONTACT_US]", ConfigData::Instance().velmoraReportURL); });
    OnTap(menu.fontButton, [this] { return OpenFontSettings(); });
    OnTap(menu.replayCoupleEffectButton, [this] { return ReplayCoupleEffect(); });
    menu.gardenChangeGrayOut.SetActive(IsShowingPartnersGarden());
    if (!IsShowingPartnersGarden()) OnTap(menu.gardenChangeButton, [this] { return ChangeGarden(); });
    OnTap(menu.withdrawButton, [this] { ShowWithdrawDialog(WithdrawType::Default); });
    const bool isReadCheckEnabled = ConstMatching::IsEnabledMessageReadCheck() > 0;
    menu.readCheckTicketBase.SetActive(isReadCheckEnabled);
    if (isReadCheckEnabled) OnTap(menu.readCheckTicketButton, [this] { return OnClickReadCheckTicket(); });
    menu.coaxReceiveButton.SubscribeShowFunc(std::function<bool()>(
        [partner = _targetUserId] { return LocalPrefsUtil::Badge::CoaxReceiveButtonBadge(partner).Get(); }));
    menu.coaxReceiveButton.ActivateBadge();
    RefreshCoupleOfferButton();
    RefreshBuddyOfferButton();
    RefreshCoaxButton();
  }

  int64_t _targetUserId = 0;
  UserGardenInfo _targetUserGarden;
  std::vector<UserTimelineInfo> _userTimelineList;
  // Stored lines that came in the answer being taken, to be shown together after it.
  std::vector<UserTimelineInfo> _storedUserTimelineList;
  bool _isPosting = false;
  bool _isNeededAgeVerification = false;
  bool _isAgeVerified = false;
  DateTime _lastReadTimeLineDateTime = QenEnv::Epoch();
  std::optional<UserCoupleOfferInfo> _sentUserCoupleOffer;
  std::optional<UserCoupleOfferInfo> _receivedUserCoupleOffer;
  bool _canCoupleOffer = false;
  std::optional<UserBuddyOfferInfo> _sentUserBuddyOffer;
  std::optional<UserBuddyOfferInfo> _receivedUserBuddyOffer;
  bool _canBuddyOffer = false;
  bool _isExpandedMenu = false;
  ChatUtil::InputPanelType _currentInputPanelType = ChatUtil::InputPanelType::Closed;
  int64_t _currentStampCategoryId = 0;
  int64_t _shopButtonStampCategoryId = 0;
  std::vector<const StampMB*> _stampList;
  std::vector<int64_t> _stampCategoryIdList;
  std::vector<int64_t> _targetStampIdList;
  std::optional<WithdrawInfo> _currentWithdrawInfo;

  Label _titleText{this, "titleText"};
  Widget _noListText{this, "noListText"};
  InputField _inputField{this, "inputField"};
  Button _sendButton{this, "sendButton"};
  Button _closeButton{this, "closeButton"};
  Button _menuButton{this, "menuButton"};
  Button _stampButton{this, "stampButton"};
  Button _stampCloseButton{this, "stampCloseButton"};
  RecyclingList<StampCategoryScrollItem> _stampCategoryList{this, "stampCategoryList"};
  RecyclingList<IconItem> _stampGrid{this, "stampGrid"};
  ScrollView _menuStrip{this, "menuStrip"};
  Widget _offerPanelRoot{this, "offerPanelRoot"};

  // The actions of the menu, which is made when it first opens.
  struct Menu {
    explicit Menu(const WidgetScript* owner) : script(owner) {}

    const WidgetScript* script;
    Widget coupleOfferBase{script, "coupleOfferBase"};
    Button coupleOfferButton{script, "coupleOfferButton"};
    Button coupleOfferGrayOut{script, "coupleOfferGrayOut"};
    Widget coupleOfferLock{script, "coupleOfferLock"};
    Widget buddyOfferBase{script, "buddyOfferBase"};
    Button buddyOfferButton{script, "buddyOfferButton"};
    Button buddyOfferGrayOut{script, "buddyOfferGrayOut"};
    Widget buddyOfferLock{script, "buddyOfferLock"};
    Button coaxSendButton{script, "coaxSendButton"};
    Button coaxSendGrayOut{script, "coaxSendGrayOut"};
    ButtonWithBadge coaxReceiveButton{script, "coaxReceiveButton"};
    Button coaxReceiveGrayOut{script, "coaxReceiveGrayOut"};
    Button presentButton{script, "presentButton"};
    Button profileButton{script, "profileButton"};
    Button privateQuestionButton{script, "privateQuestionButton"};
    Button fashionButton{script, "fashionButton"};
    Button reportButton{script, "reportButton"};
    Button fontButton{script, "fontButton"};
    Widget replayCoupleEffectBase{script, "replayCoupleEffectBase"};
    Button replayCoupleEffectButton{script, "replayCoupleEffectButton"};
    Button gardenChangeButton{script, "gardenChangeButton"};
    Widget gardenChangeGrayOut{script, "gardenChangeGrayOut"};
    Button withdrawButton{script, "withdrawButton"};
    Widget readCheckTicketBase{script, "readCheckTicketBase"};
    Button readCheckTicketButton{script, "readCheckTicketButton"};
  };
  std::optional<Menu> _menu;
};

Observable<ChatUIResponse> ChatUIFactory::Create(ChatUIRequest request) {
  return ShowWindow<ChatUIScript>(std::move(request),
                                  {.displayingOnDialog = false, .animationType = WindowAnimationType::None});
}

namespace ChatFlows {
namespace {

std::shared_ptr<ChatUIScript> OpenChat() { return std::dynamic_pointer_cast<ChatUIScript>(UIManager::CurrentWindow()); }

}  // namespace

bool TakeLiveEntry(int64_t partnerId, const UserTimelineInfo& entry) {
  const auto chat = OpenChat();
  if (!chat || chat->GetTargetUserId() != partnerId) return false;
  chat->AddTimeline({entry}, true);
  chat->UpdateReadFlagByMQ(true);
  return true;
}

bool TakeReadFlag(int64_t partnerId) {
  const auto chat = OpenChat();
  if (!chat || chat->GetTargetUserId() != partnerId) return false;
  chat->UpdateReadFlagByMQ(false);
  return true;
}

bool TakeStoredEntry(int64_t userGardenId, const UserTimelineInfo& entry) {
  const auto chat = OpenChat();
  if (!chat || chat->GetTargetUserGardenId() != userGardenId) return false;
  chat->AddStoredTimeline(entry);
  return true;
}

bool TakeOfferNews(int64_t partnerId) {
  const auto chat = OpenChat();
  if (!chat || chat->GetTargetUserId() != partnerId) return false;
  chat->ReloadOffers().Subscribe();
  return true;
}

bool TakeStoredNotice(int64_t userGardenId, const UserTimelineInfo& entry) {
  const auto chat = OpenChat();
  if (!chat || chat->GetTargetUserGardenId() != userGardenId) return false;
  chat->AddReturnedTimeline({entry}).Subscribe();
  return true;
}

bool ShowWithdrawDialog(int64_t partnerId, WithdrawType type) {
  const auto chat = OpenChat();
  if (!chat || chat->GetTargetUserId() != partnerId) return false;
  chat->ShowWithdrawDialog(type);
  return true;
}

}  // namespace ChatFlows

}  // namespace velmora
