// Whether an obje can take its next step in level, rank, grade, build or skill, and whether a reward waits.
#pragma once

#include <string>

#include "master/tables/obje.h"
#include "records/user/user_data.h"

namespace velmora::ObjeUtil {

// What the next step costs; null when there is none.
const ObjeLevelUpTableMB* FindLevelUp(const UserObjeInfo& userObje);
const ObjeRankUpItemMB* FindRankUp(const UserObjeInfo& userObje);
const ObjeGradeUpTableMB* FindGradeUp(const UserObjeInfo& userObje);
const ObjeBuildUpTableMB* FindBuildUp(const UserObjeInfo& userObje);

bool CanLevelUp(const UserDataInfo& data, const UserObjeInfo& userObje);
// The highest level that the obje may reach now: its build's cap, and a beginner's own level while that is lower.
// The obje's window offers a level up below it and the development server raises the level up to it.
int GetLevelCap(const UserDataInfo& data, const UserObjeInfo& userObje);
bool IsReachedMaxLevel(const UserObjeInfo& userObje);
// A beginner's objes cannot pass the beginner's own level.
bool IsReachedUserLevelLimit(const UserDataInfo& data, const UserObjeInfo& userObje);
bool IsReachedBuildLevelLimit(const UserObjeInfo& userObje);
// Whether the small drops alone reach the next level.
bool IsDropEnough(const UserDataInfo& data, const UserObjeInfo& userObje);

bool CanRankUp(const UserDataInfo& data, const UserObjeInfo& userObje);
bool CanGradeUp(const UserDataInfo& data, const UserObjeInfo& userObje);
bool CanBuildUp(const UserDataInfo& data, const UserObjeInfo& userObje);
// The cap is the obje's level, which no skill passes.
bool CanSkillLevelUp(const UserDataInfo& data, const ObjeSkillMI& objeSkill, const UserObjeInfo& userObje,
                     bool ignoreLevelCap);
bool CanEvenOneSkillLevelUp(const UserDataInfo& data, const UserObjeInfo& userObje);

bool ExistsReceivableGradeUpRewardItem(const UserObjeInfo& userObje);
bool ExistsReceivableBuildUpRewardItem(const UserObjeInfo& userObje);
// For an obje in use that can grow. Skills and rewards do not count.
bool IsShowBadge(const UserDataInfo& data, const UserObjeInfo& userObje);

inline bool IsEmpty(const UserObjeInfo* userObje) { return !userObje || userObje->objeId < 1; }
// The stage of a build, as picture addresses have it.
std::string GetBuildStr(int build);

}  // namespace velmora::ObjeUtil
