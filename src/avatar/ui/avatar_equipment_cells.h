// The views of one piece of avatar equipment that many screens share: the detail row on which the gacha, trade, event
// and coax rows build, the icon with its grade stars, the picturebook's icon, and the dress-up window's info panel.
#pragma once

#include <functional>
#include <string>

#include "master/tables/avatar.h"
#include "records/user/item.h"
#include "ui/cells/icon_item.h"
#include "ui/cells/scroll_item.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

// The sign of a kind of equipment.
std::string AvatarEquipmentTypeIconAddress(AvatarEquipmentType type);
std::string AvatarBrandIconAddress(int64_t brandId);

class AvatarEquipmentDetailScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "avatar_equipment_detail_scroll_item";

  void SetHeaderIcon(AvatarEquipmentType type) { _headerIconImage.SetPicture(AvatarEquipmentTypeIconAddress(type)); }
  // A brand without a picture leaves the one shown before.
  void SetBrandImage(int64_t brandId);
  void SetGrade(int grade);
  void SetPossesStatus(bool isPossess);
  void ShowPossessStatusPanel(bool isShow) { _possessStatusPanel.SetActive(isShow); }
  void ShowExternalLinkIcon(bool isShow) { _externalLinkIcon.SetActive(isShow); }
  void ShowButton(bool isShow) { _buttonPanel.SetActive(isShow); }
  void ShowGrayoutPanel(bool isShow) { _grayoutPanel.SetActive(isShow); }
  void SetOnClickGachaPointTradeButton(std::function<void()> callbackAction);
  // The tap on the whole row, such as the link of the detail dialog; none leaves the row untappable.
  void SetOnClickRow(std::function<void()> callbackAction);

 protected:
  Image _headerIconImage{this, "headerIconImage"};
  Image _brandImage{this, "brandImage"};
  Widget _gradeImagePanel{this, "gradeImagePanel"};
  std::vector<Image> _gradeImageList = All<Image>(this, "gradeImage");
  Widget _externalLinkIcon{this, "externalLinkIcon"};
  Button _gachaPointTradeButton{this, "gachaPointTradeButton", Presence::Optional};
  Label _possessStatusText{this, "possessStatusText"};
  Widget _possessStatusPanel{this, "possessStatusPanel"};
  Widget _buttonPanel{this, "buttonPanel", Presence::Optional};
  Widget _grayoutPanel{this, "grayoutPanel"};
  Button _rowButton{this, "rowButton"};

 private:
  ClickBinding _trade;
  ClickBinding _row;
};

// Lights the first `grade` of the stars.
void SetGradeStars(const std::vector<Image>& stars, int grade);

class AvatarPartsIconItem : public IconItem {
 public:
  static constexpr auto kTemplate = "avatar_parts_icon_item";

  // No stars for a remove entry, nor for what every new user is given.
  void SetGradeImage(const AvatarEquipmentMB& avatarEquipment);
  void SetRemoveText(bool isShow) { _removeText.SetActive(isShow); }
  void ShowIconImage(bool isShow) { _iconImageWidget.SetActive(isShow); }
  void ShowPickUpMark(bool isShow) { _pickUpMark.SetActive(isShow); }

  const UserAvatarEquipmentInfo* userAvatarEquipment = nullptr;

 private:
  Widget _gradeImagePanel{this, "gradeImagePanel"};
  std::vector<Image> _gradeImageList = All<Image>(this, "gradeImage");
  Widget _removeText{this, "removeText"};
  Widget _pickUpMark{this, "pickUpMark", Presence::Optional};
  Widget _iconImageWidget{this, "iconImage"};
};

// Its badge marks a bonus to receive.
class AvatarPartsPicturebookItem : public AvatarPartsIconItem, public BadgeHolder {
 public:
  static constexpr auto kTemplate = "avatar_parts_picturebook_item";

  AvatarPartsPicturebookItem() : BadgeHolder(widget()) {}

  void SetGrayOutImage(bool isShow) { _grayOutPanel.SetActive(isShow); }
  void ShowReceiveBonusButton(bool isShow) { _receiveBonusButton.SetActive(isShow); }
  void SetOnClickReceiveBonusButtonAction(std::function<void()> callbackAction);

 private:
  Widget _grayOutPanel{this, "grayOutPanel"};
  Button _receiveBonusButton{this, "receiveBonusButton"};
  ClickBinding _receive;
};

// The name, brand and large picture of the item that the dress-up window shows.
class AvatarPartsInfoPanel : public UIScript {
 public:
  static constexpr float kShortHeight = 232, kTallHeight = 488;

  // Hidden for unbranded equipment.
  void SetInfo(const AvatarEquipmentMB& avatarEquipment);
  void SetDetailIconImage(const AvatarEquipmentMB& avatarEquipment);
  int64_t currentAvatarEquipmentId() const { return _currentAvatarEquipmentId; }

 private:
  Label _infoText{this, "infoText"};
  Image _brandImage{this, "brandImage"};
  Image _detailIconImage{this, "detailIconImage"};
  int64_t _currentAvatarEquipmentId = 0;
};

struct GachaBoxInfo;

// The rows of the coax screens, which ask a partner for an item to wear or to receive.
class CoaxAvatarEquipmentScrollItem : public AvatarEquipmentDetailScrollItem {
 public:
  static constexpr auto kTemplate = "coax_avatar_equipment_scroll_item";

  // The box's opening period to the minute, or "always" for a box without both dates.
  void SetPeriodText(bool isCoaxSend, const GachaBoxInfo& gachaBox);

 private:
  Label _periodText{this, "periodText"};
};

class CoaxBoxAvatarEquipmentScrollItem : public CoaxAvatarEquipmentScrollItem {
 public:
  static constexpr auto kTemplate = "coax_box_avatar_equipment_scroll_item";

  void SetPossessHeadingText(bool isPresent);
  void SetActionButtonText(bool isPresent);
  // Leaves the button's binding as it was.
  void SetActionButton(bool isPresent, bool isGrayOut);
  void ActivateBadge(const std::function<bool()>& isShow) { _badge.SetActive(isShow && isShow()); }
  void SetOnClickDeleteButton(std::function<void()> callbackAction);
  void SetOnClickGachaButton(std::function<void()> callbackAction);
  void SetOnClickActionButton(std::function<void()> callbackAction);

 private:
  Label _actionButtonText{this, "actionButton"};
  Button _deleteButton{this, "deleteButton"};
  Button _gachaButton{this, "gachaButton"};
  Button _actionButton{this, "actionButton"};
  Widget _actionButtonGrayOutPanel{this, "actionButtonGrayOutPanel"};
  Widget _badge{this, "badge"};
  Label _possessHeadingText{this, "possessHeadingText"};
  ClickBinding _onClickDelete;
  ClickBinding _onClickGacha;
  ClickBinding _onClickAction;
};

class CoaxPresentAchieveScrollItem : public AvatarEquipmentDetailScrollItem {
 public:
  static constexpr auto kTemplate = "coax_present_achieve_scroll_item";

  void SetUserThumbnailIcon(int64_t userId);
  void SetUserName(std::string_view name);

 private:
  Label _nameText{this, "nameText"};
  Child<ThumbnailIconButton> _userThumbnailIcon{this, "userThumbnailIcon"};
};

class CoaxReceiveScrollItem : public AvatarEquipmentDetailScrollItem {
 public:
  static constexpr auto kTemplate = "coax_receive_scroll_item";
};

// A gacha box to ask from, by its banner. Its badge marks requests in the box that have not been seen.
class CoaxSendAvatarEquipmentScrollItem : public UIScript, public BadgeHolder {
 public:
  static constexpr auto kTemplate = "coax_send_avatar_equipment_scroll_item";

  CoaxSendAvatarEquipmentScrollItem() : BadgeHolder(widget()) {}

  void SetSelectionState(bool isSelected) { _toggle.SetOn(isSelected); }
  const Toggle& toggle() const { return _toggle; }
  // A banner that does not exist leaves the one shown.
  void SetImage(int64_t bannerId);
  void SetOnClickAction(std::function<void()> callbackAction);

 private:
  Toggle _toggle{this, "bannerToggle"};
  Image _bannerImage{this, "bannerImage"};
  ClickBinding _onClick;
};

}  // namespace velmora
