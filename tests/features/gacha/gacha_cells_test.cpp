/*
 * Creates single cells and buttons without the dialogs that normally hold them, sets them up
 * through their own methods and checks pictures, texts and active parts by child name. The banner
 * tests follow one cell through changes of box and veil, and count taps through callbacks. The
 * draw button tests run tables of option details and limits against the expected look. Taps and
 * screenshots come after a short advance of time.
 */
#include "base/format.h"
#include "features/gacha/gacha_banner_scroll_item.h"
#include "features/gacha/gacha_execute_button.h"
#include "platform/graphics/pictures.h"
#include "rules/item.h"
#include "server/context/locale/text.h"
#include "services/util/item_icon.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class GachaCells : public InterfaceTest {
 protected:
  // Wraps the named child as an Image and returns the address of its picture, so tests compare
  // addresses and not pixels.
  static std::string Picture(const WidgetScript& script, std::string_view name) {
    return Image(script.widget().Find(name)).Address();
  }
  static std::string TextIn(const WidgetScript& script, std::string_view name) {
    return Label(script.widget().Find(name)).GetText();
  }
  static bool IsPartActive(const WidgetScript& script, std::string_view name) {
    return script.widget().Find(name).IsActive();
  }
};

TEST_F(GachaCells, ABannerCellKeepsTheBannerOfTheBoxItShowsLast) {
  const auto cell = UIManager::CreateContent<GachaBannerScrollItem>();
  cell->SetImage(11);
  EXPECT_EQ(Picture(*cell, "bannerImage"), "Image/Banner/Gacha/Sub/11");
  // The large banner of the same box differs only in its folder, and its address comes from a free
  // function that needs no cell.
  EXPECT_EQ(GachaMainBannerAddress(11), "Image/Banner/Gacha/Main/11");
  // The banner takes its picture's size, and the cell frames it.
  const Vec2 drawn = Pictures::SizeOf("Image/Banner/Gacha/Sub/11");
  const Widget banner = cell->widget().Find("bannerImage");
  // Without this, a picture of width zero would match a banner of width zero and the size checks
  // would prove nothing.
  EXPECT_GT(drawn.x, 0);
  EXPECT_FLOAT_EQ(banner.Size().x, drawn.x);
  EXPECT_FLOAT_EQ(banner.Size().y, drawn.y);
  EXPECT_GT(cell->widget().Size().x, drawn.x);

  // A box without a banner of its own leaves the picture, but the cell now stands for that box.
  AllowError("Not found asset. address:Image/Banner/[LANGUAGE_FOLDER_NAME]/Gacha/Sub/987654");
  // The error is allowed before this call because this call raises it. The id moves on to 987654
  // while the picture stays at 11, so the shown picture alone does not tell which box the cell
  // stands for.
  cell->SetImage(987654);
  EXPECT_EQ(cell->currentBannerId(), 987654);
  EXPECT_EQ(Picture(*cell, "bannerImage"), "Image/Banner/Gacha/Sub/11");

  cell->ShowGrayoutButton(true, 3);
  EXPECT_TRUE(IsPartActive(*cell, "grayoutButton"));
  EXPECT_EQ(TextIn(*cell, "grayoutText"), Text("[OPEN_IN_VIP_LEVEL]", 3));
  cell->ShowGrayoutButton(false, 0);
  EXPECT_FALSE(IsPartActive(*cell, "grayoutButton"));
}

TEST_F(GachaCells, ABannerCellsVeilTakesTheTapsWhileItIsShown) {
  const auto cell = UIManager::CreateContent<GachaBannerScrollItem>();
  // Two counters, one for each callback, show not only that a tap arrived but also that it did not
  // reach the other one.
  int rowTaps = 0, veilTaps = 0;
  cell->SetOnClickAction([&rowTaps] { ++rowTaps; });
  cell->SetOnClickGrayoutButtonAction([&veilTaps] { ++veilTaps; });
  cell->SetImage(11);
  cell->ShowGrayoutButton(true, 2);
  Advance(0.2);
  Shot("gacha_banner_cell_veiled");
  Tap("grayoutButton");
  EXPECT_EQ(veilTaps, 1);
  // The veil lies over the row, and a tap on it must not be passed on to the row's own action.
  EXPECT_EQ(rowTaps, 0);
  cell->ShowGrayoutButton(false, 2);
  // With the veil hidden the same cell answers as a row again, and the veil's count stays at the
  // one tap from before.
  Tap("bannerImage");
  EXPECT_EQ(rowTaps, 1);
  EXPECT_EQ(veilTaps, 1);
}

TEST_F(GachaCells, ADrawButtonShowsItsCostColourAndCaption) {
  struct Case {
    GachaBoxDetailInfo detail;
    bool isOrange, isPaid;
    std::string costIcon, caption;
  };
  // Property items share one way to their icon, so a case needs to name only the property type.
  const auto property = [](PropertyType type) {
    return ItemUtil::GetIconImagePath(IconItemType::Property, static_cast<int64_t>(type));
  };
  const std::string orb = ItemUtil::GetIconImagePath(IconItemType::Currency, 1);
  // The cases with 10 and 5 draws are orange and those with a single draw are green. A limit
  // replaces the number of draws in the caption: option 4 draws 5 times but reads as limited to 1.
  // Options 1 and 2 both cost currency and show the same orb, and only the item id for paid orbs
  // brings up the paid mark.
  const Case cases[] = {
      {{.id = 1, .count = 10, .requiredItem = {.itemType = ItemType::Currency, .itemId = 1, .num = 3000}},
       true,
       false,
       orb,
       Text("[DRAW_SEVERAL_TIMES]", 10)},
      {{.id = 2,
        .count = 1,
        .requiredItem = {.itemType = ItemType::Currency,
                         .itemId = ItemUtil::OrbItemId(CurrencyType::Paid),
                         .num = 150}},
       false,
       true,
       orb,
       Text("[DRAW_SEVERAL_TIMES]", 1)},
      {{.id = 3,
        .count = 1,
        .requiredItem = {.itemType = ItemType::Property, .itemId = 41, .num = 1},
        .dailyLimitCount = 3},
       false,
       false,
       property(PropertyType::GoldScroll),
       Text("[ONE_DAY_SEVERAL_TIMES_LIMITED]", 3)},
      {{.id = 4,
        .count = 5,
        .requiredItem = {.itemType = ItemType::Property, .itemId = 48, .num = 1},
        .permanentLimitCount = 1},
       true,
       false,
       property(PropertyType::GachaTicketPlus),
       Text("[LIMIT_TIMES]", 1)},
      {{.id = 5, .count = 1, .requiredItem = {.itemType = ItemType::GachaTicket, .itemId = 7, .num = 1}},
       false,
       false,
       ItemUtil::GetIconImagePath(IconItemType::GachaTicket, 7),
       Text("[DRAW_SEVERAL_TIMES]", 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail.id);
    const auto button = UIManager::CreateContent<GachaExecuteButton>();
    button->Init(c.detail);
    EXPECT_EQ(button->GetGachaDetailId(), c.detail.id);
    EXPECT_EQ(IsPartActive(*button, "orangeBackground"), c.isOrange);
    EXPECT_EQ(IsPartActive(*button, "greenBackground"), !c.isOrange);
    EXPECT_EQ(IsPartActive(*button, "paidText"), c.isPaid);
    EXPECT_EQ(Picture(*button, "costImage"), c.costIcon);
    EXPECT_EQ(TextIn(*button, "costText"), std::to_string(c.detail.requiredItem.num));
    EXPECT_EQ(TextIn(*button, "buttonText"), c.caption);
    Advance(0.1);
    Shot(Format("gacha_draw_button_{0}", c.detail.id));
    // Removes the button before the next case creates its own, so that buttons do not pile up in
    // the screenshots.
    button->widget().Destroy();
  }
}

TEST_F(GachaCells, ADrawButtonGreysOutWhenItsLimitIsReached) {
  const auto button = UIManager::CreateContent<GachaExecuteButton>();
  int taps = 0;
  button->SetOnClickAction([&taps] { ++taps; });
  // Each entry is draws made, limit and expected grey. Reaching the limit is enough, so 3 of 3 is
  // grey, and 4 of 3 stays grey. A limit of 0 means none, so 9 of 0 is not grey.
  const std::tuple<int, int, bool> cases[] = {{2, 3, false}, {3, 3, true}, {4, 3, true}, {9, 0, false}};
  for (const auto& [count, limit, isGrey] : cases) {
    button->SetGrayOutPanel(count, limit);
    EXPECT_EQ(button->IsGrayedOut(), isGrey) << count << " of " << limit;
  }
  Advance(0.2);
  // The last case of the table left the button ungreyed, which is why this tap counts. Reordering
  // the cases could change that.
  Tap("buttonText");
  EXPECT_EQ(taps, 1);
  // This overload takes the state directly, without a count and a limit.
  button->SetGrayOutPanel(true);
  EXPECT_TRUE(button->IsGrayedOut());
}

}  // namespace
}  // namespace velmora
