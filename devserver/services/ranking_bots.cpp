/*
 * Fills the rankings with made-up players, once. SeedRankingBots checks a stored flag, then
 * creates four players on their own, a couple with a shared garden, and the placeholder users
 * under their fixed ids. Enrol makes and registers each player; the other helpers write rows of
 * cleared battles and event points straight into that player's data. The figures come from the
 * constant tables at the top.
 */
#include "devserver/services/ranking_bots.h"

#include "devserver/services/gardens.h"
#include "devserver/services/players.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "master/tables/event.h"
#include "records/user/battle.h"
#include "records/user/event.h"

namespace velmora::devserver {
namespace {

struct RankingBots {
  int64_t id = 0;
  bool isSeeded = false;
  VELMORA_FIELDS(id, isSeeded)
};

constexpr int32_t kBehindPartner = -200;

struct Bot {
  const char* name;
  GenderType gender;
  // The placeholders leave this and the two below at 0, as Enrol reads only the name and the
  // gender.
  int32_t gp;
  int32_t eventPoints;
  int battleStagesCleared;
};

// Modest scores around those of a new garden, so that a player who keeps at it overtakes them. A couple's first
// figure is that of their shared garden.
constexpr Bot kSingles[] = {{"Momo", GenderType::Female, 2400, 900, 4},
                            {"Haru", GenderType::Male, 1600, 420, 3},
                            {"Nene", GenderType::Female, 1100, 180, 2},
                            {"Riku", GenderType::Male, 600, 60, 1}};
constexpr Bot kCouple[] = {{"Aoi", GenderType::Female, 1800, 500, 2}, {"Yuto", GenderType::Male, 1800, 500, 1}};
constexpr Bot kPlaceholders[] = {
    {"Pip", GenderType::Female}, {"Bramble", GenderType::Male}, {"Clover", GenderType::Female}};
// SeedRankingBots walks both arrays with one index.
static_assert(std::size(kPlaceholders) == kEventPlaceholderUserIds.size());

Player Enrol(Call& call, const Bot& bot, std::optional<int64_t> userId = std::nullopt) {
  const Player player = userId ? CreatePlayer(call, *userId) : CreatePlayer(call);
  RegisterPlayer(player, bot.name, bot.gender);
  return player;
}

// The first stages in the order of their progress. The stand-ins take no part in the race to be first at a stage, so
// their clears carry no time.
void ClearBattles(Player player, int count) {
  std::vector<const BattleStageMB*> stages;
  for (const BattleStageMB& stage : GetMasterOf<BattleStageMB>()) stages.push_back(&stage);
  std::ranges::sort(stages, {}, &BattleStageMB::progressScore);
  // A count above the number of stages clears them all: 4 asked of 3 stages adds 3 rows.
  for (int index = 0; index < std::min<int>(count, std::ssize(stages)); ++index) {
    player.All<UserBattleInfo>().Add(
        {.battleStageId = stages[index]->id, .totalChallengeNum = 1, .totalClearNum = 1, .isWin = true});
  }
}

void GainEventPoints(Player player, int64_t userGardenId, int32_t points, bool isSingle) {
  for (const CollectionEventMB& event : GetMasterOf<CollectionEventMB>()) {
    // Events for singles take the points of a lone player, the others those of the couple.
    if ((event.subType == CollectionEventSubType::Single) != isSingle) continue;
    player.All<UserCollectionEventPointHistoryInfo>().Add(
        {.userId = player.id(),
         .collectionEventId = event.id,
         .userGardenId = userGardenId,
         .additionalPoint = points,
         .totalPoint = points,
         .collectionEventPointAdditionType = CollectionEventPointAdditionType::Self});
  }
}

}  // namespace

void SeedRankingBots(Call& call) {
  RankingBots& bots = call.All<RankingBots>().Single();
  if (bots.isSeeded) return;
  // Set before the first player is made, so that a call from within the steps below would return
  // at once.
  bots.isSeeded = true;

  for (const Bot& bot : kSingles) {
    const Player player = Enrol(call, bot);
    const Garden own = player.ownGarden();
    own.info().gp = bot.gp;
    ClearBattles(player, bot.battleStagesCleared);
    GainEventPoints(player, own.id(), bot.eventPoints, true);
  }

  const Player parent = Enrol(call, kCouple[0]);
  const Player child = Enrol(call, kCouple[1]);
  const Garden shared = FoundSharedGarden(parent, child);
  // Both sides get the same figures, so that the shared garden reads alike from either partner's
  // side.
  for (const Garden side : shared.sides()) {
    side.info().isCouple = true;
    side.info().gp = kCouple[0].gp;
  }
  for (const auto& [player, bot] : {std::pair(parent, kCouple[0]), std::pair(child, kCouple[1])}) {
    // Their own gardens hold half the shared figure, the child's 200 less: 1800 / 2 gives Aoi 900
    // and Yuto 700.
    player.ownGarden().info().gp = bot.gp / 2 + (player == parent ? 0 : kBehindPartner);
    ClearBattles(player, bot.battleStagesCleared);
  }
  // Recorded for the parent alone; a row for the child too would enter the shared garden's points
  // twice.
  GainEventPoints(parent, shared.id(), kCouple[0].eventPoints, false);

  for (int index = 0; index < std::ssize(kPlaceholders); ++index) {
    if (!call.FindPlayer(kEventPlaceholderUserIds[index]))
      Enrol(call, kPlaceholders[index], kEventPlaceholderUserIds[index]);
  }
}

}  // namespace velmora::devserver
