// What a look at a ranking costs as more players stand in it.

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "base/lists.h"
#include "base/strings.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "master/tables/task.h"
#include "records/endpoints/battle.h"
#include "records/endpoints/collection_event.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/farm.h"
#include "records/endpoints/fashion_contest.h"
#include "records/endpoints/garden_point.h"
#include "records/endpoints/gps.h"
#include "records/endpoints/lusken_collaboration.h"
#include "records/endpoints/oshamas.h"
#include "records/endpoints/tutorial.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using devserver::EventPhase;

// The seeds of the own garden, whose crops gain points of their own in the event.
constexpr int64_t kFirstSeed = 10130001;
constexpr int kSeeds = 7;
// The tasks of the own garden, each done after those before it, so that the gardens' points differ by how far each
// has come.
constexpr int64_t kFirstTaskOfPairs = 20'000'000;
constexpr int64_t kCollectionEvent = 1;
constexpr int64_t kFashionContest = 2;
constexpr int64_t kOshamas = 1;
constexpr int64_t kCollaboration = 2;  // Runs with the collection event.

void OnThreads(int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  std::vector<std::jthread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = next++; i < count; i = next++) work(i);
    });
  }
}

// Registered players, each with a line in every ranking: points of the own garden, a cleared stage, harvest points
// in the collection event, an entry in the fashion contest and one in the vote event, a position on the map, and an
// account of the partner platform linked in the collaboration.
void AddRankedPlayers(DevServer& server, int from, int count) {
  std::vector<int64_t> stages;
  for (const BattleStageMB& stage : GetMasterOf<BattleStageMB>()) stages.push_back(stage.id);
  std::vector<int64_t> tasks;
  for (const TaskMB& task : GetMasterOf<TaskMB>()) {
    if (task.id < kFirstTaskOfPairs) tasks.push_back(task.id);
  }
  std::vector<int64_t> ids(count), plots(count);
  server.SetEventPhase("fashionContest", kFashionContest, EventPhase::Entry);
  OnThreads(count, [&](int i) {
    const ApiUser user = server.NewUser(Format("Player{0}", from + i));
    ids[i] = user.id();
    server.CallAs(ids[i], FashionContestEntryApiRequest{.fashionContestId = kFashionContest,
                                                        .targetUserGardenIdList = {user.Data().userGardenList[0].id}});
  });
  server.SetEventPhase("collectionEvent", kCollectionEvent, EventPhase::Running);
  OnThreads(count, [&](int i) {
    const int64_t id = ids[i];
    server.CompleteTask(id, tasks[(from + i) % tasks.size()]);
    server.CallAs(id,
                  DevelopBattleForceToCompleteApiRequest{.targetBattleStageId = stages[(from + i) % stages.size()]});
    const int64_t seedId = kFirstSeed + (from + i) % kSeeds;
    server.Grant(id, {{.itemType = ItemType::Seed, .itemId = seedId, .num = 1}});
    const UserDataInfo data = server.UserData(id);
    server.CallAs(id,
                  OshamasEntryApiRequest{.oshamasId = kOshamas, .entrySetList = {{data.userGardenList[0].id, 1, 1}}});
    server.CallAs(id, GpsRegisterApiRequest{.latitude = 35 + (from + i) % 100 * 0.01, .longitude = 139.7});
    server.CallAs(id, LuskenCollaborationRegisterApiRequest{.luskenCollaborationId = kCollaboration,
                                                            .luskenUserId = 1'000 + from + i});
    plots[i] = data.userFarmList.at(0).id;
    const int64_t seed = FindBy(data.userSeedList, &UserSeedInfo::seedId, seedId)->id;
    server.CallAs(id, FarmPlantListApiRequest{.plantSeedSetList = {{seed, plots[i]}}});
  });
  server.MoveClock(TimeSpan::FromHours(5));
  OnThreads(count, [&](int i) { server.CallAs(ids[i], FarmHarvestListApiRequest{.userFarmIdList = {plots[i]}}); });
}

// Each ranking, the own lines and the day's registered places among them, the search for players nearby and the check
// of a partner platform's account read the lines that they answer, not every player's rows, and a vote finds its two
// entries by their lines: twice the players cost the same. A caller at the top of the
// gardens, with no line in the others, is counted among no one.
TEST(Trust, RankingsAndTheSearchNearbyCostTheSameHoweverManyPlay) {
  UseShippedMaster();
  DevServer server;
  server.KeepRequests(false);
  ApiUser asker = server.NewUser("Asker");
  TutorialRegisterBirthdayApiRequest birthday;
  birthday.birthday = server.Now().AddYears(-25);
  asker.Call(birthday);
  server.CallAs(asker.id(), DevelopPretendGardenPointApiRequest{});
  const int64_t group = asker.Data().userGardenList.front().groupId;

  GardenPointGetGPWithIslandRankingApiRequest gardens;
  gardens.groupId = group;
  gardens.rankTo = 50;
  gardens.isRealTimeRanking = true;
  GardenPointGetSelfGPWithIslandRankingApiRequest ownGarden;
  ownGarden.groupId = group;
  ownGarden.isIncludingRealTimeRanking = true;
  BattleGetRankingApiRequest battles;
  battles.groupId = group;
  battles.rankTo = 50;
  FashionContestGetRankingApiRequest contest;
  contest.fashionContestId = kFashionContest;
  contest.count = 50;
  // A vote is on the two entries drawn for it, which a draw before the look offers.
  FashionContestExtractUserContestListApiResponse drawn;
  // A vote for the entry that voters chose the more often when it was shown earns the voter a reward, whose grant is
  // work of its own: the pair drawn is put in that order, so that every vote weighed does the same.
  const auto goodRate = [&](const FashionContestCandidateInfo& candidate) {
    const std::optional<UserFashionContestInfo> entry =
        server
            .CallAs(candidate.userId, FashionContestGetDetailApiRequest{.fashionContestId = kFashionContest,
                                                                        .targetUserGardenId = candidate.userGardenId})
            .userFashionContest;
    return entry && entry->displayNum > 0 ? static_cast<float>(entry->goodNum) / static_cast<float>(entry->displayNum)
                                          : 0.f;
  };
  const auto draw = [&] {
    drawn = asker.Call(FashionContestExtractUserContestListApiRequest{.fashionContestId = kFashionContest});
    std::vector<FashionContestCandidateInfo>& pair = drawn.fashionContestCandidateList;
    if (pair.size() == 2 && goodRate(pair[1]) > goodRate(pair[0])) std::swap(pair[0], pair[1]);
  };
  struct Look {
    std::string what;
    std::function<void()> look;
    std::function<void()> before = [] {};
  };
  const std::vector<Look> looks = {
      {"gardens", [&] { EXPECT_FALSE(asker.Call(gardens).gpRankingList.empty()); }},
      {"the own garden", [&] { EXPECT_TRUE(asker.Call(ownGarden).realTimeGPRanking); }},
      {"battles", [&] { EXPECT_FALSE(asker.Call(battles).battleRankingList.empty()); }},
      {"the own battles", [&] { asker.Call(BattleGetSelfRankingApiRequest{}); }},
      {"the collection event",
       [&] {
         EXPECT_FALSE(asker.Call(CollectionEventGetRankingApiRequest{.collectionEventId = kCollectionEvent})
                          .topRankingList.empty());
       }},
      {"the fashion contest", [&] { EXPECT_EQ(asker.Call(contest).fashionContestCandidateList.size(), 50u); }},
      {"the vote event",
       [&] { EXPECT_EQ(asker.Call(OshamasGetRankingApiRequest{.oshamasId = kOshamas}).topRankingList.size(), 100u); }},
      {"players nearby",
       [&] {
         asker.Call(GpsRegisterApiRequest{.latitude = 35, .longitude = 139.7});
         asker.Call(GpsFindApiRequest{});
       }},
      {"a partner platform's account",
       [&] {
         asker.Call(LuskenCollaborationRegisterApiRequest{.luskenCollaborationId = kCollaboration, .luskenUserId = 1});
       }},
      {"a vote in the fashion contest",
       [&] {
         ASSERT_EQ(drawn.fashionContestCandidateList.size(), 2u);
         asker.Call(FashionContestVoteUserContestApiRequest{
             .selectedFashionContestCandidateId = drawn.fashionContestCandidateList[0].id,
             .notSelectedFashionContestCandidateId = drawn.fashionContestCandidateList[1].id});
       },
       draw},
  };
  const auto works = [&] {
    std::vector<int64_t> works;
    for (const Look& look : looks) {
      look.before();
      look.look();  // The first look of the day takes its registered places.
      // A vote costs a little more or less by the pair drawn and the points it gives: the least of three is counted.
      int64_t least = std::numeric_limits<int64_t>::max();
      for (int round = 0; round < 3; ++round) {
        look.before();
        const int64_t before = server.QueryWork();
        look.look();
        least = std::min(least, server.QueryWork() - before);
      }
      works.push_back(least);
    }
    return works;
  };
  AddRankedPlayers(server, 0, 120);
  const std::vector<int64_t> few = works();
  AddRankedPlayers(server, 120, 120);
  const std::vector<int64_t> many = works();
  for (size_t i = 0; i < looks.size(); ++i)
    EXPECT_LT(many[i], few[i] * 5 / 4) << looks[i].what << ": from " << few[i] << " to " << many[i];
}

}  // namespace
}  // namespace velmora
