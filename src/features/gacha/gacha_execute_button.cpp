/*
 * Fills a draw button from one option of a box and covers it in grey when a limit is reached. Init
 * runs the three setters on the same GachaBoxDetailInfo and keeps its id for GetGachaDetailId. The
 * cover is not part of Init: it depends on counts the caller passes to SetGrayOutPanel, so a
 * button filled again keeps the cover it had.
 */
#include "features/gacha/gacha_execute_button.h"

#include "rules/item.h"
#include "server/context/locale/text.h"
#include "services/util/item_icon.h"

namespace velmora {
namespace {

std::string PropertyIcon(PropertyType property) {
  return ItemUtil::GetIconImagePath(IconItemType::Property, static_cast<int64_t>(property));
}

}  // namespace

void GachaExecuteButton::Init(const GachaBoxDetailInfo& gachaDetail) {
  _gachaDetailId = gachaDetail.id;
  SetButtonColor(gachaDetail.count);
  SetCost(gachaDetail.requiredItem);
  SetText(gachaDetail);
}

void GachaExecuteButton::SetButtonColor(int count) const {
  _orangeBackground.SetActive(count > 1);
  _greenBackground.SetActive(count <= 1);
}

void GachaExecuteButton::SetCost(const ItemMI& requiredItem) const {
  _costText.SetText(Format("{0}", requiredItem.num));
  // Turned on first because an earlier call may have hidden the picture at the end of this method,
  // and the cases that return early count on it showing.
  _costImage.SetActive(true);
  switch (requiredItem.itemType) {
    case ItemType::Property: {
      const auto property = static_cast<PropertyType>(requiredItem.itemId);
      // Other properties keep the picture the button had.
      if (property == PropertyType::GachaTicketPlus || property == PropertyType::GoldScroll ||
          property == PropertyType::ShilverScroll) {
        _costImage.SetPicture(PropertyIcon(property));
      }
      _paidText.SetActive(false);
      return;
    }
    case ItemType::Currency:
      _costImage.SetPicture(ItemUtil::GetIconImagePath(IconItemType::Currency, requiredItem.itemId));
      _paidText.SetActive(ItemUtil::IsPaidOrbs(requiredItem));
      return;
    case ItemType::GachaTicket:
      _costImage.SetPicture(ItemUtil::GetIconImagePath(IconItemType::GachaTicket, requiredItem.itemId));
      _paidText.SetActive(false);
      return;
    case ItemType::Seed:
    case ItemType::Crop:
    case ItemType::Fertilizer:
    case ItemType::Obje:
    case ItemType::Material:
    case ItemType::AvatarEquipment:
    case ItemType::Stamp:
    case ItemType::Ribbon:
    case ItemType::VoteTicket:
    // These kinds leave the switch for the lines below, which hide the picture and the paid mark;
    // the number stays.
    case ItemType::RoyalPass: break;
  }
  _paidText.SetActive(false);
  _costImage.SetActive(false);
}

void GachaExecuteButton::SetText(const GachaBoxDetailInfo& gachaDetail) const {
  // The daily limit wins: with 1 a day and 5 in all, the text says 1. The count of a draw shows
  // only when neither limit is above 0.
  if (gachaDetail.dailyLimitCount > 0) {
    _buttonText.SetText(Text("[ONE_DAY_SEVERAL_TIMES_LIMITED]", gachaDetail.dailyLimitCount));
  } else if (gachaDetail.permanentLimitCount > 0) {
    _buttonText.SetText(Text("[LIMIT_TIMES]", gachaDetail.permanentLimitCount));
  } else {
    _buttonText.SetText(Text("[DRAW_SEVERAL_TIMES]", gachaDetail.count));
  }
}

void GachaExecuteButton::SetGrayOutPanel(int dailyCount, int limitCount) const {
  SetGrayOutPanel(limitCount > 0 && dailyCount >= limitCount);
}

void GachaExecuteButton::SetGrayOutPanel(bool isShow) const { _grayOutPanel.SetActive(isShow); }

}  // namespace velmora
