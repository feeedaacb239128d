// A user's gardens, the own one and one for each partner, and everything that stands or lives in them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/garden.h"
#include "master/enums/item.h"
#include "master/enums/notification.h"
#include "master/item.h"
#include "master/tables/garden.h"
#include "master/tables/nature.h"
#include "records/qen_env.h"
#include "records/user/item.h"

namespace velmora {

// A record that belongs to one garden.
template <class Record>
concept IUserGardenInfo = requires(Record& record) { record.userGardenId; };

struct UserGardenInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t gardenId = 0;     // The slot, a row of the garden table.
  int64_t groupId = 0;      // The ranking group.
  int64_t shareUserId = 0;  // The partner; 0 for the own garden.
  DateTime buddyExpirationTime = QenEnv::Epoch();
  bool isCouple = false;
  bool isParent = false;  // The user owns the garden, and the partner joined it.
  GardenColorType color{};
  int32_t gp = 0;
  int32_t islandGP = 0;
  NatureSetMI natureSet;
  std::vector<int64_t> placedUserObjeIdList;
  int32_t closeness = 0;
  bool isFurufuru = false;  // The pair met by shaking their phones.
  int64_t purposeTypeId = 0;
  // Until then the user sees whether the partner has read a message.
  DateTime messageReadCheckExpirationTime = QenEnv::Epoch();
  DateTime shareMessageReadCheckExpirationTime = QenEnv::Epoch();
  bool isPairOfferSuper = false;
  int32_t chatCountParent = 0;
  int32_t chatCountChild = 0;
  DateTime createAt;
  DateTime modifyAt;
  VELMORA_FIELDS(id, userId, gardenId, groupId, shareUserId, buddyExpirationTime, isCouple, isParent, color, gp,
                 islandGP, natureSet, placedUserObjeIdList, closeness, isFurufuru, purposeTypeId,
                 messageReadCheckExpirationTime, shareMessageReadCheckExpirationTime, isPairOfferSuper, chatCountParent,
                 chatCountChild, createAt, modifyAt)
};

// An unlocked area, with the obje that each partner has placed in it.
struct UserAreaInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t areaId = 0;
  int64_t userObjeId = 0;
  int64_t shareUserObjeId = 0;
  std::vector<int32_t> receivedRewardNumberList;
  std::vector<IslandPlacedUserObjeSetMI> islandPlacedUserObjeSetList;
  VELMORA_FIELDS(id, userId, userGardenId, areaId, userObjeId, shareUserObjeId, receivedRewardNumberList,
                 islandPlacedUserObjeSetList)
};

struct UserElementInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t elementId = 0;
  int32_t phaseNumber = 0;
  int64_t userDecorationId = 0;
  VELMORA_FIELDS(id, userId, userGardenId, elementId, phaseNumber, userDecorationId)
};

struct UserDecorationInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t decorationId = 0;
  VELMORA_FIELDS(id, userId, userGardenId, decorationId)
};

// One plot of a farm obje.
struct UserFarmInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t userObjeId = 0;
  int32_t slotNumber = 0;
  UserFarmCurrentStateType currentState{};
  int64_t seedId = 0;
  int64_t cropId = 0;
  int32_t num = 0;  // How many crops it will yield.
  bool isEvoluted = false;
  bool isNew = false;  // The crop will be new to the user.
  QualityType quality{};
  int32_t qualityAssessmentValue = 0;
  NatureSetMI natureSet;
  std::vector<int64_t> usedFertilizerIdList;
  DateTime plantTime;
  int32_t sprinkleWaterNum = 0;
  DateTime lastSprinkleWaterTime;
  int32_t harvestDuration = 0;  // Seconds from planting to harvest.
  int32_t waterDuration = 0;    // In seconds.
  int32_t waterNeedTimes = 0;
  VELMORA_FIELDS(id, userId, userGardenId, userObjeId, slotNumber, currentState, seedId, cropId, num, isEvoluted, isNew,
                 quality, qualityAssessmentValue, natureSet, usedFertilizerIdList, plantTime, sprinkleWaterNum,
                 lastSprinkleWaterTime, harvestDuration, waterDuration, waterNeedTimes)
};

struct UserMineInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t userObjeId = 0;
  int64_t materialId = 0;
  float scrollX = 0;  // Where in the mine the material lies.
  float scrollZ = 0;
  DateTime lastUpdateTime;
  DateTime lastPickedTime;
  VELMORA_FIELDS(id, userId, userGardenId, userObjeId, materialId, scrollX, scrollZ, lastUpdateTime, lastPickedTime)
};

struct UserAnimalInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t animalId = 0;
  int64_t userDecorationId = 0;
  int64_t durationTime = 0;  // How many seconds it stays.
  DateTime appearTime;
  DateTime captureTime;
  VELMORA_FIELDS(id, userId, userGardenId, animalId, userDecorationId, durationTime, appearTime, captureTime)
};

// One visit of an animal, and the item that it left.
struct UserAnimalAppearanceHistoryInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t animalId = 0;
  int64_t decorationId = 0;
  DateTime lastAppearTime;
  ItemType itemType{};
  int64_t itemId = 0;
  int32_t num = 0;
  int64_t ownerUserId = 0;
  std::optional<std::string> extendedParameters;
  DateTime receivedTime = QenEnv::Epoch();
  DateTime appearTime = QenEnv::Epoch();
  int64_t durationTime = 0;  // In seconds.
  PushNotificationType pushNotificationType{};
  VELMORA_FIELDS(id, userId, userGardenId, animalId, decorationId, lastAppearTime, itemType, itemId, num, ownerUserId,
                 extendedParameters, receivedTime, appearTime, durationTime, pushNotificationType)

  ItemMI RewardItem() const { return {itemType, itemId, ownerUserId, num, extendedParameters}; }
};

// A feeding place.
struct UserFeedInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int32_t num = 0;
  int64_t feedId = 0;
  DateTime lastUpdateTime;
  VELMORA_FIELDS(id, userId, userGardenId, num, feedId, lastUpdateTime)
};

struct UserPetInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int32_t petId = 0;
  DateTime scoutTime;
  VELMORA_FIELDS(id, userId, petId, scoutTime)
};

// The love house of a garden.
struct UserHouseInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int32_t level = 0;
  int32_t exp = 0;
  int32_t grade = 0;
  NatureSetMI natureSet;
  VELMORA_FIELDS(id, userId, userGardenId, level, exp, grade, natureSet)
};

// A slot of the love house, which holds objes of both partners.
struct UserObjeGroupInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int32_t slotNumber = 0;
  std::vector<UserObjeInfo> userObjeList;
  VELMORA_FIELDS(id, userId, userGardenId, slotNumber, userObjeList)
};

struct UserObjeSkillInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userObjeId = 0;
  int64_t skillId = 0;
  int64_t level = 0;
  VELMORA_FIELDS(id, userId, userObjeId, skillId, level)
};

struct UserTaskInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userGardenId = 0;
  int64_t taskId = 0;
  DateTime completeTime;
  int64_t completedUserId = 0;
  VELMORA_FIELDS(id, userId, userGardenId, taskId, completeTime, completedUserId)
};

}  // namespace velmora
