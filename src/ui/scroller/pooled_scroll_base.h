// Bases of the views whose list has rows of several kinds. The template has a `Scroller` named "scroller"; the view
// names its cells in `_cellViewTemplateList` and overrides GetCellView to fill the one that this base gives it.
#pragma once

#include "ui/framework/view_base.h"
#include "ui/scroller/cell_scroller.h"
#include "ui/scroller/scroll_refresh_controller.h"

namespace velmora {

struct PooledScrollCellData {
  // Into the view's list of cell types.
  int typeIndex = 0;
};

template <class Base, std::derived_from<PooledScrollCellData> Row>
class PooledScrollBase : public Base, public CellScrollerDelegate {
 public:
  void Init() override {
    _scroller->SetDelegate(this);
    _scroller->ReloadData();
  }

  int GetNumberOfCells() override { return std::ssize(_cellDataList); }
  float GetCellViewSize(int dataIndex) override { return _scroller->TemplateHeight(TypeAt(dataIndex)); }
  Widget GetCellView(int dataIndex) override { return _scroller->GetCellView(TypeAt(dataIndex)); }

 protected:
  Child<CellScroller> _scroller{this, "scroller"};
  // Such as {kViewTypeOf<TextCell>, kViewTypeOf<StampCell>}.
  std::vector<ViewType> _cellViewTemplateList;
  std::vector<Row> _cellDataList;

 private:
  const ViewType& TypeAt(int dataIndex) const {
    return _cellViewTemplateList.at(_cellDataList.at(dataIndex).typeIndex);
  }
};

template <class Request, class Response, class Row>
using DialogPooledScrollBase = PooledScrollBase<GenericDialogBase<Request, Response>, Row>;

template <class Request, class Response, class Row>
class WindowPooledScrollBase : public PooledScrollBase<GenericWindowBase<Request, Response>, Row> {
 public:
  void Init() override {
    this->_cellDataList.clear();
    WindowPooledScrollBase::PooledScrollBase::Init();
    _refreshController->SetRefreshAction([this] { Refresh(); });
  }

 protected:
  // The list was pulled past its top.
  virtual void Refresh() {}

 private:
  Child<ScrollRefreshController> _refreshController{this, "scroller"};
};

}  // namespace velmora
