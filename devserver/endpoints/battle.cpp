// The harvest battles: challenging a stage, taking its reward, skipping it, and the rewards of reaching it first.

#include <random>

#include "base/lists.h"
#include "base/random.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/master_rows.h"
#include "devserver/core/user_data.h"
#include "devserver/services/items.h"
#include "devserver/services/rising_purchases.h"
#include "master/constants/battle.h"
#include "master/constants/garden.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "master/tables/farm.h"
#include "records/endpoints/battle.h"
#include "records/endpoints/develop.h"
#include "rules/battle.h"
#include "rules/game_calendar.h"
#include "rules/obje_nature.h"
#include "rules/obje_power.h"

namespace velmora::devserver {
namespace {

using enum RisingPurchaseTableGroupType;

// Decides harvest battles and keeps what they earn until it is collected. Challenge checks the
// stage, the formation and the daily limit, takes the price, lets Grow raise crops for both sides
// and compares their points. What is owed is noted in a PendingBattleReward, which ReceiveReward
// pays out and removes. Skip grows no crops and pays at once, against the same daily count. The
// first-reach rankings are not stored: ReachedIn derives them from the completion times in the
// group's battle records, both for the rank rewards and for the crumbs.
constexpr int32_t kHarvestNaturePerCrop = 200;
// How far the luck of a plot moves its assessment either way.
constexpr double kAssessmentSpread = 0.1;

// The reward of the last challenge of a stage, until it is received.
struct PendingBattleReward {
  int64_t id = 0;
  // There is one record per stage: Challenge reuses it and ReceiveReward removes it once paid, so
  // its presence is what says that a reward is waiting.
  int64_t battleStageId = 0;
  bool isWin = false;
  bool isFirstClear = false;
  VELMORA_FIELDS(id, battleStageId, isWin, isFirstClear)
};

// A crumb of a first-reach reward that the player has received.
struct ReceivedBattleCrumb {
  int64_t id = 0;
  int64_t battleFastReachRewardId = 0;
  VELMORA_FIELDS(id, battleFastReachRewardId)
};

int64_t GroupOf(Player player) { return player.ownGarden().info().groupId; }

// Searching and adding go together here, so that a player keeps a single record per stage. Its id
// also marks the player's crop results.
UserBattleInfo& RecordOf(Player player, int64_t battleStageId) {
  auto& battles = player.All<UserBattleInfo>();
  if (UserBattleInfo* battle = battles.Find(&UserBattleInfo::battleStageId, battleStageId)) return *battle;
  return battles.Add({.battleStageId = battleStageId});
}

void RequireOpened(Player player, const BattleStageMB& stage) {
  const UserDataInfo data = WholeUserData(player.ownGarden());
  const auto battles = player.All<UserBattleInfo>().ToVector();
  const auto open = BattleUtil::GetChallengeableStageList({.data = data}, battles);
  // The list holds pointers to master rows and is searched by address, so the stage has to be the
  // master's own row, not a copy of it.
  if (!Contains(open, &stage)) Refuse("Battle stage not opened");
}

// The formation's objes, checked against what the player holds and the area allows.
struct Formation {
  std::vector<const UserObjeInfo*> objes;
  std::vector<const UserObjeInfo*> secrets;
};

Formation RequireFormation(Player player, const BattleStageMB& stage, const BattleChallengeApiRequest& request) {
  const BattleAreaMB& area = GetMasterOf<BattleAreaMB>().Require(stage.battleAreaId);
  if (request.objeIdList.empty()) Refuse("No obje in the formation");
  if (std::ssize(request.objeIdList) > area.maxSetObjeNum) Refuse("Too many objes in the formation");
  Formation formation;
  // The objes come by their kinds, of which the player holds one record each.
  for (const int64_t objeId : request.objeIdList) {
    const UserObjeInfo* obje = player.All<UserObjeInfo>().Find(&UserObjeInfo::objeId, objeId);
    // A kind listed twice leads to the same record, whose pointer is then already in the
    // formation, and so it is refused.
    if (!obje || obje->num < 1 || Contains(formation.objes, obje)) Refuse("Obje not owned");
    const ObjeMB& row = GetMasterOf<ObjeMB>().Require(obje->objeId);
    if (row.genre != ObjeGenreType::Original || obje->level < 1) Refuse("Obje cannot battle");
    formation.objes.push_back(obje);
  }
  for (const int64_t objeId : request.secretObjeIdList) {
    const UserObjeInfo* secret = player.All<UserObjeInfo>().Find(&UserObjeInfo::objeId, objeId);
    if (!secret || secret->num < 1 || Contains(formation.secrets, secret)) Refuse("Obje not owned");
    const ObjeMB& row = GetMasterOf<ObjeMB>().Require(secret->objeId);
    const bool hasBase =
        std::ranges::any_of(formation.objes, [&](const UserObjeInfo* obje) { return obje->objeId == row.baseObjeId; });
    if (!row.isSecret || !hasBase) Refuse("Secret obje without its base");
    formation.secrets.push_back(secret);
  }
  return formation;
}

// What one side brings to its plots.
struct Side {
  // 0 stands for the enemy, for whom Grow leaves out the skill enhancement.
  int64_t userId = 0;
  NatureSetMI natureSet;
  ObjeUtil::SkillList skills;
};

// An obje as it fights: its strengths computed afresh.
UserObjeInfo Fighting(const UserObjeInfo& obje) {
  // Works on a copy, so the player's stored strengths stay as they were.
  UserObjeInfo fighting = obje;
  fighting.natureSet = ObjeUtil::CalculateNatureSet(obje);
  return fighting;
}

// The garden's own strengths stand beside the formation, as the stage's knowledge does for the enemy.
Side PlayerSide(Player player, const Formation& formation) {
  Side side{.userId = player.id()};
  const auto objes = Map(formation.objes, [](const UserObjeInfo* obje) { return Fighting(*obje); });
  const auto secrets = Map(formation.secrets, [](const UserObjeInfo* secret) { return Fighting(*secret); });
  side.natureSet = player.ownGarden().info().natureSet + ObjeUtil::CalculateFormationNatureSet(objes, secrets);
  for (const UserObjeInfo* obje : formation.objes) {
    for (const UserObjeSkillInfo& skill : player.All<UserObjeSkillInfo>()) {
      if (skill.userObjeId == obje->id) side.skills.push_back(skill);
    }
  }
  return side;
}

Side EnemySide(const BattleStageMB& stage) {
  Side side;
  side.natureSet = ObjeUtil::CalculateFormationNatureSet(ObjeUtil::CreateUserObje(stage.enemyObjeSetList),
                                                         ObjeUtil::CreateUserObje(stage.enemySecretObjeSetList));
  // Knowledge is added before the coefficient is applied and so is multiplied too: a strength of
  // 100 with 20 knowledge and a coefficient of 1.5 gives 180. A coefficient of 0 or less counts as
  // 1 and leaves the strengths unscaled.
  side.natureSet.big += stage.enemyKnowledge;
  side.natureSet.fresh += stage.enemyKnowledge;
  side.natureSet.taste += stage.enemyKnowledge;
  side.natureSet =
      side.natureSet * static_cast<float>(stage.enemyHarvestCoefficient > 0 ? stage.enemyHarvestCoefficient : 1);
  return side;
}

// Draws by weight, subtracting each weight from the drawn number until it falls below 0. With
// weights 50, 30 and 20 and 65 drawn, 65 - 50 = 15 goes on and 15 - 30 = -15 takes the second
// crop. Negative rates count as 0.
const CropMB& DrawCrop(int64_t seedId, std::mt19937_64& random) {
  const auto outcomes = GetMasterOf<SeedConditionToEvolutionMB>().FindAll(&SeedConditionToEvolutionMB::seedId, seedId);
  int weights = 0;
  for (const SeedConditionToEvolutionMB* outcome : outcomes) weights += std::max(outcome->evolutionRate, 0);
  if (outcomes.empty()) Refuse("Nothing grows from this seed");
  // With no weight at all, the draw stays at 0, no step takes it below that, and the first outcome
  // is used. The distribution could not be given a range from 0 to -1.
  int drawn = weights > 0 ? std::uniform_int_distribution(0, weights - 1)(random) : 0;
  for (const SeedConditionToEvolutionMB* outcome : outcomes) {
    if ((drawn -= std::max(outcome->evolutionRate, 0)) < 0) return GetMasterOf<CropMB>().Require(outcome->cropId);
  }
  return GetMasterOf<CropMB>().Require(outcomes.front()->cropId);
}

// One crop on each plot, in plot order.
std::vector<UserBattleCropResultInfo> Grow(const Side& side, const BattleStageMB& stage, int64_t userBattleId,
                                           std::mt19937_64& random) {
  if (stage.seedIdList.empty()) Refuse("The stage has no seeds");
  std::vector<UserBattleCropResultInfo> results;
  std::uniform_real_distribution luck(1 - kAssessmentSpread, 1 + kAssessmentSpread);
  for (int plot = 0; plot < BattleUtil::kFarmPlotNum; ++plot) {
    // Plots beyond the end of the seed list start over: with 3 seeds, the fourth plot gets the
    // first seed again.
    const CropMB& crop = DrawCrop(stage.seedIdList[plot % stage.seedIdList.size()], random);
    const NatureSetMI nature = side.userId != 0
                                   ? ObjeUtil::CalculateCropSkillEnhancement(side.userId, side.natureSet, side.skills,
                                                                             crop, AffectContentType::Battle)
                                   : side.natureSet;
    // The mean of the three strengths is kept from going below 0 and is then moved by up to a
    // tenth: 300, 330 and 270 average 300, and a luck of 1.05 makes that 315.
    const int assessed = static_cast<int>(std::max((nature.big + nature.fresh + nature.taste) / 3, 0) * luck(random));
    const QualityType quality = crop.rangeQualitySet.Quality(assessed);
    // Each full 200 of harvest strength adds one crop and the rest is dropped: 450 gives 2 more
    // than the base.
    const int num = ConstCrop::BaseHarvestNum() + std::max(nature.harvest, 0) / kHarvestNaturePerCrop;
    // A quality of None counts as 1 and any other as its enum value plus 1; a rarity counts as at
    // least 1. So 5 crops with a quality value of 2 and a rarity value of 3 make 5 * 3 * 3 = 45
    // points.
    const int qualityFactor = quality == QualityType::None ? 1 : static_cast<int>(quality) + 1;
    const int rarityFactor = std::max(static_cast<int>(crop.rarity), 1);
    results.push_back({.id = plot + 1,
                       .userId = side.userId,
                       .userBattleId = userBattleId,
                       .cropId = crop.id,
                       .quality = quality,
                       .rarity = crop.rarity,
                       .num = num,
                       .point = num * qualityFactor * rarityFactor});
  }
  return results;
}

int TotalPoints(const std::vector<UserBattleCropResultInfo>& results) {
  int total = 0;
  for (const UserBattleCropResultInfo& result : results) total += result.point;
  return total;
}

int ChallengedNum(Player player) { return TodaysCount(player, Battle).count; }

BattleChallengeApiResponse Challenge(Call& call, const BattleChallengeApiRequest& request) {
  const Player player = call.player();
  const BattleStageMB& stage = RequireMasterRow<BattleStageMB>(request.battleStageId);
  if (request.enemyUserId != 0) Refuse("Only the stage's own enemy can be challenged");
  RequireOpened(player, stage);
  const Formation formation = RequireFormation(player, stage, request);

  const auto battles = player.All<UserBattleInfo>().ToVector();
  RisingPurchaseCount& today = TodaysCount(player, Battle);
  // A free challenge is let through even at the limit, yet it raises today's count like any other.
  // The price is worked out from the count as it stood before this challenge.
  const bool isFree = BattleUtil::GetIsFreeCost(battles, stage.id);
  if (!isFree && today.count >= BattleUtil::GetBattlePurchaseLimit(player.detail().vipLevel))
    Refuse("Battle limit reached for today");
  const int cost = BattleUtil::GetBattleCost(battles, stage.id, today.count);
  if (cost > 0) Spend(player, OrbItem(cost), "No enough orb");
  ++today.count;

  UserBattleInfo& record = RecordOf(player, stage.id);
  // The seed is made of the player, the stage and the challenges so far, so the same three give
  // the same random sequence; totalChallengeNum goes up below, which gives the next battle another
  // seed. Player 5 on stage 2 after 3 challenges gets 5000015 + 15838 + 3 = 5015856.
  std::mt19937_64 random(static_cast<uint64_t>(player.id()) * 1000003u + static_cast<uint64_t>(stage.id) * 7919u +
                         static_cast<uint64_t>(record.totalChallengeNum));
  BattleChallengeApiResponse response{.battleStageId = stage.id, .dailyChallengeNum = today.count, .orb = cost};
  // The player's plots are drawn before the enemy's, from one generator; swapping the two calls
  // would change the outcome of a given seed.
  response.userBattleCropResultList = Grow(PlayerSide(player, formation), stage, record.id, random);
  response.enemyUserBattleCropResultList = Grow(EnemySide(stage), stage, 0, random);
  // Equal totals are a loss: the player needs more points than the enemy.
  response.isWin = TotalPoints(response.userBattleCropResultList) > TotalPoints(response.enemyUserBattleCropResultList);

  // Read before totalClearNum goes up below, or no win would count as the first.
  const bool isFirstClear = response.isWin && record.totalClearNum == 0;
  record.selectedObjeIdList = request.objeIdList;
  ++record.totalChallengeNum;
  record.dailyChallengeNum = today.count;
  record.isWin = response.isWin;
  record.isRewardItemReceived = false;
  if (response.isWin) {
    ++record.totalClearNum;
    // A later win must not move this time, because ReachedIn ranks the players of a group by it.
    if (!DateTimeUtil::IsSet(record.completeTime)) record.completeTime = QenEnv::Now();
  }
  PendingBattleReward* pending = player.All<PendingBattleReward>().Find(&PendingBattleReward::battleStageId, stage.id);
  if (!pending) pending = &player.All<PendingBattleReward>().Add({.battleStageId = stage.id});
  pending->isWin = response.isWin;
  // A first clear stays owed until it is received, whatever battles follow.
  pending->isFirstClear = pending->isFirstClear || isFirstClear;
  response.userBattle = record;
  return response;
}

// Those of the group who completed the row's stage, the first first.
std::vector<UserBattleFastReachRewardInfo> ReachedIn(Call& call, int64_t groupId) {
  std::vector<UserBattleFastReachRewardInfo> reached;
  for (const BattleFastReachRewardMB& row : GetMasterOf<BattleFastReachRewardMB>()) {
    // Reward rows name their stage by area and number, not by id; a row that matches no stage is
    // left out.
    const BattleStageMB* stage = GetMasterOf<BattleStageMB>().Find([&](const BattleStageMB& candidate) {
      return candidate.battleAreaId == row.battleAreaId && candidate.battleStageNum == row.battleStageNum;
    });
    if (!stage) continue;
    std::vector<std::pair<DateTime, UserBattleFastReachRewardInfo>> entries;
    for (const Player player : call.PlayersWith<UserBattleInfo>()) {
      if (!player.IsRegistered() || GroupOf(player) != groupId) continue;
      const UserBattleInfo* battle = player.All<UserBattleInfo>().Find(&UserBattleInfo::battleStageId, stage->id);
      if (!battle || !DateTimeUtil::IsSet(battle->completeTime)) continue;
      entries.push_back({battle->completeTime,
                         {.id = battle->id,
                          .userId = player.id(),
                          .groupId = groupId,
                          .battleFastReachRewardId = row.id,
                          .createAt = battle->completeTime,
                          .modifyAt = battle->completeTime}});
    }
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) {
      // Equal times are settled by the smaller user id, so no rank is shared within a row: users 7
      // and 3 at 10:00 and user 9 at 09:00 come out as 9, 3, 7 with ranks 1, 2, 3.
      return a.first != b.first ? a.first < b.first : a.second.userId < b.second.userId;
    });
    for (int rank = 1; auto& [time, entry] : entries) {
      entry.rank = rank++;
      reached.push_back(entry);
    }
  }
  return reached;
}

// The first-reach rewards that a first clear of the stage earns, by the player's rank.
std::vector<ItemMI> FastReachRewards(Call& call, Player player, int64_t battleStageId) {
  std::vector<ItemMI> rewards;
  const BattleStageMB& stage = GetMasterOf<BattleStageMB>().Require(battleStageId);
  for (const UserBattleFastReachRewardInfo& entry : ReachedIn(call, GroupOf(player))) {
    const BattleFastReachRewardMB& row = GetMasterOf<BattleFastReachRewardMB>().Require(entry.battleFastReachRewardId);
    if (entry.userId != player.id() || row.battleAreaId != stage.battleAreaId ||
        row.battleStageNum != stage.battleStageNum)
      continue;
    for (const BattleFastReachRewardItemListForEachRankMI& band : row.fastReachRewardItemListForEachRankList) {
      // Both ends belong to the band, so rank 3 is in a band from 2 to 3. Bands that overlap add
      // up.
      if (band.rankFrom <= entry.rank && entry.rank <= band.rankTo) {
        for (const ItemMI& item : band.rewardItemList) AddReward(rewards, item);
      }
    }
  }
  return rewards;
}

std::vector<ItemMI> DrawRewards(const BattleStageMB& stage) {
  std::vector<ItemMI> rewards;
  for (const RateFRewardItemMI& reward : stage.rewardItemList) {
    // Each reward has its own chance, so one draw can give several of them or none.
    if (Random::Chance(reward.rate)) AddReward(rewards, reward);
  }
  return rewards;
}

BattleReceiveRewardApiResponse ReceiveReward(Call& call, const BattleReceiveRewardApiRequest& request) {
  const Player player = call.player();
  const BattleStageMB& stage = RequireMasterRow<BattleStageMB>(request.battleStageId);
  BattleReceiveRewardApiResponse response{.dailyChallengeNum = ChallengedNum(player)};
  PendingBattleReward* pending = player.All<PendingBattleReward>().Find(&PendingBattleReward::battleStageId, stage.id);
  if (!pending) return response;
  UserBattleInfo& record = RecordOf(player, stage.id);
  if (pending->isWin) response.rewardItemList = DrawRewards(stage);
  // This does not ask for isWin: a first clear may still be owed while the last battle, which
  // isWin describes, was lost. The flag on the record keeps these items from being paid again.
  if (pending->isFirstClear && !record.isFirstRewardItemReceived) {
    for (const ItemMI& item : stage.firstRewardItemList) AddReward(response.rewardItemList, item);
    record.isFirstRewardItemReceived = true;
    response.fastReachRewardItemList = FastReachRewards(call, player, stage.id);
  }
  Grant(player, response.rewardItemList);
  Grant(player, response.fastReachRewardItemList);
  record.isRewardItemReceived = true;
  // Comes last, since pending is read until here. Without it, the same reward could be received
  // again.
  player.All<PendingBattleReward>().Remove(pending->id);
  return response;
}

BattleSkipApiResponse Skip(Call& call, const BattleSkipApiRequest& request) {
  const Player player = call.player();
  const BattleStageMB& stage = RequireMasterRow<BattleStageMB>(request.battleStageId);
  const auto battles = player.All<UserBattleInfo>().ToVector();
  if (!BattleUtil::GetIsBattleStageCleared(battles, stage.id)) Refuse("Battle stage not cleared");
  // Comes ahead of the arithmetic, where a negative number would lower today's count and the
  // totals.
  if (request.num < 1) Refuse("Skip at least once");
  RisingPurchaseCount& today = TodaysCount(player, Battle);
  // The whole batch has to fit: with a limit of 10 and 7 used, 3 more pass, while 4 are refused
  // and not cut down to 3.
  if (today.count + request.num > BattleUtil::GetBattlePurchaseLimit(player.detail().vipLevel))
    Refuse("Battle limit reached for today");
  const int price = BattleUtil::CalculateSkipPrice(today.count, request.num);
  if (price > 0) Spend(player, OrbItem(price), "No enough orb");
  BattleSkipApiResponse response;
  for (int i = 0; i < request.num; ++i) {
    for (const ItemMI& item : DrawRewards(stage)) AddReward(response.rewardItemList, item);
  }
  Grant(player, response.rewardItemList);
  today.count += request.num;
  UserBattleInfo& record = RecordOf(player, stage.id);
  // Skips count as challenges and as clears, but leave completeTime, the last result and a pending
  // reward as they are.
  record.totalChallengeNum += request.num;
  record.totalClearNum += request.num;
  record.dailyChallengeNum = today.count;
  response.dailyChallengeNum = today.count;
  return response;
}

BattleGetFastReachRewardInformationApiResponse GetFastReach(
    Call& call, const BattleGetFastReachRewardInformationApiRequest& request) {
  // The ranking is that of the group which the request names, while the crumbs are the caller's
  // own.
  BattleGetFastReachRewardInformationApiResponse response{.userBattleFastReachRewardInfoList =
                                                              ReachedIn(call, request.groupId)};
  for (const ReceivedBattleCrumb& crumb : call.player().All<ReceivedBattleCrumb>())
    response.receivedCrumpBattleFastReachRewardIdList.push_back(crumb.battleFastReachRewardId);
  return response;
}

BattleReceiveFastReachRewardCrumbApiResponse ReceiveCrumb(Call& call,
                                                          const BattleReceiveFastReachRewardCrumbApiRequest& request) {
  const Player player = call.player();
  const auto reached = ReachedIn(call, GroupOf(player));
  BattleReceiveFastReachRewardCrumbApiResponse response;
  for (const int64_t rewardId : request.battleFastReachRewardIdList) {
    const BattleFastReachRewardMB& row = RequireMasterRow<BattleFastReachRewardMB>(rewardId);
    if (player.All<ReceivedBattleCrumb>().Find(&ReceivedBattleCrumb::battleFastReachRewardId, rewardId))
      Refuse("Crumb already received");
    // One member of the group who has reached the stage opens the crumb for the others; the caller
    // need not have cleared it.
    if (!std::ranges::any_of(reached, [&](const auto& entry) { return entry.battleFastReachRewardId == rewardId; }))
      Refuse("Nobody has reached it yet");
    // Recorded inside the loop, so an id that comes twice in one request is refused the second
    // time.
    player.All<ReceivedBattleCrumb>().Add({.battleFastReachRewardId = rewardId});
    for (const ItemMI& item : row.crumbRewardItemList) AddReward(response.rewardItemList, item);
  }
  Grant(player, response.rewardItemList);
  return response;
}

// Clears the stage as a won battle would, without its rewards; 0 is the stage with the smallest id.
void DevelopForceToComplete(Call& call, const DevelopBattleForceToCompleteApiRequest& request) {
  const BattleStageMB* stage = nullptr;
  if (request.targetBattleStageId == 0) {
    for (const BattleStageMB& row : GetMasterOf<BattleStageMB>()) {
      if (!stage || row.id < stage->id) stage = &row;
    }
  } else {
    stage = GetMasterOf<BattleStageMB>().Get(request.targetBattleStageId);
  }
  if (!stage) Refuse("Battle stage not found");
  UserBattleInfo& record = RecordOf(call.player(), stage->id);
  // With this time set, the player takes a place in the first-reach ranking as of now; a time set
  // earlier is kept.
  if (!DateTimeUtil::IsSet(record.completeTime)) record.completeTime = QenEnv::Now();
  ++record.totalChallengeNum;
  ++record.totalClearNum;
}

const Endpoints kEndpoints{Challenge, ReceiveReward, Skip, GetFastReach, ReceiveCrumb, DevelopForceToComplete};

}  // namespace
}  // namespace velmora::devserver
