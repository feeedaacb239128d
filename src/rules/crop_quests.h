// Which seeds and crops serve a harvest quest, and whether a garden is strong enough for a seed to evolve.
#pragma once

#include <string>
#include <vector>

#include "master/tables/farm.h"
#include "master/tables/task.h"
#include "records/user/user_data.h"

namespace velmora::FarmUtil {

// Whether the target of a quest or a skill, with its operand, names the crop.
bool IsTargetCrop(const CropMB& crop, TargetValueConditionType target, int64_t value);

// The ways in which a seed that counts for the quest becomes a crop that it asks for.
std::vector<const SeedConditionToEvolutionMB*> GetSeedConditionToEvolutionListFromQuest(const QuestMB& quest);
// One for each of those, so a seed may repeat.
std::vector<int64_t> GetSeedIdListFromQuest(const QuestMB& quest);
// Whether one of the seeds serves an open quest for a certain crop or family, in the user's own garden or the one
// shown. Daily quests do not count.
bool ExistsTargetQuest(const UserDataInfo& data, const std::vector<int64_t>& seedIdList, int64_t currentUserGardenId);
// The open quests of shared gardens that ask for this crop, its family or its category.
std::vector<const QuestMB*> GetTargetCropHarvestQuestList(const UserDataInfo& data, int64_t cropId);

// A condition on anything but the garden's points or nature counts as met, and has no name.
bool IsSatisfiedValueCondition(const ConditionToEvolutionMI& condition, const UserGardenInfo& userGarden);
std::string GetConditionToEvolutionTypeName(const ConditionToEvolutionMI& condition);

}  // namespace velmora::FarmUtil
