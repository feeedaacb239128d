/*
 * Decides whether an obje can grow by level, rank, grade, build or skill, and what limits it. For
 * the first four, a `Find` function picks the next step from the master tables and returns null
 * when there is none; the matching `Can` function takes null as a no and otherwise compares the
 * step's price with the user's holdings. Nothing is spent or changed here. `IsShowBadge` joins
 * those four checks into one answer for the interface.
 */
#include "rules/obje_growth.h"

#include <algorithm>

#include "base/lists.h"
#include "master/constants/obje.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "rules/item.h"
#include "rules/obje_power.h"

namespace velmora::ObjeUtil {

using ItemUtil::GetPossessionNum;

namespace {

// `FindGradeUp` stops at this grade without asking the table.
constexpr int kHighestGrade = 5;

// Callers use the row without a test, so the obje's id must exist in the master data.
const ObjeMB& RowOf(const UserObjeInfo& userObje) { return GetMasterOf<ObjeMB>().Require(userObje.objeId); }

// Unlike `HoldsAtLeast`, a price of 0 is met here even without a record, since a missing holding
// counts as 0.
bool CanPay(const UserDataInfo& data, PropertyType property, int num, int coins) {
  return GetPossessionNum(data, property) >= num && GetPossessionNum(data, PropertyType::Coin) >= coins;
}

// A price in something never held is not met, even one of none.
bool HoldsAtLeast(const UserDataInfo& data, PropertyType property, int num) {
  return FindBy(data.userPropertyList, &UserPropertyInfo::propertyId, property) &&
         GetPossessionNum(data, property) >= num;
}

// The same rule as for properties: the material needs a record, even where the step asks for none
// of it.
bool HoldsAtLeast(const UserDataInfo& data, const ObjeRankUpItemMaterialMI& material) {
  return FindBy(data.userMaterialList, &UserMaterialInfo::materialId, material.materialId) &&
         GetPossessionNum(data, ItemType::Material, material.materialId) >= material.num;
}

// A reward counts once its step is reached, the current one included. At grade 4 with rewards for
// 3, 4 and 5 and only 3 received, the one for 4 makes this true.
template <class Reward>
bool HasUnreceived(const std::vector<Reward>& rewards, int32_t Reward::* step, int reached,
                   const std::vector<int32_t>& received) {
  return std::ranges::any_of(
      rewards, [&](const Reward& reward) { return reward.*step <= reached && !Contains(received, reward.*step); });
}

}  // namespace

// `total` is compared with all the experience gathered so far, not with that of the current level.
// The comparison is strict: with totals of 100 and 300, an obje at exactly 100 has finished the
// first step and gets the second.
const ObjeLevelUpTableMB* FindLevelUp(const UserObjeInfo& userObje) {
  const int curve = RowOf(userObje).levelUpType;
  return GetMasterOf<ObjeLevelUpTableMB>().Find(
      [&](const auto& step) { return step.type == curve && step.total > userObje.exp; });
}

const ObjeRankUpItemMB* FindRankUp(const UserObjeInfo& userObje) {
  return GetMasterOf<ObjeRankUpItemMB>().Find(
      [&](const auto& step) { return step.objeId == userObje.objeId && step.nextRank == userObje.rank + 1; });
}

// This table is keyed by the current grade, whereas the rank and build tables are searched for the
// next value.
const ObjeGradeUpTableMB* FindGradeUp(const UserObjeInfo& userObje) {
  return userObje.grade == kHighestGrade ? nullptr : GetMasterOf<ObjeGradeUpTableMB>().Get(userObje.grade);
}

const ObjeBuildUpTableMB* FindBuildUp(const UserObjeInfo& userObje) {
  const int curve = RowOf(userObje).buildType;
  return GetMasterOf<ObjeBuildUpTableMB>().Find(
      [&](const auto& step) { return step.buildType == curve && step.nextBuild == userObje.build + 1; });
}

// Three separate limits: the level curve must go on, the cap from build and user level must leave
// room, and the drops must cover the missing experience.
bool CanLevelUp(const UserDataInfo& data, const UserObjeInfo& userObje) {
  return !IsReachedMaxLevel(userObje) && userObje.level < GetLevelCap(data, userObje) && IsDropEnough(data, userObje);
}

int GetLevelCap(const UserDataInfo& data, const UserObjeInfo& userObje) {
  const int cap = ConstObje::MaxLevelObjeBuild(userObje.build);
  const int userLevel = data.userDetail.value().level;
  // The user's level holds the obje back only while it is below the cap of the first build. If
  // that cap were 40 and this build's 50, a user at 30 would get 30, and a user at 40 would get
  // 50. The user detail must be present, as there is no fallback level.
  return userLevel < ConstObje::MaxLevelObjeBuild1() ? std::min(cap, userLevel) : cap;
}

bool IsReachedMaxLevel(const UserObjeInfo& userObje) {
  const int curve = RowOf(userObje).levelUpType;
  // The maximum is reached when the obje's curve has no step to a higher level; it does not depend
  // on the user or the build.
  return !GetMasterOf<ObjeLevelUpTableMB>().Find(
      [&](const auto& step) { return step.type == curve && step.nextLevel > userObje.level; });
}

bool IsReachedUserLevelLimit(const UserDataInfo& data, const UserObjeInfo& userObje) {
  const int userLevel = data.userDetail.value().level;
  // Must use the same threshold as `GetLevelCap`, or the reason shown for a stop would not match
  // the cap that caused it.
  return userLevel < ConstObje::MaxLevelObjeBuild1() && userObje.level >= userLevel;
}

bool IsReachedBuildLevelLimit(const UserObjeInfo& userObje) {
  return userObje.level >= ConstObje::MaxLevelObjeBuild(userObje.build);
}

bool IsDropEnough(const UserDataInfo& data, const UserObjeInfo& userObje) {
  // Only drops of size S in the obje's own category count. The 64-bit type keeps the product below
  // from overflowing an `int`.
  const int64_t drops = GetPossessionNum(data, PropertyTypeExtends::Drop(RowOf(userObje).category, DropSizeType::S));
  const ObjeLevelUpTableMB* step = FindLevelUp(userObje);
  // Only the experience still missing has to be covered. With a total of 300, 120 gathered and 50
  // per drop, 180 are missing: 4 drops are enough and 3 are not.
  return step && drops * ConstObje::DropExpS() >= step->total - userObje.exp;
}

bool CanRankUp(const UserDataInfo& data, const UserObjeInfo& userObje) {
  const ObjeRankUpItemMB* step = FindRankUp(userObje);
  // Coins are checked by count alone, while each material also needs a record. A step with an
  // empty material list costs only coins.
  return step && GetPossessionNum(data, PropertyType::Coin) >= step->cost &&
         std::ranges::all_of(step->materialList,
                             [&](const ObjeRankUpItemMaterialMI& material) { return HoldsAtLeast(data, material); });
}

bool CanGradeUp(const UserDataInfo& data, const UserObjeInfo& userObje) {
  const ObjeGradeUpTableMB* step = FindGradeUp(userObje);
  return step && HoldsAtLeast(data, PropertyType::Rainbow, step->num) &&
         HoldsAtLeast(data, PropertyType::Coin, step->cost);
}

bool CanBuildUp(const UserDataInfo& data, const UserObjeInfo& userObje) {
  const ObjeBuildUpTableMB* step = FindBuildUp(userObje);
  if (!step) return false;
  // Any price that is not in objes is counted among the properties.
  if (step->itemType != ItemType::Obje) return GetPossessionNum(data, ItemType::Property, step->itemId) >= step->num;

  // One copy always stays.
  const int copies = step->itemId > 0 ? GetPossessionNum(data, ItemType::Obje, step->itemId) : userObje.num;
  // An `itemId` of 0 or less means that the price is paid in copies of this same obje. The
  // comparison is strict: for a price of 1, two copies pass and one does not.
  return copies > step->num;
}

bool CanSkillLevelUp(const UserDataInfo& data, const ObjeSkillMI& objeSkill, const UserObjeInfo& userObje,
                     bool ignoreLevelCap) {
  const UserObjeSkillInfo* skill = FindBy(data.userObjeSkillList, &UserObjeSkillInfo::skillId, objeSkill.skillId);
  // A skill without a record is at level 1, so its next level is 2. The obje must have reached the
  // skill's next level unless the cap is ignored; the rank is required in both cases.
  const int64_t nextLevel = (skill ? skill->level : 1) + 1;
  if (userObje.rank < objeSkill.rankToOpen || (!ignoreLevelCap && userObje.level < nextLevel)) return false;

  // No step to the next level means that the skill is at its highest.
  const SkillLevelUpTableMB* step = GetMasterOf<SkillLevelUpTableMB>().Find(&SkillLevelUpTableMB::nextLevel, nextLevel);
  return step && CanPay(data, PropertyType::Mana, step->num, step->cost);
}

bool CanEvenOneSkillLevelUp(const UserDataInfo& data, const UserObjeInfo& userObje) {
  return std::ranges::any_of(RowOf(userObje).skillList,
                             [&](const ObjeSkillMI& skill) { return CanSkillLevelUp(data, skill, userObje, false); });
}

bool ExistsReceivableGradeUpRewardItem(const UserObjeInfo& userObje) {
  return HasUnreceived(RowOf(userObje).gradeUpRewardItemList, &GradeItemMI::grade, userObje.grade,
                       userObje.receivedRewardGradeList);
}

bool ExistsReceivableBuildUpRewardItem(const UserObjeInfo& userObje) {
  return HasUnreceived(RowOf(userObje).buildUpRewardItemList, &BuildItemMI::build, userObje.build,
                       userObje.receivedRewardBuildList);
}

bool IsShowBadge(const UserDataInfo& data, const UserObjeInfo& userObje) {
  // An obje still at level 1 gets a badge only once it is placed. Skill upgrades and unreceived
  // rewards do not raise this badge.
  if (userObje.level <= 1 && !IsPlaced(data, userObje.id)) return false;
  return CanLevelUp(data, userObje) || CanRankUp(data, userObje) || CanGradeUp(data, userObje) ||
         CanBuildUp(data, userObje);
}

// Values below 1 also read as the first build, and anything above 2 as the final one.
std::string GetBuildStr(int build) { return build <= 1 ? "first" : build == 2 ? "second" : "final"; }

}  // namespace velmora::ObjeUtil
