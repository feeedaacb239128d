// The one number by which objes are compared, the ownerless obje sets of battles, and which objes may change hands.
#pragma once

#include <vector>

#include "master/tables/obje.h"
#include "records/user/user_data.h"

namespace velmora::ObjeUtil {

int CalculateTotalPower(const NatureSetMI& natureSet, const std::vector<UserObjeSkillInfo>& skills);
// An empty set has no power.
int CalculateTotalPower(const ObjeSetMI& objeSet, const std::vector<UserObjeSkillInfo>& skills);
// With all the skills of the obje's row, each at the level of the build.
int CalculateTotalPower(const ObjeSetMI& objeSet);
int CalculateTotalPower(const ObjeSetMI& objeSet, const ObjeSetMI& secretObjeSet);
// A secret obje counts only beside the obje that it is a variant of.
int CalculateFormationTotalPower(const std::vector<ObjeSetMI>& objeSetList,
                                 const std::vector<ObjeSetMI>& secretObjeSetList);

// What an obje brings to a battle's plots: its own nature, or beside its secret obje the two together times
// `ConstBattle::SecretObjeBonusCoefficient`, each field truncated. The battle's windows show it and the development
// server grows the crops by it.
NatureSetMI WithSecretBonus(const NatureSetMI& natureSet);
NatureSetMI CalculateBattleNatureSet(const NatureSetMI& natureSet, const NatureSetMI* secretNatureSet);
// The secret obje that rides with the obje: the one whose row names it as its base.
const UserObjeInfo* FindSecretOf(const UserObjeInfo& obje, const std::vector<UserObjeInfo>& secrets);
// The sum over a formation, each obje with its secret; a secret without its base brings nothing.
NatureSetMI CalculateFormationNatureSet(const std::vector<UserObjeInfo>& objes,
                                        const std::vector<UserObjeInfo>& secrets);

// All zero for an obje that the user does not hold.
ObjeSetMI CreateObjeSetMI(const UserDataInfo& data, int64_t userObjeId);
std::vector<ObjeSetMI> CreateObjeSetMI(const UserDataInfo& data, const std::vector<int64_t>& userObjeIdList);
UserObjeInfo CreateUserObje(const ObjeSetMI& objeSet);
std::vector<UserObjeInfo> CreateUserObje(const std::vector<ObjeSetMI>& objeSetList);

bool IsPlaced(const UserDataInfo& data, int64_t userObjeId);
bool CanExchange(const UserObjeInfo& userObje);
// Objes are given in a garden other than the user's own, `userGardenId`.
bool CanPresent(const UserDataInfo& data, const UserObjeInfo& userObje, int64_t currentUserGardenId,
                int64_t userGardenId);
// The same but for the coins that go with a present.
bool CanPresentIgnoringCost(const UserObjeInfo& userObje, int64_t currentUserGardenId, int64_t userGardenId);

}  // namespace velmora::ObjeUtil
