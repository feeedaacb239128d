// What the server's front and its lists answer to a client that asks for much at once: one user named many times,
// requests sent far ahead of their answers, many connections from one address and bodies of doubtful length.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "base/format.h"
#include "base/strings.h"
#include "records/endpoints/farm.h"
#include "records/endpoints/user.h"
#include "tests/devserver/raw_connections.h"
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

// How far the requests that a connection sends ahead of their answers may get: those sent that the server has taken
// from the connection, held in its buffers or the system's, and not yet answered.
struct Backlog {
  size_t answers = 0;
  size_t mostBytesAhead = 0;
};

// Sends requests as fast as the connection takes them and reads their answers as they come, for a while.
Backlog Pipeline(int port, Clock::duration lasting) {
  const SecureConnection connection(port);
  // The system's own buffer on this side stays small, so what gets ahead is held by the server's side.
  const int sendBuffer = 16 << 10;
  setsockopt(connection.socket(), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
  fcntl(connection.socket(), F_SETFL, fcntl(connection.socket(), F_GETFL) | O_NONBLOCK);
  const std::string request = "GET /nothing-here HTTP/1.1\r\nHost: localhost\r\n\r\n";
  std::string batch;
  while (batch.size() < (16 << 10)) batch += request;
  constexpr std::string_view kAnswerStart = "HTTP/1.1 ";

  Backlog backlog;
  size_t sentBytes = 0;
  size_t unsent = 0;  // Of the batch being written, what is still to go, which the write must be retried with.
  std::string answered;
  const auto end = Clock::now() + lasting;
  while (Clock::now() < end) {
    if (unsent == 0) unsent = batch.size();
    const int written = SSL_write(connection.tls(), batch.data() + batch.size() - unsent, static_cast<int>(unsent));
    if (written > 0) {
      sentBytes += static_cast<size_t>(written);
      unsent -= static_cast<size_t>(written);
    }
    char bytes[64 << 10];
    for (int read = 0; (read = SSL_read(connection.tls(), bytes, sizeof bytes)) > 0;) {
      answered.append(bytes, static_cast<size_t>(read));
      for (size_t at = 0; (at = answered.find(kAnswerStart, at)) != std::string::npos; at += kAnswerStart.size())
        ++backlog.answers;
      answered.erase(0, answered.size() > kAnswerStart.size() ? answered.size() - kAnswerStart.size() : 0);
    }
    const size_t answeredBytes = backlog.answers * request.size();
    backlog.mostBytesAhead =
        std::max(backlog.mostBytesAhead, sentBytes > answeredBytes ? sentBytes - answeredBytes : 0);
    if (written <= 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return backlog;
}

// A connection that sends requests far ahead of their answers is read no faster than it is answered, so it holds what a
// request and the system's buffers hold, not what it has sent; the players meanwhile are answered.
TEST(Trust, RequestsSentAheadOfTheirAnswersAreReadAsTheyAreAnswered) {
  DevServer server;
  ApiUser mio = server.NewUser();
  std::vector<Backlog> backlogs(4);
  {
    std::vector<std::jthread> pipelines;
    for (Backlog& backlog : backlogs)
      pipelines.emplace_back([&server, &backlog] { backlog = Pipeline(server.port(), std::chrono::seconds(4)); });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_NO_THROW(mio.Call(UserFetchApiRequest{}));
  }
  for (const Backlog& backlog : backlogs) {
    EXPECT_GT(backlog.answers, 100u);
    // What the system may hold on the server's side of a connection, with room to spare.
    EXPECT_LT(backlog.mostBytesAhead, size_t{4} << 20) << backlog.answers << " answers";
  }
}

// A body sent as many records of the secure layer, from a client that holds a short last piece back until the pieces
// before it are acknowledged, as the app's connections do, is taken in without waiting out a delayed acknowledgement,
// some 40 ms, that could hold up the sign-in whose body carries the last session's log.
TEST(Trust, ABodyOfManyPiecesIsTakenInWithoutDelay) {
  DevServer server;
  const SecureConnection connection(server.port());
  const std::string body(88'000, 'x');
  const std::string request =
      Format("POST /user/fetch/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: {0}\r\n\r\n{1}", body.size(), body);
  constexpr int kRequests = 20;
  std::vector<Clock::duration> answers;
  for (int index = 0; index < kRequests; ++index) {
    const auto start = Clock::now();
    ASSERT_TRUE(connection.Say(request));
    ASSERT_EQ(connection.StatusOfAnswer(), 200);
    answers.push_back(Clock::now() - start);
    // The rest of the answer, so that the next one starts with its status.
    char rest[4096];
    connection.Read(rest, sizeof rest);
  }
  // All but the slowest two, which a busy machine may hold up.
  std::ranges::sort(answers);
  EXPECT_LT(answers[kRequests - 3], std::chrono::milliseconds(30));
}

// The bound of an address holds whichever of the server's threads its connections land on, and past the bound a
// connection whose request has begun is not the one that makes room.
TEST(Trust, ConnectionsFromOneAddressStayOpenUpToItsBound) {
  constexpr int kConnections = 1000;
  ASSERT_GE(RaiseSocketLimit(kConnections + 500), kConnections + 200u);
  DevServer server;
  ApiUser mio = server.NewUser();
  const SecureConnection halfIn(server.port());
  EXPECT_TRUE(halfIn.Say("POST /user/fetch/ HTTP/1.1\r\nHost: localhost\r\n"));
  std::vector<Lingerer> lingerers;
  for (int i = 0; i < kConnections; ++i) lingerers.emplace_back(server.port());
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(std::ranges::count_if(lingerers, &Lingerer::IsClosedByServer), 0);

  // Past the bound of 1,024 the oldest silent ones make room.
  for (int i = 0; i < 100; ++i) lingerers.emplace_back(server.port());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_GT(std::ranges::count_if(lingerers, &Lingerer::IsClosedByServer), 50);
  EXPECT_TRUE(halfIn.Say("Content-Length: 2\r\n\r\n{}"));
  EXPECT_EQ(halfIn.StatusOfAnswer(), 200);
}

// Whatever stands between the app and the server could split a body of doubtful length into other requests than the
// server does, so only one plain length is taken.
TEST(Trust, ABodyOfDoubtfulLengthIsRefused) {
  DevServer server;
  const std::string start = "POST /user/fetch/ HTTP/1.1\r\nHost: localhost\r\n";
  struct Case {
    const char* what;
    std::string headers;
    int status;
  };
  const Case cases[] = {
      {"one length", "Content-Length: 2\r\n", 200},
      {"one length with spaces around it", "Content-Length:   2  \r\n", 200},
      {"a name in other letters", "content-length: 2\r\n", 200},
      {"two lengths that differ", "Content-Length: 2\r\nContent-Length: 40\r\n", 400},
      {"two lengths alike", "Content-Length: 2\r\nContent-Length: 2\r\n", 400},
      {"a list of lengths", "Content-Length: 2, 2\r\n", 400},
      {"a sign", "Content-Length: +2\r\n", 400},
      {"a negative length", "Content-Length: -2\r\n", 400},
      {"an empty length", "Content-Length: \r\n", 400},
      {"a space before the colon", "Content-Length : 2\r\n", 400},
      {"a folded line", "Content-Length: 2\r\n X-Folded: 1\r\n", 400},
      {"a length beyond the bound", "Content-Length: 99999999999999999999999\r\n", 413},
  };
  for (const Case& c : cases) {
    const SecureConnection connection(server.port());
    EXPECT_TRUE(connection.Say(start + c.headers + "\r\n{}"));
    EXPECT_EQ(connection.StatusOfAnswer(), c.status) << c.what;
  }
}

}  // namespace
}  // namespace velmora
