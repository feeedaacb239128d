// Announces the tasks that the partner has cleared.
#pragma once

#include <vector>

#include "ui/framework/view_params.h"

namespace velmora {

struct TaskClearDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::vector<int64_t> taskIdList;  // A queued notice fills this at its turn.
};

struct TaskClearDialogResponse {
  std::vector<int64_t> taskIdList;  // Those that were shown.
};

namespace TaskClearDialogFactory {
Observable<TaskClearDialogResponse> Create(TaskClearDialogRequest request);
Observable<TaskClearDialogResponse> Push(TaskClearDialogRequest request);
bool IsStacked(int64_t shareUserId);
}  // namespace TaskClearDialogFactory

}  // namespace velmora
