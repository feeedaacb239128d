/*
 * Draws the crop that a seed grows into and rates the planting. Sow picks an outcome by weight
 * among those whose conditions hold, fills the farm record from the crop and ends with Assess.
 * Assess works from the garden and the record's waterings and fertilizers, not from its own last
 * result, so it can be repeated without adding up. Ripen compares the harvest time with the clock
 * and moves the state on.
 */
#include "devserver/services/crops.h"

#include "base/random.h"
#include "devserver/services/picturebook.h"
#include "master/constants/garden.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "rules/crop_quests.h"
#include "rules/farm_growth.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// A planting that got all the water it needs is this much better than a dry one.
constexpr float kWateringBonus = 0.25f;
constexpr float kCoefficientFertilizerRate = 1.15f;
constexpr int32_t kHarvestNaturePerCrop = 200;

bool IsPlaced(Garden garden, int64_t objeId) {
  return std::ranges::any_of(garden.sides(), [&](Garden side) {
    return std::ranges::any_of(side.info().placedUserObjeIdList, [&](int64_t userObjeId) {
      // The garden lists the player's own pieces by their ids, so each is looked up to learn its
      // kind. A piece without a record counts as not placed.
      const UserObjeInfo* obje = side.player().All<UserObjeInfo>().Get(userObjeId);
      return obje && obje->objeId == objeId;
    });
  });
}

bool Holds(Garden garden, const ConditionToEvolutionMI& condition) {
  const DateTime now = QenEnv::Now();
  const UserGardenInfo& info = garden.info();
  // Turns a week that starts with day 0 into one from 1 to 7: day 1 stays 1, and day 0 becomes 7.
  // A condition from 6 to 7 thus covers the last two days, and a range cannot wrap past 7.
  const int weekday = (static_cast<int>(now.DayOfWeek()) + 6) % 7 + 1;
  switch (condition.type) {
    case ConditionToEvolutionType::PlacedObje: return IsPlaced(garden, condition.value1);
    case ConditionToEvolutionType::PlantedTimeOfDay:
      return DateTimeExtends::IsTimeOfDayBetweenSecondsAndSeconds(now, static_cast<int>(condition.value1),
                                                                  static_cast<int>(condition.value2));
    case ConditionToEvolutionType::PlantedDayOfWeek: return condition.value1 <= weekday && weekday <= condition.value2;
    case ConditionToEvolutionType::IsCoupleOnly: return info.isCouple;
    case ConditionToEvolutionType::IsBuddyOrCoupleOnly: return info.isCouple || info.buddyExpirationTime > now;
    default: return FarmUtil::IsSatisfiedValueCondition(condition, info);
  }
}

using Outcomes = std::vector<const SeedConditionToEvolutionMB*>;

const SeedConditionToEvolutionMB& Draw(Garden garden, Outcomes outcomes) {
  std::erase_if(outcomes, [&](const SeedConditionToEvolutionMB* outcome) {
    return !std::ranges::all_of(outcome->conditionToEvolutionList, [&](const auto& it) { return Holds(garden, it); });
  });
  int weights = 0;
  for (const SeedConditionToEvolutionMB* outcome : outcomes) weights += outcome->evolutionRate;
  // With weights 70 and 30, a draw of 75 leaves 5 after the first outcome and -25 after the
  // second, which is chosen. If no outcome is left or the weights are all 0, the draw is 0,
  // nothing falls below zero and the seed is refused.
  int drawn = weights > 0 ? Random::Range(0, weights) : 0;
  for (const SeedConditionToEvolutionMB* outcome : outcomes) {
    if ((drawn -= outcome->evolutionRate) < 0) return *outcome;
  }
  Refuse("Nothing grows from this seed here");
}

// A rate of 0 means no effect, not a value of 0. The fraction is cut off: 101 at 1.5 gives 151.
void Boost(int32_t& value, float rate) {
  if (rate > 0) value = static_cast<int32_t>(static_cast<float>(value) * rate);
}

}  // namespace

void Sow(Garden garden, UserFarmInfo& farm, int64_t seedId) {
  const Outcomes outcomes =
      GetMasterOf<SeedConditionToEvolutionMB>().FindAll(&SeedConditionToEvolutionMB::seedId, seedId);
  // Draws before the record is touched, so a refused seed leaves the farm as it was.
  const SeedConditionToEvolutionMB& outcome = Draw(garden, outcomes);
  const CropMB& crop = GetMasterOf<CropMB>().Require(outcome.cropId);
  farm.currentState = UserFarmCurrentStateType::Farming;
  farm.seedId = seedId;
  farm.cropId = crop.id;
  // Draw filters a copy, so the front is still the seed's first outcome in the table, whether or
  // not its conditions hold; any other outcome counts as evolved.
  farm.isEvoluted = &outcome != outcomes.front();
  farm.isNew = !HasCollected(garden.player(), PicturebookCategoryType::Crop, crop.id);
  farm.usedFertilizerIdList.clear();
  farm.plantTime = farm.lastSprinkleWaterTime = QenEnv::Now();
  farm.sprinkleWaterNum = 0;
  farm.harvestDuration = crop.harvestDuration;
  farm.waterDuration = crop.waterDuration;
  farm.waterNeedTimes = crop.waterNeedTimes;
  // Has to come last, as it reads the crop, the water counts and the emptied fertilizer list set
  // above.
  Assess(garden, farm);
}

void Assess(Garden garden, UserFarmInfo& farm) {
  const CropMB& crop = GetMasterOf<CropMB>().Require(farm.cropId);
  // One of two waterings gives 0.5 and so a factor of 1.125. Extra waterings count no further than
  // 1, and a crop that needs none gets the full bonus.
  const float watered =
      farm.waterNeedTimes > 0 ? std::min(static_cast<float>(farm.sprinkleWaterNum) / farm.waterNeedTimes, 1.f) : 1;
  NatureSetMI nature = (garden.info().natureSet - crop.resistanceNatureSet) * (1 + kWateringBonus * watered);
  for (const int64_t fertilizerId : farm.usedFertilizerIdList) {
    const FertilizerMB& fertilizer = GetMasterOf<FertilizerMB>().Require(fertilizerId);
    // The rates build on each other in the order of use, with fractions cut off along the way, so
    // the order can change the result slightly.
    if (fertilizer.hasCoefficientRateEffect) nature = nature * kCoefficientFertilizerRate;
    Boost(nature.big, fertilizer.fixedBigRate);
    Boost(nature.fresh, fertilizer.fixedFreshRate);
    Boost(nature.taste, fertilizer.fixedTasteRate);
  }
  farm.natureSet = nature;
  // The harvest value has no part in the quality: 300, 240 and 61 give 601 / 3 = 200. A negative
  // average counts as 0.
  farm.qualityAssessmentValue = std::max((nature.big + nature.fresh + nature.taste) / 3, 0);
  farm.quality = crop.rangeQualitySet.Quality(farm.qualityAssessmentValue);
  // A harvest value of 450 adds 2 crops to the base number; a negative one takes none away.
  farm.num = ConstCrop::BaseHarvestNum() + std::max(nature.harvest, 0) / kHarvestNaturePerCrop;
}

// The tutorial's first planting has no time of its own: it waits for the fertilizer that the tutorial hands over,
// however long the player takes to read the way there, just as the app shows it.
void Ripen(UserFarmInfo& farm) {
  // Leaves any other state alone, so it may be called again at any time.
  if (farm.currentState != UserFarmCurrentStateType::Farming) return;
  const bool awaitsTutorialFertilizer = farm.seedId == ConstTutorial::SeedId() && farm.usedFertilizerIdList.empty();
  if (!awaitsTutorialFertilizer && FarmUtil::GetHarvestTime(farm) <= QenEnv::Now()) {
    farm.currentState = UserFarmCurrentStateType::WaitingForHarvest;
  }
}

}  // namespace velmora::devserver
