/*
 * Brings a player's crops and picture book to a wanted state through server calls and controls
 * alone, with no app. Planting works in rounds: read the stored state, grant seeds, plant, move
 * the server's clock on, harvest. The quest helper repeats such rounds, while the sheet helper
 * skips farming and enters the crops directly.
 */
#include "tests/support/harvests.h"

#include <gtest/gtest.h>

#include "base/lists.h"
#include "records/endpoints/farm.h"
#include "rules/game_calendar.h"
#include "rules/picturebook.h"
#include "tests/support/shipped_master.h"

namespace velmora {

void HarvestEveryFreePlot(DevServer& server, int64_t userId, int64_t seedId) {
  UserDataInfo data = server.UserData(userId);
  // Needs a user with at least one garden; the first in the list is taken as the player's own.
  const int64_t garden = data.userGardenList.front().id;
  std::vector<int64_t> plots;
  for (const UserFarmInfo& farm : data.userFarmList) {
    if (farm.userGardenId == garden && farm.currentState == UserFarmCurrentStateType::None) plots.push_back(farm.id);
  }
  server.Grant(userId, {{.itemType = ItemType::Seed, .itemId = seedId, .num = static_cast<int>(plots.size())}});
  // Read again because the first copy was taken before the grant and may hold no row for this
  // seed, which the lookup below dereferences.
  data = server.UserData(userId);
  FarmPlantListApiRequest planting;
  for (const int64_t plot : plots) {
    planting.plantSeedSetList.push_back({FindBy(data.userSeedList, &UserSeedInfo::seedId, seedId)->id, plot});
  }
  const auto planted = server.CallAs(userId, planting).userFarmList;
  // The first plot's duration stands for all, since each got the same seed; at() throws if nothing
  // was planted.
  server.MoveClock(TimeSpan::FromSeconds(planted.at(0).harvestDuration));
  server.CallAs(userId, FarmHarvestListApiRequest{.userFarmIdList = plots});
}

bool IsQuestDone(DevServer& server, int64_t userId, int64_t questId) {
  const UserDataInfo data = server.UserData(userId);
  const UserQuestInfo* quest = FindBy(data.userQuestList, &UserQuestInfo::questId, questId);
  // A quest without a row counts as not done.
  return quest && DateTimeUtil::IsSet(quest->completeTime);
}

void HarvestUntilTheQuestIsDone(DevServer& server, int64_t userId, int64_t seedId, int64_t questId) {
  for (int round = 0; round < 10; ++round) {
    if (IsQuestDone(server, userId, questId)) return;
    HarvestEveryFreePlot(server, userId, seedId);
  }
  FAIL() << "the quest " << questId << " never completed";
}

void CollectEveryCropOfTheSheet(DevServer& server, int64_t userId, int64_t picturebookSheetId, QualityType quality) {
  UseShippedMaster();
  const std::vector<int64_t> crops = PicturebookUtil::GetTargetIdListContainedSheet(picturebookSheetId);
  // Without this check an empty sheet would enter nothing and the test would go on unaware.
  ASSERT_FALSE(crops.empty()) << "the sheet " << picturebookSheetId << " holds no crop";
  for (const int64_t cropId : crops) server.Collect(userId, PicturebookCategoryType::Crop, cropId, 1, quality);
}

}  // namespace velmora
