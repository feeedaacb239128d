// How a garden grows: each completed task advances elements and opens further tasks, areas, farms and mines.
#pragma once

#include <vector>

#include "devserver/core/call.h"
#include "master/item.h"

namespace velmora::devserver {

struct TaskCompleted {
  Garden garden;
  const UserTaskInfo& task;
};

inline bool IsCompleted(const UserTaskInfo& task) { return task.completeTime > QenEnv::Epoch(); }
// In this garden; task 0 counts as completed.
bool HasCompleted(Garden garden, int64_t taskId);

// Gives a new garden the areas, farms and tasks that nothing has to open.
void OpenStartingGround(Garden garden);

// Takes no payment. Returns the reward of the area if this was its last task; each partner has received it.
std::vector<ItemMI> CompleteTask(Garden garden, UserTaskInfo& task);
// Completes a task that need not be open yet, after all those that lead to it.
void CompleteTasksUpTo(Garden garden, int64_t taskId);

}  // namespace velmora::devserver
