/*
 * Fills the usual row from a user's item, from another icon, or from a price or a seed looked up
 * in the master tables. Parts that a template may lack are tested before they are dereferenced or
 * measured.
 */
#include "ui/cells/scroll_item.h"

#include "master/master_record.h"
#include "master/tables/farm.h"
#include "services/util/text_util.h"

namespace velmora {

std::string CurrencyIconAddress(ShopItemCurrencyType currencyType) {
  const auto iconOf = [](PropertyType property) {
    return ItemUtil::GetIconImagePath(IconItemType::Property, static_cast<int64_t>(property));
  };
  switch (currencyType) {
    case ShopItemCurrencyType::Orb:
    // Both kinds of orb share one picture.
    case ShopItemCurrencyType::PaidOrb: return ItemUtil::GetIconImagePath(IconItemType::Currency, 0);
    case ShopItemCurrencyType::Coin: return iconOf(PropertyType::Coin);
    case ShopItemCurrencyType::CoinBox: return iconOf(PropertyType::CoinBox);
    case ShopItemCurrencyType::RoyalToken2: return iconOf(PropertyType::RoyalToken2);
    case ShopItemCurrencyType::RoyalToken3: return iconOf(PropertyType::RoyalToken3);
  }
  // A type without a case gives an empty address, which SetCost takes as a sign to keep the
  // present picture.
  return {};
}

void ScrollItem::SetItem(const UserItemInfo& userItem) {
  const TextUtil::NameAndDescription texts = TextUtil::GetItemNameAndDescription(userItem);
  SetName(texts.name);
  SetDescription(texts.description);
  SetNum(userItem.num);
  // SetIcon and not SetItem: the row has just written the count in its own label, and the icon's
  // count is left untouched.
  if (_iconItem) _iconItem->SetIcon(userItem);
}

// Takes only the texts and the count; the row's own icon is not changed.
void ScrollItem::InitFrom(const IconItem& icon) {
  SetName(icon.name);
  SetDescription(icon.description);
  SetNum(icon.num());
}

Vec2 ScrollItem::GetIconItemPosition() const {
  if (!_iconItem) return {};
  // Layout is brought up to date first, since a row that was just filled or moved could otherwise
  // report an old position.
  widget().ResolveLayout();
  return _iconItem->widget().CanvasPosition();
}

void ScrollItem::SetButtonPosition(Vec2 canvasPosition) const {
  if (!_button) return;
  // Resolved before the button is moved, so that the canvas position is applied to a settled
  // layout.
  widget().ResolveLayout();
  _button.SetCanvasPosition(canvasPosition);
}

void ScrollItem::SetCost(ShopItemCurrencyType currencyType, int cost) {
  _cost.SetText(ToString(cost));
  // A currency without a picture of its own leaves the one the price had.
  if (const std::string address = CurrencyIconAddress(currencyType); !address.empty()) Image(_cost).SetPicture(address);
  ShowCostPanelImage(true);
}

void ScrollItem::SetHarvestDurationText(int64_t seedId) {
  // A seed leads to its crop through the first evolution row that names it, and the crop holds the
  // duration.
  const auto* evolution = GetMasterOf<SeedConditionToEvolutionMB>().Find(
      [seedId](const SeedConditionToEvolutionMB& row) { return row.seedId == seedId; });
  const CropMB* crop = evolution ? GetMasterOf<CropMB>().Get(evolution->cropId) : nullptr;
  // If either step finds nothing, the panel is hidden, so a reused row does not show the duration
  // of another seed.
  ShowHarvestDurationPanel(crop != nullptr);
  if (crop) _harvestDurationText.SetText(ItemUtil::GetDurationText(crop->harvestDuration, false));
}

}  // namespace velmora
