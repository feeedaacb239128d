// Strengthening objes (level, rank, grade, build), their rewards, and locking them.

#include <algorithm>

#include "base/lists.h"
#include "base/random.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/id_lists.h"
#include "devserver/core/user_data.h"
#include "devserver/services/items.h"
#include "master/constants/obje.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/obje.h"
#include "rules/obje_growth.h"
#include "rules/obje_nature.h"

namespace velmora::devserver {
namespace {

// Sent when the state named in a request is no longer the stored one, as when the same request
// arrives twice.
constexpr const char* kAlreadyEnhanced = "already enhanced";

// Returns a reference to the stored row, so the handlers change the obje in place and write
// nothing back. A row with a count below 1 is treated as not held.
UserObjeInfo& OwnObje(Call& call, int64_t userObjeId) {
  UserObjeInfo* obje = call.player().All<UserObjeInfo>().Get(userObjeId);
  if (!obje || obje->num < 1) Refuse("No such obje");
  return *obje;
}

// Guards against applying a step twice. With rank 3 stored, a request with beforeRank 3 raises it;
// the same request again finds 4 and is refused.
void CheckStep(int32_t stored, int32_t before) {
  if (stored != before) Refuse(kAlreadyEnhanced);
}

// Copies the obje into the response, so it has to be called after the last change to the row.
template <class Response>
Response Answer(const UserObjeInfo& obje) {
  Response response;
  response.userObje = obje;
  return response;
}

// Opens the skills that the rank reaches and recomputes the figures.
void Settle(Player player, UserObjeInfo& obje) {
  const ObjeMB& row = GetMasterOf<ObjeMB>().Require(obje.objeId);
  // Adding only the skills that are not held yet makes repeated calls harmless and leaves the
  // level of a held skill alone.
  for (const ObjeSkillMI& skill : row.skillList) {
    if (skill.rankToOpen > obje.rank) continue;
    const bool isOpen = std::ranges::any_of(player.All<UserObjeSkillInfo>(), [&](const UserObjeSkillInfo& held) {
      return held.userObjeId == obje.id && held.skillId == skill.skillId;
    });
    if (!isOpen) player.All<UserObjeSkillInfo>().Add({.userObjeId = obje.id, .skillId = skill.skillId, .level = 1});
  }
  // Computed from the obje as it now stands, so callers set level, rank, grade and build before
  // they call Settle.
  obje.natureSet = ObjeUtil::CalculateNatureSet(obje);
}

// The level that the experience reaches, within the caps of the build and of the user's level.
int32_t LevelOf(const UserDataInfo& data, const UserObjeInfo& obje) {
  const int curve = GetMasterOf<ObjeMB>().Require(obje.objeId).levelUpType;
  // Takes the highest level whose total is covered, so the order of the table's rows does not
  // matter. With totals 100 for level 2 and 300 for level 3, 350 experience gives 3.
  int32_t level = 1;
  for (const ObjeLevelUpTableMB& step : GetMasterOf<ObjeLevelUpTableMB>()) {
    if (step.type == curve && step.total <= obje.exp) level = std::max(level, step.nextLevel);
  }
  // The cap lowers the result, but the outer max never lets it fall below the level already held.
  // Experience beyond the cap stays on the obje and is counted again at the next LevelUp.
  return std::max(obje.level, std::min(level, ObjeUtil::GetLevelCap(data, obje)));
}

ObjeLevelUpApiResponse LevelUp(Call& call, const ObjeLevelUpApiRequest& request) {
  const UserDataInfo data = WholeUserData(call.garden());
  UserObjeInfo& obje = OwnObje(call, request.userObjeId);
  // Levelling is guarded by experience rather than level, since a call can add experience without
  // reaching a new level.
  CheckStep(obje.exp, request.beforeExp);
  if (!ObjeUtil::FindLevelUp(obje) || ObjeUtil::IsReachedMaxLevel(obje)) Refuse("The obje is at its highest level");
  if (ObjeUtil::IsReachedBuildLevelLimit(obje) || ObjeUtil::IsReachedUserLevelLimit(data, obje))
    Refuse("The obje has reached its level limit");
  const ObjeCategoryType category = GetMasterOf<ObjeMB>().Require(obje.objeId).category;
  int gained = 0;
  for (const ItemMI& drop : request.dropItemList) {
    const auto property = static_cast<PropertyType>(drop.itemId);
    // Rebuilds the drop from the obje's category and the size of the given one; the two match only
    // if the given drop has the right colour. The count check keeps a negative number from taking
    // experience away.
    if (drop.itemType != ItemType::Property || drop.num < 1 ||
        PropertyTypeExtends::Drop(category, PropertyTypeExtends::DropSize(property)) != property)
      Refuse("Only drops of the obje's colour raise it");
    Spend(call.player(), drop, "No enough drop");
    gained += drop.num * ConstObje::DropExp(PropertyTypeExtends::DropSize(property));
  }
  // Catches an empty list, for which the loop above neither spends nor refuses.
  if (gained < 1) Refuse("No drop was given");
  // Kept because the response reports the levels gained, not the level reached: from 4 to 7 it
  // answers 3.
  const int32_t levelBefore = obje.level;
  // LevelOf reads the experience from the obje, so the gain has to be added first.
  obje.exp += gained;
  obje.level = LevelOf(data, obje);
  Settle(call.player(), obje);
  ObjeLevelUpApiResponse response;
  response.userObje = obje;
  response.exp = gained;
  response.level = obje.level - levelBefore;
  return response;
}

ObjeRankUpApiResponse RankUp(Call& call, const ObjeRankUpApiRequest& request) {
  UserObjeInfo& obje = OwnObje(call, request.userObjeId);
  CheckStep(obje.rank, request.beforeRank);
  // The step is looked up from the current rank, and no step means the top is reached. One call
  // climbs one step.
  const ObjeRankUpItemMB* step = ObjeUtil::FindRankUp(obje);
  if (!step) Refuse("The obje is at its highest rank");
  Spend(call.player(), PropertyItem(PropertyType::Coin, step->cost), "No enough coin");
  for (const ObjeRankUpItemMaterialMI& material : step->materialList)
    Spend(call.player(), {.itemType = ItemType::Material, .itemId = material.materialId, .num = material.num},
          "No enough material");
  obje.rank = step->nextRank;
  // A new rank can open skills, which Settle adds once the rank is stored.
  Settle(call.player(), obje);
  return Answer<ObjeRankUpApiResponse>(obje);
}

// Works like RankUp, but a step is paid in two currencies: its cost in coin and its num in
// rainbow.
ObjeGradeUpApiResponse GradeUp(Call& call, const ObjeGradeUpApiRequest& request) {
  UserObjeInfo& obje = OwnObje(call, request.userObjeId);
  CheckStep(obje.grade, request.beforeGrade);
  const ObjeGradeUpTableMB* step = ObjeUtil::FindGradeUp(obje);
  if (!step) Refuse("The obje is at its highest grade");
  Spend(call.player(), PropertyItem(PropertyType::Coin, step->cost), "No enough coin");
  Spend(call.player(), PropertyItem(PropertyType::Rainbow, step->num), "No enough rainbow");
  obje.grade = step->nextGrade;
  Settle(call.player(), obje);
  return Answer<ObjeGradeUpApiResponse>(obje);
}

ObjeBuildUpApiResponse BuildUp(Call& call, const ObjeBuildUpApiRequest& request) {
  UserObjeInfo& obje = OwnObje(call, request.userObjeId);
  CheckStep(obje.build, request.beforeBuild);
  const ObjeBuildUpTableMB* step = ObjeUtil::FindBuildUp(obje);
  if (!step) Refuse("The obje is at its highest build");
  // Item id 0 of type Obje stands for the obje itself, paid from its own count instead of through
  // Spend.
  if (step->itemType == ItemType::Obje && step->itemId == 0) {
    // Spare copies of itself; one always stays.
    if (obje.num <= step->num) Refuse("No enough spare obje");
    obje.num -= step->num;
  } else {
    Spend(call.player(), {.itemType = step->itemType, .itemId = step->itemId, .num = step->num}, "No enough item");
  }
  obje.build = step->nextBuild;
  Settle(call.player(), obje);
  return Answer<ObjeBuildUpApiResponse>(obje);
}

// Shared by the grade and build rewards: stepOf names the reward field that holds the step, and
// received is the obje's own list, which is extended here.
template <class Reward>
std::vector<ItemMI> Receive(Player player, const std::vector<Reward>& rewards, int32_t Reward::* stepOf, int32_t step,
                            int32_t reached, std::vector<int32_t>& received) {
  if (step > reached || Contains(received, step)) Refuse("Already received");
  std::vector<ItemMI> items;
  // Several rewards may carry the same step; they are granted together, as the step can be claimed
  // once.
  for (const Reward& reward : rewards) {
    if (reward.*stepOf == step) items.push_back(static_cast<const ItemMI&>(reward));
  }
  if (items.empty()) Refuse("There is no reward for that step");
  Grant(player, items);
  received.push_back(step);
  return items;
}

ObjeReceiveGradeUpRewardApiResponse ReceiveGradeUpReward(Call& call,
                                                         const ObjeReceiveGradeUpRewardApiRequest& request) {
  UserObjeInfo& obje = OwnObje(call, request.userObjeId);
  const ObjeMB& row = GetMasterOf<ObjeMB>().Require(obje.objeId);
  std::vector<ItemMI> items = Receive(call.player(), row.gradeUpRewardItemList, &GradeItemMI::grade, request.grade,
                                      obje.grade, obje.receivedRewardGradeList);
  // Answer comes after Receive so that the returned obje already lists the step as received.
  auto response = Answer<ObjeReceiveGradeUpRewardApiResponse>(obje);
  response.rewardItemList = std::move(items);
  return response;
}

ObjeReceiveBuildUpRewardApiResponse ReceiveBuildUpReward(Call& call,
                                                         const ObjeReceiveBuildUpRewardApiRequest& request) {
  UserObjeInfo& obje = OwnObje(call, request.userObjeId);
  const ObjeMB& row = GetMasterOf<ObjeMB>().Require(obje.objeId);
  std::vector<ItemMI> items = Receive(call.player(), row.buildUpRewardItemList, &BuildItemMI::build, request.build,
                                      obje.build, obje.receivedRewardBuildList);
  auto response = Answer<ObjeReceiveBuildUpRewardApiResponse>(obje);
  response.rewardItemList = std::move(items);
  return response;
}

void UpdateLockStatus(Call& call, const ObjeUpdateLockStatusApiRequest& request) {
  for (const int64_t id : DistinctIds(request.userObjeIdList, "userObjeIdList"))
    OwnObje(call, id).isLocked = request.isLocked;
}

void RaiseToTheTop(Player player, UserObjeInfo& obje) {
  // The build is set first because the top level is read from it. Nothing is spent, and the
  // experience stays as it was.
  obje.build = ConstObje::MaxBuild();
  obje.grade = ConstObje::MaxGrade();
  obje.rank = ConstObje::MaxRank();
  obje.level = ConstObje::MaxLevelObjeBuild(obje.build);
  Settle(player, obje);
}

// Every obje, or one: a held obje of that master id, or for 0 a custom obje drawn at random.
void DevelopForceToUp(Call& call, const DevelopObjeForceToUpApiRequest& request) {
  const Player player = call.player();
  std::vector<UserObjeInfo*> chosen;
  for (UserObjeInfo& obje : player.All<UserObjeInfo>()) {
    const bool isCustom = GetMasterOf<ObjeMB>().Require(obje.objeId).genre == ObjeGenreType::Original;
    // isAllObje wins over the target id, which is then ignored.
    if (request.isAllObje || (request.targetObjeId == 0 ? isCustom : obje.objeId == request.targetObjeId)) {
      chosen.push_back(&obje);
    }
  }
  // Also makes sure that the random pick below has something to choose from.
  if (chosen.empty()) Refuse("No such obje is held");
  if (request.isAllObje || request.targetObjeId != 0) {
    // Raising an obje adds rows of skills but none of objes, so the collected pointers are not
    // disturbed by it.
    for (UserObjeInfo* obje : chosen) RaiseToTheTop(player, *obje);
  } else {
    RaiseToTheTop(player, *Random::Pick(chosen));
  }
}

// The handlers are local to this file, so a new one has to be listed here to be reached.
const Endpoints kEndpoints{
    LevelUp, RankUp, GradeUp, BuildUp, ReceiveGradeUpReward, ReceiveBuildUpReward, UpdateLockStatus, DevelopForceToUp};

}  // namespace
}  // namespace velmora::devserver
