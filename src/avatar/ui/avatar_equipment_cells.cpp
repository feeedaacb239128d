/*
 * Fills the shared equipment cells from master rows and plain values. Pictures are found by
 * addresses built from ids, and several setters check that an address leads somewhere before they
 * use it. Tap setters keep the callback in a ClickBinding member of the cell, one for each button,
 * so setting one tap leaves the others alone. In the info panel, SetInfo has to note the current
 * item before SetDetailIconImage runs, because the latter compares against it.
 */
#include "avatar/ui/avatar_equipment_cells.h"

#include "avatar/ui/avatar_equipment_list.h"
#include "base/format.h"
#include "base/string_util.h"
#include "master/enums/display_extends.h"
#include "platform/graphics/pictures.h"
#include "records/endpoints/gacha.h"
#include "rules/avatar.h"
#include "rules/game_calendar.h"
#include "server/context/edition.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/widgets/text_input.h"

namespace velmora {

// The enum's number goes into the address, so a type with the value 3 gives "Icon/avatar_type_3".
// Renumbering the enum would change which pictures are shown.
std::string AvatarEquipmentTypeIconAddress(AvatarEquipmentType type) {
  return Format("Icon/avatar_type_{0}", static_cast<int>(type));
}

std::string AvatarBrandIconAddress(int64_t brandId) { return Format("IconImage/Brand/{0}", brandId); }

void SetGradeStars(const std::vector<Image>& stars, int grade) {
  // Counts from 1 to match grades: with five stars, grade 3 lights indexes 0 to 2 and empties 3
  // and 4. Every star is set each time, so nothing remains of an earlier grade. A grade of 0
  // lights none, and one above the number of stars lights them all.
  for (int n = 1; n <= std::ssize(stars); ++n) stars[n - 1].SetPicture(n <= grade ? "Icon/star" : "Icon/star_empty");
}

void AvatarEquipmentDetailScrollItem::SetBrandImage(int64_t brandId) {
  _brandImage.SetActive(true);
  if (const std::string address = AvatarBrandIconAddress(brandId); Pictures::Exists(address)) {
    _brandImage.SetPicture(address);
  }
}

void AvatarEquipmentDetailScrollItem::SetGrade(int grade) {
  _gradeImagePanel.SetActive(true);
  SetGradeStars(_gradeImageList, grade);
}

void AvatarEquipmentDetailScrollItem::SetPossesStatus(bool isPossess) {
  _possessStatusText.SetText(Text(isPossess ? "[ALREADY_POSSESS]" : "[DO_NOT_POSSESS]"));
  _possessStatusText.SetColor(TextUtil::GetColorFromHex(
      TextColorTypeExtends::Color(isPossess ? TextColorType::Black : TextColorType::Magenta)));
}

void AvatarEquipmentDetailScrollItem::SetOnClickGachaPointTradeButton(std::function<void()> callbackAction) {
  // The button is optional in the template, so on rows without one this call does nothing.
  if (!_gachaPointTradeButton) return;
  // The wrapper lets an empty callback be passed: the tap is still bound, but does nothing.
  _trade.Bind(_gachaPointTradeButton, _gachaPointTradeButton.OnClick(), [callbackAction] {
    if (callbackAction) callbackAction();
  });
}

void AvatarEquipmentDetailScrollItem::SetOnClickRow(std::function<void()> callbackAction) {
  // Has to be tested before the callback is moved into the binding below, as a moved-from function
  // can no longer be relied on.
  _rowButton.SetActive(callbackAction != nullptr);
  if (callbackAction) {
    _row.Bind(_rowButton, std::move(callbackAction));
  } else {
    // Drops the callback of an earlier call, so that a row given none keeps no old action.
    _row.Unbind();
  }
}

void AvatarPartsIconItem::SetGradeImage(const AvatarEquipmentMB& avatarEquipment) {
  // An id below 1 is the remove entry that AvatarEquipmentList::ForSlot adds, which has no grade
  // of its own.
  const bool isShown = avatarEquipment.id >= 1 && !AvatarUtil::IsInitialEquipment(avatarEquipment.id);
  _gradeImagePanel.SetActive(isShown);
  if (isShown) SetGradeStars(_gradeImageList, avatarEquipment.grade);
}

void AvatarPartsPicturebookItem::SetOnClickReceiveBonusButtonAction(std::function<void()> callbackAction) {
  _receive.Bind(_receiveBonusButton, [callbackAction] {
    if (callbackAction) callbackAction();
  });
}

void AvatarPartsInfoPanel::SetInfo(const AvatarEquipmentMB& avatarEquipment) {
  // Set first, since SetDetailIconImage below ignores an item with a picture if its id is not the
  // current one.
  _currentAvatarEquipmentId = avatarEquipment.id;
  widget().SetActive(avatarEquipment.brandId > AvatarEquipmentList::kNoBrandId);
  _infoText.SetText(TextUtil::GetTextWithLineBreaksInserted(avatarEquipment.name(), "(", true));
  if (const std::string address = AvatarBrandIconAddress(avatarEquipment.brandId); Pictures::Exists(address)) {
    _brandImage.SetPicture(address);
  }
  SetDetailIconImage(avatarEquipment);
}

void AvatarPartsInfoPanel::SetDetailIconImage(const AvatarEquipmentMB& avatarEquipment) {
  // Types without a large picture shrink the panel and hide the image, whichever item is current.
  if (!AvatarUtil::IsShowDetailIconImage(avatarEquipment.type)) {
    widget().SetHeight(kShortHeight);
    _detailIconImage.SetActive(false);
    return;
  }
  const std::string address = Format("IconImage/Avatar/{0}", avatarEquipment.id);
  // The id check keeps a call for an item other than the one last given to SetInfo from changing
  // the picture.
  if (!Pictures::Exists(address) || _currentAvatarEquipmentId != avatarEquipment.id) return;
  widget().SetHeight(kTallHeight);
  _detailIconImage.SetActive(true);
  _detailIconImage.SetPicture(address);
}

void CoaxAvatarEquipmentScrollItem::SetPeriodText(bool, const GachaBoxInfo& gachaBox) {
  const OpeningConditionInfo& condition = gachaBox.openingCondition;
  // One missing date is enough for the box to count as always open, since a term needs both ends.
  if (!DateTimeUtil::IsSet(condition.startDate) || !DateTimeUtil::IsSet(condition.endDate)) {
    _periodText.SetText(Text("[ALWAYS_HOLD]"));
    return;
  }
  // Both ends go through the same conversion, so the term is shown in one time zone. The last
  // argument is true outside the Japanese version.
  _periodText.SetText(StringUtil::GetTermTextUpToMinutes(
      ForeignVersionUtil::ConvertDateToLocalIfNeeded(condition.startDate),
      ForeignVersionUtil::ConvertDateToLocalIfNeeded(condition.endDate), !AgeVerificationUtil::IsJapaneseVersion()));
}

void CoaxBoxAvatarEquipmentScrollItem::SetPossessHeadingText(bool isPresent) {
  _possessHeadingText.SetText(Text(isPresent ? "[PRESENTABLE_NUM]" : "[POSSESS_NUM]"));
}

void CoaxBoxAvatarEquipmentScrollItem::SetActionButtonText(bool isPresent) {
  _actionButtonText.SetText(Text(isPresent ? "[PRESENT]" : "[CHANGE_CLOTHES]"));
}

void CoaxBoxAvatarEquipmentScrollItem::SetActionButton(bool isPresent, bool isGrayOut) {
  SetActionButtonText(isPresent);
  _actionButtonGrayOutPanel.SetActive(isGrayOut);
}

namespace {

// Shared by the tap setters below. It wraps the callback so that an empty one makes the tap do
// nothing, where calling an empty std::function would throw.
void BindPlain(ClickBinding& binding, const Button& button, std::function<void()> callbackAction) {
  binding.Bind(button, button.OnClick(), [callbackAction] {
    if (callbackAction) callbackAction();
  });
}

}  // namespace

void CoaxBoxAvatarEquipmentScrollItem::SetOnClickDeleteButton(std::function<void()> callbackAction) {
  BindPlain(_onClickDelete, _deleteButton, std::move(callbackAction));
}

void CoaxBoxAvatarEquipmentScrollItem::SetOnClickGachaButton(std::function<void()> callbackAction) {
  BindPlain(_onClickGacha, _gachaButton, std::move(callbackAction));
}

void CoaxBoxAvatarEquipmentScrollItem::SetOnClickActionButton(std::function<void()> callbackAction) {
  BindPlain(_onClickAction, _actionButton, std::move(callbackAction));
}

void CoaxPresentAchieveScrollItem::SetUserThumbnailIcon(int64_t userId) {
  _userThumbnailIcon->SetThumbnail(userId, {.isShowLoadingView = true});
  _userThumbnailIcon->SetFrameImage(userId);
}

void CoaxPresentAchieveScrollItem::SetUserName(std::string_view name) {
  _nameText.SetText(Text("[COAX_FROM_USER_TEXT]", name));
}

void CoaxSendAvatarEquipmentScrollItem::SetImage(int64_t bannerId) {
  // The language folder is part of the path, so banners are looked up per language. An empty
  // result means there is no picture to set.
  const std::string address = AddressableAssetUtil::GetSpriteAddress(
      Format("Image/Banner/{0}/Gacha/Sub/{1}", AddressableAssetUtil::kLanguageFolderName, bannerId));
  if (!address.empty()) _bannerImage.SetPicture(address);
}

void CoaxSendAvatarEquipmentScrollItem::SetOnClickAction(std::function<void()> callbackAction) {
  BindPlain(_onClick, _toggle, std::move(callbackAction));
}

}  // namespace velmora
