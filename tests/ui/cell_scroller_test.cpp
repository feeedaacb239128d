/*
 * Tests the pooled scroller on ten thousand rows that alternate between two templates. Each test
 * gets a fresh window, whose Init fills the data and loads the list; the scroller then asks the
 * sample for the heights of rows and for filled cells. The sample notes the size of each cell that
 * it fills and counts the refreshes, which the tests read after jumps and drags. A test that
 * changes `stretch` reloads afterwards, so that the new heights take hold.
 */
#include "tests/support/interface_test.h"
#include "ui/framework/factory.h"
#include "ui/scroller/pooled_scroll_base.h"

namespace velmora {
namespace {

struct ShortCell : UIScript {
  static constexpr auto kTemplate = "short_sample_cell";
};

struct TallCell : UIScript {
  static constexpr auto kTemplate = "tall_sample_cell";
};

class ScrollerSample : public WindowPooledScrollBase<Unit, Unit, PooledScrollCellData> {
 public:
  static constexpr auto kTemplate = "scroller_sample";

  void Init() override {
    WindowPooledScrollBase::Init();
    _cellViewTemplateList = {kViewTypeOf<ShortCell>, kViewTypeOf<TallCell>};
    // Even rows use the short template, 80 high, and odd rows the tall one, 120 high.
    for (int index = 0; index < 10'000; ++index) _cellDataList.push_back({.typeIndex = index % 2});
    _scroller->ReloadData();
  }

  // Rows of one kind may be taller than their template.
  float GetCellViewSize(int dataIndex) override {
    // With a stretch of 10, row 5 is a tall one and gets 120 + 10 * 2 = 140.
    return WindowPooledScrollBase::GetCellViewSize(dataIndex) + stretch * static_cast<float>(dataIndex % 3);
  }

  Widget GetCellView(int dataIndex) override {
    const Label cell(WindowPooledScrollBase::GetCellView(dataIndex));
    // Noted before the text is set, so that it is the size the cell was handed over with.
    sizesWhenFilled.emplace_back(dataIndex, cell.Size());
    cell.SetText(Format("Row {0}", dataIndex));
    return cell;
  }

  void Refresh() override { ++refreshCount; }
  CellScroller& scroller() { return *_scroller; }

  int refreshCount = 0;
  float stretch = 0;
  std::vector<std::pair<int, Vec2>> sizesWhenFilled;
};

class CellScrollers : public InterfaceTest {
 protected:
  CellScrollers() {
    ShowWindow<ScrollerSample>({}).Subscribe();
    view = std::dynamic_pointer_cast<ScrollerSample>(UIManager::CurrentWindow());
  }

  std::shared_ptr<ScrollerSample> view;
};

TEST_F(CellScrollers, TenThousandRowsScrollWithAScreenfulOfCells) {
  // Rows 0, 1 and 2 lie above row 3: short, tall and short.
  EXPECT_EQ(view->scroller().GetScrollPositionForDataIndex(3), 80 + 120 + 80);
  Drag({"@540,300", "@540,1500"});
  EXPECT_FALSE(Sees("=Row 0"));
  EXPECT_TRUE(Sees("=Row 20"));
  for (int index = 50; index < 10'000; index += 333) {
    view->scroller().JumpToDataIndex(index);
    EXPECT_TRUE(Sees(Format("=Row {0}", index)));
  }
  // Cells must be reused for this to hold after thirty jumps across the list.
  EXPECT_LE(view->scroller().view().Content().Children().size(), 20u);
  EXPECT_EQ(view->refreshCount, 0);
}

// A new cell and a reused one alike, so that what the delegate lays out in it is laid out once.
TEST_F(CellScrollers, ACellHasItsRowsSizeWhenItIsFilled) {
  view->stretch = 10;
  view->scroller().ReloadData();
  view->sizesWhenFilled.clear();
  for (const int index : {0, 501, 502, 7}) view->scroller().JumpToDataIndex(index);
  ASSERT_GT(view->sizesWhenFilled.size(), 20u);
  for (const auto& [index, size] : view->sizesWhenFilled) {
    const float height = (index % 2 ? 120 : 80) + 10 * static_cast<float>(index % 3);
    EXPECT_EQ(size, Vec2(view->scroller().view().Size().x, height)) << "row " << index;
  }
}

// A list laid out again to stand at a row that only its new sizes place fills the rows there, and none on its way.
TEST_F(CellScrollers, AReloadToARowFillsOnlyTheRowsWhereTheListStands) {
  view->scroller().JumpToDataIndex(300);
  view->stretch = 10;
  view->sizesWhenFilled.clear();
  // Reloading the sizes alone must fill no cell; otherwise rows near the old position would be
  // filled in vain before the jump.
  view->scroller().ReloadSizes();
  EXPECT_TRUE(view->sizesWhenFilled.empty());
  view->scroller().JumpToDataIndex(5000);
  ASSERT_FALSE(view->sizesWhenFilled.empty());
  for (const auto& [index, size] : view->sizesWhenFilled) EXPECT_GE(index, 5000) << "row " << index;
  EXPECT_TRUE(Sees("=Row 5000"));
  EXPECT_FALSE(Sees("=Row 300"));
}

TEST_F(CellScrollers, APullPastTheTopRefreshesOnce) {
  for (int pull = 1; pull <= 2; ++pull) {
    // Heights on the canvas count upwards, so this drag goes down by 500 and pulls the list past
    // its first row.
    Drag({"@540,1400", "@540,900"});
    Advance(1);
    EXPECT_EQ(view->refreshCount, pull);
  }
}

}  // namespace
}  // namespace velmora
