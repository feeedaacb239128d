// The rows of the chat: messages and stamps on either side, notices in the middle, and the notices of what one partner
// asked of the other, with the item.
#pragma once

#include <functional>

#include "features/chat/chat_timeline.h"
#include "ui/cells/icon_item.h"
#include "ui/scroller/pooled_scroll_base.h"
#include "ui/widgets/click_binding.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

struct ChatCellData : PooledScrollCellData {
  UserTimelineInfo userTimeline;
  // What GetChatText gives for the entry: the words that the row shows, broken into lines.
  std::string text;
};

// Every part is optional: each template has those of its kind.
class ChatScrollItem : public UIScript {
 public:
  void SetDate(DateTime dateTime);
  // The read mark; an empty one shows none.
  void SetOptionText(std::string_view text);
  void SetThumbnail(int64_t targetUserId, int64_t shareUserId);
  // The private question's picture for its notice, else the profile's.
  void SetTitleIconImage(int64_t timelineValue);
  void SetMessage(std::string_view message);
  void SetMosaic(bool isShow) { _mosaicImage.SetActive(isShow); }
  void SetStampIconImage(int64_t stampId);
  void ShowTapImage(bool isShow) { _tapImage.SetActive(isShow); }
  // Holding the message for a moment runs it; none leaves holds alone.
  void SetMessageButtonOnHoldAction(std::function<void()> callbackAction);
  // A tap on the row.
  template <class Action>
  void SetOnClickAction(Action action) {
    if (_messageButton) _click.Bind(_messageButton, std::move(action));
  }
  // A tap on the partner's face; their words only answer a hold.
  template <class Action>
  void SetThumbnailOnClickAction(Action action) {
    if (_thumbnail) _thumbnail->SetOnClickAction(std::move(action));
  }
  void ClearOnClickAction() { _click.Unbind(); }
  void SetButtonInteractable(bool isInteractable) { _messageButton.SetInteractable(isInteractable); }

 protected:
  void Awake() override;

  Child<IconItem> _iconItem{this, "iconItem", Presence::Optional};

 private:
  // The font size and line height of the stored chat font size.
  void ApplyFontSize() const;

  Label _dateText{this, "dateText", Presence::Optional};
  LazyPart _optionText{this, "optionText", Presence::Optional};
  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail", Presence::Optional};
  Image _titleIconImage{this, "titleIconImage", Presence::Optional};
  Label _messageText{this, "messageText", Presence::Optional};
  Button _messageButton{this, "messageButton", Presence::Optional};
  LazyPart _mosaicImage{this, "mosaicImage", Presence::Optional};
  Child<IconItem> _stampImage{this, "stampImage", Presence::Optional};
  Widget _tapImage{this, "tapImage", Presence::Optional};
  ClickBinding _click;
  ClickBinding _hold;
  std::function<void()> _holdAction;
};

class ChatLeftScrollItem : public ChatScrollItem {
 public:
  static constexpr auto kTemplate = "chat_left_scroll_item";
};
class ChatCenterScrollItem : public ChatScrollItem {
 public:
  static constexpr auto kTemplate = "chat_center_scroll_item";
};
class ChatRightScrollItem : public ChatScrollItem {
 public:
  static constexpr auto kTemplate = "chat_right_scroll_item";
};
class ChatLeftStampScrollItem : public ChatScrollItem {
 public:
  static constexpr auto kTemplate = "chat_left_stamp_scroll_item";
};
class ChatRightStampScrollItem : public ChatScrollItem {
 public:
  static constexpr auto kTemplate = "chat_right_stamp_scroll_item";
};

// The notice of an item that one partner asked of the other.
class ChatPresentReceiveScrollItem : public ChatScrollItem {
 public:
  static constexpr auto kTemplate = "chat_present_receive_scroll_item";

  void SetIconImage(IconItemType iconItemType, int64_t itemId);
  // The grade of an avatar item, else the first grade of an obje.
  void SetGradeImage(ItemType itemType, int64_t itemId);
};

namespace ChatRows {

// The entry's words; a set message that the server keeps as its kind alone reads as the master has it.
std::string MessageOf(const UserTimelineInfo& entry);
// The text that a row shows, wrapped to the line length of the chosen font size.
std::string GetChatText(const UserTimelineInfo& entry);
// The height that a row of that template takes for the entry whose GetChatText that is.
float GetCellHeight(float templateHeight, ChatTimeline::RowKind kind, std::string_view text);

}  // namespace ChatRows

}  // namespace velmora
