/*
 * Presents one emblem level with its shop picture under an effect and reports whether the player
 * wants to buy it. Init() gives the level to the scroll item, which searches the shop table for
 * goods that sell the emblem on their own. The buy button answers with the same level as a
 * property type; the purchase itself is left to the caller.
 */
#include "features/profile/emblem_promotion_dialog.h"

#include "base/format.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/shop.h"
#include "platform/graphics/pictures.h"
#include "rules/shop.h"
#include "ui/cells/scroll_item.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/factory.h"

namespace velmora {

// The emblem's goods in the shop, glittering.
class EmblemPromotionScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "emblem_promotion_scroll_item";

  // Shows nothing for an emblem that the shop sells only inside a set.
  void SetEmblemImage(int emblemLevel) {
    // Goods refer to an emblem by its property type, stored as the item id, so the level is
    // converted before the search.
    const PropertyType emblem = PropertyTypeExtends::Emblem(emblemLevel);
    for (const ShopItemMB& goods : GetMasterOf<ShopItemMB>()) {
      // A set may contain the emblem too, and would be taken as the match if it came first in the
      // table.
      if (ShopUtil::IsSetItem(goods)) continue;
      const bool sellsEmblem = std::ranges::any_of(goods.itemList, [emblem](const ItemMI& item) {
        return item.itemType == ItemType::Property && item.itemId == static_cast<int64_t>(emblem);
      });
      if (!sellsEmblem) continue;
      // The picture is named after the goods, not the emblem: goods with id 12 use
      // IconImage/Shop/12.
      const std::string picture = Format("IconImage/Shop/{0}", goods.id);
      if (Pictures::Exists(picture)) {
        const Vec2 size = _emblemRect.Size();
        EffectUtil::PlayEmblemEffect(_emblemRect, picture, size.x, size.y);
      }
      // The first match ends the search even when it has no picture, so later goods selling the
      // same emblem are not tried.
      return;
    }
  }

 private:
  Widget _emblemRect{this, "emblemRect"};
};

namespace {

class EmblemPromotionDialogUIScript
    : public GenericDialogBase<EmblemPromotionDialogRequest, EmblemPromotionDialogResponse> {
 public:
  static constexpr auto kTemplate = "emblem_promotion_dialog";

  void Init() override {
    _scrollItem->SetEmblemImage(param().emblemLevel);
    CloseOnTap(_closeButton);
    CloseOnTap(_buyButton, {.propertyType = PropertyTypeExtends::Emblem(param().emblemLevel)});
  }

 private:
  Child<EmblemPromotionScrollItem> _scrollItem{this, "scrollItem"};
  Button _closeButton{this, "closeButton"};
  Button _buyButton{this, "buyButton"};
};

}  // namespace

Observable<EmblemPromotionDialogResponse> EmblemPromotionDialogFactory::Create(EmblemPromotionDialogRequest request) {
  return ShowDialog<EmblemPromotionDialogUIScript>(std::move(request));
}

}  // namespace velmora
