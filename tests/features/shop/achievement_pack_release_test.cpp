/*
 * Opens the release dialog of one achievement pack, leaves it by each of its two buttons, and
 * checks the answer given and the list of seen packs kept in local prefs. A second test opens no
 * dialog: it walks the pack table from each pack to its shop item and back through its property
 * id.
 */
#include "features/shop/bonus/achievement_pack_release_dialog.h"

#include <algorithm>

#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "master/tables/shop.h"
#include "prefs/battle.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

constexpr auto kPack = static_cast<int64_t>(PropertyType::AchievementPack1);

class AchievementPackRelease : public InterfaceTest {};

TEST_F(AchievementPackRelease, AnswersShopOrCloseAndRemembersThePackOnce) {
  const AchievementPackMB* pack = FindAchievementPack(kPack);
  ASSERT_NE(pack, nullptr);
  const struct {
    bool isShowShopButton;
    const char* tap;
    AchievementPackReleaseDialogResultType result;
  } cases[] = {
      {false, "shopButton", AchievementPackReleaseDialogResultType::Shop},
      {true, "achievement_pack_release_dialog/closeButton", AchievementPackReleaseDialogResultType::Close},
  };
  for (const auto& c : cases) {
    const auto answers = Record(AchievementPackReleaseDialogFactory::Create(
        {.achievementPackPropertyType = kPack, .isShowShopButton = c.isShowShopButton}));
    Advance(0.6);
    EXPECT_EQ(TextOf("titleText"), Text("[ACHIEVEMENT_PACK_RELEASE_DIALOG_TITLE]", pack->title()));
    // The button is in sight when the flag is false, which is why the case that taps it passes
    // false.
    EXPECT_EQ(Sees("shopButton"), !c.isShowShopButton);
    EXPECT_TRUE(Sees("&Image/Banner/AchievementPack/" + std::to_string(pack->id)));
    if (!c.isShowShopButton) Shot("achievement_pack_release");
    Tap(c.tap);
    Advance(0.6);
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_EQ(answers->front().resultType, c.result);
  }
  // Both cases open the same pack, yet one id is stored: the second showing adds no duplicate.
  EXPECT_EQ(LocalPrefsUtil::Battle::SeenAchievementPackReleaseDialogIdList.Get(), std::vector<int64_t>{kPack});
}

TEST_F(AchievementPackRelease, EveryPackNamesThePropertyThatItsShopItemSells) {
  for (const AchievementPackMB& pack : GetMasterOf<AchievementPackMB>()) {
    SCOPED_TRACE(pack.id);
    const ShopItemMB* goods = GetMasterOf<ShopItemMB>().Get(pack.shopItemId);
    ASSERT_NE(goods, nullptr);
    EXPECT_TRUE(std::ranges::any_of(goods->itemList, [&](const ItemMI& item) {
      return item.itemType == ItemType::Property && item.itemId == pack.propertyId;
    }));
    // Addresses are compared, so the lookup must return the table's own record, and two packs
    // sharing a property could not both pass.
    EXPECT_EQ(FindAchievementPack(pack.propertyId), &pack);
  }
}

}  // namespace
}  // namespace velmora
