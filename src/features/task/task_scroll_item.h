// A task as a row of a list.
#pragma once

#include "ui/cells/scroll_item.h"

namespace velmora {

struct TaskMB;

class TaskScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "task_scroll_item";

  void SetTask(const TaskMB& task);
  // The row shows a price once it has been given one.
  void SetNumToClear(int num);
  void SetProperty(int64_t userGardenId, bool isIsland) { _propertyIcon->SetHeartIconImage(userGardenId, isIsland); }
  void SetReceivable(bool isReceivable) { _button.SetInteractable(isReceivable); }
  // What a tap on the greyed button does.
  template <class Action>
  void SetOnClickShortAction(Action action) {
    _onClickShort.Bind(_shortTap, std::move(action));
  }

 private:
  Label _numToClearText{this, "numToClearText"};
  Child<IconItem> _propertyIcon{this, "propertyIcon"};
  Button _shortTap{this, "shortTap"};
  ClickBinding _onClickShort;
};

}  // namespace velmora
