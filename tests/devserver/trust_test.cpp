// What the server answers to a client that sends what no app would, or that holds its connections and guesses at
// passwords.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "base/files.h"
#include "base/strings.h"
#include "devserver/core/broker.h"
#include "devserver/services/sign_in_throttle.h"
#include "records/endpoints/account.h"
#include "records/endpoints/battle.h"
#include "records/endpoints/campaign.h"
#include "records/endpoints/mq.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/present.h"
#include "records/endpoints/shop.h"
#include "records/endpoints/thumbnail.h"
#include "records/endpoints/timeline.h"
#include "records/endpoints/tutorial.h"
#include "records/endpoints/user.h"
#include "server/realtime/mq_names.h"
#include "tests/devserver/raw_connections.h"
#include "tests/support/broker.h"
#include "tests/support/dev_server.h"
#include "tests/support/pictures.h"

namespace velmora {
namespace {

using namespace std::string_literals;

// The envelope's error, which must be a plain refusal.
template <class Request>
ApiErrorInfo RefusalOf(ApiUser& user, Request request) {
  const ApiErrorInfo error = user.Try(std::move(request)).error.value_or(ApiErrorInfo());
  EXPECT_FALSE(error.Is(WebApiCommonError::SystemError)) << error.message;
  return error;
}

TEST(Trust, ABadIdIsRefusedBeforeAnythingIsTouched) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio", GenderType::Female);
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const ApiUser kai = server.NewUser("Kai", GenderType::Male);
  server.Pair(mio.id(), ren.id());
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .num = 1000}});

  struct Case {
    const char* what;
    std::function<ApiErrorInfo()> send;
    std::string message;
  };
  const auto shareUser = [](int64_t id) {
    PairWithdrawApiRequest request;
    request.shareUserId = id;
    return request;
  };
  const Case cases[] = {
      {"leaving the garden of partner 0", [&] { return RefusalOf(mio, shareUser(0)); }, "UserGarden not found"},
      {"leaving a garden with a stranger", [&] { return RefusalOf(mio, shareUser(kai.id())); }, "UserGarden not found"},
      {"a charge bonus of id -1",
       [&] { return RefusalOf(mio, ChargeBonusReceiveApiRequest{.chargeBonusRewardIdList = {-1}}); },
       "chargeBonusReward not found: -1"},
      {"the reward of stage 0", [&] { return RefusalOf(mio, BattleReceiveRewardApiRequest{.battleStageId = 0}); },
       "battleStage not found: 0"},
      {"a challenge of stage -1", [&] { return RefusalOf(mio, BattleChallengeApiRequest{.battleStageId = -1}); },
       "battleStage not found: -1"},
      {"an action chain with partner 0",
       [&] { return RefusalOf(mio, PairAchieveActionChainApiRequest{.targetUserId = 0, .actionChainId = 1}); },
       "UserGarden not found"},
      {"accepting an offer from 0", [&] { return RefusalOf(mio, PairAcceptApiRequest{.shareUserId = 0}); },
       "UserPairOffer or UserPairOfferSuper not found"},
      {"a present for 0", [&] { return RefusalOf(mio, PresentSendApiRequest{.targetUserId = 0, .num = 1}); },
       "Illegal targetUserId"},
      {"reading the timeline of 0", [&] { return RefusalOf(mio, TimelinePutApiRequest{.shareUserId = 0}); },
       "UserGarden not found"},
  };
  for (const Case& c : cases) {
    const std::string mioBefore = ToJson(mio.Data());
    const std::string renBefore = ToJson(ren.Data());
    EXPECT_EQ(c.send().message, c.message) << c.what;
    EXPECT_TRUE(ToJson(mio.Data()) == mioBefore) << c.what;
    EXPECT_TRUE(ToJson(ren.Data()) == renBefore) << c.what;
  }
  // The server's log holds no error, or the server's end fails the test.
}

TEST(Trust, ANameThatWouldNotShowAsWrittenIsRefused) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio", GenderType::Female);
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .num = 1200}});
  for (const std::string& name :
       {"Mi\0o"s, "Mi\no"s, "Mio\r"s, "\tMio"s, "\u202EoiM"s, "Mio\u2066"s, "\u200B\u200B"s, "\u3164"s}) {
    ApiUser newcomer(server);
    TutorialRegisterUserApiRequest registration;
    registration.name = name;
    registration.gender = GenderType::Male;
    EXPECT_EQ(RefusalOf(newcomer, registration).message, "name contains unusable characters") << name;
    EXPECT_EQ(RefusalOf(mio, AccountChangeNameApiRequest{.name = name}).message, "name contains unusable characters")
        << name;
  }
  EXPECT_EQ(mio.Data().userDetail->name, "Mio");
  mio.Call(AccountChangeNameApiRequest{.name = "Rio"});
}

// Marks that stack on nothing, controls that draw nothing and codes that stand for no character at all.
TEST(Trust, ANameOfNothingThatDrawsIsRefused) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio", GenderType::Female);
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .num = 1200}});
  struct Case {
    const char* what;
    std::string name;
  };
  const Case refused[] = {
      {"combining accents", "\u0301\u0308\u0323"},
      {"an enclosing circle", "\u20DD"},
      {"a vowel sign", "\u0E31\u0E34"},
      {"shorthand format controls", "\U0001BCA0\U0001BCA1\U0001BCA2\U0001BCA3"},
      {"a noncharacter", "\uFFFF"},
      {"a name with a noncharacter", "Mio\uFFFF"},
  };
  for (const Case& c : refused) {
    ApiUser newcomer(server);
    TutorialRegisterUserApiRequest registration;
    registration.name = c.name;
    registration.gender = GenderType::Male;
    EXPECT_EQ(RefusalOf(newcomer, registration).message, "name contains unusable characters") << c.what;
    EXPECT_EQ(RefusalOf(mio, AccountChangeNameApiRequest{.name = c.name}).message, "name contains unusable characters")
        << c.what;
  }
  EXPECT_EQ(mio.Data().userDetail->name, "Mio");
  // A mark on a letter is a letter of its own.
  mio.Call(AccountChangeNameApiRequest{.name = "Zoe\u0308"});
  EXPECT_EQ(mio.Data().userDetail->name, "Zoe\u0308");
}

using Clock = std::chrono::steady_clock;

Clock::duration TimeOf(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return Clock::now() - start;
}

TEST(Trust, ConnectionsThatHangKeepNobodyWaiting) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const int port = server.port();
  struct Case {
    const char* what;
    std::string firstBytes;
  };
  for (const Case& c : {Case{"silent", ""}, Case{"a greeting begun", "\x16\x03\x01"},
                        Case{"plain words to a secure port", "POST /user/data/ HTTP/1.1\r\nHost: x\r\n"}}) {
    std::vector<Lingerer> lingerers;
    for (int i = 0; i < 300; ++i) lingerers.emplace_back(port, c.firstBytes);
    const auto start = std::chrono::steady_clock::now();
    mio.Call(UserFetchApiRequest{});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what;
  }
}

// Connections that open and then say a byte now and then, or nothing, cost the others no time: no worker waits for
// them, and each is closed once it has taken longer than a request may.
TEST(Trust, ThousandsOfCrawlingOrIdleConnectionsKeepNobodyWaiting) {
  constexpr int kConnections = 3000;
  ASSERT_GE(RaiseSocketLimit(kConnections + 500), kConnections + 100u);
  DevServer server;
  ApiUser mio = server.NewUser();
  const std::string greeting = "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03";
  std::vector<Lingerer> lingerers;
  for (int i = 0; i < kConnections; ++i) lingerers.emplace_back(server.port(), i % 2 ? greeting.substr(0, 1) : "");

  std::vector<Clock::duration> calls;
  const auto start = Clock::now();
  for (size_t byte = 1; Clock::now() - start < std::chrono::seconds(8); byte = (byte + 1) % greeting.size()) {
    for (int i = 1; i < kConnections; i += 2) lingerers[i].Say(greeting[byte]);
    calls.push_back(TimeOf([&] { mio.Call(UserFetchApiRequest{}); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  EXPECT_LT(*std::ranges::max_element(calls), std::chrono::seconds(2));
  // Who crawled past the deadline of a greeting, or idled past that of a request, is gone.
  const auto closed = std::ranges::count_if(lingerers, &Lingerer::IsClosedByServer);
  EXPECT_EQ(closed, kConnections);
}

// Headers that trickle in, or a body that does, are cut off at the request's deadline however often a byte comes.
TEST(Trust, ARequestThatTricklesInIsCutOffAtItsDeadline) {
  DevServer server;
  struct Case {
    const char* what;
    std::string start;
    std::string trickle;
  };
  const Case cases[] = {
      {"headers", "POST /user/fetch/ HTTP/1.1\r\nHost: localhost\r\nX-Padding: ", "a"},
      {"a body of 32 MiB", "POST /user/fetch/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: 33554432\r\n\r\n", "{"},
  };
  std::vector<std::jthread> crawls;
  for (const Case& c : cases) {
    crawls.emplace_back([&server, &c] {
      const SecureConnection crawler(server.port());
      const auto start = Clock::now();
      bool isCut = !crawler.Say(c.start);
      while (!isCut && Clock::now() - start < std::chrono::seconds(15)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        isCut = !crawler.Say(c.trickle) || crawler.IsClosedByServer();
      }
      EXPECT_TRUE(isCut) << c.what;
      EXPECT_LT(Clock::now() - start, std::chrono::seconds(8)) << c.what;
    });
  }
}

// How a secure connection ends once it has sent what it sends.
enum class Ending {
  Close,              // It closes, and the server's next writes meet a peer that is gone.
  HalfCloseAndReset,  // It says it is done, then goes away with the answer unread.
};

// A secure connection that goes away after its greeting and `sent`; the server answers the others all the same.
void SendAndGoAway(int port, std::string_view sent, Ending ending) {
  const SecureConnection crawler(port);
  if (!sent.empty()) EXPECT_TRUE(crawler.Say(sent));
  if (ending == Ending::Close) return;
  const timeval patience{.tv_sec = 0, .tv_usec = 200'000};
  setsockopt(crawler.socket(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  char bytes[4096];
  crawler.Read(bytes, sizeof bytes);
  shutdown(crawler.socket(), SHUT_WR);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// On a player's machine a write to a connection whose peer has gone would end the server by its signal, unless the
// server guards against it; the server under test starts as it would there.
TEST(Trust, AConnectionEndingAtAnyPointLeavesTheServerAnswering) {
  DevServer server;
  ApiUser mio = server.NewUser();
  struct Case {
    const char* what;
    std::string sent;
  };
  const std::string fetch = "GET /contents/asset-data/Garden.bundle HTTP/1.1\r\nHost: localhost\r\n\r\n";
  const Case cases[] = {
      {"after the greeting", ""},
      {"amid the headers", "POST /user/fetch/ HTTP/1.1\r\nHost: localhost\r\n"},
      {"amid the body", "POST /user/fetch/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: 1000\r\n\r\n{\"a\""},
      {"amid the answers", fetch + fetch + fetch + fetch + fetch + fetch + fetch + fetch},
  };
  for (const Case& c : cases) {
    for (const Ending ending : {Ending::Close, Ending::HalfCloseAndReset}) {
      for (int i = 0; i < 3; ++i) SendAndGoAway(server.port(), c.sent, ending);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ASSERT_NO_THROW(mio.Call(UserFetchApiRequest{})) << c.what << ", ending " << static_cast<int>(ending);
    }
  }
}

// Uploads that announce the largest body allowed and send it slowly, or that hold much of it, keep nobody out: a
// player's call and a newcomer's first session are answered all the while, and the uploads that hold the most make
// room.
TEST(Trust, LargeUploadsOnTheirWayKeepNobodyOut) {
  DevServer server;
  ApiUser mio = server.NewUser();
  // Together they would hold more than the server keeps for bodies.
  constexpr int kUploads = 24;
  constexpr size_t kChunk = 1 << 20;
  constexpr size_t kChunksSent = 24;
  const std::string head = "POST /user/fetch/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: 33554432\r\n\r\n";
  std::vector<std::unique_ptr<SecureConnection>> uploads;
  for (int i = 0; i < kUploads; ++i) {
    uploads.push_back(std::make_unique<SecureConnection>(server.port()));
    EXPECT_TRUE(uploads.back()->Say(head));
  }
  const auto othersAreServed = [&](const char* when) {
    EXPECT_NO_THROW(mio.Call(UserFetchApiRequest{})) << when;
    EXPECT_NO_THROW(ApiUser newcomer(server)) << when;
  };
  othersAreServed("with the bodies announced");

  {
    const std::string chunk(kChunk, '{');
    std::vector<std::jthread> senders;
    for (const auto& upload : uploads) {
      senders.emplace_back([&chunk, upload = upload.get()] {
        for (size_t i = 0; i < kChunksSent && upload->Say(chunk); ++i) {
        }
      });
    }
  }
  othersAreServed("with most of the bodies sent");
  // The server may still be reading what was sent.
  const auto closedCount = [&] {
    return std::ranges::count_if(uploads, [](const auto& u) { return u->IsClosedByServer(); });
  };
  const auto start = Clock::now();
  while (closedCount() == 0 && Clock::now() - start < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_GT(closedCount(), 0);
  EXPECT_LT(closedCount(), kUploads);
}

// The bystander's usual call while others are at it, against the same call alone, and the slowest amid the others.
struct Delays {
  Clock::duration alone{};
  Clock::duration amidOthers{};
  Clock::duration slowest{};
};

Clock::duration MedianOf(std::vector<Clock::duration> durations) {
  std::ranges::sort(durations);
  return durations[durations.size() / 2];
}

Delays DelaysOfBystander(ApiUser& bystander, int others, const std::function<void(int)>& other) {
  std::vector<Clock::duration> alone, amidOthers;
  for (int i = 0; i < 9; ++i) alone.push_back(TimeOf([&] { bystander.Call(UserFetchApiRequest{}); }));
  std::atomic<int> started = 0;
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < others; ++i) {
      threads.emplace_back([&, i] {
        ++started;
        other(i);
      });
    }
    while (started < others) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int i = 0; i < 9; ++i) amidOthers.push_back(TimeOf([&] { bystander.Call(UserFetchApiRequest{}); }));
  }
  return {MedianOf(alone), MedianOf(amidOthers), std::ranges::max(amidOthers)};
}

// The hashing of new passwords holds up no other call.
TEST(Trust, RegistrationsInALoopKeepNobodyWaiting) {
  DevServer server;
  ApiUser bystander = server.NewUser("Ren", GenderType::Male);
  std::vector<ApiUser> registrants;
  for (int i = 0; i < 8; ++i) registrants.push_back(server.NewUser(Format("Mio{0}", i)));
  const Delays delays = DelaysOfBystander(bystander, 8, [&](int i) {
    for (int round = 0; round < 6; ++round) {
      registrants[i].Call(
          AccountRegisterApiRequest{.mail = Format("mio{0}.{1}@example.com", i, round), .pass = "sunflower"});
    }
  });
  // Were the hashes worked out one at a time in the way of every call, one call would wait for several: about 1.5 s.
  // The hashing still takes cores from the bystander, which on a machine busy with other tests can triple a call of
  // 30 ms, so its idle time counts as 60 ms at least.
  constexpr auto kIdleAtLeast = std::chrono::milliseconds(60);
  EXPECT_LT(delays.amidOthers, std::max<Clock::duration>(delays.alone, kIdleAtLeast) * 3);
}

// A picture is decoded and checked while the other calls go on: uploads of the costliest picture the server takes,
// 2,048 pixels a side at 16 bits a channel, 32 MiB once inflated, keep a bystander's calls about as quick as they are
// alone.
TEST(Trust, UploadsOfTheCostliestPictureKeepNobodyWaiting) {
  DevServer server;
  server.KeepRequests(false);
  ApiUser bystander = server.NewUser("Ren", GenderType::Male);
  std::vector<ApiUser> uploaders;
  for (int i = 0; i < 4; ++i) uploaders.push_back(server.NewUser(Format("Mio{0}", i)));
  constexpr uint32_t kSide = 2048;
  std::string rows;
  for (uint32_t y = 0; y < kSide; ++y) rows.append(1, '\0').append(size_t{kSide} * 8, '\0');
  const std::string picture = ToBase64(PngOf(kSide, kSide, 16, 6, rows));
  const Delays delays = DelaysOfBystander(bystander, 4, [&](int i) {
    for (int round = 0; round < 8; ++round) {
      uploaders[i].Call(ThumbnailRegisterApiRequest{.imageFileBase64 = picture,
                                                    .thumbnailRegistrationType = ThumbnailRegistrationType::Default});
    }
  });
  // Were they checked under the calls' lock, each call would wait for one or more checks.
  constexpr auto kIdleAtLeast = std::chrono::milliseconds(60);
  EXPECT_LT(delays.amidOthers, std::max<Clock::duration>(delays.alone, kIdleAtLeast) * 3);
}

// A broker that takes connections and never answers, as one that has stopped at its memory alarm: each question to it
// waits for its time-out.
class SilentBroker {
 public:
  SilentBroker() : _messages(Listener()), _management(Listener()) {
    const devserver::BrokerAccount account{.port = PortOf(_messages),
                                           .managementPort = PortOf(_management),
                                           .user = "velmora-server",
                                           .password = "secret"};
    WriteFileAtomically(folder() + "/account.json", ToJson(account));
  }
  ~SilentBroker() {
    close(_messages);
    close(_management);
  }

  const std::string& folder() const { return _folder.path(); }

 private:
  // The system completes connections into its backlog, so nobody needs to take them.
  static int Listener() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(listener, 64), 0);
    return listener;
  }
  static int32_t PortOf(int listener) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
  }

  TemporaryFolder _folder;
  int _messages;
  int _management;
};

// Players asking for their queues together, as they do when they all sign in, keep nobody else waiting on the broker,
// however slow it is.
TEST(Trust, SignInsTogetherKeepNobodyWaiting) {
  const SilentBroker broker;
  DevServer server{{.brokerFolder = broker.folder()}};
  ApiUser bystander = server.NewUser("Ren", GenderType::Male);
  std::vector<ApiUser> players;
  for (int i = 0; i < 8; ++i) players.push_back(server.NewUser(Format("Mio{0}", i)));
  const Delays delays = DelaysOfBystander(bystander, 8, [&](int i) {
    // The broker is not needed to play: the app is told where its queue would be, and tries it later.
    EXPECT_FALSE(players[i].Call(MQRequestQueueApiRequest{}).queueName.empty());
  });
  // A call held up behind a sign-in would wait for the broker's time-out of seconds.
  EXPECT_LT(delays.slowest, std::chrono::seconds(1));
}

constexpr char kWaitOf1[] = "password is mistaken. Too many attempts: try again after 1 s.";

TEST(Trust, FailedSignInsMakeAGrowingWait) {
  DevServer server;
  ApiUser mio = server.NewUser();
  mio.Call(AccountRegisterApiRequest{.mail = "mio@example.com", .pass = "sunflower"});
  ApiUser newDevice(server);
  const std::string waitOf1 = kWaitOf1;

  struct Step {
    double secondsBefore;
    std::string pass;
    std::string answer;  // Empty for the account's id.
  };
  std::vector<Step> steps(5, {0, "tulip", "password is mistaken."});
  steps.insert(steps.end(), {
                                {0, "tulip", waitOf1},
                                {0, "sunflower", waitOf1},
                                {1, "tulip", "password is mistaken."},
                                {0, "sunflower", "password is mistaken. Too many attempts: try again after 2 s."},
                                {1, "sunflower", "password is mistaken. Too many attempts: try again after 1 s."},
                                {1, "sunflower", ""},
                                // Success forgives the account.
                                {0, "tulip", "password is mistaken."},
                                {0, "sunflower", ""},
                            });
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    server.MoveClock(TimeSpan::FromSeconds(step.secondsBefore));
    const auto envelope = newDevice.Try(AccountCheckApiRequest{.mail = "mio@example.com", .pass = step.pass});
    if (step.answer.empty()) {
      ASSERT_TRUE(envelope.result) << i;
      EXPECT_EQ(envelope.result->userId, mio.id()) << i;
    } else {
      EXPECT_EQ(envelope.error.value_or(ApiErrorInfo()).message, step.answer) << i;
    }
  }
}

// Guesses at many accounts from one address bar that address, for a known account too.
TEST(Trust, GuessesFromOneAddressMakeAWait) {
  DevServer server;
  ApiUser mio = server.NewUser();
  mio.Call(AccountRegisterApiRequest{.mail = "mio@example.com", .pass = "sunflower"});
  ApiUser guesser(server);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(
        RefusalOf(guesser, AccountCheckApiRequest{.mail = Format("who{0}@example.com", i), .pass = "x12345"}).message,
        "password is mistaken.");
  }
  EXPECT_EQ(RefusalOf(guesser, AccountCheckApiRequest{.mail = "mio@example.com", .pass = "sunflower"}).message,
            kWaitOf1);
  server.MoveClock(TimeSpan::FromHours(2));
  EXPECT_EQ(guesser.Call(AccountCheckApiRequest{.mail = "mio@example.com", .pass = "sunflower"}).userId, mio.id());
}

// A stranger guesses at Mio's mail from her own network until she is kept waiting. Mio, on another network, and a
// neighbour behind the stranger's address sign in at once; and a mail that is nobody's is answered as Mio's is.
TEST(Trust, AStrangersGuessesNeitherKeepTheOwnerOutNorTellWhoseMailIsKnown) {
  DevServer server;
  ApiUser mio = server.NewUser();
  mio.Call(AccountRegisterApiRequest{.mail = "mio@example.com", .pass = "sunflower"});
  ApiUser neighbour = server.NewUser();
  neighbour.Call(AccountRegisterApiRequest{.mail = "kai@example.com", .pass = "hyacinth"});
  ApiUser stranger(server);
  stranger.address = "127.0.0.2";

  // Each answer, and how long it took to come.
  const auto guessesAt = [&](const std::string& mail) {
    std::vector<std::string> answers;
    std::vector<std::chrono::steady_clock::duration> times;
    for (int i = 0; i < 10; ++i) {
      const auto start = std::chrono::steady_clock::now();
      answers.push_back(
          RefusalOf(stranger, AccountCheckApiRequest{.mail = mail, .pass = "tulip" + std::to_string(i)}).message);
      times.push_back(std::chrono::steady_clock::now() - start);
    }
    return std::pair(answers, times);
  };
  const auto [atMio, mioTimes] = guessesAt("Mio@example.com");
  const auto [atNobody, nobodyTimes] = guessesAt("nobody@example.com");
  EXPECT_EQ(atMio, atNobody);
  EXPECT_EQ(atMio.front(), "password is mistaken.");
  EXPECT_EQ(atMio.back(), kWaitOf1);
  // Both mails are hashed: the guesses before the wait take the same slow time. A mail that is not hashed is answered
  // twenty times as fast; a machine busy with other tests can make one of two like answers twice as slow.
  const auto quickest = [](const auto& times) { return *std::min_element(times.begin(), times.begin() + 5); };
  EXPECT_GT(quickest(nobodyTimes) * 4, quickest(mioTimes));

  ApiUser mioOnAnotherNetwork(server);
  mioOnAnotherNetwork.address = "127.0.0.3";
  EXPECT_EQ(mioOnAnotherNetwork.Call(AccountCheckApiRequest{.mail = "mio@example.com", .pass = "sunflower"}).userId,
            mio.id());
  EXPECT_EQ(mioOnAnotherNetwork
                .Call(AccountMigrateApiRequest{
                    .mail = "mio@example.com", .pass = "sunflower", .clientKey = mioOnAnotherNetwork.clientKey})
                .userId,
            mio.id());
  ApiUser neighbourAtTheSameAddress(server);
  neighbourAtTheSameAddress.address = stranger.address;
  EXPECT_EQ(
      neighbourAtTheSameAddress.Call(AccountCheckApiRequest{.mail = "kai@example.com", .pass = "hyacinth"}).userId,
      neighbour.id());
}

// A guesser who takes a new address for each guess at Mio's mail is kept waiting all the same, once the mail has had
// more failures than one address may make.
TEST(Trust, GuessesAtOneMailFromEverNewAddressesMakeAWait) {
  DevServer server;
  ApiUser mio = server.NewUser();
  mio.Call(AccountRegisterApiRequest{.mail = "mio@example.com", .pass = "sunflower"});
  ApiUser guesser(server);
  std::vector<std::string> answers;
  for (int i = 1; i <= 11; ++i) {
    guesser.address = Format("127.0.1.{0}", i);
    answers.push_back(RefusalOf(guesser, AccountCheckApiRequest{.mail = "MIO@example.com", .pass = "tulip"}).message);
  }
  EXPECT_THAT(std::vector(answers.begin(), answers.end() - 1), testing::Each(std::string("password is mistaken.")));
  EXPECT_EQ(answers.back(), kWaitOf1);
  server.MoveClock(TimeSpan::FromSeconds(1));
  EXPECT_EQ(mio.Call(AccountCheckApiRequest{.mail = "mio@example.com", .pass = "sunflower"}).userId, mio.id());
}

// A stranger who goes on guessing at a mail from a household's address, each time the wait has passed, keeps the
// owner there and elsewhere waiting a minute at most.
TEST(Trust, AGuesserWhoGoesOnKeepsTheOwnerWaitingAMinuteAtMost) {
  DevServer server;
  ApiUser mio = server.NewUser();
  mio.Call(AccountRegisterApiRequest{.mail = "mio@example.com", .pass = "sunflower"});
  ApiUser stranger(server);
  stranger.address = "127.0.0.2";
  for (int i = 0; i < 30; ++i) {
    server.MoveClock(TimeSpan::FromMinutes(1));
    RefusalOf(stranger, AccountCheckApiRequest{.mail = "mio@example.com", .pass = "tulip" + std::to_string(i)});
  }
  EXPECT_EQ(RefusalOf(stranger, AccountCheckApiRequest{.mail = "mio@example.com", .pass = "tulip"}).message,
            "password is mistaken. Too many attempts: try again after 60 s.");
  server.MoveClock(TimeSpan::FromMinutes(1));
  for (const char* address : {"127.0.0.2", "127.0.0.3"}) {
    ApiUser miosDevice(server);
    miosDevice.address = address;
    EXPECT_EQ(miosDevice.Call(AccountCheckApiRequest{.mail = "mio@example.com", .pass = "sunflower"}).userId, mio.id())
        << address;
  }
}

// A stranger guesses at Mio's mail about once a minute, each time from a new address, and so keeps the mail's count of
// strangers waiting. Mio is not kept out: her own session signs in anywhere, her new phone on the network that she
// registered from signs in and moves the account over, and from then on it is known wherever it goes. A guesser from
// yet another address still waits.
TEST(Trust, AStrangerGuessingFromEverNewAddressesKeepsNeitherTheOwnerNorHerNewPhoneOut) {
  DevServer server;
  ApiUser mio = server.NewUser();
  mio.Call(AccountRegisterApiRequest{.mail = "mio@example.com", .pass = "sunflower"});
  ApiUser stranger(server);
  const auto guess = [&](int round) {
    stranger.address = Format("127.0.3.{0}", round + 1);
    return RefusalOf(stranger, AccountCheckApiRequest{.mail = "MIO@example.com", .pass = Format("tulip{0}", round)});
  };
  // Each guess comes once the wait of the last has passed, and starts it anew.
  for (int round = 0; round < 30; ++round) {
    if (round > 0) server.MoveClock(TimeSpan::FromSeconds(61));
    guess(round);
  }
  EXPECT_THAT(guess(30).message, testing::StartsWith("password is mistaken. Too many attempts"));

  const auto check = [](ApiUser& device) {
    return device.Try(AccountCheckApiRequest{.mail = "mio@example.com", .pass = "sunflower"});
  };
  mio.address = "127.0.0.9";
  EXPECT_TRUE(check(mio).result) << "her own session, elsewhere";
  ApiUser newPhone(server);
  ASSERT_TRUE(check(newPhone).result) << "her new phone at home";
  newPhone.address = "127.0.0.10";
  EXPECT_EQ(newPhone
                .Call(AccountMigrateApiRequest{
                    .mail = "mio@example.com", .pass = "sunflower", .clientKey = newPhone.clientKey})
                .userId,
            mio.id())
      << "her new phone, having signed in, on another network";
  EXPECT_THAT(guess(31).message, testing::StartsWith("password is mistaken. Too many attempts"));
  ApiUser anotherStranger(server);
  anotherStranger.address = "127.0.3.200";
  EXPECT_THAT(
      RefusalOf(anotherStranger, AccountCheckApiRequest{.mail = "mio@example.com", .pass = "sunflower"}).message,
      testing::StartsWith("password is mistaken. Too many attempts"));
}

size_t ResidentBytesOf(int processId) {
  std::istringstream status(ReadFile(Format("/proc/{0}/status", processId)));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stoull(line.substr(std::strlen("VmRSS:"))) << 10;
  }
  return 0;
}

// A server built with the address checker would keep what it frees aside for a while, to catch a late use of it, and
// so seem to hold it: this one gives it back at once.
DevServer::Options FreedMemoryGoesBack() {
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string added = "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
  return {.environment = {{"ASAN_OPTIONS", options && *options ? std::string(options) + ":" + added : added}}};
}

// Sign-ins that name mails of megabytes, far longer than any mail is, are refused before anything of them is kept: the
// server holds what one request takes, and no more, after ten of them. Such a mail is no more registered.
TEST(Trust, SignInsNamingHugeMailsLeaveNothingBehind) {
  DevServer server(FreedMemoryGoesBack());
  server.KeepRequests(false);  // The test's own log of requests would keep every body.
  ApiUser mio = server.NewUser();
  ApiUser guesser(server);
  const size_t before = ResidentBytesOf(server.processId());
  std::string huge = std::string(10 << 20, 'm') + "@example.com";
  EXPECT_EQ(RefusalOf(mio, AccountRegisterApiRequest{.mail = huge, .pass = "sunflower"}).message,
            "Invalid your mail address");
  for (int i = 0; i < 10; ++i) {
    huge[0] = static_cast<char>('a' + i);
    guesser.address = Format("127.0.2.{0}", i + 1);
    EXPECT_EQ(RefusalOf(guesser, AccountCheckApiRequest{.mail = huge, .pass = "tulip"}).message,
              "password is mistaken.");
  }
  const size_t after = ResidentBytesOf(server.processId());
  EXPECT_LT(after, before + (100 << 20)) << "from " << (before >> 20) << " MiB to " << (after >> 20) << " MiB";
}

// A hundred thousand addresses, each guessing at Mio's mail and at one of its own, leave the counts bounded; the mail
// that they all guessed at still keeps strangers waiting, and so does the address that guessed last.
TEST(Trust, TheSignInCountsStayBoundedUnderAHundredThousandAddresses) {
  using devserver::SignInThrottle;
  SignInThrottle throttle;
  DateTime now = DateTime::Parse("2027-01-02 09:00:00");
  SignInThrottle::Attempt latest;
  for (int i = 0; i < 100'000; ++i) {
    const std::string address = Format("10.{0}.{1}.{2}", i >> 16, (i >> 8) & 255, i & 255);
    throttle.Fail({.address = address, .mail = "mio@example.com", .callerId = i}, now);
    latest = {.address = address, .mail = Format("who{0}@example.com", i), .callerId = i};
    throttle.Fail(latest, now);
    now = now + TimeSpan::FromMilliseconds(10);
  }
  for (int i = 0; i < 5; ++i) throttle.Fail(latest, now);
  EXPECT_LE(throttle.KeysHeld(), 3 * SignInThrottle::kKeysAtMost);
  EXPECT_GT(throttle.WaitFor({.address = "10.200.0.1", .mail = "mio@example.com", .callerId = -1}, now), TimeSpan());
  EXPECT_GT(throttle.WaitFor(latest, now), TimeSpan());
}

// The hashing of a guess holds up no other call. The guessers are players already, so that only their guesses run
// beside Mio's calls, and the typical call is weighed, which a machine busy with other work moves little.
TEST(Trust, ASignInKeepsNobodyWaiting) {
  DevServer server;
  ApiUser mio = server.NewUser();
  mio.Call(AccountRegisterApiRequest{.mail = "mio@example.com", .pass = "sunflower"});
  const auto timeOf = [](const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
  };
  const auto check = timeOf([&] { mio.Call(AccountCheckApiRequest{.mail = "mio@example.com", .pass = "sunflower"}); });

  constexpr int kGuessers = 8;
  constexpr int kGuessesEach = 3;
  std::vector<ApiUser> guessers;
  for (int i = 0; i < kGuessers; ++i) guessers.emplace_back(server);
  std::atomic<int> guesses = 0;
  std::vector<std::thread> threads;
  for (ApiUser& guesser : guessers) {
    threads.emplace_back([&guesser, &guesses] {
      for (int j = 0; j < kGuessesEach; ++j, ++guesses)
        guesser.Try(AccountCheckApiRequest{.mail = "mio@example.com", .pass = "sunflower"});
    });
  }
  std::vector<std::chrono::steady_clock::duration> fetches;
  while (guesses < kGuessers * kGuessesEach) fetches.push_back(timeOf([&] { mio.Call(UserFetchApiRequest{}); }));
  for (std::thread& thread : threads) thread.join();
  ASSERT_FALSE(fetches.empty());
  std::ranges::nth_element(fetches, fetches.begin() + std::ssize(fetches) / 2);
  // Were the guesses hashed one at a time in the way of every call, the typical call would wait behind the hashes
  // queued before it, one or more. Eight threads hashing still take cores from the fetches, which on a machine busy
  // with other tests can make a plain call take half as long as a hash, so the bound is one hash.
  EXPECT_LT(fetches[fetches.size() / 2], check);
}

// Ren's queue is full, as a partner who sent much while he was away would leave it. What the server then tells Ren is
// refused by the broker too: the server says so in its log and the call that made it goes on.
TEST(Trust, WhatTheServerSendsToAFullQueueIsRefusedAndTheCallGoesOn) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  ApiUser kai = server.NewUser("Kai", GenderType::Female);
  for (ApiUser* adult : {&ren, &kai})
    adult->Call(TutorialRegisterBirthdayApiRequest{.birthday = server.Now().AddYears(-30)});
  ren.Call(MQRequestQueueApiRequest{});
  BrokerClient filler(broker.ServersAccount());
  // As long as the broker takes, so that one leaves the queue no room.
  const std::string line(kMQMessageBytesAtMost, 'x');
  for (int i = 0; i < 20; ++i)
    ASSERT_EQ(filler.Publish(MQExchange::kDirect, MQRoutingKey::Direct(ren.id()), line, filler.user()), "");

  ren.Call(PairOfferApiRequest{.shareUserId = kai.id()});
  const auto start = std::chrono::steady_clock::now();
  kai.Call(PairAcceptApiRequest{.shareUserId = ren.id()});
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // What the call publishes goes out after its answer.
  const auto hasRefusal = [&] { return Contains(ReadFile(server.folder() + "/log"), "whose queue is full"); };
  while (!hasRefusal() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(hasRefusal());
}

// Mio floods her chat with Ren. Ren's next answer brings the notices of the newest lines alone, a chat's page of them,
// in their order, and stays small.
TEST(Trust, AChatFloodsNoticesRideOnThePartnersNextAnswerBounded) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const int64_t garden = server.Pair(mio.id(), ren.id());
  ren.Call(UserFetchApiRequest{});
  constexpr int kLines = 1'000;
  TimelinePostListApiRequest flood;
  for (int i = 0; i < kLines; ++i) {
    flood.timelinePostSetList.push_back({.timelineType = TimelineType::Message,
                                         .toUserId = ren.id(),
                                         .toUserGardenId = garden,
                                         .message = Format("Line {0} of a flood, as long as lines go", i)});
  }
  mio.Call(flood);

  const auto answer = ren.Try(UserFetchApiRequest{});
  ASSERT_TRUE(answer.result);
  std::vector<std::string> lines;
  for (const UserNotificationInfo& notice : answer.result->userNotificationList) {
    if (notice.notificationType != NotificationType::UpdateTimeline) continue;
    EXPECT_EQ(notice.notificationValue, garden);
    lines.push_back(FromJson<UserTimelineInfo>(notice.message.value_or("")).message);
  }
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines.front(), Format("Line {0} of a flood, as long as lines go", kLines - 100));
  EXPECT_EQ(lines.back(), Format("Line {0} of a flood, as long as lines go", kLines - 1));
  EXPECT_LT(ToJson(*answer.result).size(), 100'000u);
}

// A disk of its own for the server's folder, a little larger than what is there, which a test can fill up.
class SmallDisk {
 public:
  explicit SmallDisk(DevServer& server) : _server(server) {
    namespace fs = std::filesystem;
    server.Stop();
    size_t used = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder()))
      used += entry.is_regular_file() ? entry.file_size() : 0;
    fs::copy(folder(), _aside.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    _isMounted = mount("tmpfs", folder().c_str(), "tmpfs", 0, Format("size={0},mode=0700", used + kRoom).c_str()) == 0;
    fs::copy(_aside.path(), folder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    server.Start();
  }
  ~SmallDisk() {
    _server.Stop();
    // The log goes back with the rest, for the server's end to read.
    std::filesystem::copy_file(folder() + "/log", _aside.path() + "/log",
                               std::filesystem::copy_options::overwrite_existing);
    if (_isMounted) umount2(folder().c_str(), MNT_DETACH);
    std::filesystem::copy_file(_aside.path() + "/log", folder() + "/log",
                               std::filesystem::copy_options::overwrite_existing);
  }

  bool isMounted() const { return _isMounted; }

  void Fill() const {
    const std::string block(64 << 10, 'x');
    std::FILE* filler = std::fopen((folder() + "/filler").c_str(), "w");
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
  }
  void Empty() const { RemovePath(folder() + "/filler"); }

 private:
  static constexpr size_t kRoom = 16 << 20;

  const std::string& folder() const { return _server.folder(); }

  DevServer& _server;
  TemporaryFolder _aside;
  bool _isMounted = false;
};

// Each purchase of paid orbs for coins that the server says it made is on file after the failure of its writes has
// passed and the server has restarted, and none that it refused is; the first call after the failure is served.
TEST(Trust, NoPurchaseAnsweredOkIsLostWhenTheDatabaseCannotWrite) {
  constexpr int64_t kHundredPaidOrbs = 3201;  // For 1000 coins.
  struct Case {
    const char* what;
    std::function<void(DevServer&, std::optional<SmallDisk>&)> prepare;
    std::function<void(DevServer&, std::optional<SmallDisk>&, bool)> fail;
    bool refusesEveryCall;  // A full disk still takes what fits in the room that its files hold already.
  };
  const Case cases[] = {
      {"writes failing", [](DevServer&, std::optional<SmallDisk>&) {},
       [](DevServer& server, std::optional<SmallDisk>&, bool fails) { server.FailDatabaseWrites(fails); }, true},
      {"a full disk", [](DevServer& server, std::optional<SmallDisk>& disk) { disk.emplace(server); },
       [](DevServer&, std::optional<SmallDisk>& disk, bool fails) { fails ? disk->Fill() : disk->Empty(); }, false},
  };
  for (const Case& c : cases) {
    DevServer server{{.mayLogErrors = true}};
    std::optional<SmallDisk> disk;
    c.prepare(server, disk);
    if (disk && !disk->isMounted()) {
      ADD_FAILURE() << "No disk of its own could be made for the server's folder";
      continue;
    }
    ApiUser mio = server.NewUser();
    server.Grant(mio.id(), {{.itemType = ItemType::Property, .itemId = 1, .num = 1'000'000}});
    const int64_t paidBefore = mio.Data().userCurrency->paid;
    int acknowledged = 0;
    const auto buy = [&] {
      try {
        const bool isOk =
            mio.Try(ShopBuyApiRequest{.shopItemId = kHundredPaidOrbs, .num = 1}).status == WebApiStatusCode::OK;
        acknowledged += isOk;
        return isOk;
      } catch (const std::exception&) {
        return false;  // No envelope is no success either.
      }
    };
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(buy()) << c.what;
    c.fail(server, disk, true);
    int refused = 0;
    for (int i = 0; i < 30; ++i) refused += !buy();
    EXPECT_EQ(refused, c.refusesEveryCall ? 30 : refused) << c.what;
    EXPECT_GT(refused, 0) << c.what;
    c.fail(server, disk, false);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(buy()) << c.what << ", after the failure, " << i;

    server.Stop();
    server.Start();
    EXPECT_EQ(mio.Data().userCurrency->paid - paidBefore, 100 * acknowledged) << c.what;
  }
}

// Also where an older server left them open to others.
TEST(Trust, TheDatabaseIsTheUsersAlone) {
  namespace fs = std::filesystem;
  DevServer server;
  server.Stop();
  fs::permissions(server.folder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(server.folder() + "/velmora.sqlite", fs::perms::others_read, fs::perm_options::add);
  server.Start();
  server.NewUser();
  EXPECT_EQ(fs::status(server.folder()).permissions(), fs::perms::owner_all);
  for (const char* name : {"velmora.sqlite", "velmora.sqlite-wal", "velmora.sqlite-shm"}) {
    EXPECT_EQ(fs::status(server.folder() + "/" + name).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << name;
  }
}

}  // namespace
}  // namespace velmora
