/*
 * Fills the chat's row views and works out the text and height that the list needs before a row is
 * shown. GetChatText turns an entry into its final wrapped words, and GetCellHeight counts the
 * line breaks in that same text, so both have to work from one result. Views are reused and
 * templates differ in their parts, so setters replace what an earlier line left, and several skip
 * a part that is absent.
 */
#include "features/chat/chat_rows.h"

#include <algorithm>

#include "base/string_util.h"
#include "features/chat/chat_layout.h"
#include "master/language.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/couple.h"
#include "master/tables/obje.h"
#include "prefs/config.h"
#include "server/context/application_context.h"
#include "services/util/extensions/button_extension.h"
#include "services/util/text_util.h"
#include "ui/widgets/text_input.h"

namespace velmora {

void ChatScrollItem::Awake() { ApplyFontSize(); }

// The chat keeps its row views for other lines, so a row takes the size chosen now whenever it is given its words.
void ChatScrollItem::ApplyFontSize() const {
  if (!_messageText) return;
  const int setting = LocalPrefsUtil::Config::ChatFontSizeSettingValue.Get();
  _messageText.SetFontSize(ChatUtil::GetMessageFontSize(setting));
  // GetCellHeight multiplies this same line height from the same stored setting; if the two
  // differed, the words would no longer fit the height reserved for the row.
  _messageText.Set("lineHeight", ChatUtil::GetMessageLineHeight(CurrentLanguage(), setting));
}

void ChatScrollItem::SetDate(DateTime dateTime) { _dateText.SetText(TextUtil::GetLocalTimelineDate(dateTime)); }

void ChatScrollItem::SetOptionText(std::string_view text) {
  // The part is filled only when ShowFor gives a widget; for empty text it is asked to be hidden.
  if (const Widget part = _optionText.ShowFor(!text.empty(), LazyPart::WhenEmpty::Hidden)) Label(part).SetText(text);
}

void ChatScrollItem::SetThumbnail(int64_t targetUserId, int64_t shareUserId) {
  if (!_thumbnail) return;
  _thumbnail->SetThumbnail(targetUserId, {.isShowLoadingView = true});
  _thumbnail->SetFrameImage(shareUserId);
}

void ChatScrollItem::SetTitleIconImage(int64_t timelineValue) {
  const bool isPrivateQuestion =
      timelineValue == static_cast<int64_t>(NotificationNoticeEventType::PrivateQuestionOpened);
  _titleIconImage.SetPicture(isPrivateQuestion ? "Icon/question" : "Icon/profile");
}

void ChatScrollItem::SetMessage(std::string_view message) {
  ApplyFontSize();
  _messageText.SetText(message);
}

void ChatScrollItem::SetStampIconImage(int64_t stampId) {
  if (_stampImage) _stampImage->SetIconImage(IconItemType::Stamp, stampId);
}

void ChatScrollItem::SetMessageButtonOnHoldAction(std::function<void()> callbackAction) {
  _holdAction = std::move(callbackAction);
  // The earlier binding goes first, so a reused row given an empty action stops answering holds
  // for the line it showed before.
  _hold.Unbind();
  if (!_messageButton || !_holdAction) return;
  _hold.Bind(widget(), ButtonExtension::OnHoldAsObservable(_messageButton), [this] {
    if (_holdAction) _holdAction();
  });
}

void ChatPresentReceiveScrollItem::SetIconImage(IconItemType iconItemType, int64_t itemId) {
  if (_iconItem) _iconItem->SetIconImage(iconItemType, itemId);
}

void ChatPresentReceiveScrollItem::SetGradeImage(ItemType itemType, int64_t itemId) {
  if (!_iconItem) return;
  // Stays 0 when the master has no row for the item.
  int grade = 0;
  if (itemType == ItemType::AvatarEquipment) {
    if (const auto* row = GetMasterOf<AvatarEquipmentMB>().Get(itemId)) grade = row->grade;
  } else if (const auto* row = GetMasterOf<ObjeMB>().Get(itemId)) {
    grade = row->initialGrade;
  }
  // Limits the grade to 0 to 5, so a master value of 7 is set as 5.
  widget().Set("grade", std::clamp(grade, 0, 5));
}

namespace ChatRows {

std::string MessageOf(const UserTimelineInfo& entry) {
  // Words that came with the entry win; the master is searched only for a fixed message that
  // arrived without any.
  if (!ChatTimeline::IsFixedMessage(entry) || !entry.message.empty()) return entry.message;
  const auto type = static_cast<FixedMessageType>(entry.timelineValue);
  const FixedMessageMB* row =
      GetMasterOf<FixedMessageMB>().Find([=](const FixedMessageMB& it) { return it.type == type; });
  return row ? row->content : "";
}

std::string GetChatText(const UserTimelineInfo& entry) {
  std::string text = MessageOf(entry);
  const bool isPrivateQuestion =
      entry.timelineType == TimelineType::NotificationOnChat &&
      entry.timelineValue == static_cast<int64_t>(NotificationNoticeEventType::PrivateQuestionOpened);
  if (isPrivateQuestion && text.find("{0}") != std::string::npos) {
    const auto& detail = ApplicationContext::UserData().userDetail;
    // The name goes in before the wrapping below, so that its length counts towards the line
    // breaks. Without user details the placeholder is replaced by nothing.
    text = StringUtil::ReplaceDefinedWord(text, detail ? detail->name : "");
  }
  return TextUtil::ControlTextNewLine(text, ChatUtil::GetInlineMaxTextLength());
}

float GetCellHeight(float templateHeight, ChatTimeline::RowKind kind, std::string_view text) {
  if (text.empty()) return templateHeight;
  // Each break adds a line to the first, so text with two breaks counts as 3 lines.
  const int lines = static_cast<int>(std::ranges::count(text, '\n')) + 1;
  const float line =
      ChatUtil::GetMessageLineHeight(CurrentLanguage(), LocalPrefsUtil::Config::ChatFontSizeSettingValue.Get());
  if (kind == ChatTimeline::RowKind::Present) {
    // The present template already has 170 of room for words, and only the excess is added. At a
    // line height of 40, 4 lines need 160 and add nothing, while 5 lines need 200 and add 30.
    return templateHeight + std::max(line * static_cast<float>(lines) - 170.0f, 0.0f);
  }
  // Other templates already include one line, so 3 lines at a height of 40 add 80.
  return templateHeight + line * static_cast<float>(lines - 1);
}

}  // namespace ChatRows

}  // namespace velmora
