// The rows of the timeline window: one for each Heartplot slot, and one for each thing that a partner did.
#pragma once

#include <string>

#include "records/qen_env.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/click_binding.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

struct ClosenessMB;

class MessageScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "message_scroll_item";
  static constexpr float MAX_PROGRESS_BAR_WIDTH = 73;

  void SetUserName(std::string name);
  const std::string& GetUserName() const { return _userName; }
  void SetMessage(std::string_view message) { _messageText.SetText(message); }
  void SetMosaic(bool isShow) { _mosaicImage.SetActive(isShow); }
  void SetSuperMatchingBadge(bool isShow) { _superMatchingBadge.SetActive(isShow); }
  // An unset date writes none, whatever the row showed for the slot that it held before.
  void SetDate(DateTime date);
  void SetThumbnail(int64_t targetUserId, int64_t shareUserId);
  void SetRelationMarkImage(int64_t targetUserId);
  // A row of no partner shows no face and no mark, whoever it showed before.
  void ClearThumbnail() { _thumbnail->ResetThumbnail(); }
  void SubscribeShowBadgeFunc();
  void ActivateBadge(int count);
  void SetHgpPanel(bool isShow, int hgp);
  void SetClosenessPanel(bool isShow, int closeness);
  void SetLockImagePanel(bool isShow) { _lockImagePanel.SetActive(isShow); }
  void SetPenaltyImagePanel(bool isShow) { _penaltyImagePanel.SetActive(isShow); }
  void SetButtonTag(std::string_view tag) { _button.SetTag(tag); }
  template <class Action>
  void SetOnClickAction(Action action) {
    _click.Bind(_button, std::move(action));
  }

 private:
  std::string _userName;
  int _badgeCount = 0;
  ClickBinding _click;
  Button _button{this, "button"};
  Label _nameText{this, "nameText"};
  Label _dateText{this, "dateText"};
  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
  ButtonWithBadge _badgeButton{this, "badgeButton"};
  Label _badgeText{this, "badgeText"};
  Widget _hgpPanel{this, "hgpPanel"};
  Label _hgpText{this, "hgpText"};
  Widget _closenessPanel{this, "closenessPanel"};
  Label _closenessText{this, "closenessText"};
  Widget _closenessBar{this, "closenessBar"};
  Widget _lockImagePanel{this, "lockImagePanel"};
  Widget _penaltyImagePanel{this, "penaltyImagePanel"};
  Label _messageText{this, "messageText"};
  Widget _mosaicImage{this, "mosaicImage", Presence::Optional};
  Widget _superMatchingBadge{this, "superMatchingBadge", Presence::Optional};
};

class TimelineScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "timeline_scroll_item";
  static constexpr int TIMELINE_MESSAGE_FONT_SIZE_THRESHOLD = 70;
  static constexpr int SMALL_FONT_SIZE = 24;
  static constexpr int MEDIUM_FONT_SIZE = 30;

  void SetUserName(std::string name);
  void SetDate(DateTime date);
  void SetMessage(std::string_view message);
  void SetThumbnail(int64_t targetUserId, int64_t shareUserId);
  void SetRelationMarkImage(int64_t targetUserId);

 private:
  std::string _userName;
  Label _nameText{this, "nameText"};
  Label _descriptionText{this, "descriptionText"};
  Label _dateText{this, "dateText"};
  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
};

namespace TimelineRows {

struct ClosenessBand {
  const ClosenessMB* band = nullptr;
  float barWidth = 0;
};
// The first band that reaches the closeness, or the highest one with a full bar.
ClosenessBand BandOf(int closeness);

}  // namespace TimelineRows

}  // namespace velmora
