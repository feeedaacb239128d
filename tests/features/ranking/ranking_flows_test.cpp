// What the rankings' opener keeps on the device for the badges.
#include <gtest/gtest.h>

#include "features/ranking/ranking_flows.h"
#include "prefs/badge.h"
#include "tests/support/temporary_profile.h"

namespace velmora {
namespace {

// The stored flag as written, -1 while nothing is.
int StoredFlag() { return LocalPrefsUtil::IntKey("badge/receivableBattleCrumbRewardExists", -1).Get(); }

// The flag must be 1 while a reward of rank 1 is missing from the received ids, and 0 otherwise.
// Reward 3 has rank 2 and does not count: with 1 and 2 received the flag is 0, though 3 is still
// outstanding.
TEST(RankingFlows, TheFastReachFlagIsStoredWhateverItWasBefore) {
  const std::vector<UserBattleFastReachRewardInfo> twoFirsts = {{.battleFastReachRewardId = 1, .rank = 1},
                                                                {.battleFastReachRewardId = 2, .rank = 1},
                                                                {.battleFastReachRewardId = 3, .rank = 2}};
  struct Case {
    const char* name;
    std::optional<bool> before;
    std::vector<int64_t> received;
    int after;
  };
  const Case cases[] = {
      {"one of two firsts received, nothing stored", std::nullopt, {1}, 1},
      {"both received, nothing stored", std::nullopt, {1, 2}, 0},
      {"both received, on before", true, {1, 2}, 0},
      {"one waits, on before", true, {2}, 1},
      {"both received, off before", false, {2, 1}, 0},
  };
  for (const Case& c : cases) {
    // Each case needs a profile of its own, or a flag stored by the case before would spoil
    // "nothing stored". There a result of -1 would mean that the update wrote nothing, which the
    // expected 0 tells apart.
    TemporaryProfile profile;
    if (c.before) LocalPrefsUtil::Badge::ReceivableBattleCrumbRewardExists.Set(*c.before);
    RankingUtil::UpdateReceivableBattleCrumbRewardExistsPrefsWithRefreshBadge(twoFirsts, c.received);
    EXPECT_EQ(StoredFlag(), c.after) << c.name;
  }
}

}  // namespace
}  // namespace velmora
