#include "ui/lists/recycling_list.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/interface_test.h"
#include "tests/support/log_sink.h"
#include "ui/cells/scroll_item.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

class ListSample : public UIScript {
 public:
  RecyclingList<ScrollItem> rows{this, "rows"};
  RecyclingList<IconItem> grid{this, "grid"};
  RecyclingList<IconItem> strip{this, "strip"};
};

class RecyclingListTest : public InterfaceTest {
 protected:
  void ShowRows(int count) {
    sample->rows.Show(count, [this](ScrollItem& cell, int index) {
      cell.SetName(Format("Row {0}", index));
      cell.SetOnClickAction([this, index] { tapped.push_back(index); });
    });
    Advance(0.5);
  }

  // The vertical list and the horizontal one, filled alike.
  void ShowRowsAndStrip(int count) {
    ShowRows(count);
    sample->strip.Show(count, [](IconItem& icon, int index) { icon.SetNum(index); });
    Advance(0.5);
  }

  std::shared_ptr<ListSample> sample = Widget::Instantiate("list_sample", UIManager::WindowParent()).Add<ListSample>();
  std::vector<int> tapped;
};

TEST_F(RecyclingListTest, TenThousandRowsScrollOnAHandfulOfCells) {
  ShowRows(10'000);
  const int opened = sample->rows->CellCount();
  EXPECT_LE(opened, 6);

  // Scrolled between two lines, the list shows one more than at its start, and makes no cell after that one.
  Drag({"@400,1100", "@400,1750"}, {.holdAfter = 0});
  const int scriptCount = Component::LiveCount();
  EXPECT_LE(sample->rows->CellCount(), opened + 1);
  for (int stroke = 0; stroke < 2; ++stroke) Drag({"@400,1100", "@400,1750"}, {.holdAfter = 0});
  Advance(3);
  EXPECT_GT(sample->rows->FirstItemIndex(), 5);
  EXPECT_FALSE(Sees("=Row 0"));
  EXPECT_TRUE(sample->rows->IsStopped());

  sample->rows->FocusIndex(7'000, {.enableAnimation = true});
  Advance(1);
  Tap("button", "=Row 7001");
  sample->rows->ChangeScrollPositionEdge(false);
  Tap("button", "=Row 9999");
  EXPECT_EQ(tapped, (std::vector{7'001, 9'999}));
  EXPECT_EQ(Component::LiveCount(), scriptCount);
}

// A list filled again without the entry animation, while the one of the fill before is under way, stands at once:
// its cells come to rest and the list takes drags again.
TEST_F(RecyclingListTest, AFillWithoutTheEntryAnimationEndsTheOneUnderWay) {
  sample->rows.Show(20, [](ScrollItem& cell, int index) { cell.SetName(Format("Row {0}", index)); });
  Advance(2 * 0.0167);
  sample->rows->widget().Set("enableAnimation", false);
  sample->rows.Show(20, [](ScrollItem& cell, int index) { cell.SetName(Format("Row {0}", index)); });
  const Vec2 atOnce = sample->rows.CellAt(0)->widget().CanvasPosition();
  EXPECT_TRUE(sample->rows->widget().GetBool("interactive"));
  Advance(1);
  EXPECT_FLOAT_EQ(atOnce.x, sample->rows.CellAt(0)->widget().CanvasPosition().x);
}

TEST_F(RecyclingListTest, ALineIsGivenItsCellOnceItComesIntoView) {
  ShowRows(100);
  // The sample's list has margins of 4 and a padding of 16.
  const float line = sample->rows.CellAt(0)->widget().Size().y + 16;
  const float height = sample->rows->widget().Size().y;
  const int opened = static_cast<int>(std::ceil((height - 4) / line));
  EXPECT_EQ(sample->rows->CellCount(), opened);

  // The first line's padding still at the top, the view's bottom reaches into the line after those it opened with.
  const ScrollView view(sample->rows->widget());
  view.ScrollTo({0, 4 + static_cast<float>(opened) * line - height + 1});
  EXPECT_EQ(sample->rows->CellCount(), opened + 1);
  EXPECT_TRUE(sample->rows.CellAt(opened));
  view.ScrollTo({0, 1.5f * line});
  Advance(0.5);
  EXPECT_EQ(sample->rows->CellCount(), opened + 1);
  Tap("button", Format("=Row {0}", opened));
  EXPECT_EQ(tapped, std::vector{opened});
}

TEST_F(RecyclingListTest, AListThatShrinksWhileScrolledShowsWhatIsLeft) {
  ShowRows(100);
  sample->rows->FocusSpecifiedPosition(1);
  ShowRows(2);
  EXPECT_EQ(Look("~Row ").size(), 2);
  ShowRows(0);
  EXPECT_FALSE(Sees("~Row "));
  EXPECT_TRUE(Sees("[UNSET]"));
}

TEST_F(RecyclingListTest, EveryLineTakesItsPaddingSoThatAPositionMeetsItsLine) {
  ShowRows(20);
  // The sample's list has margins of 4 and a padding of 16.
  const float line = sample->rows.CellAt(0)->widget().Size().y + 16;
  const float length = sample->rows->ChangeMaxDataCount(20);
  EXPECT_FLOAT_EQ(length, 4 + 20 * line + 4);
  sample->rows->FocusIndex(10);
  EXPECT_FLOAT_EQ(sample->rows->GetNormalizedPosition(), 10 * line / (length - sample->rows->widget().Size().y));
}

TEST_F(RecyclingListTest, AGridFillsItsLastLineFromTheLeft) {
  sample->grid.Show(7, [](IconItem& icon, int index) { icon.SetNum(index); });
  Advance(0.5);
  const auto placeOf = [this](int index) { return sample->grid.CellAt(index)->widget().CanvasPosition(); };
  EXPECT_FLOAT_EQ(placeOf(1).x, sample->grid->widget().CanvasPosition().x);
  EXPECT_FLOAT_EQ(placeOf(6).x, placeOf(0).x);
  EXPECT_LT(placeOf(6).y, placeOf(3).y);
}

TEST_F(RecyclingListTest, ScrollsOnlyAsFarAsItTakesToShowAnEntry) {
  sample->strip.Show(50, [](IconItem& icon, int index) { icon.SetNum(index); });
  Advance(0.5);
  sample->strip->FocusIndexIfOutOfViewport(2);
  EXPECT_EQ(sample->strip->GetNormalizedPosition(), 0);
  sample->strip->FocusIndexIfOutOfViewport(20);
  EXPECT_TRUE(Sees("=x20"));
  EXPECT_FALSE(Sees("=x21"));
}

// The flag names the scroll bar's far value: the top of a vertical list, the right end of a horizontal one.
TEST_F(RecyclingListTest, AnEdgeIsTheScrollBarsValueOnEitherAxis) {
  ShowRowsAndStrip(50);
  const struct {
    const char* name;
    InfiniteScroll& list;
    float progressAtFarValue;
  } lists[] = {{"rows", *sample->rows, 0}, {"strip", *sample->strip, 1}};
  for (const auto& [name, list, progressAtFarValue] : lists) {
    list.ChangeScrollPositionEdge(true);
    EXPECT_FLOAT_EQ(list.GetNormalizedPosition(), progressAtFarValue) << name;
    list.ChangeScrollPositionEdge(false);
    EXPECT_FLOAT_EQ(list.GetNormalizedPosition(), 1 - progressAtFarValue) << name;
  }
}

// Scrolled forward to an entry past the viewport's far edge, the list goes as far as the entry's line with its padding
// and the last margin reach, as it would to show the entry mirrored from the end.
TEST_F(RecyclingListTest, AnEntryPastTheFarEdgeEndsItsLineAndTheLastMarginThere) {
  ShowRowsAndStrip(50);
  // The sample's lists have margins of 4 and a padding of 16.
  const struct {
    const char* name;
    InfiniteScroll& list;
    bool isHorizontal;
  } lists[] = {{"rows", *sample->rows, false}, {"strip", *sample->strip, true}};
  for (const auto& [name, list, isHorizontal] : lists) {
    const auto along = [&](Vec2 size) { return isHorizontal ? size.x : size.y; };
    const float line = along(list.CellAt(0)->widget().Size()) + 16;
    list.FocusIndexIfOutOfViewport(20, {.offset = 3});
    EXPECT_FLOAT_EQ(along(ScrollView(list.widget()).Scrolled()), 4 + 21 * line + 4 - along(list.widget().Size()) - 3)
        << name;
  }
}

TEST_F(RecyclingListTest, ACellThatLeavesNoRoomBetweenEntriesIsToldOfOnceAndTakesOneUnit) {
  std::vector<std::string> told;
  const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && line.find("スクロール") != std::string_view::npos) told.emplace_back(line);
  });
  sample->grid->widget().Set("linePadding", -5000);
  sample->grid->widget().Set("inlineItemPadding", -5000);
  for (int fill = 0; fill < 2; ++fill) {
    sample->grid->Clear();
    sample->grid.Show(7, [](IconItem& icon, int index) { icon.SetNum(index); });
    Advance(0.5);
  }
  EXPECT_THAT(told, testing::ElementsAre("スクロールのlineSpaceは0以下になっています。",
                                         "スクロールのinlineItemSpaceは0以下になっています。"));
  const auto placeOf = [this](int index) { return sample->grid.CellAt(index)->widget().CanvasPosition(); };
  EXPECT_FLOAT_EQ(placeOf(1).x - placeOf(0).x, 1);
  EXPECT_FLOAT_EQ(placeOf(0).y - placeOf(3).y, 1) << "the canvas counts upwards";
}

}  // namespace
}  // namespace velmora
