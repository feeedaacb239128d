/*
 * Looks up reward rows by time window and, where asked, by rank, straight from the master tables.
 * The results point at the table rows and are not copies; null or an empty list means that no
 * current row fits.
 */
#include "rules/ranking_rewards.h"

#include "master/master_record.h"
#include "rules/game_calendar.h"

namespace velmora::RankingRewardUtil {
namespace {

// Both ends belong to the band: with startRank 4 and endRank 10, ranks 4 and 10 match and 11 does
// not. Rank 0 is turned away even if a row were to start at 0.
template <class Row>
bool Holds(const Row& row, int rank) {
  return rank > 0 && row.startRank <= rank && rank <= row.endRank;
}

}  // namespace

std::vector<const GPRankingRewardMB*> CurrentGPRankingRewards(RankingType rankingType, DateTime now) {
  std::vector<const GPRankingRewardMB*> rows;
  for (const GPRankingRewardMB& row : GetMasterOf<GPRankingRewardMB>()) {
    if (row.rankingType == rankingType && DateTimeUtil::IsInSession(row.startDate, row.endDate, now))
      rows.push_back(&row);
  }
  return rows;
}

const GPRankingRewardMB* FindGPRankingReward(RankingType rankingType, int rank, DateTime now) {
  for (const GPRankingRewardMB* row : CurrentGPRankingRewards(rankingType, now)) {
    if (Holds(*row, rank)) return row;
  }
  return nullptr;
}

const BattleRankingRewardMB* FindBattleRankingReward(int rank, DateTime now) {
  for (const BattleRankingRewardMB& row : GetMasterOf<BattleRankingRewardMB>()) {
    if (Holds(row, rank) && DateTimeUtil::IsInSession(row.startDate, row.endDate, now)) return &row;
  }
  return nullptr;
}

bool IsAnyBattleRankingRewardCurrent(DateTime now) {
  return std::ranges::any_of(GetMasterOf<BattleRankingRewardMB>(), [now](const BattleRankingRewardMB& row) {
    return DateTimeUtil::IsInSession(row.startDate, row.endDate, now);
  });
}

}  // namespace velmora::RankingRewardUtil
