/*
 * Sends what the player writes in a chat and draws the stamp strip and grid. What is sent goes to
 * the server first, then to the partner over the live channel, and last to the window through the
 * callback given at construction. A typed line is also kept in local preferences during the
 * request, which lets ForgetDraftOfLineArrived settle a send that was cut off. ListStampCategories
 * has to run before the grid is drawn, since the grid picks from the stamps it gathers. One flag
 * holds typed lines back while another line or a fixed message is on its way.
 */
#include "features/chat/chat_composer.h"

#include <algorithm>
#include <utility>

#include "base/lists.h"
#include "features/account/age_verification_util.h"
#include "features/age_verification/age_verification_confirm_dialog.h"
#include "features/age_verification/age_verification_dialog.h"
#include "features/chat/send_fixed_message_dialog.h"
#include "features/shop/open_shop.h"
#include "master/master_record.h"
#include "prefs/chat.h"
#include "prefs/develop.h"
#include "rules/chat_restriction.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "rules/shop.h"
#include "scene/garden_mq_publisher.h"
#include "server/api/endpoints/timeline.h"
#include "server/api/server_config.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {
namespace {

// Stands for the posted stamps rather than a category. The shop button's id is at least 1, so the
// two cannot meet.
constexpr int64_t HISTORY_STAMP_CATEGORY_ID = 0;
constexpr int MAX_HISTORY_STAMP_NUM = 30;

bool HasPostedStamp() {
  // The epoch marks a stamp that is held but was not posted yet, so only a later time counts.
  return std::ranges::any_of(ChatPartner::UserData().userStampList,
                             [](const UserStampInfo& stamp) { return stamp.lastPostedTime > QenEnv::Epoch(); });
}

const FixedMessageMB* FixedMessageOf(FixedMessageType type) {
  return GetMasterOf<FixedMessageMB>().Find([=](const FixedMessageMB& row) { return row.type == type; });
}

}  // namespace

// The partner is kept as a reference, so it has to outlive the composer.
ChatComposer::ChatComposer(const WidgetScript* window, const ChatPartner& partner,
                           std::function<void(const UserTimelineInfo&)> onPosted)
    : ScriptPart(window),
      _partner(partner),
      _onPosted(std::move(onPosted)),
      _currentStampCategoryId(LocalPrefsUtil::Chat::SelectedStampCategoryId.Get()),
      _inputField(window, "inputField"),
      _stampCategoryList(window, "stampCategoryList"),
      _stampGrid(window, "stampGrid") {
  // One past the largest category id cannot be a category of the table: with ids 1, 2 and 5 the
  // shop button gets 6, and with an empty table 1.
  int64_t largest = 0;
  for (const StampCategoryMB& category : GetMasterOf<StampCategoryMB>()) largest = std::max(largest, category.id);
  _shopButtonStampCategoryId = largest + 1;
}

// Sending.

Observable<Unit> ChatComposer::PostMessage() {
  if (_isPosting) co_return {};
  // This copy is what is validated, sent and later compared with the field, which the player can
  // go on editing during the waits.
  const std::string text = _inputField.GetText();
  if (!co_await TextUtil::ValidateInpuTextObservable(text, PlayerText::ChatLine)) {
    _inputField.Focus();
    co_return {};
  }
  // Sending is possible again once the message is posted; a post that fails leaves the button ignoring taps.
  _isPosting = true;
  const int64_t partnerId = _partner.userId();
  const int64_t gardenId = _partner.garden().id;
  namespace Chat = LocalPrefsUtil::Chat;
  // Saved before the request: if the game is closed during the wait, the text and its time are
  // still there for ForgetDraftOfLineArrived.
  Chat::SendingText(gardenId).Set(text);
  Chat::SendingTime(gardenId).Set(QenEnv::Now());
  LocalPrefsUtil::SaveNow();
  const auto response = co_await APIConnection::TimelinePost(partnerId, gardenId, text, ChatOnErrorAction);
  // Under a restriction the line still goes to the server but is not announced to the partner
  // live.
  if (!ChatUtil::IsChatRestriction(ChatPartner::UserDetail())) {
    GardenMQPublisher::SendMessage(partnerId, {.userId = ApplicationContext::userId(),
                                               .type = MQMessageType::Chat,
                                               .message = text,
                                               .createAt = QenEnv::Now()});
  }
  _onPosted(response.userTimeline);
  // What was typed while the message was on its way stays.
  const std::string now = _inputField.GetText();
  // With "hi" sent and "hi there" in the field, " there" stays. If the start was edited meanwhile,
  // the whole field stays.
  const std::string rest = now.starts_with(text) ? now.substr(text.size()) : now;
  _inputField.SetText(rest);
  _isPosting = false;
  Chat::EnteringText(gardenId).Set(rest);
  Chat::SendingText(gardenId).Delete();
  LocalPrefsUtil::SaveNow();
  co_return {};
}

void ChatComposer::ForgetDraftOfLineArrived(const std::vector<UserTimelineInfo>& newest) {
  namespace Chat = LocalPrefsUtil::Chat;
  const int64_t gardenId = _partner.garden().id;
  const std::string sent = Chat::SendingText(gardenId).Get();
  // A line on its way now is acknowledged by its own answer.
  if (_isPosting || sent.empty()) return;
  // The server's time of the line and the game's of its sending differ by the request's way there, and by the
  // clocks' difference.
  const DateTime since = Chat::SendingTime(gardenId).Get().AddMinutes(-1);
  const int64_t userId = ApplicationContext::userId();
  // Type, sender, text and time must all agree. For a line sent at 12:00:30 the limit is 11:59:30,
  // so an equal text from 11:50 is not taken for it.
  const bool isArrived = std::ranges::any_of(newest, [&](const UserTimelineInfo& entry) {
    return entry.timelineType == TimelineType::Message && entry.fromUserId == userId && entry.message == sent &&
           entry.createAt >= since;
  });
  // Deleted whether or not the line was found, so the question is asked once per send.
  Chat::SendingText(gardenId).Delete();
  if (!isArrived) return;
  const std::string typed = _inputField.GetText();
  if (!typed.starts_with(sent)) return;
  // Cuts off just the sent part, so anything typed behind it remains, in the field and in the
  // stored draft.
  _inputField.SetText(typed.substr(sent.size()));
  Chat::EnteringText(gardenId).Set(_inputField.GetText());
}

Observable<Unit> ChatComposer::PostStamp(int64_t stampId) {
  const int64_t partnerId = _partner.userId();
  const auto response =
      co_await APIConnection::TimelinePostStamp(partnerId, _partner.garden().id, stampId, ChatOnErrorAction);
  GardenMQPublisher::SendMessage(partnerId, {.userId = ApplicationContext::userId(),
                                             .type = MQMessageType::Stamp,
                                             .value = stampId,
                                             .message = Text("[SENT_STAMP]"),
                                             .createAt = QenEnv::Now()});
  _onPosted(response.userTimeline);
  co_return {};
}

// Stamps.

void ChatComposer::ShowStamps() {
  // The strip comes first because it rebuilds _stampList and may move the choice, and the grid
  // reads both.
  RefreshStampCategoryPanel();
  RefreshStampPanel();
}

void ChatComposer::ListStampCategories() {
  const UserDataInfo& userData = ChatPartner::UserData();
  _stampList.clear();
  for (const StampMB& stamp : GetMasterOf<StampMB>()) {
    // A stamp is listed if it is free or held; a category with neither kind gets no entry.
    const bool isOwned = std::ranges::any_of(userData.userStampList,
                                             [&](const UserStampInfo& held) { return held.stampId == stamp.id; });
    if (stamp.isFree || isOwned) _stampList.push_back(&stamp);
  }
  std::vector<int64_t> categories;
  for (const StampMB* stamp : _stampList) {
    if (!Contains(categories, stamp->stampCategory)) categories.push_back(stamp->stampCategory);
  }
  std::ranges::sort(categories);
  // Stamps from categories 3 and 1 give 0, 1, 3, with the shop button's id after them if the shop
  // is open.
  _stampCategoryIdList = {HISTORY_STAMP_CATEGORY_ID};
  _stampCategoryIdList.insert(_stampCategoryIdList.end(), categories.begin(), categories.end());
  if (ShopUtil::IsOpened(userData)) _stampCategoryIdList.push_back(_shopButtonStampCategoryId);
  // Only the stored choice is replaced, once: a player who picks the empty history later sees it. The shop button
  // counts as an entry here too.
  if (!std::exchange(_isStartCategorySettled, true) && _currentStampCategoryId == HISTORY_STAMP_CATEGORY_ID &&
      !HasPostedStamp()) {
    // Entry 1 is the one right after the history, so with 0, 1, 3 the strip opens on category 1.
    _currentStampCategoryId = _stampCategoryIdList.size() > 1 ? _stampCategoryIdList[1] : 0;
  }
}

void ChatComposer::RefreshStampCategoryPanel() {
  ListStampCategories();
  _stampCategoryList.Show(_stampCategoryIdList, [this](StampCategoryScrollItem& item, int64_t categoryId) {
    if (categoryId == HISTORY_STAMP_CATEGORY_ID) {
      item.SetHistoryIconImage();
    } else if (categoryId == _shopButtonStampCategoryId) {
      item.SetShopButtonIconImage();
    } else {
      item.SetIconImage(categoryId);
    }
    // Reads the member while drawing, so that a redraw after the choice has moved marks the new
    // entry.
    item.SetSelectionState(categoryId == _currentStampCategoryId);
    // The shop button asks before it leads anywhere, so a tap on it does not move the choice.
    item.SetOnClickAction([this, categoryId] { return OnClickStampCategory(categoryId); },
                          categoryId != _shopButtonStampCategoryId);
  });
}

Observable<Unit> ChatComposer::OnClickStampCategory(int64_t categoryId) {
  if (categoryId == _shopButtonStampCategoryId) {
    if (!(co_await CommonDialogFactory::CreateConfirm(Text("[MOVE_TO_THE_SHOP_TO_BUY_STAMPS]"))).IsYes()) {
      co_return {};
    }
    co_await ShopUtil::OpenStampShopDialogObservable();
    // Both panels are built again, as stamps may have been bought in the shop.
    ShowStamps();
    co_return {};
  }
  // The chosen one again scrolls back and is built anew, so that the history shows what was posted since. The strip
  // keeps the stamps it was built from and only redraws which entry is chosen.
  if (categoryId == _currentStampCategoryId) _stampGrid->ChangeScrollPositionEdge(true, true);
  _currentStampCategoryId = categoryId;
  _stampCategoryList->UpdateCurrentDisplayItems();
  RefreshStampPanel();
  co_return {};
}

std::vector<int64_t> ChatComposer::GetTargetStampIdList() const {
  std::vector<int64_t> ids;
  // A category keeps the order of the stamp table and has no upper limit, unlike the history.
  if (_currentStampCategoryId != HISTORY_STAMP_CATEGORY_ID) {
    for (const StampMB* stamp : _stampList) {
      if (stamp->stampCategory == _currentStampCategoryId) ids.push_back(stamp->id);
    }
    return ids;
  }
  std::vector<UserStampInfo> posted;
  for (const UserStampInfo& stamp : ChatPartner::UserData().userStampList) {
    if (stamp.lastPostedTime > QenEnv::Epoch()) posted.push_back(stamp);
  }
  // Works on a copy, newest first. The sort is stable, so stamps with equal times keep their order
  // from the user data.
  std::ranges::stable_sort(posted, std::greater{}, &UserStampInfo::lastPostedTime);
  for (const UserStampInfo& stamp : posted) {
    // Comes after the sort, so that the 30 kept are the latest ones.
    if (std::ssize(ids) == MAX_HISTORY_STAMP_NUM) break;
    ids.push_back(stamp.stampId);
  }
  return ids;
}

void ChatComposer::RefreshStampPanel() {
  _targetStampIdList = GetTargetStampIdList();
  _stampGrid.Show(_targetStampIdList, [this](IconItem& item, int64_t stampId) {
    item.SetIconImage(IconItemType::Stamp, stampId);
    item.SetOnClickAction([this, stampId] { return PostStamp(stampId); });
  });
  if (!_targetStampIdList.empty()) _stampGrid->ChangeScrollPositionEdge(true);
}

// Fixed messages and the age-verification prompt.

Observable<Unit> ChatComposer::ShowAgeVerificationStatus(CertImageStatusType status) {
  const bool isAgeVerified = _partner.IsAgeVerified();
  if (isAgeVerified) {
    co_await CommonDialogFactory::CreateInformation(Text("[AGE_VERIFICATION_CONFIRM_CONTENT_1]"), Text("[NOTICE]"));
    co_await OpenSendFixedMessageDialogIfNeeded(FixedMessageType::RequestAgeVerification);
    co_return {};
  }
  // The confirmation and the birthday steps are skipped while a check is under way.
  if (status == CertImageStatusType::Uploaded || status == CertImageStatusType::Checking) {
    co_await CommonDialogFactory::CreateInformation(Text("[IN_AGE_VERIFICATION]"), Text("[NOTICE]"));
    co_await OpenSendFixedMessageDialogIfNeeded(FixedMessageType::PerformingAgeVerification);
    co_return {};
  }
  if (!(co_await AgeVerificationConfirmDialogFactory::Create({.isAgeVerified = isAgeVerified})).IsYes()) {
    co_return {};
  }
  co_await AgeVerificationUtil::RegisterBirthdayIfNeededObservable();
  co_await AgeVerificationUtil::FixBirthdayIfNeededObservable();
  const bool isUploaded = (co_await AgeVerificationDialogFactory::Create({})).IsYes();
  if (ServerConfig::IsStaging()) {
    // A shortcut for testers, whose documents nobody reviews; the partner is told nothing.
    if ((co_await CommonDialogFactory::CreateConfirm("年齢認証を行った事にしますか？")).IsYes())
      LocalPrefsUtil::Develop::AgeVerified.Set(true);
    co_return {};
  }
  // A yes from the verification dialog offers the same message as a check under way; anything else
  // offers the PerformAgeVerification one.
  co_await OpenSendFixedMessageDialogIfNeeded(isUploaded ? FixedMessageType::PerformingAgeVerification
                                                         : FixedMessageType::PerformAgeVerification);
  co_return {};
}

Observable<Unit> ChatComposer::OpenSendFixedMessageDialogIfNeeded(FixedMessageType type) {
  const int64_t gardenId = _partner.garden().id;
  // A garden that is no longer in the user data gets no offer.
  if (!GardenUtil::FindGarden(ChatPartner::UserData(), gardenId)) co_return {};
  // The stored time is kept per garden and type and set only after sending. A message sent today
  // is offered again from the next day on, while one declined is offered the next time.
  if (QenEnv::Now() < LocalPrefsUtil::Chat::FixedMessagePermittedDateTime(gardenId, type).Get()) co_return {};
  if (!FixedMessageOf(type)) co_return {};
  const auto answer =
      co_await SendFixedMessageDialogFactory::Create({.shareUserId = _partner.userId(), .fixedMessageType = type});
  if (answer.IsYes()) co_await SendFixedMessage(type);
  co_return {};
}

Observable<Unit> ChatComposer::SendFixedMessage(FixedMessageType type) {
  _isPosting = true;
  const int64_t partnerId = _partner.userId();
  const auto response =
      co_await APIConnection::TimelinePostFixedMessage(partnerId, _partner.garden().id, type, ChatOnErrorAction);
  const FixedMessageMB* row = FixedMessageOf(type);
  GardenMQPublisher::SendMessage(partnerId, {.userId = ApplicationContext::userId(),
                                             .type = MQMessageType::Chat,
                                             .value = static_cast<int64_t>(type),
                                             .message = row ? row->content : "",
                                             .createAt = QenEnv::Now()});
  _onPosted(response.userTimeline);
  _isPosting = false;
  LocalPrefsUtil::Chat::FixedMessagePermittedDateTime(_partner.garden().id, type)
      .Set(DateTimeExtends::GetStartOfNextDay(QenEnv::Now()));
  co_return {};
}

}  // namespace velmora
