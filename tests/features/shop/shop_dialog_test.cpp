// The shop's tabs as the player sees them.
#include "features/shop/shop_dialog.h"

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

}  // namespace
}  // namespace velmora
