/*
 * Fills the cells of a task's row with its icon, its texts and the number it costs to clear.
 */
#include "features/task/task_scroll_item.h"

#include "master/tables/task.h"

namespace velmora {

void TaskScrollItem::SetTask(const TaskMB& task) {
  iconItem().SetIconImage(IconItemType::Task, task.id);
  SetName(task.name());
  SetDescription(task.description());
}

void TaskScrollItem::SetNumToClear(int num) { _numToClearText.SetText(ToString(num)); }

}  // namespace velmora
