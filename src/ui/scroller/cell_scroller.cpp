/*
 * Keeps a running total of row heights and, on each scroll or height change, gives the rows that
 * overlap the view a pooled widget. A reload asks the delegate for all sizes; ShowCellsInView then
 * asks it for each missing cell, and the delegate calls back into GetCellView, which finds the
 * pending row's size in `_nextCellSize`. Widgets stay in their pools until DiscardCells, and the
 * active flag alone tells a free one from a taken one, so hiding a cell is what releases it.
 */
#include "ui/scroller/cell_scroller.h"

#include "base/observable_ops.h"

namespace velmora {

void CellScroller::Awake() {
  Merge(_view.OnScroll().AsUnit(), _view.OnSignal("heightChanged"))
      .Subscribe([this] { ShowCellsInView(); })
      .AddTo(*this);
}

void CellScroller::ReloadData(float scrollPositionFactor) {
  ReloadSizes();
  SetScrollPosition(scrollPositionFactor * ScrollSize());
}

void CellScroller::ReloadSizes() {
  for (const auto& [index, cell] : std::exchange(_activeCells, {})) cell.SetActive(false);
  _offsets = {0};
  const int count = _delegate ? _delegate->GetNumberOfCells() : 0;
  // Heights of 100, 50 and 80 give {0, 100, 150, 230}: row i spans entries i to i + 1, and an
  // empty list leaves just {0}.
  for (int index = 0; index < count; ++index) _offsets.push_back(_offsets.back() + _delegate->GetCellViewSize(index));
  _view.SetContentSize({_view.Size().x, _offsets.back()});
}

void CellScroller::DiscardCells() {
  // The offsets stay, so the next ShowCellsInView finds no active cell and asks for the rows in
  // view again.
  _activeCells.clear();
  for (const auto& [name, pool] : std::exchange(_pools, {})) {
    for (const Widget& cell : pool.cells) cell.Destroy();
  }
}

Widget CellScroller::GetCellView(const ViewType& type) {
  Pool& pool = _pools[type.templateName];
  if (const auto free = std::ranges::find(pool.cells, false, &Widget::IsActive); free != pool.cells.end()) {
    free->SetActive(true);
    if (_nextCellSize) free->SetSize(*_nextCellSize);
    return *free;
  }
  const Widget cell = UIManager::CreateContent(type, _view.Content())->widget();
  // Read before the resize below, so that the pool remembers the template's own height and not
  // that of a row.
  if (pool.cells.empty()) pool.templateHeight = cell.Size().y;
  _nextCellSize ? cell.SetSize(*_nextCellSize) : cell.SetWidth(_view.Size().x);
  return pool.cells.emplace_back(cell);
}

float CellScroller::TemplateHeight(const ViewType& type) {
  // The first question about a type builds a cell just to measure it, then leaves it in the pool
  // as a free one.
  if (!_pools.contains(type.templateName)) GetCellView(type).SetActive(false);
  return _pools[type.templateName].templateHeight;
}

float CellScroller::GetScrollPositionForDataIndex(int dataIndex) const {
  return _offsets[std::clamp<int>(dataIndex, 0, std::ssize(_offsets) - 1)];
}

void CellScroller::SetScrollPosition(float position) {
  _view.StopMovement();
  _view.ScrollTo({0, std::clamp(position, 0.0f, ScrollSize())});
  ShowCellsInView();
}

void CellScroller::ShowCellsInView() {
  // With no rows, IndexAt would clamp to an upper bound of -1, below its lower bound of 0.
  if (_offsets.size() < 2) return;
  const int first = IndexAt(ScrollPosition());
  // The rows may have shrunk ahead of a reload.
  const int last = std::min(IndexAt(ScrollPosition() + _view.Size().y), _delegate->GetNumberOfCells() - 1);
  // Rows that leave are freed before new ones are asked for, so that their widgets can serve the
  // rows coming in.
  std::erase_if(_activeCells, [=](const auto& entry) {
    const bool isOutOfView = entry.first < first || entry.first > last;
    if (isOutOfView) entry.second.SetActive(false);
    return isOutOfView;
  });
  for (int index = first; index <= last; ++index) {
    if (_activeCells.contains(index)) continue;
    const Vec2 size{_view.Size().x, _offsets[index + 1] - _offsets[index]};
    // The cell takes its size before the delegate fills it, so that its texts are laid out once, at that size.
    _nextCellSize = size;
    const Widget cell = _activeCells[index] = _delegate->GetCellView(index);
    _nextCellSize.reset();
    cell.SetSize(size);
    cell.SetTopLeft(0, _offsets[index]);
  }
}

int CellScroller::IndexAt(float position) const {
  // With {0, 100, 150, 230}, position 120 finds 150 at index 2 and so lies in row 1, as does
  // exactly 100. From 230 on, the clamp gives the last row, 2.
  const int following = std::ranges::upper_bound(_offsets, position) - _offsets.begin();
  return std::clamp<int>(following - 1, 0, std::ssize(_offsets) - 2);
}

}  // namespace velmora
