// The tasks of the garden's areas. After a completed task the garden's panels stay hidden, for the scene that follows.
#pragma once

#include <memory>
#include <vector>

#include "base/hold.h"
#include "master/item.h"
#include "records/user/garden.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct TaskDialogRequest : GenericDialogParamBase {
  std::vector<UserTaskInfo> userTaskList;
};

struct TaskDialogResponse {
  int64_t userTaskId = 0;  // 0 when the dialog was closed.
  std::vector<ItemMI> rewardItemList;
  // Taken with the completion, and handed on for the scene that follows.
  std::shared_ptr<Hold> toasts;
  std::shared_ptr<Hold> tapBlocker;
};

namespace TaskDialogFactory {
Observable<TaskDialogResponse> Create(TaskDialogRequest request);
}

}  // namespace velmora
