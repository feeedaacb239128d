// A vertical list of cells of differing kinds and heights, which keeps only those in view and uses them again.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "ui/framework/ui_script.h"

namespace velmora {

class CellScrollerDelegate {
 public:
  virtual int GetNumberOfCells() = 0;
  virtual float GetCellViewSize(int dataIndex) = 0;
  // Takes a cell from the scroller and fills it.
  virtual Widget GetCellView(int dataIndex) = 0;

 protected:
  ~CellScrollerDelegate() = default;
};

// On a `Scroller`. Cells get its width and the height that the delegate says.
class CellScroller : public UIScript {
 public:
  // The delegate is the view that holds this scroller.
  void SetDelegate(CellScrollerDelegate* delegate) { _delegate = delegate; }

  // Asks for every size again and scrolls to a share of the way, 0 being the top.
  void ReloadData(float scrollPositionFactor = 0);
  // Asks for every size again and lets go of the cells, which the next scroll fills where the list then stands: for a
  // reload whose place is known only from the new sizes, so that no rows are filled where the list does not stay.
  void ReloadSizes();
  // Destroys every cell, in view or free, so that the next ones are made anew from their templates, as they stand now.
  void DiscardCells();

  // For the delegate: a free cell of that type, or a new one.
  Widget GetCellView(const ViewType& type);
  // The height that a type's template gives itself.
  float TemplateHeight(const ViewType& type);

  // Puts that cell at the top, as far as the list can scroll.
  void JumpToDataIndex(int dataIndex) { SetScrollPosition(GetScrollPositionForDataIndex(dataIndex)); }
  float GetScrollPositionForDataIndex(int dataIndex) const;
  float ScrollPosition() const { return _view.Scrolled().y; }
  void SetScrollPosition(float position);
  // How far it can scroll.
  float ScrollSize() const { return _view.ScrollRange().y; }

  // The cells in view, by their data index.
  const std::map<int, Widget>& ActiveCellViews() const { return _activeCells; }
  const ScrollView& view() const { return _view; }

 private:
  struct Pool {
    float templateHeight = 0;
    std::vector<Widget> cells;
  };

  void Awake() override;
  void ShowCellsInView();
  int IndexAt(float position) const;

  ScrollView _view{widget()};
  CellScrollerDelegate* _delegate = nullptr;
  // Where each cell starts, and last where the list ends.
  std::vector<float> _offsets{0};
  std::map<int, Widget> _activeCells;
  // An inactive cell is free.
  std::map<std::string_view, Pool> _pools;
  // The size of the row being shown, while its cell is asked for.
  std::optional<Vec2> _nextCellSize;
};

}  // namespace velmora
