// What the server answers to a client that asks for much at once: one user named many times, or a body at the bound.

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "records/endpoints/farm.h"
#include "records/endpoints/user.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<int64_t> IdsOf(const std::vector<UserDataInfo>& views) {
  std::vector<int64_t> ids;
  for (const UserDataInfo& view : views) ids.push_back(view.user ? view.user->id : 0);
  return ids;
}

// The caller and a stranger, each named thousands of times.
std::vector<int64_t> Repeated(int64_t first, int64_t second, int times) {
  std::vector<int64_t> ids;
  for (int i = 0; i < times; ++i) ids.insert(ids.end(), {first, second});
  return ids;
}

TEST(Trust, AnIdNamedManyTimesIsAnsweredOnce) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio", GenderType::Female);
  const ApiUser kai = server.NewUser("Kai", GenderType::Male);
  const std::vector<int64_t> asked = Repeated(mio.id(), kai.id(), 5000);
  struct Case {
    const char* what;
    std::function<std::vector<UserDataInfo>(std::vector<int64_t>)> ask;
  };
  const Case cases[] = {
      {"common",
       [&](auto ids) { return mio.Call(UserGetUserDataCommonApiRequest{.userIdList = ids}).userDataCommonList; }},
      {"profile",
       [&](auto ids) { return mio.Call(UserGetUserDataProfileApiRequest{.userIdList = ids}).userDataProfileList; }},
      {"share",
       [&](auto ids) { return mio.Call(UserGetUserDataShareApiRequest{.userIdList = ids}).userDataShareList; }},
  };
  for (const Case& c : cases) EXPECT_THAT(IdsOf(c.ask(asked)), testing::ElementsAre(mio.id(), kai.id())) << c.what;

  // More users than any list of the app names are refused, however few of them exist.
  std::vector<int64_t> many(500);
  std::ranges::generate(many, [id = mio.id()]() mutable { return id++; });
  EXPECT_EQ(IdsOf(cases[0].ask(many)).front(), mio.id());
  many.push_back(many.back() + 1);
  EXPECT_EQ(mio.RefusalOf(UserGetUserDataProfileApiRequest{.userIdList = many}), "userIdList names more than 500 ids");

  // A plot named many times is watered once, and in the answer once.
  const int64_t plot = mio.Data().userFarmList.at(0).id;
  const FarmSprinkleWaterListApiRequest watering{.userFarmIdList = std::vector<int64_t>(10'000, plot)};
  EXPECT_EQ(mio.Call(watering).userFarmList.size(), 1u);
}

// A call that asks for much holds up the others no longer than its bound lets it work, whatever its body.
TEST(Trust, AnAskForMuchKeepsNobodyWaiting) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio", GenderType::Female);
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const std::string repeated =
      ToJson(UserGetUserDataShareApiRequest{.userIdList = std::vector<int64_t>(20'000, mio.id())});
  // Close to the largest body a request may have.
  std::vector<int64_t> distinct(3'000'000);
  std::ranges::generate(distinct, [id = int64_t{1'000'000}]() mutable { return id++; });
  const std::string large = ToJson(UserGetUserDataProfileApiRequest{.userIdList = distinct});

  std::atomic<bool> hasAsked = false;
  size_t repeatedAnswer = 0;
  std::jthread asker([&] {
    repeatedAnswer = mio.Post("user/getUserDataShare", repeated).size();
    mio.Post("user/getUserDataProfile", large);
    hasAsked = true;
  });
  std::vector<Clock::duration> calls;
  do {
    const auto start = Clock::now();
    ren.Call(UserFetchApiRequest{});
    calls.push_back(Clock::now() - start);
  } while (!hasAsked);
  asker.join();
  EXPECT_LT(std::ranges::max(calls), std::chrono::seconds(1));
  EXPECT_LT(repeatedAnswer, size_t{1} << 20);
}

}  // namespace
}  // namespace velmora
