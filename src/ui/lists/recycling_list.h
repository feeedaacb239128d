// A view's field for a list of one kind of cell:
//
//   RecyclingList<ScrollItem> _list{this, "list"};
//
//   _list.Show(seeds, [this](ScrollItem& cell, const UserSeedInfo& seed) {
//     cell.SetItem(seed);
//     cell.SetOnClickAction([this, seed] { return Plant(seed); });
//   });
//   _list->FocusIndex(3);
//
// Cells are reused, so set every part each time, and capture rows by value.
#pragma once

#include "ui/framework/ui_script.h"
#include "ui/lists/infinite_scroll.h"

namespace velmora {

template <class Cell>
class RecyclingList : public Child<InfiniteScroll> {
 public:
  using Child::Child;

  // Keeps the rows. The scroll position stays, as far as the new length allows.
  template <class Row, class Fill>
  void Show(std::vector<Row> rows, Fill fill) const {
    const int count = static_cast<int>(rows.size());
    Show(count, [rows = std::move(rows), fill](Cell& cell, int index) { fill(cell, rows[index]); });
  }

  // For rows that the view keeps and changes in place, calling UpdateCurrentDisplayItems or ChangeMaxDataCount.
  void Show(int count, std::function<void(Cell& cell, int index)> fill) const {
    (*this)->Init(
        count, [list = (*this)->widget()](const Widget& parent) { return CreateCell(list, parent); },
        [fill = std::move(fill)](int index, WidgetScript& cell) { fill(static_cast<Cell&>(cell), index); });
  }

  // Null while the entry is out of sight.
  std::shared_ptr<Cell> CellAt(int index) const { return std::static_pointer_cast<Cell>((*this)->CellAt(index)); }

 private:
  static std::shared_ptr<Cell> CreateCell(const Widget& list, const Widget& parent) {
    if constexpr (requires { Cell::kTemplate; }) {
      if (!list.GetBool("hasCell")) return UIManager::CreateContent<Cell>(parent);
    }
    return list.InstantiateProperty("cell", parent).Add<Cell>();
  }
};

}  // namespace velmora
