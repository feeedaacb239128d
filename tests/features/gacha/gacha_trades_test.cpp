/*
 * Drives the dialogs in which points or royal tokens are exchanged for equipment, and the list of
 * past boxes, from user data through taps to the answers and preferences they leave. Expected
 * prices come from the same constants classes that hold the game's prices, so the tests check
 * which price and currency are chosen and not fixed amounts. Balances and preferences are set
 * before a dialog is created, because the checks read what it shows once open. The final test
 * opens four dialogs in each language and looks for clipped or overlapping text.
 */
#include "features/gacha/gacha_point_trade_dialog.h"
#include "features/gacha/gacha_revival_box_dialog.h"
#include "features/gacha/royal_token_detail_dialog.h"
#include "features/gacha/trade_item_dialog.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "platform/device/journal.h"
#include "platform/ui/controls.h"
#include "prefs/sort.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/cells/scroll_item.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// The number in each name is the grade of that master row. The grade decides the price and, when
// paying in tokens, also which token is asked for.
constexpr int64_t kGrade2 = 2007, kGrade3 = 1008, kGrade4 = 2008;

ItemMI Equipment(int64_t id) { return {.itemType = ItemType::AvatarEquipment, .itemId = id, .num = 1}; }

class GachaTrades : public InterfaceTest {
 protected:
  // Each test begins with default user records, and adds the points, tokens or equipment that its
  // dialog is to show.
  GachaTrades() {
    UserData().userDetail.emplace();
    UserData().user.emplace();
  }
};

TEST_F(GachaTrades, TheTradeItemDialogPricesByGradeInPointsOrTheRightToken) {
  // The first and third cases use the same item and differ only in cost type, so its price, label
  // and icon must follow that type. The second and third both pay in tokens, but grade 3 asks for
  // RoyalToken3 and grade 2 for RoyalToken2.
  const struct {
    int64_t id;
    TradeItemCostType costType;
    int price;
    std::string label, icon;
  } cases[] = {
      {kGrade2, TradeItemCostType::GachaPoint, ConstGacha::RequiredGachaPoint(2), Text("[CONSUMED_POINT]"), ""},
      {kGrade3, TradeItemCostType::RoyalToken, ConstRoyalToken::RequiredNum(3, false), Text("[COST_NUM]"),
       CurrencyIconAddress(ShopItemCurrencyType::RoyalToken3)},
      {kGrade2, TradeItemCostType::RoyalToken, ConstRoyalToken::RequiredNum(2, false), Text("[COST_NUM]"),
       CurrencyIconAddress(ShopItemCurrencyType::RoyalToken2)},
      {kGrade4, TradeItemCostType::GachaPoint, 0, Text("[CONSUMED_POINT]"), ""},  // No price for that grade.
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Record keeps the answers in a list, so the size check below also catches a dialog that
    // answers twice or not at all.
    const auto answers =
        Record(TradeItemDialogFactory::Create({.itemList = {Equipment(c.id)}, .costType = c.costType}));
    Advance(0.6);
    EXPECT_EQ(TextOf("trade_item_dialog/totalPriceText"), std::to_string(c.price));
    EXPECT_EQ(TextOf("trade_item_dialog/currencyText"), c.label);
    // Only the token cases name an icon; for points nothing is checked about it.
    if (!c.icon.empty()) EXPECT_TRUE(Sees("trade_item_dialog/&" + c.icon));
    // The dialog takes the trade in each case, even at a price of 0, and does not itself compare
    // the price with what the user holds.
    Tap("trade_item_dialog/tradeButton");
    Advance(0.6);
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_TRUE(answers->front().isOK);
  }
  const auto closed = Record(TradeItemDialogFactory::Create({.itemList = {Equipment(kGrade2)}}));
  Advance(0.6);
  Shot("gacha_trade_item");
  Tap("trade_item_dialog/closeButton");
  Advance(0.6);
  // Closing also sends one answer, with isOK false, so a caller waiting on the dialog is not left
  // without one.
  ASSERT_EQ(closed->size(), 1u);
  EXPECT_FALSE(closed->front().isOK);
}

// The stars of a traded item: each on up to its grade, and all five off for an item without a grade.
TEST_F(GachaTrades, TheTradeItemShowsItsGradeInStarsEvenAtZero) {
  // Taken as a copy because its grade is changed next, and the table it comes from is then set
  // anew.
  AvatarEquipmentMB ungraded = GetMasterOf<AvatarEquipmentMB>().Require(kGrade2);
  ungraded.grade = 0;
  AvatarEquipmentMB graded = GetMasterOf<AvatarEquipmentMB>().Require(kGrade3);
  MasterRecord::SetMasterOf<AvatarEquipmentMB>({ungraded, graded});
  // On and off add up to five in both cases: 0 and 5 for the item without a grade, 3 and 2 for
  // grade 3.
  const struct {
    int64_t id;
    size_t on, off;
  } cases[] = {{kGrade2, 0, 5}, {kGrade3, 3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    TradeItemDialogFactory::Create({.itemList = {Equipment(c.id)}}).Subscribe();
    Advance(0.6);
    EXPECT_EQ(Look("big_scroll_item/&Icon/star").size(), c.on);
    EXPECT_EQ(Look("big_scroll_item/&Icon/star_empty").size(), c.off);
    // Closed before the next case, since stars of a dialog still open would be added to the next
    // count.
    Tap("trade_item_dialog/closeButton");
    Advance(0.6);
  }
}

TEST_F(GachaTrades, ThePointTradeShowsTheBalanceAndGreysWhatItCannotBuy) {
  // The balance is exactly the price of grade 2. Holding just enough must leave that row
  // uncovered, while the grade 3 row is beyond it.
  UserData().userGachaPointList.push_back({.id = 1, .gachaBoxId = 1, .num = ConstGacha::RequiredGachaPoint(2)});
  GachaPointTradeDialogFactory::Create(
      {.gachaBox = {.id = 1, .pickupItemList = {Equipment(kGrade2), Equipment(kGrade3)}}})
      .Subscribe();
  Advance(0.6);
  EXPECT_EQ(TextOf("gachaPointText"), std::to_string(ConstGacha::RequiredGachaPoint(2)));
  // FindAll returns inactive parts too, which is why there are two covers although one is hidden.
  // Their order follows the items: index 0 is grade 2 and index 1 is grade 3.
  const auto covers = Widget(SceneObject::FindByName("gacha_point_trade_dialog")).FindAll("grayoutPanel");
  ASSERT_EQ(covers.size(), 2u);
  EXPECT_FALSE(covers[0].IsActive());
  EXPECT_TRUE(covers[1].IsActive());
  Shot("gacha_point_trade");

  // The row opens the item's page, and its button, beside that tap, trades; a greyed row offers both all the same,
  // and the server answers a trade beyond the points held.
  const AvatarEquipmentMB& affordable = GetMasterOf<AvatarEquipmentMB>().Require(kGrade2);
  // The second argument picks the row by the item's name, since both rows contain a widget called
  // rowButton.
  Tap("gacha_point_trade_scroll_item/rowButton", "=" + affordable.name());
  const auto opened = Journal::Read("links");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened.front().details.at("url"), affordable.url);
  EXPECT_FALSE(Sees("trade_item_dialog"));
  const auto buttons = Widget(SceneObject::FindByName("gacha_point_trade_dialog")).FindAll("gachaPointTradeButton");
  ASSERT_EQ(buttons.size(), 2u);
  // Index 1 is the greyed row; its button must still accept taps, as the cover is only a sign.
  EXPECT_TRUE(Button(buttons[1]).IsInteractable());
  Tap("gachaPointTradeButton", "=" + affordable.name());
  EXPECT_TRUE(Sees("trade_item_dialog/tradeButton"));
  // Still one link: the tap on the button opened the trade without also counting as a tap on the
  // row around it.
  EXPECT_EQ(Journal::Read("links").size(), 1);
  Tap("trade_item_dialog/closeButton");
  Advance(0.6);
  const AvatarEquipmentMB& beyond = GetMasterOf<AvatarEquipmentMB>().Require(kGrade3);
  Tap("gachaPointTradeButton", "=" + beyond.name());
  EXPECT_TRUE(Sees("trade_item_dialog/tradeButton"));
}

TEST_F(GachaTrades, ARevivalListIsByBrandAndItsOrderIsRemembered) {
  // Each box runs from the first of its month to the first of the next, so the month passed in
  // must stay below 12.
  const auto box = [](int64_t id, int64_t brand, int month) {
    GachaBoxInfo info{.id = id, .name = Format("Box {0}", id), .bannerId = 7, .mainBrandId = brand};
    info.openingCondition = {.hasDateCondition = true, .startDate = {2025, month, 1}, .endDate = {2025, month + 1, 1}};
    return info;
  };
  // Set before the dialog is created, so that the first listing is ascending whatever value the
  // preference held before.
  LocalPrefsUtil::Sort::GachaRevivalIsAscendingOrder.Set(true);
  // The input order matches neither sorting: the lowest brand comes last, and within brand 4 the
  // March box stands before the January one. A dialog that kept the input order would fail.
  GachaRevivalBoxDialogFactory::Create({.gachaBoxList = {box(7, 4, 3), box(8, 4, 1), box(9, 2, 5)}}).Subscribe();
  Advance(0.6);
  // The lowest brand comes first.
  EXPECT_TRUE(Sees("=Box 9"));
  EXPECT_FALSE(Sees("=Box 7"));
  Tap("gacha_revival_box_brand_scroll_item/button", "&IconImage/Brand/4");
  // Reads the rows afresh at each call, so it can be used again after the order has changed.
  const auto names = [this] {
    std::vector<std::string> shown;
    for (const Sighting& seen : Look("gacha_revival_box_scroll_item/itemName")) shown.push_back(seen.text);
    return shown;
  };
  // Ascending goes by start date: Box 8 begins in January and Box 7 in March. Box 9 is gone
  // because it belongs to brand 2.
  EXPECT_EQ(names(), (std::vector<std::string>{"Box 8", "Box 7"}));
  Tap("isAscendingOrderToggle");
  EXPECT_EQ(names(), (std::vector<std::string>{"Box 7", "Box 8"}));
  // The toggle writes its new state to the preference at once, without waiting for the dialog to
  // close.
  EXPECT_FALSE(LocalPrefsUtil::Sort::GachaRevivalIsAscendingOrder.Get());
  Shot("gacha_revival_box");
}

// A grade above the third has no price in tokens, so its pieces are not offered.
TEST_F(GachaTrades, TheRoyalTokenDetailListsOnlyEquipmentAndGreysWhatTheTokensDoNotReach) {
  UserPropertyInfo tokens;
  tokens.propertyId = PropertyType::RoyalToken3;
  // Exactly the price of one grade 3 piece. No RoyalToken2 is added, so the grade 2 piece stays
  // out of reach however many of these are held.
  tokens.num = ConstRoyalToken::RequiredNum(3, false);
  UserData().userPropertyList.push_back(tokens);
  // Owning a piece and being able to pay for it are separate: this one is counted as owned and its
  // row is greyed all the same.
  UserAvatarEquipmentInfo owned;
  owned.avatarEquipmentId = kGrade2;
  owned.num = 1;
  UserData().userAvatarEquipmentList.push_back(owned);
  // Of the four items the grade 4 piece and the Obje drop out, which leaves the 2 in the header;
  // the owned grade 2 piece gives the 1. Grade 3 is listed first although it comes after grade 2
  // in the input.
  RoyalTokenDetailDialogFactory::Create({.gachaBox = {.id = 1},
                                         .gachaItemList = {Equipment(kGrade4),
                                                           Equipment(kGrade2),
                                                           Equipment(kGrade3),
                                                           {.itemType = ItemType::Obje, .itemId = 300001}}})
      .Subscribe();
  Advance(0.6);
  EXPECT_EQ(TextOf("royal_token_detail_dialog/possesNumText"), Format("1/2{0}", Text("[ITEM]")));
  const auto covers = Widget(SceneObject::FindByName("royal_token_detail_dialog")).FindAll("grayoutPanel");
  ASSERT_EQ(covers.size(), 2u);
  EXPECT_FALSE(covers[0].IsActive());  // Grade 3, paid in the tokens held.
  EXPECT_TRUE(covers[1].IsActive());   // Grade 2, in the other token.
  Shot("royal_token_detail");

  // The greyed row still leads to its trade, which the server answers: a tap on its name goes through the cover.
  const AvatarEquipmentMB& beyond = GetMasterOf<AvatarEquipmentMB>().Require(kGrade2);
  const std::vector<Sighting> names = Look("royal_token_detail_scroll_item/=" + beyond.name());
  ASSERT_EQ(names.size(), 1u);
  // Taps a point on the screen and not a named widget, so whatever lies on top there receives it.
  // That is how the cover is shown to let taps through.
  const Vec2 name = names.front().rect.Center();
  Tap(Format("@{0},{1}", static_cast<int>(name.x), static_cast<int>(name.y)));
  Advance(0.6);
  EXPECT_TRUE(Sees("trade_item_dialog/tradeButton"));
  EXPECT_EQ(Look("=" + beyond.name()).size(), 2u);  // In its row and in the trade.
}

TEST_F(GachaTrades, TheTradeDialogsFitInFourLanguages) {
  using enum InAppLanguage;
  // One box feeds three of the dialogs, and its pickup items double as the item list of the token
  // detail.
  GachaBoxInfo box{.id = 7, .name = "Spring Breeze Ribbons", .bannerId = 7, .mainBrandId = 4};
  box.pickupItemList = {Equipment(kGrade2), Equipment(kGrade3)};
  box.openingCondition = {.hasDateCondition = true, .startDate = {2025, 1, 1}, .endDate = {2025, 6, 30}};
  InEachLanguage([&](InAppLanguage language) {
    // The dialogs answer with different types. AsUnit drops the answer, so that all four fit into
    // one array and can be run by the same loop.
    const std::pair<const char*, Observable<Unit>> dialogs[] = {
        {"trade_item",
         TradeItemDialogFactory::Create({.itemList = {Equipment(kGrade3)}, .costType = TradeItemCostType::RoyalToken})
             .AsUnit()},
        {"point_trade", GachaPointTradeDialogFactory::Create({.gachaBox = box}).AsUnit()},
        {"revival_box", GachaRevivalBoxDialogFactory::Create({.gachaBoxList = {box}}).AsUnit()},
        {"royal_token_detail",
         RoyalTokenDetailDialogFactory::Create({.gachaBox = box, .gachaItemList = box.pickupItemList}).AsUnit()},
    };
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(0.6);
      // Compared with an empty list and not merely tested for emptiness, so a failure prints the
      // texts that were clipped.
      EXPECT_EQ(ClippedTexts(), std::vector<std::string>{}) << name << " " << static_cast<int>(language);
      // The link icon at a row's top stands clear of the item's name, the longest of them a Japanese one.
      const std::vector<Sighting> names = Look("itemName"), links = Look("externalLinkIcon");
      // Checks each link against the names of all rows, so an icon that reaches into a
      // neighbouring row is caught too.
      for (const Sighting& link : links) {
        for (const Sighting& itemName : names) {
          // Two rectangles overlap when their ranges cross on both axes. The comparisons are
          // strict, so edges that only touch pass: a name from 0 to 100 and a link starting at 100
          // do not overlap.
          const bool overlaps =
              link.rect.x < itemName.rect.x + itemName.rect.width && itemName.rect.x < link.rect.x + link.rect.width &&
              link.rect.y < itemName.rect.y + itemName.rect.height && itemName.rect.y < link.rect.y + link.rect.height;
          EXPECT_FALSE(overlaps) << name << ": " << itemName.text;
        }
      }
      if (language == Japanese) Shot(Format("gacha_{0}_ja", name));
      // Closes the dialog from outside, without a button of its own, so that the next one is
      // measured alone.
      UIManager::CloseDialog();
      Advance(0.6);
    }
  });
}

}  // namespace
}  // namespace velmora
