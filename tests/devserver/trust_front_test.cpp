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
#include <mutex>
#include <thread>

#include "base/format.h"
#include "base/strings.h"
#include "devserver/core/fair_line.h"
#include "devserver/host/workers.h"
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

// Lines of empty headers, each with a name of its own.
std::string HeaderLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += Format("X-{0}:\r\n", i);
  return lines;
}

// The app sends about ten headers; a head of many more is refused before it is parsed, and as soon as its lines are
// past the bound, without waiting for the rest.
TEST(Trust, AHeadOfManyHeadersIsRefusedOnceItsLinesPassTheBound) {
  DevServer server;
  const std::string start = "POST /info/status/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: 2\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    int status;
  };
  const Case cases[] = {
      {"the app's few", start + HeaderLines(8) + "\r\n{}", 200},
      {"as many as the bound", start + HeaderLines(62) + "\r\n{}", 200},
      {"one past the bound", start + HeaderLines(63) + "\r\n{}", 431},
      {"past the bound with the end still to come", start + HeaderLines(100), 431},
  };
  for (const Case& c : cases) {
    const SecureConnection connection(server.port());
    EXPECT_TRUE(connection.Say(c.bytes));
    const auto sent = Clock::now();
    EXPECT_EQ(connection.StatusOfAnswer(), c.status) << c.what;
    // Not the deadline of a head that never ends.
    EXPECT_LT(Clock::now() - sent, std::chrono::seconds(2)) << c.what;
  }
}

// Where a late caller's job runs among those of a caller that sent many before it, on one thread.
size_t TurnOfLateCaller(const devserver::Caller& flooder, const devserver::Caller& late) {
  constexpr int kFlood = 200;
  std::mutex mutex;
  std::vector<int> order;
  std::atomic<bool> isOpen = false;
  {
    devserver::Workers workers(1, 1, std::chrono::seconds(1));
    // The first holds the thread until all are queued.
    workers.Run(flooder, [&] { isOpen.wait(false); });
    for (int i = 0; i < kFlood; ++i) {
      workers.Run(flooder, [&, i] {
        const std::scoped_lock lock(mutex);
        order.push_back(i);
      });
    }
    workers.Run(late, [&] {
      const std::scoped_lock lock(mutex);
      order.push_back(-1);
    });
    isOpen = true;
    isOpen.notify_all();
  }
  return static_cast<size_t>(std::ranges::find(order, -1) - order.begin());
}

// A caller who comes after another has queued hundreds of requests has the next turn but one, whether it is another
// address or another player behind the same one.
TEST(Trust, TheWorkersServeAddressesAndThePlayersBehindThemInTurn) {
  const devserver::Caller flooder{"127.0.0.3", "flooder"};
  struct Case {
    const char* what;
    devserver::Caller late;
  };
  const Case cases[] = {
      {"another address", {"127.0.0.2", "stranger"}},
      {"another player of the address", {"127.0.0.3", "neighbour"}},
      {"another address without a session", {"127.0.0.2", ""}},
  };
  for (const Case& c : cases) EXPECT_LE(TurnOfLateCaller(flooder, c.late), 1u) << c.what;

  // One address holds at most its share of the threads, so that another's job finds one free. The workers are
  // declared after what their jobs read, so that they end first.
  std::atomic<int> atWork = 0, mostAtWork = 0;
  std::atomic<bool> isOpen = false, hasRun = false;
  devserver::Workers workers(8, 2, std::chrono::seconds(1));
  for (int i = 0; i < 8; ++i) {
    workers.Run(flooder, [&] {
      mostAtWork = std::max(mostAtWork.load(), ++atWork);
      isOpen.wait(false);
      --atWork;
    });
  }
  workers.Run({"127.0.0.2", "stranger"}, [&] { hasRun = true; });
  const auto start = Clock::now();
  while (!hasRun && Clock::now() - start < std::chrono::seconds(2))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(hasRun);
  EXPECT_EQ(mostAtWork, 2);
  isOpen = true;
  isOpen.notify_all();
}

// The calls' lock goes to its waiters in turn by their callers, not to whoever the system wakes first.
TEST(Trust, TheCallsLockIsTakenInTurnByAddress) {
  devserver::TakingTurns turns;
  std::mutex mutex;
  std::vector<std::string> order;
  std::vector<std::jthread> waiters;
  {
    const devserver::Turn held(turns, {"127.0.0.1", ""});
    const auto wait = [&](devserver::Caller caller) {
      waiters.emplace_back([&, caller] {
        const devserver::Turn turn(turns, caller);
        const std::scoped_lock lock(mutex);
        order.push_back(caller.address);
      });
    };
    for (int i = 0; i < 30; ++i) wait({"127.0.0.3", Format("flooder {0}", i)});
    // Every flooder waits before the stranger comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    wait({"127.0.0.2", "stranger"});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  waiters.clear();
  ASSERT_EQ(order.size(), 31u);
  EXPECT_LE(std::ranges::find(order, "127.0.0.2") - order.begin(), 1);
}

// A request whose connection closed while it waited for a worker is not run: a client that gave up costs nothing more.
TEST(Trust, ARequestWhoseCallerHasGoneIsNotRun) {
  DevServer server;
  // Each of these holds a worker for a second; there are more of them than the workers of one address.
  server.Inject(Fault{.path = "user/fetch",
                      .kind = FaultKind::Stall,
                      .duration = TimeSpan::FromSeconds(1),
                      .times = Fault::kUntilCleared});
  std::vector<std::unique_ptr<SecureConnection>> stalled;
  for (int i = 0; i < 70; ++i) {
    stalled.push_back(std::make_unique<SecureConnection>(server.port()));
    stalled.back()->Say("POST /user/fetch/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: 2\r\n\r\n{}");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  {
    std::vector<std::unique_ptr<SecureConnection>> leaving;
    for (int i = 0; i < 20; ++i) {
      leaving.push_back(std::make_unique<SecureConnection>(server.port()));
      leaving.back()->Say("POST /user/data/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: 2\r\n\r\n{}");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  // The stalled ones answered, all of them.
  for (const auto& connection : stalled) EXPECT_EQ(connection->StatusOfAnswer(), 200);
  server.ClearFaults();
  EXPECT_THAT(server.Requests("user/data"), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
