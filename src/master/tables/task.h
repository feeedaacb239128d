// The master tables of tasks, quests and hints.
#pragma once

#include <string>
#include <vector>

#include "base/describe.h"
#include "master/enums/garden.h"
#include "master/enums/progress.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"
#include "master/tables/nature.h"

namespace velmora {

// One slot as the three lists of TaskMB hold it. The list it stands in, not a field of its own,
// tells whether it belongs to the farm, the mine or the island.
struct TaskOpenSlot {
  int32_t slotNumber = 0;
  int64_t objeId = 0;
  VELMORA_FIELDS(slotNumber, objeId)
};

// Other tables point here by id, TaskAnimationMB through taskId and AppReviewMB through
// taskIdToOpen, and so do other tasks through idListToOpen. An id that changes has to change there
// too.
struct TaskMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/task"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText description;
  bool isLove = false;
  int32_t numToClear = 0;  // Of the garden's task property.
  int64_t targetAreaId = 0;
  std::vector<int64_t> targetElementIdList;
  std::vector<int64_t> idListToOpen;  // All of these must be completed first.
  std::vector<TaskOpenSlot> farmOpenSlotList;
  std::vector<TaskOpenSlot> mineOpenSlotList;
  std::vector<TaskOpenSlot> islandOpenSlotList;
  std::string startDate;  // Empty for no restriction.
  // Describes the struct to the code that reads its rows, so a new field has to be added here as
  // well as declared.
  VELMORA_FIELDS(id, name, description, isLove, numToClear, targetAreaId, targetElementIdList, idListToOpen,
                 farmOpenSlotList, mineOpenSlotList, islandOpenSlotList, startDate)
};

struct TaskAnimationTargetElementMI {
  int64_t elementId = 0;
  float playTime = 0;
  float partsDuration = 0;
  VELMORA_FIELDS(elementId, playTime, partsDuration)
};

// One camera move.
struct CameraWorkMI {
  float playTime = 0;  // Seconds to wait before the move.
  float movingTime = 0;
  float targetPositionX = 0;
  float targetPositionY = 0;
  float targetPositionZ = 0;
  // TutorialMB holds the same type as its optional camera move, so a change to these fields
  // reaches the tutorial table too.
  VELMORA_FIELDS(playTime, movingTime, targetPositionX, targetPositionY, targetPositionZ)
};

// What plays when a task is completed.
struct TaskAnimationMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/taskAnimation"};

  int64_t id = 0;
  std::string name;
  int64_t taskId = 0;
  std::vector<TaskAnimationTargetElementMI> targetElementList;
  std::vector<CameraWorkMI> cameraWorkList;
  VELMORA_FIELDS(id, name, taskId, targetElementList, cameraWorkList)
};

struct QuestMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/quest"};

  int64_t id = 0;
  LocalizedText name;
  QuestCategory category{};
  QuestEventTermType eventTermType{};
  bool isChallenge = false;
  float challengeLimitTime = 0;
  // Both dates are text, where the picturebook tables hold a DateTime, so code that compares them
  // has to parse them first.
  std::string startDate;
  std::string endDate;
  QuestType questType{};
  TargetValueConditionType target{};
  int64_t value = 0;  // The operand of `target`.
  int32_t additionalValue = 0;
  DoingPersonType doingPersonType{};
  int32_t cropQuality = 0;
  // The reason why this header includes master/tables/nature.h.
  NatureSetMI cropNatureSet;
  int32_t numToClear = 0;
  std::vector<int64_t> idListToOpen;
  std::vector<ItemMI> rewardItemList;
  // Each language has a list of its own, so the number of sentences may differ between languages
  // and an index into one list need not be valid in another.
  Localized<std::vector<std::string>> hintSentenceList;
  VELMORA_FIELDS(id, name, category, eventTermType, isChallenge, challengeLimitTime, startDate, endDate, questType,
                 target, value, additionalValue, doingPersonType, cropQuality, cropNatureSet, numToClear, idListToOpen,
                 rewardItemList, hintSentenceList)
};

// A text shown after a lost battle.
struct HintMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/hint"};

  int64_t id = 0;
  LocalizedText title;
  LocalizedText text;
  HintType type{};
  int64_t targetId = 0;
  int64_t conditionId = 0;
  VELMORA_FIELDS(id, title, text, type, targetId, conditionId)
};

// The texts are plain strings, so there is one wording for all languages, unlike the LocalizedText
// of HintMB.
struct TipMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/tip", .isServerTarget = false};

  int64_t id = 0;
  std::string title;
  std::string display;
  std::string imagePath;
  VELMORA_FIELDS(id, title, display, imagePath)
};

}  // namespace velmora
