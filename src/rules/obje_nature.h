// The five strengths of an obje: how they grow with it, and how skills raise them and those of crops.
#pragma once

#include <functional>
#include <vector>

#include "master/tables/farm.h"
#include "master/tables/obje.h"
#include "records/user/garden.h"

namespace velmora::ObjeUtil {

using SkillList = std::vector<UserObjeSkillInfo>;

// Taste is always 0.
NatureSetMI CalculateNatureSet(const ObjeMB& obje, int level, int grade, int rank, int build);
NatureSetMI CalculateNatureSet(const UserObjeInfo& userObje);
// Cuts size, freshness and taste down to about twice the weakest of them, with a little chance.
NatureSetMI CalculateNatureCap(NatureSetMI natureSet);
double GetRandomValueInRange(double from, double to);

// `userId` owns what is being raised, and the skills may be of either side.
NatureSetMI CalculateCropSkillEnhancement(int64_t userId, const NatureSetMI& natureSet, const SkillList& skills,
                                          const CropMB& crop, AffectContentType content);
NatureSetMI CalculateObjeSkillEnhancement(int64_t userId, const UserObjeInfo& userObje, const SkillList& skills,
                                          AffectContentType content);
int CalculateCropSkillEnhancement(int64_t userId, SkillParameterType parameter, int value, const SkillList& skills,
                                  const CropMB& crop, AffectContentType content);
int CalculateObjeSkillEnhancement(int64_t userId, SkillParameterType parameter, int value, int64_t objeId,
                                  const SkillList& skills, AffectContentType content);
// Applies the effects that `isEnable` picks: first the sum of those that multiply, then of those that add.
int CalculateValue(int64_t userId, int value, const SkillList& skills, AffectContentType content,
                   const std::function<bool(const SkillSubsetMI&)>& isEnable);

// What one effect of a skill adds to its first value at a level: a step for each level above the first.
float SkillLevelGrowth(const SkillSubsetMI& subset, int64_t level);

bool IsAreaAffectable(int64_t userId, const SkillSubsetMI& subset, const UserObjeSkillInfo& skill);
bool IsContentAffectable(const SkillSubsetMI& subset, AffectContentType content);

}  // namespace velmora::ObjeUtil
