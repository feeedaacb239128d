// The shop's tabs as the player sees them.
#include "features/shop/shop_dialog.h"
#include "features/shop/bonus/next_vip_up_dialog.h"

#include "server/context/application_context.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using ShopDialogView = InterfaceTest;

// A tab with nothing on sale says so in one row where its first row would stand, not in the middle of the list, on a
// tab of goods and on a tab of sets alike.
TEST_F(ShopDialogView, ATabWithNothingOnSaleSaysSoInARowAtTheListsTop) {
  auto& data = ApplicationContext::UserData();
  data.userDetail.emplace();
  data.user.emplace();
  data.userCurrency.emplace();
  const struct {
    ShopTabType tab;
    const char* list;
  } cases[] = {{ShopTabType::Pipia, "shop_dialog/propertyList"}, {ShopTabType::LimitedTime, "shop_dialog/setList"}};
  for (const auto& [tab, list] : cases) {
    ShopDialogFactory::Create({.tabType = tab}).Subscribe();
    Advance(1);
    const Rect area = Look(list).at(0).rect;
    const Rect note = Look("shop_dialog/[NO_BUYABLE_ITEM]").at(0).rect;
    // The canvas counts y upwards.
    EXPECT_LT(area.y + area.height - note.Center().y, 150) << list << ": the note's centre lies below the list's top";
    EXPECT_GT(area.height, 400) << list << ": a note in the middle would lie far lower";
    if (tab == ShopTabType::Pipia) Shot("shop_nothing_on_sale");
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// The VIP bar of the shop is 560 wide when full and fills by the paid orbs between the player's level and the next;
// the notice of the next level's bar is 853 wide when full.
TEST_F(ShopDialogView, TheVipBarsFillTheirFullWidthByThePaidOrbs) {
  auto& data = ApplicationContext::UserData();
  data.userDetail.emplace();
  data.user.emplace();
  data.userCurrency.emplace();
  const auto fillWidth = [this](const std::string& dialog) {
    const std::vector<Sighting> fills = Look(dialog + "/fill");  // The filled part of the dialog's one bar.
    return fills.empty() ? 0.f : fills.front().rect.width;
  };
  // The first level asks 100 paid orbs, the last 2,500 or more.
  const struct {
    int paid;
    float shop;
  } cases[] = {{50, 280}, {75, 420}, {1000000, 560}};
  for (const auto& [paid, shop] : cases) {
    data.userCurrency->totalPaidUntilNow = paid;
    ShopDialogFactory::Create({.tabType = ShopTabType::Orb}).Subscribe();
    Advance(1);
    EXPECT_NEAR(fillWidth("shop_dialog"), shop, 1) << paid;
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
  data.userCurrency->totalPaidUntilNow = 50;
  NextVipUpDialogFactory::Create({.vipLevel = 0}).Subscribe();
  Advance(1);
  EXPECT_NEAR(fillWidth("next_vip_up_dialog"), 853 / 2.f, 1);
  Shot("next_vip_up_half");
}

}  // namespace
}  // namespace velmora
