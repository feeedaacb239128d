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

 private:
  Label _numToClearText{this, "numToClearText"};
  Child<IconItem> _propertyIcon{this, "propertyIcon"};
};

}  // namespace velmora
