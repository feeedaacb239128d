/*
 * Rates objes by one number, pairs them with their secret objes for battles, and decides which may
 * be exchanged or given. Sets without an owner pass through `CreateUserObje`, which computes their
 * nature, so that power needs no held record. The secret coefficient is applied on two separate
 * paths: to the summed power of a pair, and to the summed nature of a pair. A change to the
 * pairing rule has to reach both.
 */
#include "rules/obje_power.h"

#include "base/lists.h"
#include "master/constants/battle.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "rules/garden_progress.h"
#include "rules/obje_nature.h"

namespace velmora::ObjeUtil {

namespace {

// Skills named by the obje's row but missing from the skill table bring nothing.
SkillList SkillsAtBuildLevel(const ObjeSetMI& objeSet) {
  // An empty set has no row, so it ends here without skills.
  const ObjeMB* obje = GetMasterOf<ObjeMB>().Get(objeSet.objeId);
  if (!obje) return {};
  const auto isNamed = [obje](const SkillMB& skill) {
    return FindBy(obje->skillList, &ObjeSkillMI::skillId, skill.id) != nullptr;
  };
  return Map(GetMasterOf<SkillMB>().FindAll(isNamed),
             [&](const SkillMB* skill) { return UserObjeSkillInfo{.skillId = skill->id, .level = objeSet.build}; });
}

}  // namespace

// With a nature sum of 500, skills at levels 3 and 2 and 10 points a level, the power is 550.
int CalculateTotalPower(const NatureSetMI& natureSet, const SkillList& skills) {
  int64_t levels = 0;
  for (const UserObjeSkillInfo& skill : skills) levels += skill.level;
  return static_cast<int>(natureSet.Sum() + levels * ConstUser::SkillLevelMultiplicationValue());
}

int CalculateTotalPower(const ObjeSetMI& objeSet, const SkillList& skills) {
  return CalculateTotalPower(CreateUserObje(objeSet).natureSet, skills);
}

int CalculateTotalPower(const ObjeSetMI& objeSet) { return CalculateTotalPower(objeSet, SkillsAtBuildLevel(objeSet)); }

int CalculateTotalPower(const ObjeSetMI& objeSet, const ObjeSetMI& secretObjeSet) {
  // The coefficient covers both objes, not just the secret one: 300 and 200 at 1.5 give 750.
  const int both = CalculateTotalPower(objeSet) + CalculateTotalPower(secretObjeSet);
  return static_cast<int>(ConstBattle::SecretObjeBonusCoefficient() * static_cast<float>(both));
}

int CalculateFormationTotalPower(const std::vector<ObjeSetMI>& objeSetList,
                                 const std::vector<ObjeSetMI>& secretObjeSetList) {
  int total = 0;
  for (const ObjeSetMI& objeSet : objeSetList) {
    // Goes from the base to its secret's row and then looks for that row's set, so a secret listed
    // without its base is never reached.
    const ObjeMB* secret = GetMasterOf<ObjeMB>().Find(
        [&](const ObjeMB& obje) { return obje.isSecret && obje.baseObjeId == objeSet.objeId; });
    const ObjeSetMI* secretSet = secret ? FindBy(secretObjeSetList, &ObjeSetMI::objeId, secret->id) : nullptr;
    total += secretSet ? CalculateTotalPower(objeSet, *secretSet) : CalculateTotalPower(objeSet);
  }
  return total;
}

NatureSetMI WithSecretBonus(const NatureSetMI& natureSet) {
  return natureSet * ConstBattle::SecretObjeBonusCoefficient();
}

// Null means that no secret rides along; the nature then passes unchanged, without the
// coefficient.
NatureSetMI CalculateBattleNatureSet(const NatureSetMI& natureSet, const NatureSetMI* secretNatureSet) {
  return secretNatureSet ? WithSecretBonus(natureSet + *secretNatureSet) : natureSet;
}

// Returns the first match as a pointer into `secrets`, so that list must outlive the result and
// stay unchanged meanwhile. Secrets without a row are passed over.
const UserObjeInfo* FindSecretOf(const UserObjeInfo& obje, const std::vector<UserObjeInfo>& secrets) {
  for (const UserObjeInfo& secret : secrets) {
    const ObjeMB* row = GetMasterOf<ObjeMB>().Get(secret.objeId);
    if (row && row->isSecret && row->baseObjeId == obje.objeId) return &secret;
  }
  return nullptr;
}

// A secret is not used up by a match: two entries of the same obje would both get it.
NatureSetMI CalculateFormationNatureSet(const std::vector<UserObjeInfo>& objes,
                                        const std::vector<UserObjeInfo>& secrets) {
  NatureSetMI total;
  for (const UserObjeInfo& obje : objes) {
    const UserObjeInfo* secret = FindSecretOf(obje, secrets);
    total = total + CalculateBattleNatureSet(obje.natureSet, secret ? &secret->natureSet : nullptr);
  }
  return total;
}

ObjeSetMI CreateObjeSetMI(const UserDataInfo& data, int64_t userObjeId) {
  // `userObjeId` is the id of the user's own record, not the `objeId` of the table.
  const UserObjeInfo* held = FindBy(data.userObjeList, &UserObjeInfo::id, userObjeId);
  if (!held) return {};
  return {.objeId = held->objeId, .level = held->level, .rank = held->rank, .grade = held->grade, .build = held->build};
}

// Gives one set for each id in the same order; an id that is not held leaves an empty set in its
// place.
std::vector<ObjeSetMI> CreateObjeSetMI(const UserDataInfo& data, const std::vector<int64_t>& userObjeIdList) {
  return Map(userObjeIdList, [&](int64_t userObjeId) { return CreateObjeSetMI(data, userObjeId); });
}

UserObjeInfo CreateUserObje(const ObjeSetMI& objeSet) {
  UserObjeInfo userObje;
  userObje.objeId = objeSet.objeId;
  userObje.level = objeSet.level;
  userObje.rank = objeSet.rank;
  userObje.grade = objeSet.grade;
  userObje.build = objeSet.build;
  // Must follow the growth fields, which the calculation reads. The check comes first because the
  // calculation requires a row, and an empty set has none.
  if (GetMasterOf<ObjeMB>().Get(objeSet.objeId)) userObje.natureSet = CalculateNatureSet(userObje);
  return userObje;
}

std::vector<UserObjeInfo> CreateUserObje(const std::vector<ObjeSetMI>& objeSetList) {
  return Map(objeSetList, [](const ObjeSetMI& objeSet) { return CreateUserObje(objeSet); });
}

bool IsPlaced(const UserDataInfo& data, int64_t userObjeId) {
  return AreaUtil::FindAreaHolding(data.userAreaList, userObjeId) != nullptr;
}

// More than one copy is needed, so one stays with the user.
bool CanExchange(const UserObjeInfo& userObje) {
  const ObjeMB& obje = GetMasterOf<ObjeMB>().Require(userObje.objeId);
  return userObje.num > 1 && obje.isPermittedPresent && obje.category != ObjeCategoryType::Light;
}

bool CanPresentIgnoringCost(const UserObjeInfo& userObje, int64_t currentUserGardenId, int64_t userGardenId) {
  const ObjeMB& obje = GetMasterOf<ObjeMB>().Require(userObje.objeId);
  // Some copy must be left over beyond the listed owners: 3 copies with 2 owners pass, 3 with 3 do
  // not.
  const bool hasOwnCopyToSpare = userObje.num > 1 && std::ssize(userObje.ownerUserIdList) < userObje.num;
  return hasOwnCopyToSpare && obje.isPermittedPresent && currentUserGardenId != userGardenId;
}

bool CanPresent(const UserDataInfo& data, const UserObjeInfo& userObje, int64_t currentUserGardenId,
                int64_t userGardenId) {
  // A user without a coin record pays for nothing, not even a free present.
  const UserPropertyInfo* coins = FindBy(data.userPropertyList, &UserPropertyInfo::propertyId, PropertyType::Coin);
  // `coins` is tested before it is read, and coins equal to the cost are enough.
  return CanPresentIgnoringCost(userObje, currentUserGardenId, userGardenId) && coins &&
         coins->num >= GetMasterOf<ObjeMB>().Require(userObje.objeId).presentCost;
}

}  // namespace velmora::ObjeUtil
