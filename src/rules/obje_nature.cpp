/*
 * Works out an obje's strengths from its level, grade, rank and build, and raises those or a
 * crop's values by skills. Growth runs in two steps for each field: `Grown` gives the value before
 * the build, the materials spent on ranks are added, and `Built` applies the build to the sum. The
 * skill functions all end in `CalculateValue` and differ only in the predicate that picks the
 * effects. Nothing is kept between calls. `CalculateNatureCap` draws random numbers, so its result
 * can differ for the same input.
 */
#include "rules/obje_nature.h"

#include <algorithm>

#include "base/random.h"
#include "master/constants/obje.h"
#include "master/master_record.h"
#include "master/tables/material.h"
#include "rules/crop_quests.h"

namespace velmora::ObjeUtil {

namespace {

constexpr int kCapFactor = 2;
constexpr double kLowestCapLuck = 0.97;
constexpr double kHighestCapLuck = 1.03;

// Sums what the materials of every step up to `rank` give: at rank 3, the steps to 2 and to 3.
// Taste is left out.
NatureSetMI RankUpMaterialBonus(int64_t objeId, int rank) {
  NatureSetMI bonus;
  if (rank <= 1) return bonus;
  for (const ObjeRankUpItemMB& step : GetMasterOf<ObjeRankUpItemMB>()) {
    if (step.objeId != objeId || step.nextRank > rank) continue;
    for (const auto& [materialId, num] : step.materialList) {
      const NatureSetMI& unit = GetMasterOf<MaterialMB>().Require(materialId).addNatureSet;
      bonus = bonus + NatureSetMI{.big = unit.big * num,
                                  .fresh = unit.fresh * num,
                                  .luck = unit.luck * num,
                                  .harvest = unit.harvest * num};
    }
  }
  return bonus;
}

// The app and the server must agree to the last point, so each term keeps its precision and is truncated on its own.
int Grown(int initial, float coefficient, int level, int grade, int rank) {
  // Level and rank share this step. With 101 at first, a coefficient of 0.5 and a rate of 1 it is
  // 50.5: level 4 adds 151 and rank 2 adds 50, so 201. Truncating the two together would give 202.
  const float step = coefficient * static_cast<float>(initial) * ConstObje::GradeSpecialityRate(grade);
  // The cast keeps the fraction that a division of integers would drop.
  const double gradeStep = initial / static_cast<double>(ConstObje::CalculateGradeDivideValue());
  return initial + static_cast<int>(step * static_cast<float>(level - 1)) + static_cast<int>(gradeStep * (grade - 1)) +
         static_cast<int>(step * static_cast<float>(rank - 1));
}

// The build multiplies the first value, not the grown one, and its rate then scales the grown one.
// With 100 at first, 150 grown, a multiply value of 0.5, a rate of 1.5 and build 3: 100 + 225 =
// 325. The sum is truncated once, unlike the terms in `Grown`.
int Built(int initial, int grown, int build) {
  const float base =
      ConstObje::CalculateBuildMultiplyValue() * static_cast<float>(initial) * static_cast<float>(build - 1);
  return static_cast<int>(base + ConstObje::BuildSpecialityRate(build) * static_cast<float>(grown));
}

// Hands each field over with its own parameter type; a field paired with the wrong type would take
// another's effects.
template <class Enhance>
NatureSetMI EnhanceEach(const NatureSetMI& set, Enhance enhance) {
  using enum SkillParameterType;
  return {.big = enhance(Big, set.big),
          .fresh = enhance(Fresh, set.fresh),
          .taste = enhance(Taste, set.taste),
          .luck = enhance(Luck, set.luck),
          .harvest = enhance(Harvest, set.harvest)};
}

// Collects first values and level growth apart over all the effects of one calculation type.
struct SkillSum {
  float initial = 0;
  float added = 0;

  void Add(const SkillSubsetMI& subset, int64_t level) {
    initial += subset.initialValue;
    added += SkillLevelGrowth(subset, level);
  }
  bool IsZero() const { return initial == 0 && added == 0; }
};

}  // namespace

NatureSetMI CalculateNatureSet(const ObjeMB& obje, int level, int grade, int rank, int build) {
  const NatureSetMI& initial = obje.initialNatureSet;
  const NatureCoefficientSetMI& coefficient = obje.growthCoefficientNatureset;
  // The material bonus goes in before `Built`, so the build's rate scales it too. Luck ignores
  // level and takes a flat amount for each grade above the first.
  const NatureSetMI grown = RankUpMaterialBonus(obje.id, rank) +
                            NatureSetMI{
                                .big = Grown(initial.big, coefficient.big, level, grade, rank),
                                .fresh = Grown(initial.fresh, coefficient.fresh, level, grade, rank),
                                .luck = initial.luck + (grade - 1) * ConstObje::GradeLuckAdditionalValue(),
                                .harvest = Grown(initial.harvest, coefficient.harvest, level, grade, rank),
                            };
  return {
      .big = Built(initial.big, grown.big, build),
      .fresh = Built(initial.fresh, grown.fresh, build),
      .luck = Built(initial.luck, grown.luck, build),
      .harvest = Built(initial.harvest, grown.harvest, build),
  };
}

// Reads only the growth fields and recomputes; the `natureSet` already in the record is ignored.
NatureSetMI CalculateNatureSet(const UserObjeInfo& userObje) {
  return CalculateNatureSet(GetMasterOf<ObjeMB>().Require(userObje.objeId), userObje.level, userObje.grade,
                            userObje.rank, userObje.build);
}

NatureSetMI CalculateNatureCap(NatureSetMI natureSet) {
  // Taken before the loop, so cutting one field cannot shift the cap of the next. For 50, 10 and
  // 30 the cap is 20: the 10 stays, and the others become 19 or 20, each by its own draw. If the
  // weakest is 0, positive values drop to 0.
  const int cap = kCapFactor * std::min({natureSet.big, natureSet.fresh, natureSet.taste});
  for (int32_t* value : {&natureSet.big, &natureSet.fresh, &natureSet.taste}) {
    if (*value > cap) *value = static_cast<int>(GetRandomValueInRange(kLowestCapLuck, kHighestCapLuck) * cap);
  }
  return natureSet;
}

double GetRandomValueInRange(double from, double to) { return from + (to - from) * Random::Value(); }

NatureSetMI CalculateCropSkillEnhancement(int64_t userId, const NatureSetMI& natureSet, const SkillList& skills,
                                          const CropMB& crop, AffectContentType content) {
  return EnhanceEach(natureSet, [&](SkillParameterType parameter, int value) {
    return CalculateCropSkillEnhancement(userId, parameter, value, skills, crop, content);
  });
}

NatureSetMI CalculateObjeSkillEnhancement(int64_t userId, const UserObjeInfo& userObje, const SkillList& skills,
                                          AffectContentType content) {
  return EnhanceEach(userObje.natureSet, [&](SkillParameterType parameter, int value) {
    return CalculateObjeSkillEnhancement(userId, parameter, value, userObje.objeId, skills, content);
  });
}

int CalculateCropSkillEnhancement(int64_t userId, SkillParameterType parameter, int value, const SkillList& skills,
                                  const CropMB& crop, AffectContentType content) {
  return CalculateValue(userId, value, skills, content, [&](const SkillSubsetMI& subset) {
    return subset.parameterType == parameter && FarmUtil::IsTargetCrop(crop, subset.target, subset.value);
  });
}

// Only effects aimed at an obje category count, and their `value` is then the category's number.
int CalculateObjeSkillEnhancement(int64_t userId, SkillParameterType parameter, int value, int64_t objeId,
                                  const SkillList& skills, AffectContentType content) {
  return CalculateValue(userId, value, skills, content, [&](const SkillSubsetMI& subset) {
    return subset.parameterType == parameter && subset.target == TargetValueConditionType::ObjeCategory &&
           subset.value == static_cast<int64_t>(GetMasterOf<ObjeMB>().Require(objeId).category);
  });
}

// Rates are summed before they multiply. A rate of 0.25 with 0.125 a level, at level 3, makes 100
// into 150, and an added 5 makes it 155. Two such rates give 200, not 225.
int CalculateValue(int64_t userId, int value, const SkillList& skills, AffectContentType content,
                   const std::function<bool(const SkillSubsetMI&)>& isEnable) {
  SkillSum rate;
  SkillSum bonus;
  for (const UserObjeSkillInfo& skill : skills) {
    for (const SkillSubsetMI& subset : GetMasterOf<SkillMB>().Require(skill.skillId).subsetList) {
      if (!isEnable(subset) || !IsAreaAffectable(userId, subset, skill) || !IsContentAffectable(subset, content))
        continue;
      if (subset.calculationType == SubsetSkillCalculateType::Multiple) rate.Add(subset, skill.level);
      if (subset.calculationType == SubsetSkillCalculateType::Add) bonus.Add(subset, skill.level);
    }
  }
  // The 1 stands for the value itself. Without a rate the value skips the trip through float,
  // which cannot hold every integer above 16777216.
  if (!rate.IsZero()) value = static_cast<int>((rate.initial + 1 + rate.added) * static_cast<float>(value));
  return value + static_cast<int>(bonus.initial + bonus.added);
}

float SkillLevelGrowth(const SkillSubsetMI& subset, int64_t level) {
  return subset.addValue * static_cast<float>(level - 1);
}

// The side is judged by the skill's owner against `userId`, the owner of what is raised: the same
// user is `Self`, another is `Opponent`.
bool IsAreaAffectable(int64_t userId, const SkillSubsetMI& subset, const UserObjeSkillInfo& skill) {
  return subset.affectArea == AffectAreaType::All ||
         subset.affectArea == (skill.userId == userId ? AffectAreaType::Self : AffectAreaType::Opponent);
}

// `None` on an effect means that it works in every content.
bool IsContentAffectable(const SkillSubsetMI& subset, AffectContentType content) {
  return subset.affectContent == AffectContentType::None || subset.affectContent == content;
}

}  // namespace velmora::ObjeUtil
