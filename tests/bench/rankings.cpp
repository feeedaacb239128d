// What the rankings and the search for players nearby cost as more players take part. Players are added until there
// are 1,000, then 3,000, then 10,000, each with a line in every ranking: garden points of their own, a cleared battle
// stage, an entry in the fashion contest and in the vote event, harvest points in the collection event and a position
// on the map. At each size another player asks for each ranking 20 times, one call after another, and the median and
// the longest answer are printed as "name value unit" lines, and at the end how long the server takes to start again.
// scripts/rankings builds and runs it.
//
//   VELMORA_RANKING_PLAYERS=1000,3000,10000 velmora-rankings
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "base/lists.h"
#include "base/strings.h"
#include "master/constants/event.h"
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
#include "records/endpoints/oshamas.h"
#include "records/endpoints/tutorial.h"
#include "records/endpoints/user.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMostPlayers = 20'000;
constexpr int kMakers = 8;
constexpr int kBatch = 400;
constexpr int kAsked = 20;
// The seeds of the own garden, whose crops gain points of their own in the event.
constexpr int64_t kFirstSeed = 10130001;
constexpr int kSeeds = 7;
// The tasks of the own garden, each done after those before it, so that the gardens' points differ by how far each
// has come.
constexpr int64_t kFirstTaskOfPairs = 20'000'000;
constexpr int64_t kCollectionEvent = 1;
constexpr int64_t kFashionContest = 2;  // Takes entries on any day of a new database.
constexpr int64_t kOshamas = 1;
constexpr double kLatitude = 35.68, kLongitude = 139.76;

std::vector<int> Sizes() {
  const char* given = std::getenv("VELMORA_RANKING_PLAYERS");
  std::vector<int> sizes;
  for (const std::string& size : Split(given ? given : "1000,3000,10000", ",")) {
    if (const auto parsed = ParseInt(size)) sizes.push_back(std::clamp(static_cast<int>(*parsed), 1, kMostPlayers));
  }
  return sizes;
}

// Runs `work` for each of `count` items on a few threads at once.
void OnThreads(int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  std::vector<std::jthread> threads;
  for (int t = 0; t < kMakers; ++t) {
    threads.emplace_back([&] {
      for (int i = next++; i < count; i = next++) work(i);
    });
  }
}

// Each made player plants a seed, and harvests its crop once the clock has moved past its growing time, during the
// event.
class Crowd {
 public:
  explicit Crowd(DevServer& server) : _server(server) {
    for (const BattleStageMB& stage : GetMasterOf<BattleStageMB>()) _stages.push_back(stage.id);
    for (const TaskMB& task : GetMasterOf<TaskMB>()) {
      if (task.id < kFirstTaskOfPairs) _tasks.push_back(task.id);
    }
  }

  void GrowTo(int size) {
    while (_made < size) {
      const int count = std::min(kBatch, size - _made);
      std::vector<std::optional<ApiUser>> users(count);
      std::vector<int64_t> plots(count);
      // The contest takes entries before the event runs.
      _server.SetEventPhase("fashionContest", kFashionContest, devserver::EventPhase::Entry);
      OnThreads(count, [&](int i) {
        ApiUser& user = users[i].emplace(_server.NewUser(Format("Player{0}", _made + i)));
        Tally(user.Try(FashionContestEntryApiRequest{
            .fashionContestId = kFashionContest, .targetUserGardenIdList = {user.Data().userGardenList.front().id}}));
      });
      const DateTime now = _server.SetEventPhase("collectionEvent", kCollectionEvent, devserver::EventPhase::Running);
      OnThreads(count, [&](int i) {
        std::mt19937 random(_made + i);
        ApiUser& user = *users[i];
        TutorialRegisterBirthdayApiRequest birthday;
        birthday.birthday = now.AddYears(-25);
        Tally(user.Try(birthday));
        _server.CompleteTask(user.id(), _tasks[random() % _tasks.size()]);
        Tally(user.Try(
            DevelopBattleForceToCompleteApiRequest{.targetBattleStageId = _stages[random() % _stages.size()]}));
        const int64_t garden = user.Data().userGardenList.front().id;
        Tally(user.Try(OshamasEntryApiRequest{.oshamasId = kOshamas, .entrySetList = {{garden, 1, 1}}}));
        Tally(user.Try(GpsRegisterApiRequest{.latitude = kLatitude + static_cast<double>(random() % 1000) / 100,
                                             .longitude = kLongitude + static_cast<double>(random() % 1000) / 100}));
        const int64_t seedId = kFirstSeed + static_cast<int64_t>(random() % kSeeds);
        _server.Grant(user.id(), {{.itemType = ItemType::Seed, .itemId = seedId, .num = 1}});
        const UserDataInfo data = user.Data();
        plots[i] = data.userFarmList.at(0).id;
        const int64_t seed = FindBy(data.userSeedList, &UserSeedInfo::seedId, seedId)->id;
        Tally(user.Try(FarmPlantListApiRequest{.plantSeedSetList = {{seed, plots[i]}}}));
      });
      _server.MoveClock(TimeSpan::FromHours(5));
      OnThreads(count, [&](int i) { Tally(users[i]->Try(FarmHarvestListApiRequest{.userFarmIdList = {plots[i]}})); });
      _made += count;
    }
  }

  int refused() const { return _refused; }

 private:
  template <class Envelope>
  void Tally(const Envelope& envelope) {
    if (envelope.status == WebApiStatusCode::OK) return;
    ++_refused;
    const std::string why = envelope.error ? envelope.error->message : "";
    const std::scoped_lock lock(_mutex);
    if (!Contains(_reasons, why)) {
      _reasons.push_back(why);
      std::printf("# refused: %s\n", why.c_str());
    }
  }

  DevServer& _server;
  std::vector<int64_t> _stages;
  std::vector<int64_t> _tasks;
  int _made = 0;
  std::atomic<int> _refused = 0;
  std::mutex _mutex;
  std::vector<std::string> _reasons;
};

void Print(const std::string& name, int size, std::vector<Clock::duration> waits) {
  std::ranges::sort(waits);
  const auto ms = [](Clock::duration wait) { return std::chrono::duration<double, std::milli>(wait).count(); };
  std::printf("%s_median_%d %.1f ms\n", name.c_str(), size, ms(waits[waits.size() / 2]));
  std::printf("%s_longest_%d %.1f ms\n", name.c_str(), size, ms(waits.back()));
}

TEST(Rankings, CostAsMorePlay) {
  UseShippedMaster();
  DevServer server({.everyoneIsDebugUser = true});
  server.KeepRequests(false);
  Crowd crowd(server);
  crowd.GrowTo(1);
  ApiUser asker = server.NewUser("Asker");
  TutorialRegisterBirthdayApiRequest birthday;
  birthday.birthday = server.Now().AddYears(-25);
  asker.Call(birthday);
  asker.Call(GpsRegisterApiRequest{.latitude = kLatitude, .longitude = kLongitude});
  const int64_t group = asker.Data().userGardenList.front().groupId;

  GardenPointGetGPWithIslandRankingApiRequest live;
  live.groupId = group;
  live.rankTo = 100;
  live.isRealTimeRanking = true;
  GardenPointGetGPWithIslandRankingApiRequest registered = live;
  registered.isRealTimeRanking = false;
  GardenPointGetSelfGPWithIslandRankingApiRequest self;
  self.groupId = group;
  self.isIncludingRealTimeRanking = true;
  BattleGetRankingApiRequest battles;
  battles.groupId = group;
  battles.rankTo = 100;
  FashionContestGetRankingApiRequest contest;
  contest.fashionContestId = kFashionContest;
  const std::vector<std::pair<std::string, std::function<void()>>> asked = {
      {"gardens_live", [&] { asker.Call(live); }},
      {"gardens_registered", [&] { asker.Call(registered); }},
      {"gardens_self", [&] { asker.Call(self); }},
      {"battles", [&] { asker.Call(battles); }},
      {"battles_self", [&] { asker.Call(BattleGetSelfRankingApiRequest{}); }},
      {"collection_event",
       [&] { asker.Call(CollectionEventGetRankingApiRequest{.collectionEventId = kCollectionEvent}); }},
      {"fashion_contest", [&] { asker.Call(contest); }},
      {"oshamas", [&] { asker.Call(OshamasGetRankingApiRequest{.oshamasId = kOshamas}); }},
      {"gps_find",
       [&] {
         asker.Call(GpsRegisterApiRequest{.latitude = kLatitude, .longitude = kLongitude});
         asker.Call(GpsFindApiRequest{});
       }},
  };
  for (int day = 1; const int size : Sizes()) {
    const auto start = Clock::now();
    crowd.GrowTo(size);
    // A day of its own, whose registered places are taken at its first look.
    server.MoveClock(TimeSpan::FromDays(day++));
    std::printf("# %d players made in %.0f s, %d calls refused\n", size,
                std::chrono::duration<double>(Clock::now() - start).count(), crowd.refused());
    for (const auto& [name, call] : asked) {
      std::vector<Clock::duration> waits;
      const int64_t workBefore = server.QueryWork();
      for (int i = 0; i < kAsked; ++i) {
        const auto begun = Clock::now();
        call();
        waits.push_back(Clock::now() - begun);
      }
      Print(name, size, waits);
      std::printf("%s_steps_%d %lld steps\n", name.c_str(), size,
                  static_cast<long long>((server.QueryWork() - workBefore) / kAsked));
    }
    std::fflush(stdout);
  }
  // A start takes every player's lines anew.
  const auto stopped = Clock::now();
  server.Start();
  std::printf("start_%d %.0f ms\n", Sizes().back(),
              std::chrono::duration<double, std::milli>(Clock::now() - stopped).count());
}

}  // namespace
}  // namespace velmora
