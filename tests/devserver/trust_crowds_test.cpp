// What hundreds of connections of one address leave for a caller of another: every second a new one, with a greeting of
// its own, is answered within a second. The crowd is of 30 connections among 300 players, so that the tests stay quick
// on a build made for debugging; VELMORA_TRUST_CROWD=300 makes it of 300 among 3,000, for an optimised build.

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "base/format.h"
#include "base/strings.h"
#include "records/endpoints/garden_point.h"
#include "records/endpoints/login.h"
#include "records/endpoints/user.h"
#include "tests/devserver/raw_connections.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSiege = std::chrono::seconds(8);

int CrowdSize() {
  const char* given = std::getenv("VELMORA_TRUST_CROWD");
  return std::clamp(given ? ParseInt(given).value_or(30) : 30, 1, 1'000);
}

// Registered players, made a few at a time.
void AddPlayers(DevServer& server, int count) {
  std::vector<std::jthread> makers;
  constexpr int kMakers = 8;
  for (int m = 0; m < kMakers; ++m) {
    makers.emplace_back([&server, count, m] {
      for (int i = m; i < count; i += kMakers) server.NewUser(Format("Player{0}", i));
    });
  }
}

// While `crowd` runs on threads of its own until it is told to stop, a new caller of another address asks for the
// server's status once a second; the longest of its waits, greeting and all.
Clock::duration LongestWaitOfNewCallers(DevServer& server, int threads,
                                        const std::function<void(int, const std::atomic<bool>&)>& crowd) {
  std::atomic<bool> isOver = false;
  std::vector<Clock::duration> waits;
  {
    std::vector<std::jthread> crowds;
    for (int i = 0; i < threads; ++i) crowds.emplace_back([&, i] { crowd(i, isOver); });
    // Until the crowd is under way.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const auto end = Clock::now() + kSiege;
    while (Clock::now() < end) {
      const auto start = Clock::now();
      const DevServer::HttpAnswer answer =
          server.Post(std::string(ServerStatusApiRequest::kEndpoint), "{}", {}, "127.0.0.2");
      waits.push_back(Clock::now() - start);
      EXPECT_EQ(answer.status, 200) << answer.failure;
      std::this_thread::sleep_until(start + std::chrono::seconds(1));
    }
    isOver = true;
  }
  return std::ranges::max(waits);
}

std::string InMilliseconds(Clock::duration duration) {
  return Format("{0} ms", std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

TEST(Trust, HundredsOfNewAccountsOfOneAddressOnTheRankingLeaveAnotherAnsweredWithinASecond) {
  const int crowdSize = CrowdSize();
  DevServer server;
  server.KeepRequests(false);
  AddPlayers(server, crowdSize * 9);
  const int64_t groupId = server.NewUser().Data().userGardenList.front().groupId;
  std::vector<ApiUser> crowd;
  for (int i = 0; i < crowdSize; ++i) {
    crowd.emplace_back(server);
    crowd.back().address = "127.0.0.3";
  }
  GardenPointGetGPWithIslandRankingApiRequest asked;
  asked.groupId = groupId;
  asked.rankTo = 100;
  asked.isRealTimeRanking = true;
  const Clock::duration longest =
      LongestWaitOfNewCallers(server, crowdSize, [&](int i, const std::atomic<bool>& isOver) {
        // The crowd's own calls wait their turns, one call of each of them before another's next: long, and they may
        // give up.
        while (!isOver) {
          try {
            crowd[i].Try(asked);
          } catch (const std::runtime_error&) {
          }
        }
      });
  EXPECT_LT(longest, std::chrono::seconds(1)) << InMilliseconds(longest);
  std::printf("The longest wait of a new caller: %s\n", InMilliseconds(longest).c_str());
}

TEST(Trust, HundredsOfConnectionsSendingThousandsOfHeadersLeaveAnotherAnsweredWithinASecond) {
  DevServer server;
  server.KeepRequests(false);
  std::string request = "POST /info/status/ HTTP/1.1\r\nHost: localhost\r\n";
  for (int i = 0; i < 9'000; ++i) request += Format("X-{0}:\r\n", i % 10);
  request += "Content-Length: 2\r\n\r\n{}";
  ASSERT_LT(request.size(), size_t{64} << 10);
  const int crowdSize = CrowdSize();
  std::atomic<int> refused = 0;
  const Clock::duration longest = LongestWaitOfNewCallers(server, crowdSize, [&](int, const std::atomic<bool>& isOver) {
    // Each refusal ends its connection, and the sender opens another.
    while (!isOver) {
      const SecureConnection connection(server.port(), "127.0.0.3");
      while (!isOver && connection.Say(request)) {
        if (connection.StatusOfAnswer() != 431) break;
        ++refused;
      }
    }
  });
  EXPECT_GT(refused, crowdSize);
  EXPECT_LT(longest, std::chrono::seconds(1)) << InMilliseconds(longest);
  std::printf("The longest wait of a new caller: %s, %d heads refused\n", InMilliseconds(longest).c_str(),
              refused.load());
}

}  // namespace
}  // namespace velmora
