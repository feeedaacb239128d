// The notices of what a completed task has opened.
#pragma once

#include <string>
#include <vector>

#include "master/item.h"
#include "ui/dialogs/common_sprite_dialog.h"

namespace velmora {

struct TaskMB;

namespace TaskNotices {

// The area's reward, if any, and then each notice that applies, one after another.
Observable<Unit> ShowAllObservable(const TaskMB* task, std::vector<ItemMI> rewardItemList);

// The notice that shows the task's picture.
CommonSpriteDialogRequest FeatureRelease(int64_t taskId, std::string_view contentKey);

// Sends the answer to a private question, unless it is empty, and shows its reward.
Observable<Unit> SendPrivateAnswer(int64_t privateQuestionId, std::string answer, int64_t shareUserId,
                                   int64_t targetUserGardenId);

}  // namespace TaskNotices
}  // namespace velmora
