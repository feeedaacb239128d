/*
 * Links harvest quests with the seeds and crops that serve them, in both directions: from a quest
 * to its seeds, and from seeds or a crop back to the user's open quests. Evolution rows are the
 * bridge, as each names a seed and the crop it turns into. One target test serves both directions,
 * and the searches over the user's records first drop those that are done or are not harvest
 * quests. Apart from this, single evolution conditions are tested against a garden and given their
 * names.
 */
#include "rules/crop_quests.h"

#include "base/lists.h"
#include "master/enums/garden_extends.h"
#include "master/enums/progress_extends.h"
#include "master/master_record.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"

namespace velmora::FarmUtil {

namespace {

// Null unless the record is of a harvest quest that is still to be done.
const QuestMB* OpenHarvestQuest(const UserQuestInfo& userQuest) {
  // Either time is enough to close the quest, so one that is completed but has no receiveTime yet
  // is already left out.
  if (DateTimeUtil::IsSet(userQuest.completeTime) || DateTimeUtil::IsSet(userQuest.receiveTime)) return nullptr;
  const QuestMB* quest = GetMasterOf<QuestMB>().Get(userQuest.questId);
  return quest && quest->questType == QuestType::FARM_HARVEST_X_CROPS ? quest : nullptr;
}

// A love quest takes love seeds and a Normal quest the others, while the remaining categories take
// both. The seed's row is looked up only for the first two, where the kind matters.
bool TakesSeed(const QuestMB& quest, int64_t seedId) {
  const bool isLove = QuestCategoryExtends::IsLove(quest.category);
  const bool takesEitherKind = !isLove && quest.category != QuestCategory::Normal;
  return takesEitherKind || GetMasterOf<SeedMB>().Require(seedId).isLove == isLove;
}

}  // namespace

// The target decides how the operand is read: as a family, as the number of a category or as a
// crop id. For All it is ignored, and a target not listed here names no crop.
bool IsTargetCrop(const CropMB& crop, TargetValueConditionType target, int64_t value) {
  switch (target) {
    case TargetValueConditionType::CropFamily: return crop.cropFamily == value;
    case TargetValueConditionType::Category: return static_cast<int64_t>(crop.category) == value;
    case TargetValueConditionType::All: return true;
    case TargetValueConditionType::Id: return crop.id == value;
    default: return false;
  }
}

std::vector<const SeedConditionToEvolutionMB*> GetSeedConditionToEvolutionListFromQuest(const QuestMB& quest) {
  return GetMasterOf<SeedConditionToEvolutionMB>().FindAll([&](const SeedConditionToEvolutionMB& evolution) {
    // A quest for one crop names it by id, whether or not the crop table has a row for it.
    const bool isTarget = [&] {
      if (quest.target == TargetValueConditionType::Id) return evolution.cropId == quest.value;
      // Family and category are known only from the crop's row, so an evolution into a crop
      // without one is left out, even for a quest that takes all crops.
      const CropMB* crop = GetMasterOf<CropMB>().Get(evolution.cropId);
      return crop && IsTargetCrop(*crop, quest.target, quest.value);
    }();
    return isTarget && TakesSeed(quest, evolution.seedId);
  });
}

std::vector<int64_t> GetSeedIdListFromQuest(const QuestMB& quest) {
  return Map(GetSeedConditionToEvolutionListFromQuest(quest), &SeedConditionToEvolutionMB::seedId);
}

bool ExistsTargetQuest(const UserDataInfo& data, const std::vector<int64_t>& seedIdList, int64_t currentUserGardenId) {
  // Without an own garden only the quests of the current garden are considered.
  const UserGardenInfo* ownGarden = GardenUtil::FindOwnGarden(data);
  return std::ranges::any_of(data.userQuestList, [&](const UserQuestInfo& userQuest) {
    const bool isAtHand =
        userQuest.userGardenId == currentUserGardenId || (ownGarden && userQuest.userGardenId == ownGarden->id);
    // The tests on the quest itself come first, because building its seed list below means a
    // search of the evolution table for each quest that is left.
    const QuestMB* quest = isAtHand ? OpenHarvestQuest(userQuest) : nullptr;
    if (!quest || QuestCategoryExtends::IsDaily(quest->category)) return false;
    if (quest->target != TargetValueConditionType::Id && quest->target != TargetValueConditionType::CropFamily)
      return false;
    return std::ranges::any_of(GetSeedIdListFromQuest(*quest),
                               [&](int64_t seedId) { return Contains(seedIdList, seedId); });
  });
}

std::vector<const QuestMB*> GetTargetCropHarvestQuestList(const UserDataInfo& data, int64_t cropId) {
  const CropMB& crop = GetMasterOf<CropMB>().Require(cropId);
  // Map leaves a null for each record that is not an open harvest quest, so the filter must test
  // the pointer before it reads the quest.
  return Filter(Map(data.userQuestList, OpenHarvestQuest), [&](const QuestMB* quest) {
    return quest && QuestCategoryExtends::IsLove(quest->category) && quest->target != TargetValueConditionType::All &&
           IsTargetCrop(crop, quest->target, quest->value);
  });
}

// The limit itself is enough: a garden with 100 gp meets a condition of 100. Only value1 is
// compared.
bool IsSatisfiedValueCondition(const ConditionToEvolutionMI& condition, const UserGardenInfo& userGarden) {
  switch (condition.type) {
    case ConditionToEvolutionType::Gp: return userGarden.gp >= condition.value1;
    case ConditionToEvolutionType::Big: return userGarden.natureSet.big >= condition.value1;
    case ConditionToEvolutionType::Fresh: return userGarden.natureSet.fresh >= condition.value1;
    case ConditionToEvolutionType::Taste: return userGarden.natureSet.taste >= condition.value1;
    case ConditionToEvolutionType::Luck: return userGarden.natureSet.luck >= condition.value1;
    default: return true;
  }
}

std::string GetConditionToEvolutionTypeName(const ConditionToEvolutionMI& condition) {
  using SkillParameterTypeExtends::Name;
  switch (condition.type) {
    case ConditionToEvolutionType::Gp: return LookUpText("[GP]");
    case ConditionToEvolutionType::Big: return Name(SkillParameterType::Big);
    case ConditionToEvolutionType::Fresh: return Name(SkillParameterType::Fresh);
    case ConditionToEvolutionType::Taste: return Name(SkillParameterType::Taste);
    case ConditionToEvolutionType::Luck: return Name(SkillParameterType::Luck);
    default: return "";
  }
}

}  // namespace velmora::FarmUtil
