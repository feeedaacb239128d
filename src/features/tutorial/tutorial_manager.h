// The tutorial player, as the rest of the app sees it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/observable.h"
#include "master/enums/progress.h"

namespace velmora {
struct TutorialMB;
}

namespace velmora::TutorialManager {

bool isPlayingTutorial();
// The category that plays, None while idle.
TutorialCategoryType PlayingCategory();
// Whether the category that plays has a step that belongs to a pair's garden.
bool isPlayingLoveTutorial();

// Plays the category from where it was left, unless it is done.
void Execute(TutorialCategoryType categoryNumber, bool isLove, bool isSpot);
// Plays the step's category, unless there is no step, one plays already or tutorials are skipped.
void PlayIfNeeded(const TutorialMB* tutorial);
// Reports a finished category to the server; emits once it is saved, also when the server had it saved already.
Observable<Unit> SaveObservable(TutorialCategoryType category);
// Ends the tutorial that is playing, as if it had run to its end.
void Stop();
// Runs once, when the next play ends or is stopped.
void SetOnCompletedAction(std::function<void()> callback);
// The blockers follow the garden screen's sliding panels.
void MoveTapBlocker(float headerRightEndPosition, float headerLeftEndPosition, float bottomRightEndPosition,
                    float bottomLeftEndPosition, float duration);

// Each starts the tutorials of its kind that are due, unless one is playing.
namespace StartUpTriggered {
void PlayIfNeeded();
}
namespace MatchingTriggered {
void PlayIfNeeded();
}
namespace RestartTriggered {
void PlayIfNeeded();
}
namespace TaskTriggered {
// Reports a saving step that the task leads to, before its tutorial plays; emits at once otherwise.
Observable<Unit> SaveTutorialIfNeededObservable(int64_t userTaskId);
void PlayIfNeeded(int64_t userTaskId);
void PlayIfNeededByShareUserClearedTask(const std::vector<int64_t>& shareUserClearedTaskIdList);
}  // namespace TaskTriggered
namespace QuestTriggered {
void PlayIfNeeded(int64_t userQuestId);
void PlayIfNeededByShareUserClearedQuest(const std::vector<int64_t>& shareUserClearedQuestIdList);
}  // namespace QuestTriggered
namespace UITriggered {
// A screen passes its own tag.
void PlayIfNeeded(std::string_view triggerTargetUIName);
}  // namespace UITriggered

}  // namespace velmora::TutorialManager
