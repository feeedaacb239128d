#include "base/format.h"
#include "features/matching/locked_heartplot_dialog.h"
#include "features/shop/buy_item_dialog.h"
#include "features/shop/item_box_dialog.h"
#include "features/shop/orb_use_confirm_dialog.h"
#include "features/shop/sell_item_dialog.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls.h"
#include "prefs/sort.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/sort_choices.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class ItemBox : public InterfaceTest {
 protected:
  static UserCropInfo Crop(int64_t id, int64_t cropId, QualityType quality, int num) {
    UserCropInfo crop;
    crop.id = id;
    crop.cropId = cropId;
    crop.quality = quality;
    crop.num = num;
    return crop;
  }
  // Two rows of the first crop, two at quality C and three at A, held and open in the crop tab.
  void OpenWithTwoTurnips() {
    const CropMB& turnip = GetMasterOf<CropMB>().GetAll().front();
    const std::vector<UserCropInfo> crops = {Crop(1, turnip.id, QualityType::C, 2),
                                             Crop(2, turnip.id, QualityType::A, 3)};
    ApplicationContext::UserData().userCropList.assign(crops.begin(), crops.end());
    ItemBoxDialogFactory::Create({.userCropList = crops}).Subscribe();
    Advance(0.4);
  }
};

TEST_F(ItemBox, AnEmptyKindCoversBothSellButtons) {
  ItemBoxDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_TRUE(Sees("[NO_POSSESSION_ITEM]"));
  EXPECT_TRUE(Sees("sellButtonGrayOut"));
  EXPECT_TRUE(Sees("allSellButtonGrayOut"));
  EXPECT_EQ(TextOf("filterText"), Text("[ORDER]", Text("[SORT_BY_ID]")));
  // The detail area stays, its icon and texts emptied.
  Shot("item_box_empty");
  EXPECT_TRUE(Sees("item_box_dialog/detailPanel"));
  EXPECT_FALSE(Sees("item_box_dialog/detailIcon/iconImage"));
  for (const Sighting& name : Look("item_box_dialog/detailItemName")) EXPECT_EQ(name.text, "");
}

// An empty kind says so in one row where its first line would stand, not in the middle of the grid.
TEST_F(ItemBox, AnEmptyKindSaysSoInARowAtTheGridsTop) {
  ItemBoxDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  const std::vector<Sighting> notes = Look("item_box_dialog/[NO_POSSESSION_ITEM]");
  ASSERT_EQ(notes.size(), 1u);
  const Vec2 note = notes.front().rect.Center();
  const auto grids = Look("item_box_dialog/grid");
  const auto grid = std::ranges::find_if(grids, [&](const Sighting& it) { return it.rect.Contains(note); });
  ASSERT_NE(grid, grids.end());
  // The canvas counts y upwards.
  EXPECT_LT(grid->rect.y + grid->rect.height - note.y, 150) << "the note's centre lies below the grid's top edge";
  EXPECT_GT(grid->rect.height, 400) << "a note in the middle would lie far lower";
}

TEST_F(ItemBox, TheSortButtonCyclesTheOrdersOfItsKindAndKeepsThem) {
  const CropMB& turnip = GetMasterOf<CropMB>().GetAll().front();
  ApplicationContext::UserData().userCropList.push_back(Crop(1, turnip.id, QualityType::C, 2));
  ItemBoxDialogFactory::Create({.userCropList = {Crop(1, turnip.id, QualityType::C, 2)}}).Subscribe();
  Advance(0.4);
  EXPECT_FALSE(Sees("sellButtonGrayOut"));
  const OrderByType expected[] = {OrderByType::getTime, OrderByType::count,    OrderByType::rarely, OrderByType::price,
                                  OrderByType::quality, OrderByType::category, OrderByType::id};
  for (const OrderByType order : expected) {
    Tap("filterButton");
    EXPECT_EQ(static_cast<OrderByType>(LocalPrefsUtil::Sort::ItemBoxCropPanelOrderByType.Get()), order);
  }
}

// The detail first shows the selected crop from its record, with its count beside it; a tapped row lends the detail
// its own icon, count included, and the count then follows the crop shown.
TEST_F(ItemBox, ATappedRowLendsTheDetailItsIconWithTheCount) {
  OpenWithTwoTurnips();
  EXPECT_FALSE(Sees("item_box_dialog/iconNumText"));
  EXPECT_EQ(TextOf("item_box_dialog/detailItemNumText"), "2");
  const Widget detailIcon = Widget(SceneObject::FindByName("cropPanel")).Find("detailIcon");
  EXPECT_FALSE(detailIcon.GetBool("shadowless"));

  Tap("icon_item/iconButton", "=x3");
  Advance(0.4);
  EXPECT_EQ(TextOf("item_box_dialog/detailItemNumText"), "3");
  EXPECT_EQ(TextOf("item_box_dialog/iconNumText"), "x3");
  // The lent icon stands on a flat face, without the shade of the grid's icons.
  EXPECT_TRUE(detailIcon.GetBool("shadowless"));
  Shot("item_box_tapped_row");

  // A sort keeps the selection, and its icon keeps the count and the flat face.
  Tap("filterButton");
  Advance(0.4);
  EXPECT_EQ(TextOf("item_box_dialog/iconNumText"), "x3");
  EXPECT_TRUE(detailIcon.GetBool("shadowless"));
}

// The grid marks the selected item from the opening on, and again when its tab is shown anew, for as long as the user
// data holds that item as it was; an item whose record changed is no longer marked, though the detail still shows it.
TEST_F(ItemBox, TheSelectedRowStaysMarkedWhileItsRecordIsUnchanged) {
  OpenWithTwoTurnips();
  // The count of the row that the ring marks, or nothing when no single row is marked.
  const auto markedRow = [this]() -> std::optional<std::string> {
    const std::vector<Sighting> rings = Look("icon_item/selectedRing");
    if (rings.size() != 1) return std::nullopt;
    for (const std::string count : {"x2", "x3"}) {
      for (const Sighting& text : Look("icon_item/=" + count)) {
        if (rings.front().rect.Contains(text.rect.Center())) return count;
      }
    }
    return std::nullopt;
  };
  EXPECT_EQ(markedRow(), std::optional<std::string>("x2"));
  Shot("item_box_opened_marked");

  Tap("tab", "[MATERIAL]");
  Advance(0.4);
  Tap("tab", "[CROP]");
  Advance(0.4);
  EXPECT_EQ(markedRow(), std::optional<std::string>("x2"));

  // The selected crop changed meanwhile: the detail keeps it, the grid marks nothing.
  ApplicationContext::UserData().userCropList.front().num = 5;
  Tap("tab", "[MATERIAL]");
  Advance(0.4);
  Tap("tab", "[CROP]");
  Advance(0.4);
  EXPECT_TRUE(Look("icon_item/selectedRing").empty());
  EXPECT_EQ(TextOf("item_box_dialog/detailItemNumText"), "2");
}

TEST_F(ItemBox, FitsItsTextsInFourLanguages) {
  const CropMB& turnip = GetMasterOf<CropMB>().GetAll().front();
  const std::vector<UserCropInfo> crops = {Crop(1, turnip.id, QualityType::A, 1200),
                                           Crop(2, turnip.id, QualityType::C, 3)};
  ApplicationContext::UserData().userCropList.assign(crops.begin(), crops.end());
  ApplicationContext::UserData().userCurrency.emplace();
  ApplicationContext::UserData().user.emplace();
  InEachLanguage([&](InAppLanguage language) {
    const std::pair<const char*, Observable<Unit>> dialogs[] = {
        {"item_box", ItemBoxDialogFactory::Create({.userCropList = crops}).AsUnit()},
        {"orb_use", OrbUseConfirmDialogFactory::Create({.title = "Title",
                                                        .acceptButtonText = Text("[OK]"),
                                                        .content = Text("[MISSING_ORB_MESSAGE]"),
                                                        .requireOrb = 300})
                        .AsUnit()},
        {"locked_heartplot", LockedHeartplotDialogFactory::Create({}).AsUnit()},
        {"buy_coins", BuyItemDialogFactory::CreateBuyItem({.shopItem = GetMasterOf<ShopItemMB>().Get(3001)}).AsUnit()},
    };
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(0.4);
      Shot(Format("shop_{0}_{1}", name, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
      UIManager::CloseDialog(true);
    }
  });
}

// The window shows the price of the number chosen, and no second figure for the double sale.
TEST_F(ItemBox, TheSellWindowShowsThePriceOfTheNumberChosen) {
  const CropMB& turnip = GetMasterOf<CropMB>().GetAll().front();
  const auto crop = std::make_shared<UserCropInfo>(Crop(1, turnip.id, QualityType::A, 1200));
  InEachLanguage([&](InAppLanguage language) {
    const struct {
      bool isFocusMaxNum;
      int64_t usual;
    } cases[] = {{false, 40}, {true, 40 * 1200}};
    for (const auto& c : cases) {
      const auto answers = Record(
          SellItemDialogFactory::Create({.userItemList = {crop}, .price = 40, .isFocusMaxNum = c.isFocusMaxNum}));
      Advance(0.4);
      EXPECT_EQ(TextOf("sell_item_dialog/priceText"), Text("[COIN]", Format("{0:#,0}", c.usual)));
      EXPECT_FALSE(Sees("sell_item_dialog/doublePriceText"));
      EXPECT_EQ(TextOf("common_receive_scroll_item/itemNum"), Text("[MULTIPLY_NUM_1]", 1200));
      Shot(Format("sell_item_{0}_{1}", c.isFocusMaxNum, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
      // The plain sale is in sight but covered: a tap on it answers nothing.
      EXPECT_TRUE(Sees("sell_item_dialog/sellButton"));
      EXPECT_TRUE(Sees("sell_item_dialog/sellButtonGrayOut"));
      Tap("sell_item_dialog/sellButton");
      Advance(0.4);
      EXPECT_TRUE(answers->empty());
      Tap("sell_item_dialog/doublePriceSellButton");
      Advance(0.4);
      ASSERT_EQ(answers->size(), 1u);
      EXPECT_TRUE(answers->front().isDoublePrice);
    }
  });
}

// Selling and spending orbs show their own currency whatever the caller asked for; the ticket quantity dialog shows
// the caller's.
TEST_F(ItemBox, TheCurrencyBarShowsWhatEachDialogSpends) {
  using enum PropertyGroupType;
  // No shipped shop item hands out a gacha ticket, so none has the ticket dialog's picture.
  AllowError("Not found asset. address:IconImage/Shop/");
  PropertyManager::Init();
  const CropMB& turnip = GetMasterOf<CropMB>().GetAll().front();
  const auto crop = std::make_shared<UserCropInfo>(Crop(1, turnip.id, QualityType::A, 2));
  const ShopItemMB& shopItem = GetMasterOf<ShopItemMB>().GetAll().front();
  SellItemDialogRequest sell{.userItemList = {crop}, .price = 10};
  OrbUseConfirmDialogRequest orbUse{.title = "T", .requireOrb = 5};
  BuyItemDialogRequest buy{.shopItem = &shopItem};
  sell.propertyGroupType = orbUse.propertyGroupType = buy.propertyGroupType = Heart;
  const std::pair<Observable<Unit>, PropertyGroupType> cases[] = {
      {SellItemDialogFactory::Create(sell).AsUnit(), Coin},
      {OrbUseConfirmDialogFactory::Create(orbUse).AsUnit(), Orb},
      {BuyItemDialogFactory::CreateBuyGachaTicket(buy).AsUnit(), Heart},
  };
  for (const auto& [dialog, group] : cases) {
    dialog.Subscribe();
    Advance(0.4);
    EXPECT_EQ(PropertyManager::GetCurrentPropertyGroupType(), group);
    UIManager::CloseDialog(true);
  }
}

TEST_F(ItemBox, OrbsExactlyEnoughAreEnough) {
  ApplicationContext::UserData().userCurrency.emplace();
  ApplicationContext::UserData().userCurrency->free = 3;
  ApplicationContext::UserData().userCurrency->paid = 2;
  const auto answers = Record(OrbUseConfirmDialogFactory::Create({.title = "T", .requireOrb = 5}));
  Tap("acceptButton");
  ASSERT_EQ(answers->size(), 1);
  EXPECT_TRUE(answers->front().isAccepted);
}

}  // namespace
}  // namespace velmora
