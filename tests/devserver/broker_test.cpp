#include "tests/support/broker.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "base/json.h"
#include "records/endpoints/buddy.h"
#include "records/endpoints/coax.h"
#include "records/endpoints/couple.h"
#include "records/endpoints/mq.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/present.h"
#include "records/endpoints/tutorial.h"
#include "records/endpoints/user.h"
#include "records/mq_message.h"
#include "server/realtime/mq_names.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// What reaches the queue of a consumer that reads it as the app does, and whom the broker vouches for as its sender.
BrokerClient::Delivery Received(BrokerClient& consumer) {
  const std::optional<BrokerClient::Delivery> delivery = consumer.Receive(10);
  if (!delivery) throw std::runtime_error("Nothing arrived.");
  return *delivery;
}

TEST(Broker, RoutesToThePartnersQueueInTheServersNameAndIsNotNeededToPlay) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren");
  mio.currentGardenId = server.Pair(mio.id(), ren.id());

  const MQRequestQueueApiResponse queue = ren.Call(MQRequestQueueApiRequest{});
  EXPECT_EQ(queue.userName, std::to_string(ren.id()));
  BrokerClient consumer(queue);
  ASSERT_EQ(consumer.Consume(queue.queueName), "");
  EXPECT_THAT(mio.Call(MQTellConnectionApiRequest{}).userIdList, testing::ElementsAre(ren.id()));
  const BrokerClient::Delivery greeting = Received(consumer);
  EXPECT_EQ(FromJson<MQMessageInfo>(greeting.body).type, MQMessageType::PairConnected);
  EXPECT_EQ(FromJson<MQMessageInfo>(greeting.body).userId, mio.id());
  EXPECT_EQ(greeting.sender, queue.serverUserName);
  mio.Call(MQSendMessageApiRequest{.type = MQMessageType::Chat, .message = "こんにちは"});
  EXPECT_EQ(FromJson<MQMessageInfo>(Received(consumer).body).message, "こんにちは");

  broker.Stop();
  EXPECT_EQ(mio.RefusalOf(MQRequestQueueApiRequest{}), "");
  EXPECT_THAT(mio.Call(MQTellConnectionApiRequest{}).userIdList, testing::IsEmpty());
}

// The end of a review of the player's age reaches the partner's app at once, in the server's name, so that it shows
// the player's lines uncovered; the player's own app is told to fetch its user data whole, with the new status.
TEST(Broker, AnAgeFoundRightReachesThePartnerAtOnceAndThePlayerFetchesTheNewStatus) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren");
  server.Pair(mio.id(), ren.id());
  const MQRequestQueueApiResponse queue = ren.Call(MQRequestQueueApiRequest{});
  BrokerClient consumer(queue);
  ASSERT_EQ(consumer.Consume(queue.queueName), "");

  server.SetCertImageStatus(mio.id(), CertImageStatusType::Uploaded);
  server.EndAgeReview(mio.id(), CertImageStatusType::DoneOK);
  const BrokerClient::Delivery approval = Received(consumer);
  EXPECT_EQ(FromJson<MQMessageInfo>(approval.body).type, MQMessageType::PairApprovedCertAge);
  EXPECT_EQ(FromJson<MQMessageInfo>(approval.body).userId, mio.id());
  EXPECT_EQ(approval.sender, queue.serverUserName);
  const std::vector<UserNotificationInfo> told = mio.Call(UserDataApiRequest{}).userNotificationList;
  EXPECT_TRUE(std::ranges::any_of(told, [](const UserNotificationInfo& notification) {
    return notification.notificationType == NotificationType::GetUserDataInfo;
  }));
}

TEST(Broker, GivesEachPlayerAnAccountForTheirOwnQueueAloneAndMakesItAnewAfterARestart) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren");
  server.Pair(mio.id(), ren.id());
  const MQRequestQueueApiResponse queue = mio.Call(MQRequestQueueApiRequest{});
  EXPECT_EQ(mio.Call(MQRequestQueueApiRequest{}).password, queue.password);
  EXPECT_THAT(ReadFile(server.settingsPath()), testing::Not(HasSubstr("broker")));
  EXPECT_THAT(BrokerClient(queue, queue.userName, "guessed").signInRefusal(), testing::Not(testing::IsEmpty()));

  broker.Stop();
  broker.Start();
  EXPECT_THAT(BrokerClient(queue).signInRefusal(), testing::Not(testing::IsEmpty()));
  mio.Call(MQRequestQueueApiRequest{});
  BrokerClient client(queue);
  ASSERT_EQ(client.signInRefusal(), "");
  EXPECT_EQ(client.Consume(queue.queueName), "");
  EXPECT_EQ(client.Publish(MQExchange::kDirect, MQRoutingKey::Direct(ren.id()), "{}", queue.userName), "");
  EXPECT_THAT(client.Declare("velmora.user.mine"), HasSubstr("ACCESS_REFUSED"));
}

// A player with a queue of their own, read as the app reads it.
struct Listener {
  Listener(ApiUser& user) : queue(user.Call(MQRequestQueueApiRequest{})), client(queue) {
    if (client.Consume(queue.queueName) != "") throw std::runtime_error("The queue cannot be read.");
  }

  // Everything that arrives within the time, as it comes.
  std::vector<MQMessageInfo> Drain(double seconds) {
    std::vector<MQMessageInfo> messages;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      const std::chrono::duration<double> left = end - std::chrono::steady_clock::now();
      const std::optional<BrokerClient::Delivery> delivery = client.Receive(std::max(left.count(), 0.001));
      if (delivery) messages.push_back(FromJson<MQMessageInfo>(delivery->body));
    }
    return messages;
  }

  MQRequestQueueApiResponse queue;
  BrokerClient client;
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Pair {
  ApiUser sender;
  ApiUser receiver;
};

Pair NewPair(DevServer& server) {
  Pair pair{server.NewUser("Mio"), server.NewUser("Ren", GenderType::Male)};
  pair.sender.currentGardenId = server.Pair(pair.sender.id(), pair.receiver.id());
  return pair;
}

// Twenty pairs relay lines as fast as the server takes them while a third pair chats: once the flood has gone on for a
// while, each of the third pair's lines still reaches the partner's queue within a second, as it does alone.
TEST(Trust, ABystandersLiveLinesArriveWithinASecondWhileTwentyPairsFlood) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  constexpr int kFloodingPairs = 20;
  std::vector<Pair> flooders;
  std::vector<std::unique_ptr<Listener>> flooded;
  for (int i = 0; i < kFloodingPairs; ++i) {
    flooders.push_back(NewPair(server));
    flooded.push_back(std::make_unique<Listener>(flooders.back().receiver));
  }
  Pair bystanders = NewPair(server);
  Listener partner(bystanders.receiver);

  std::atomic<bool> isFlooding = true;
  std::vector<std::thread> floods;
  for (Pair& pair : flooders) {
    floods.emplace_back([&isFlooding, &sender = pair.sender] {
      const MQSendMessageApiRequest line{.type = MQMessageType::Chat, .message = std::string(2'000, 'x')};
      while (isFlooding) {
        try {
          sender.Try(line);
        } catch (const std::exception&) {
          // An answer that did not come is as much of a flood.
        }
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::seconds(8));
  std::vector<double> delays;
  for (int i = 0; i < 5; ++i) {
    const std::string text = "Line " + std::to_string(i);
    const Clock::time_point sent = Clock::now();
    bystanders.sender.Call(MQSendMessageApiRequest{.type = MQMessageType::Chat, .message = text});
    const std::optional<BrokerClient::Delivery> delivery = partner.client.Receive(10);
    delays.push_back(SecondsSince(sent));
    EXPECT_TRUE(delivery && FromJson<MQMessageInfo>(delivery->body).message == text) << text;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  isFlooding = false;
  for (std::thread& flood : floods) flood.join();
  for (const double delay : delays) EXPECT_LT(delay, 1.0) << testing::PrintToString(delays);
}

// A line longer than the broker takes is refused to its sender, where it was answered as sent and never arrived; one
// just within the bound arrives, and one that a full queue refuses is an error too.
TEST(Trust, ALiveLineTheBrokerWouldRefuseIsAnErrorToItsSender) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Pair pair = NewPair(server);
  Listener partner(pair.receiver);
  for (const size_t length : {size_t{70'000}, size_t{1} << 20}) {
    EXPECT_THAT(pair.sender.RefusalOf(
                    MQSendMessageApiRequest{.type = MQMessageType::Chat, .message = std::string(length, 'x')}),
                HasSubstr("too long"))
        << length;
  }
  // A line of the chat keeps to the bound of a stored line; a message of another kind may be as long as the broker
  // takes.
  const std::string longest(60'000, 'y');
  EXPECT_THAT(
      pair.sender.Call(MQSendMessageApiRequest{.type = MQMessageType::AvatarUpdate, .message = longest}).userIdList,
      testing::ElementsAre(pair.receiver.id()));
  const std::vector<MQMessageInfo> arrived = partner.Drain(2);
  ASSERT_EQ(arrived.size(), 1u);
  EXPECT_EQ(arrived[0].message, longest);

  // Mio's partner Kai is connected but reads no more, and his queue is full.
  ApiUser kai = server.NewUser("Kai", GenderType::Male);
  server.Pair(pair.sender.id(), kai.id());
  const MQRequestQueueApiResponse kaisQueue = kai.Call(MQRequestQueueApiRequest{});
  BrokerClient kaisApp(kaisQueue);
  ASSERT_EQ(kaisApp.ConsumeAndStall(kaisQueue.queueName), "");
  BrokerClient filler(broker.ServersAccount());
  // More than the queue holds in number, so that none has room left, however short.
  for (int i = 0; i < 510; ++i)
    filler.Publish(MQExchange::kDirect, MQRoutingKey::Direct(kai.id()), "{}", filler.user());
  EXPECT_EQ(pair.sender.RefusalOf(MQSendMessageApiRequest{
                .targetUserId = kai.id(), .type = MQMessageType::Chat, .message = "Are you there?"}),
            "The message was not delivered");
}

// The broker lets a player's account publish to the queues of their partners alone, a partner of a moment ago at once
// too; and one who relays through the server as fast as it answers is refused past a few lines a second.
TEST(Trust, APlayerPublishesToPartnersAloneAndARelayingFloodIsBounded) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Pair pair = NewPair(server);
  Listener ren(pair.receiver);
  ApiUser eve = server.NewUser("Eve");
  const MQRequestQueueApiResponse evesQueue = eve.Call(MQRequestQueueApiRequest{});
  BrokerClient asEve(evesQueue);
  BrokerClient asMio(pair.sender.Call(MQRequestQueueApiRequest{}));
  const std::string rensKey = MQRoutingKey::Direct(pair.receiver.id());
  const auto line = [](const ApiUser& from, const std::string& text) {
    return ToJson(MQMessageInfo{.userId = from.id(), .type = MQMessageType::Chat, .message = text});
  };
  EXPECT_THAT(asEve.Publish(MQExchange::kDirect, rensKey, line(eve, "Hi Ren"), asEve.user()),
              HasSubstr("ACCESS_REFUSED"));
  EXPECT_EQ(asMio.Publish(MQExchange::kDirect, rensKey, line(pair.sender, "Hi"), asMio.user()), "");
  EXPECT_THAT(asMio.Publish(MQExchange::kDirect, rensKey, line(eve, "Hi Ren"), asEve.user()),
              HasSubstr("PRECONDITION_FAILED"))
      << "a partner in another's name";

  // Eve pairs up with Kai while both are connected, and each reaches the other now, but still not Ren.
  ApiUser kai = server.NewUser("Kai", GenderType::Male);
  Listener kaisQueue(kai);
  BrokerClient asKai(kaisQueue.queue);
  server.Pair(eve.id(), kai.id());
  EXPECT_EQ(asEve.Publish(MQExchange::kDirect, MQRoutingKey::Direct(kai.id()), line(eve, "Hi Kai"), asEve.user()), "");
  EXPECT_THAT(asKai.Publish(MQExchange::kDirect, rensKey, line(kai, "Hi Ren"), asKai.user()),
              HasSubstr("ACCESS_REFUSED"));
  // Once they have parted, Eve's next connection reaches Kai no more, even before her app asks for its queue again.
  eve.Call(PairWithdrawApiRequest{.shareUserId = kai.id()});
  BrokerClient asEveLater(evesQueue);
  EXPECT_THAT(asEveLater.Publish(MQExchange::kDirect, MQRoutingKey::Direct(kai.id()), line(eve, "Hi"), asEve.user()),
              HasSubstr("ACCESS_REFUSED"));

  constexpr int kFlood = 100;
  int refused = 0;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kFlood; ++i) {
    refused += !pair.sender.RefusalOf(MQSendMessageApiRequest{.type = MQMessageType::Chat, .message = "flood"}).empty();
  }
  const double seconds = SecondsSince(start);
  std::vector<std::string> texts;
  for (const MQMessageInfo& message : ren.Drain(2)) texts.push_back(message.message.value_or(""));
  EXPECT_THAT(texts, testing::Not(testing::Contains("Hi Ren")));
  EXPECT_THAT(texts, testing::Contains("Hi"));
  const auto flood = static_cast<int>(std::count(texts.begin(), texts.end(), "flood"));
  EXPECT_EQ(flood + refused, kFlood);
  EXPECT_LE(flood, 20 * (seconds + 1)) << "in " << seconds << " s";
}

// A live line of the chat, alone or in a set of messages, keeps to the rule of a stored line: one that would not show
// as written, or is longer than a line may be, is refused to its sender and never reaches the partner.
TEST(Trust, ALiveLineKeepsToTheRuleOfAStoredLine) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Pair pair = NewPair(server);
  Listener partner(pair.receiver);
  const auto inASet = [&](const std::string& text) {
    const MQMessageInfo line{.userId = pair.sender.id(), .type = MQMessageType::Chat, .message = text};
    const MQMessageInfo set = MQMessageInfoExtensions::SerializeMessageSet({.userId = pair.sender.id()}, {line, line});
    return MQSendMessageApiRequest{.type = set.type, .value = set.value, .message = set.message};
  };
  struct Case {
    const char* what;
    std::string text;
    const char* refusal;
  };
  const Case cases[] = {
      {"a NUL", "Hi\0there"s, "message contains unusable characters"},
      {"a bidi override", "Hi \u202Eereht", "message contains unusable characters"},
      {"an escape sequence", "\x1b[2J\x1b[31mHi", "message contains unusable characters"},
      {"60,000 characters", std::string(60'000, 'y'), "message is too long"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(pair.sender.RefusalOf(MQSendMessageApiRequest{.type = MQMessageType::Chat, .message = c.text}),
                HasSubstr(c.refusal))
        << c.what;
    EXPECT_THAT(pair.sender.RefusalOf(inASet(c.text)), HasSubstr(c.refusal)) << c.what << ", in a set";
  }
  const std::string fine = "Hi!\nSee you at the pond 🌷";
  pair.sender.Call(MQSendMessageApiRequest{.type = MQMessageType::Chat, .message = fine});
  pair.sender.Call(inASet(fine));
  const std::vector<MQMessageInfo> arrived = partner.Drain(1);
  ASSERT_EQ(arrived.size(), 2u);
  EXPECT_EQ(arrived[0].message, fine);
  EXPECT_EQ(arrived[1].type, MQMessageType::MessageSet);
}

// What the sender of a live line was told.
enum class Told { Delivered, PartnerAway, NotDelivered, NotKnown, TooFast, Other };

Told TellingOf(const ApiResponseOf<MQSendMessageApiResponse>& answer) {
  if (answer.result) return answer.result->userIdList.empty() ? Told::PartnerAway : Told::Delivered;
  const std::string message = answer.error.value_or(ApiErrorInfo()).message;
  if (message == "The message was not delivered") return Told::NotDelivered;
  if (message == "Whether the message was delivered is not known") return Told::NotKnown;
  if (message == "Too many messages at once") return Told::TooFast;
  return Told::Other;
}

// Pairs chat through the server while the broker raises its memory alarm, and again while it stalls for a few seconds.
// No call waits for the broker past a second or two, and a bystander's calls go on; each line arrives at most once, and
// none that its sender was told was not delivered arrives once the broker goes on. A line told delivered arrives.
TEST(Trust, ABrokerInItsAlarmOrStalledHoldsNoCallAndTellsTheSenderTheTruth) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  constexpr int kPairs = 8;
  std::vector<Pair> pairs;
  std::vector<std::unique_ptr<Listener>> partners;
  for (int i = 0; i < kPairs; ++i) {
    pairs.push_back(NewPair(server));
    partners.push_back(std::make_unique<Listener>(pairs.back().receiver));
  }
  ApiUser bystander = server.NewUser("Kai", GenderType::Male);

  // What one account can make the node hold is little: its own queue, which it may fill, takes 64 KiB at most, so that
  // only thousands of accounts together bring the node to its alarm.
  const MQRequestQueueApiResponse kaisQueue = bystander.Call(MQRequestQueueApiRequest{});
  BrokerClient asKai(kaisQueue);
  const std::string kibibyte(1 << 10, 'k');
  for (int i = 0; i < 200; ++i)
    asKai.Publish(MQExchange::kDirect, MQRoutingKey::Direct(bystander.id()), kibibyte, asKai.user());
  EXPECT_LE(asKai.Inspect(kaisQueue.queueName).messages, 64u);

  struct Case {
    const char* what;
    std::function<void(bool)> fault;
  };
  const Case cases[] = {
      {"in its memory alarm", [&](bool isOn) { broker.RaiseMemoryAlarm(isOn); }},
      {"stalled", [&](bool isOn) { broker.Stall(isOn); }},
  };
  for (const Case& c : cases) {
    struct Line {
      std::string text;
      Told told;
      double seconds;
    };
    std::vector<std::vector<Line>> sent(kPairs);
    c.fault(true);
    const Clock::time_point start = Clock::now();
    {
      std::vector<std::jthread> senders;
      for (int i = 0; i < kPairs; ++i) {
        senders.emplace_back([&, i] {
          for (int n = 0; SecondsSince(start) < 3; ++n) {
            const std::string text = Format("{0} {1} {2}", c.what, i, n);
            const Clock::time_point asked = Clock::now();
            const Told told =
                TellingOf(pairs[i].sender.Try(MQSendMessageApiRequest{.type = MQMessageType::Chat, .message = text}));
            sent[i].push_back({text, told, SecondsSince(asked)});
          }
        });
      }
      std::vector<double> fetches;
      while (SecondsSince(start) < 3) {
        const Clock::time_point asked = Clock::now();
        bystander.Call(UserFetchApiRequest{});
        fetches.push_back(SecondsSince(asked));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      EXPECT_LT(std::ranges::max(fetches), 1.0) << c.what;
    }
    c.fault(false);
    for (int i = 0; i < kPairs; ++i) {
      std::map<std::string, int> arrived;
      for (const MQMessageInfo& message : partners[i]->Drain(i == 0 ? 3 : 0.2)) ++arrived[message.message.value_or("")];
      for (const Line& line : sent[i]) {
        EXPECT_LT(line.seconds, 2.0) << c.what << ": " << line.text;
        EXPECT_NE(line.told, Told::Other) << c.what << ": " << line.text;
        EXPECT_NE(line.told, Told::PartnerAway) << c.what << ": " << line.text;
        EXPECT_LE(arrived[line.text], 1) << c.what << ": " << line.text;
        if (line.told == Told::NotDelivered) EXPECT_EQ(arrived[line.text], 0) << c.what << ": " << line.text;
        if (line.told == Told::Delivered) EXPECT_EQ(arrived[line.text], 1) << c.what << ": " << line.text;
      }
    }
    // Once the broker goes on, lines are delivered again.
    EXPECT_THAT(
        pairs[0].sender.Call(MQSendMessageApiRequest{.type = MQMessageType::Chat, .message = "Back"}).userIdList,
        testing::ElementsAre(pairs[0].receiver.id()))
        << c.what;
    EXPECT_EQ(partners[0]->Drain(1).size(), 1u) << c.what;
  }
}

ApiUser Adult(DevServer& server, const std::string& name) {
  ApiUser user = server.NewUser(name);
  user.Call(TutorialRegisterBirthdayApiRequest{.birthday = server.Now().AddYears(-30)});
  server.Grant(
      user.id(),
      {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::MatchingCard), .num = 20}});
  return user;
}

int FetchRequestsIn(const std::vector<MQMessageInfo>& messages) {
  return static_cast<int>(std::ranges::count_if(messages, [](const MQMessageInfo& message) {
    return message.type == MQMessageType::UpdateUserData &&
           message.value == static_cast<int64_t>(MQMessageUpdateUserDataType::All);
  }));
}

// A dozen strangers offer to pair with Ren within moments: Ren's game is asked to fetch its data once, and once more
// after the burst for what came meanwhile. One of them then offers to all the others, whose games hear of the first
// few offers alone; the rest wait for their next answer.
TEST(Trust, StrangersOffersAskAGameToFetchItsDataAFewTimesAtMost) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  ApiUser ren = Adult(server, "Ren");
  Listener rensQueue(ren);
  constexpr int kStrangers = 12;
  std::vector<ApiUser> strangers;
  for (int i = 0; i < kStrangers; ++i) strangers.push_back(Adult(server, "Eve" + std::to_string(i)));

  const Clock::time_point start = Clock::now();
  std::vector<std::thread> offering;
  for (ApiUser& stranger : strangers)
    offering.emplace_back([&stranger, &ren] { stranger.Call(PairOfferApiRequest{.shareUserId = ren.id()}); });
  for (std::thread& offer : offering) offer.join();
  // Within the gap of a fetch request, so that the first is one and all the rest wait for it to end.
  constexpr double kBurstSeconds = 2.5;
  ASSERT_LT(SecondsSince(start), kBurstSeconds);
  const std::vector<MQMessageInfo> atOnce = rensQueue.Drain(kBurstSeconds - SecondsSince(start));
  EXPECT_EQ(FetchRequestsIn(atOnce), 1) << "while the offers came";
  EXPECT_EQ(FetchRequestsIn(rensQueue.Drain(4)), 1) << "for the offers that came meanwhile";

  std::vector<std::unique_ptr<Listener>> others;
  for (int i = 1; i < kStrangers; ++i) others.push_back(std::make_unique<Listener>(strangers[i]));
  for (int i = 1; i < kStrangers; ++i) strangers[0].Call(PairOfferApiRequest{.shareUserId = strangers[i].id()});
  std::this_thread::sleep_for(std::chrono::seconds(1));
  int told = 0;
  for (const auto& other : others) told += FetchRequestsIn(other->Drain(0.05)) > 0;
  EXPECT_LE(told, 6) << "of " << others.size();
  EXPECT_GE(told, 1);
  const PairViewOfferListApiResponse offers = strangers.back().Call(PairViewOfferListApiRequest{});
  ASSERT_EQ(offers.userDataProfileList.size(), 1u) << "an offer that nobody was told of at once";
  EXPECT_EQ(offers.userDataProfileList[0].user->id, strangers[0].id());
}

// Throwaway accounts fill their own queues with messages of one byte, each with as large a table of headers as the
// broker takes: what the node holds for each stays within what thousands of full queues leave room for, far below its
// alarm, and a table as large as a frame could once carry is refused outright.
TEST(Trust, HeaderHeavyMessagesToOnesOwnQueueLeaveTheBrokerFarFromItsAlarm) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  constexpr int kAccounts = 12;
  constexpr int kMessagesEach = 100;
  std::vector<ApiUser> players;
  for (int i = 0; i < kAccounts; ++i) players.push_back(server.NewUser(Format("Filler{0}", i)));
  const int64_t before = broker.MemoryInUse();
  for (ApiUser& player : players) {
    const MQRequestQueueApiResponse queue = player.Call(MQRequestQueueApiRequest{});
    BrokerClient app(queue);
    const std::string ownKey = MQRoutingKey::Direct(player.id());
    EXPECT_NE(app.Publish(MQExchange::kDirect, ownKey, "x", app.user(), 12'000), "");
    BrokerClient again(queue);
    // Each entry takes three bytes; the rest of a frame holds the other properties.
    for (int i = 0; i < kMessagesEach; ++i) {
      ASSERT_EQ(again.Publish(MQExchange::kDirect, ownKey, "x", again.user(), 1'300), "") << i;
    }
  }
  const int64_t added = broker.MemoryInUse() - before;
  // The node's alarm is at 1 GiB: fifty-three such accounts stay below a fifth of it. Before the headers counted, each
  // held some 16 MiB here, and fifty-three raised the alarm.
  EXPECT_LT(added / kAccounts, 4 << 20) << (added >> 10) << " KiB for " << kAccounts << " accounts";
}

// A game asks who of its garden is connected whenever it connects; asked over and over, the call asks the broker at
// most once a second, and so runs once, holding others up no longer than a plain call, where it ran once for the
// call and once more for each player whom the broker was asked of.
TEST(Trust, AskingWhoIsConnectedOverAndOverCostsOneRunOfTheCall) {
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Pair pair = NewPair(server);
  Listener partner(pair.receiver);
  const auto workOf = [&](const std::function<void()>& call) {
    const int64_t before = server.QueryWork();
    call();
    return server.QueryWork() - before;
  };
  const auto tell = [&] {
    EXPECT_THAT(pair.sender.Call(MQTellConnectionApiRequest{}).userIdList, testing::Contains(pair.receiver.id()));
  };
  const int64_t first = workOf(tell);
  const int64_t again = workOf(tell);
  EXPECT_LT(again * 10, first * 7) << "the first " << first << ", again " << again;
}

// A buddy offer and a coax are stored for the partner, whose game the server asks at once to fetch its user data, in
// its own name, so that the partner sees them as they come; the one who made them tells nobody.
TEST(Broker, AnOfferOrAWishOfThePartnerHasThePartnersGameFetchAtOnce) {
  constexpr int64_t kBuddyOfferTask = 20040018;
  constexpr int64_t kCloverBox = 1;
  constexpr int64_t kBraids = 1008;  // In the clover box.
  const struct {
    const char* what;
    std::function<void(Pair&)> make;
  } cases[] = {
      {"a buddy offer", [](Pair& pair) { pair.sender.Call(BuddyOfferApiRequest{.shareUserId = pair.receiver.id()}); }},
      {"a coax",
       [](Pair& pair) {
         pair.sender.Call(CoaxSendApiRequest{
             .targetUserGardenId = pair.sender.currentGardenId,
             .coaxType = CoaxType::Present,
             .itemGachaBoxSetList = {
                 {.item = {.itemType = ItemType::AvatarEquipment, .itemId = kBraids}, .GachaBoxId = kCloverBox}}});
       }},
  };
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  for (const auto& c : cases) {
    Pair pair = NewPair(server);
    server.CompleteTask(pair.sender.id(), kBuddyOfferTask, pair.sender.currentGardenId);
    Listener partner(pair.receiver);
    c.make(pair);
    const std::vector<MQMessageInfo> arrived = partner.Drain(2);
    EXPECT_EQ(FetchRequestsIn(arrived), 1) << c.what;
    EXPECT_TRUE(std::ranges::all_of(arrived, [&](const MQMessageInfo& message) {
      return message.userId == pair.sender.id();
    })) << c.what;
  }
}

// An answer to a buddy or couple offer and a present are stored for the partner, whose game the server asks at once
// to fetch its user data, in the name of the one who answered or gave; that one's own game tells nobody.
TEST(Broker, AnAnswerOrAPresentHasThePartnersGameFetchAtOnce) {
  constexpr int64_t kOfferableTask = 20040018;
  constexpr int64_t kTwinBuns = 1007;  // Hair that may be given, for 300 coins.
  const auto offerBuddies = [](Pair& pair) {
    pair.sender.Call(BuddyOfferApiRequest{.shareUserId = pair.receiver.id()});
  };
  const auto offerCouple = [](Pair& pair) {
    pair.sender.Call(CoupleOfferApiRequest{.shareUserId = pair.receiver.id(), .message = "Shall we?"});
  };
  const struct {
    const char* what;
    std::function<void(Pair&)> before;
    std::function<void(Pair&)> answer;
  } cases[] = {
      {"buddies accepted", offerBuddies,
       [](Pair& pair) { pair.receiver.Call(BuddyAcceptApiRequest{.shareUserId = pair.sender.id()}); }},
      {"buddies declined", offerBuddies,
       [](Pair& pair) { pair.receiver.Call(BuddyDenyApiRequest{.shareUserId = pair.sender.id()}); }},
      {"a couple accepted", offerCouple,
       [](Pair& pair) {
         pair.receiver.Call(CoupleAcceptApiRequest{.shareUserId = pair.sender.id(), .message = "Yes"});
       }},
      {"a couple declined", offerCouple,
       [](Pair& pair) {
         pair.receiver.Call(CoupleDenyApiRequest{.shareUserId = pair.sender.id(), .message = "Not yet"});
       }},
      {"a present", [](Pair&) {},
       [](Pair& pair) {
         pair.receiver.Call(PresentSendApiRequest{
             .targetUserId = pair.sender.id(), .itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 1});
       }},
  };
  TestBroker broker;
  DevServer server{{.broker = &broker}};
  for (const auto& c : cases) {
    Pair pair = NewPair(server);
    server.CompleteTask(pair.sender.id(), kOfferableTask, pair.sender.currentGardenId);
    server.Grant(pair.receiver.id(), {{.itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 2},
                                      {.itemType = ItemType::Property, .itemId = 1, .num = 1000}});
    pair.receiver.currentGardenId = pair.sender.currentGardenId;
    c.before(pair);
    Listener partner(pair.sender);
    c.answer(pair);
    const std::vector<MQMessageInfo> arrived = partner.Drain(2);
    EXPECT_EQ(FetchRequestsIn(arrived), 1) << c.what;
    EXPECT_TRUE(std::ranges::all_of(arrived, [&](const MQMessageInfo& message) {
      return message.userId == pair.receiver.id();
    })) << c.what;
  }
}

}  // namespace
}  // namespace velmora
