// The master tables of the tutorial.
#pragma once

#include <optional>
#include <string>

#include "base/describe.h"
#include "master/enums/progress.h"
#include "master/localized.h"
#include "master/master_entry.h"
#include "master/tables/task.h"

namespace velmora {

// One step. The steps of a tutorial share categoryNumber, isLove, isSpot and playType, and run in order of id.
struct TutorialMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/tutorial"};

  int64_t id = 0;
  int32_t playType = 0;
  TutorialCategoryType categoryNumber{};
  int32_t unitNumber = 0;
  TutorialType type{};
  bool isSpot = false;
  bool isLove = false;
  bool isIsland = false;
  LocalizedText sentence;
  int32_t sentencePosition = 0;
  std::optional<CameraWorkMI> cameraWork;
  std::string targetName;
  float startTime = 0;  // Seconds to wait before the step.
  bool isOnlyGardenRaycast = false;
  int32_t triggerType = 0;  // 1 a completed task, 2 a cleared quest, 3 an opened part of the interface.
  int32_t triggerTargetId = 0;
  std::string triggerTargetUIName;
  bool isSendCategoryClearFlag = false;
  int64_t restartTutorialId = 0;  // Where an interrupted tutorial starts again.
  VELMORA_FIELDS(id, playType, categoryNumber, unitNumber, type, isSpot, isLove, isIsland, sentence, sentencePosition,
                 cameraWork, targetName, startTime, isOnlyGardenRaycast, triggerType, triggerTargetId,
                 triggerTargetUIName, isSendCategoryClearFlag, restartTutorialId)
};

// Adapts the tutorial to a kind of player; an id of 0 or less leaves the default.
struct TutorialPlayTypeMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/tutorialPlayType"};

  int64_t id = 0;
  int32_t playType = 0;
  int64_t conditionId = 0;
  int64_t matchingOpenTaskId = 0;
  int64_t registerResidenceTutorialId = 0;
  VELMORA_FIELDS(id, playType, conditionId, matchingOpenTaskId, registerResidenceTutorialId)
};

}  // namespace velmora
