// The shop dialog's list: how it comes to the row that its opener asked for.
#include "features/shop/shop_dialog.h"
#include "features/shop/bonus/vip_dialog.h"
#include "prefs/collection_event.h"
#include "server/api/endpoints/shop.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/garden/garden_test.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

// The last of the rising-price tab's goods, below the fertilizer's row and three more.
constexpr int64_t kLastRisingGoods = 2005;

using ShopDialog = GardenTest;

// A row of the rising-price tab is scrolled to as on any other tab: after a moment, and eased, not in one jump.
TEST_F(ShopDialog, TheRisingPriceTabScrollsToTheRowAskedForAfterAMoment) {
  EnterGarden();
  ShopDialogFactory::Create({.tabType = ShopTabType::RisingPurchase, .focusedShopItemId = kLastRisingGoods})
      .Subscribe();
  Advance(2.0 / 60);
  const float top = Look("shop_rising_purchase_scroll_item/risingPurchaseRow").at(0).rect.y;
  const auto highest = [this] {
    float y = -1e9f;
    for (const Sighting& row : Look("shop_rising_purchase_scroll_item/risingPurchaseRow")) y = std::max(y, row.rect.y);
    return y;
  };
  Advance(0.1);
  EXPECT_EQ(highest(), top) << "the list moved before its moment";
  Advance(0.25);
  const float midway = highest();
  Advance(1);
  Shot("shop_rising_focused");
  EXPECT_GT(highest(), top) << "the list did not scroll";
  EXPECT_NE(midway, highest()) << "the list jumped";
}

// The fertilizer's row counts the day's purchases against the day's limit in two numbers; its caption stands apart.
TEST_F(ShopDialog, TheFertilizersRowCountsTheDayInTwoNumbers) {
  EnterGarden();
  ShopDialogFactory::Create({.tabType = ShopTabType::RisingPurchase}).Subscribe();
  Advance(1);
  Shot("shop_rising_day_count");
  EXPECT_EQ(TextOf("todayBuyCountText"), "0/3") << "none bought of the three a new player may buy";
  EXPECT_TRUE(Sees(Format("={0}", Text("[TODAYS_BUY_COUNT]"))));
}

// The VIP list has no currency group of its own, so the bar is hidden while it is on top, whatever was shown beneath;
// the bar of the screen beneath comes back when it closes.
TEST_F(ShopDialog, TheVipListHidesTheCurrencyBarWhileOnTop) {
  EnterGarden();
  ShopDialogFactory::Create({.tabType = ShopTabType::Orb}).Subscribe();
  Advance(1);
  ASSERT_EQ(PropertyManager::GetCurrentPropertyGroupType(), PropertyGroupType::CoinOrb);
  VipDialogFactory::Create({}).Subscribe();
  Advance(1);
  ASSERT_TRUE(Sees("vip_dialog"));
  Shot("vip_dialog_over_shop");
  EXPECT_EQ(PropertyManager::GetCurrentPropertyGroupType(), PropertyGroupType::None);
  Tap("vip_dialog/closeButton");
  EXPECT_EQ(PropertyManager::GetCurrentPropertyGroupType(), PropertyGroupType::CoinOrb);
}

// Every VIP row is as tall as the longest description asks: the description, its panel and the row grow together, and
// the rows follow one another at that height.
TEST_F(ShopDialog, TheVipRowsTakeTheHeightOfTheLongestDescription) {
  EnterGarden();
  VipDialogFactory::Create({}).Subscribe();
  Advance(1);
  const std::vector<Sighting> rows = Look("vip_scroll_item");
  const std::vector<Sighting> descriptions = Look("vip_scroll_item/itemDescription");
  const std::vector<Sighting> panels = Look("vip_scroll_item/scrollItemRect");
  ASSERT_GE(rows.size(), 2u);
  ASSERT_EQ(descriptions.size(), rows.size());
  ASSERT_EQ(panels.size(), rows.size());
  const float description = descriptions.front().rect.height;
  EXPECT_GT(description, 12);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(descriptions[i].rect.height, description);
    EXPECT_FLOAT_EQ(panels[i].rect.height, description + 42);
    EXPECT_FLOAT_EQ(rows[i].rect.height, description + 501 + 42);
  }
  EXPECT_GE(std::abs(rows[0].rect.y - rows[1].rect.y), description + 501 + 42) << "the rows overlap";
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
}

// A receipt of the orb bonus answers the shop while the bonus stays open: the shop's badge follows it at once, not only
// when the bonus is closed.
TEST_F(ShopDialog, EachReceiptOfTheOrbBonusBringsTheShopsBadgeUpToDate) {
  constexpr int64_t kHundredPaidOrbs = 3201;  // For 1000 coins: the bonus's first tier, and no other.
  server.Grant(ApplicationContext::userId(),
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 1000}});
  EnterGarden();
  Run(APIConnection::BuyItem(kHundredPaidOrbs, 1).AsUnit());
  // As the garden learns it from the server once orbs were bought today.
  LocalPrefsUtil::CollectionEvent::IsReceivableChargeBonusReward.Set(true);
  ShopDialogFactory::Create({.tabType = ShopTabType::Orb}).Subscribe();
  Advance(1);
  const auto badge = [] { return Widget(SceneObject::FindByName("chargeBonusButton")).Find("badge").IsActive(); };
  Tap("chargeBonusButton");
  Advance(1);
  ASSERT_TRUE(Sees("charge_bonus_dialog"));
  ASSERT_TRUE(LocalPrefsUtil::CollectionEvent::IsReceivableChargeBonusReward.Get());
  EXPECT_TRUE(badge());
  Tap("receiveAllButton");
  Advance(1);
  Tap("common_receive_dialog/okButton");
  Advance(1);
  Shot("shop_charge_bonus_after_receipt");
  ASSERT_TRUE(Sees("charge_bonus_dialog")) << "the bonus stays open after a receipt";
  ASSERT_FALSE(LocalPrefsUtil::CollectionEvent::IsReceivableChargeBonusReward.Get());
  EXPECT_FALSE(badge()) << "the shop's badge waited for the bonus to close";
}

// The achievement pack's row reads "[DETAIL]" and shows no price, but like every row its button is greyed out while
// the player cannot pay for it.
TEST_F(ShopDialog, AnAchievementPackIsGreyedOutWhileThePlayerCannotPayForIt) {
  constexpr int kPackPrice = 300;  // In paid orbs.
  EnterGarden();
  for (const int paid : {kPackPrice - 1, kPackPrice}) {
    SCOPED_TRACE(paid);
    ApplicationContext::UserData().userCurrency->paid = paid;
    ShopDialogFactory::Create({.tabType = ShopTabType::Recommend}).Subscribe();
    Advance(1);
    Shot(Format("shop_achievement_pack_{0}_paid_orbs", paid));
    TryTap(Format("={0}", Text("[DETAIL]")));
    Advance(1);
    const bool isOpened = Sees("achievement_pack_quest_dialog");
    EXPECT_EQ(isOpened, paid >= kPackPrice);
    if (isOpened) UIManager::CloseDialog(true);
    Advance(0.5);
    Tap("shop_dialog/closeButton");
  }
}

}  // namespace
}  // namespace velmora
