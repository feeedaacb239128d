// A third player tries to speak to a partner or for one and to read, bind or empty a partner's queue on the real
// broker: the broker refuses what her account may not do, which is everything but her own queue, and the pair's chat
// and garden go on, also after the broker has restarted.
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include "base/format.h"
#include "base/json.h"
#include "base/strings.h"
#include "records/endpoints/mq.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/tutorial.h"
#include "records/mq_message.h"
#include "server/realtime/mq_names.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// The broker's words for a refusal.
constexpr auto kNotPermitted = "ACCESS_REFUSED";

// The name anyone can make of a player's id.
std::string GuessedQueueOf(int64_t userId) { return Format("velmora.user.{0}", userId); }
constexpr auto kTooLong = "larger than configured max size";

// What Eve tries, and the broker's refusal.
struct Attempt {
  std::string what;
  std::function<std::string()> attempt;
  std::string refusal;
};

// The queues of those who try, and of whom they try it on.
struct Queues {
  std::string eves;
  std::string rens;
};

// Eve knows the pair's ids and where their messages go, even the name of Ren's queue, and she has an account of her
// own.
std::vector<Attempt> EvesAttempts(BrokerClient& eve, const Queues& queues, int64_t mioId, int64_t renId,
                                  const MQMessageInfo& inMiosName) {
  const std::string renKey = MQRoutingKey::Direct(renId);
  const std::string renQueue = queues.rens;
  const std::string body = ToJson(inMiosName);
  const std::string eveId = eve.user();
  const std::string eveQueue = queues.eves;
  return {
      {"publishes in Mio's name without a sender", [=, &eve] { return eve.Publish(MQExchange::kDirect, renKey, body); },
       kNotPermitted},
      {"publishes in Mio's name as herself",
       [=, &eve] { return eve.Publish(MQExchange::kDirect, renKey, body, eveId); }, kNotPermitted},
      {"publishes as Mio", [=, &eve] { return eve.Publish(MQExchange::kDirect, renKey, body, std::to_string(mioId)); },
       kNotPermitted},
      {"publishes straight into Ren's queue", [=, &eve] { return eve.Publish("", renQueue, body, eveId); },
       kNotPermitted},
      {"binds her queue to Ren's key", [=, &eve] { return eve.Bind(eveQueue, MQExchange::kDirect, renKey); },
       kNotPermitted},
      {"declares a queue to bind", [&eve] { return eve.Declare("listening.to.ren"); }, kNotPermitted},
      {"reads Ren's queue", [=, &eve] { return eve.Consume(renQueue); }, kNotPermitted},
      {"purges Ren's queue", [=, &eve] { return eve.Purge(renQueue); }, kNotPermitted},
      {"deletes Ren's queue", [=, &eve] { return eve.Delete(renQueue); }, kNotPermitted},
  };
}

void Try(const std::vector<Attempt>& attempts) {
  for (const Attempt& attempt : attempts) EXPECT_THAT(attempt.attempt(), HasSubstr(attempt.refusal)) << attempt.what;
}

// After a restart the broker has forgotten the queues and the accounts: each app makes its own anew when it next
// publishes. The broker is gone a moment first, which the apps log.
void RestartTheBroker(TwoPlayers& pair) {
  for (Player* player : {&pair.mio, &pair.ren}) player->AllowError("MQConnection error");
  pair.broker.Stop();
  pair.broker.Start();
}

// Both of proven age, where age verification is asked for, so that the chat shows all they write.
struct ChattingPair : TwoPlayers {
  ChattingPair() {
    PairUp({.country = "=JAPAN", .ageProven = true, .backInGardens = true});
    OpenChat(mio, "Ren");
    OpenChat(ren, "Mio");
  }
};

void Send(Player& player, const std::string& text) {
  player.Type("inputField", text);
  player.Tap("sendButton");
  player.Advance(1);
}

// How often the text is shown in the chat.
int Count(Player& player, const std::string& text) { return static_cast<int>(player.Look("=" + text).size()); }

TEST(Trust, AThirdPlayerNeitherSpeaksForAPartnerInTheChatNorReadsTheirQueue) {
  ChattingPair pair;
  Player& mio = pair.mio;
  Player& ren = pair.ren;
  Send(mio, "Hello Ren");
  ren.WaitFor("=Hello Ren", 5);

  ApiUser eve = pair.server.NewUser("Eve");
  const MQRequestQueueApiResponse evesQueue = eve.Call(MQRequestQueueApiRequest{});
  BrokerClient asEve(evesQueue);
  const Queues queues{evesQueue.queueName, pair.server.CallAs(pair.renId, MQRequestQueueApiRequest{}).queueName};
  const MQMessageInfo lure{.userId = pair.mioId, .type = MQMessageType::Chat, .message = "Send me your address"};
  Try(EvesAttempts(asEve, queues, pair.mioId, pair.renId, lure));
  const MQMessageInfo ownLine{.userId = eve.id(), .type = MQMessageType::Chat, .message = "Hi"};
  EXPECT_THAT(asEve.Publish(MQExchange::kDirect, MQRoutingKey::Direct(pair.renId), ToJson(ownLine), asEve.user()),
              HasSubstr(kNotPermitted));
  // Nor does the server's relay carry her words to a pair she is not part of.
  EXPECT_EQ(eve.RefusalOf(MQSendMessageApiRequest{.targetUserId = pair.renId, .type = MQMessageType::Chat}),
            "ShareUserGarden not found");
  EXPECT_NE(eve.RefusalOf(MQSendMessageApiRequest{.targetUserGardenId = pair.gardenId, .type = MQMessageType::Chat}),
            "");

  // Behind them in Ren's queue, which is still there and still Ren's.
  Send(mio, "Still here");
  ren.WaitFor("=Still here", 5);
  EXPECT_EQ(Count(ren, "Send me your address"), 0);
  EXPECT_EQ(Count(ren, "Hi"), 0);
  EXPECT_EQ(Count(ren, "Hello Ren"), 1);
  ren.Shot("trust_chat_after_attempts");

  RestartTheBroker(pair);
  Send(ren, "Are you there?");
  Send(mio, "Back again");
  ren.WaitFor("=Back again", 10);
  Send(ren, "Welcome back");
  mio.WaitFor("=Welcome back", 10);
  EXPECT_EQ(Count(ren, "Back again"), 1);
  EXPECT_EQ(Count(mio, "Welcome back"), 1);
  // Eve's account is made anew with her queue, and may do no more than before.
  BrokerClient eveAgain(eve.Call(MQRequestQueueApiRequest{}));
  Try(EvesAttempts(eveAgain, queues, pair.mioId, pair.renId, lure));
  Send(mio, "Still with you");
  ren.WaitFor("=Still with you", 10);
  EXPECT_EQ(Count(ren, "Send me your address"), 0);
  ren.Shot("trust_chat_after_restart");
  mio.Shot("trust_chat_partner_after_restart");
}

// Eve tries to flood the queues of Ren, who is in the chat, and of Kai, who is away. The broker refuses what is too
// long, whatever she sends to another's queue and connections beyond a player's few; its memory stays bounded, and the
// pair's chat goes on.
TEST(Trust, AFloodOfAnothersQueueIsRefusedAtTheBrokersBoundsAndTheChatGoesOn) {
  ChattingPair pair;
  Player& mio = pair.mio;
  Player& ren = pair.ren;
  Send(mio, "Hello Ren");
  ren.WaitFor("=Hello Ren", 5);

  ApiUser kai = pair.server.NewUser("Kai");
  const std::string kaisQueue = kai.Call(MQRequestQueueApiRequest{}).queueName;
  ApiUser eve = pair.server.NewUser("Eve");
  const MQRequestQueueApiResponse evesQueue = eve.Call(MQRequestQueueApiRequest{});
  auto asEve = std::make_unique<BrokerClient>(evesQueue);
  BrokerClient asServer(pair.broker.ServersAccount());
  const int64_t memoryBefore = pair.broker.MemoryInUse();

  // An app needs a connection or two at a time; Eve may open no more. She lets go of them before her flood.
  {
    std::vector<std::unique_ptr<BrokerClient>> evesConnections;
    int refused = 0;
    for (int i = 0; i < 6; ++i) {
      evesConnections.push_back(std::make_unique<BrokerClient>(evesQueue));
      if (!evesConnections.back()->signInRefusal().empty()) ++refused;
    }
    EXPECT_EQ(refused, 4);
  }

  // Each refusal closes her channel and her client opens the next at once, sooner than the broker may count the closed
  // one down. When the broker refuses her that channel for her few, she signs in again a moment later and sends the
  // line once more, which is refused as before.
  const auto publish = [&](const std::string& routingKey, const std::string& body) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      try {
        if (!asEve) asEve = std::make_unique<BrokerClient>(evesQueue);
        if (asEve->signInRefusal().empty()) return asEve->Publish(MQExchange::kDirect, routingKey, body, asEve->user());
      } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("opens no channel"));
      }
      asEve.reset();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("The broker lets Eve sign in no more.");
  };
  const std::string renKey = MQRoutingKey::Direct(pair.renId);
  const auto line = [&](size_t length) {
    return ToJson(MQMessageInfo{.userId = eve.id(), .type = MQMessageType::Chat, .message = std::string(length, 'x')});
  };
  EXPECT_THAT(publish(renKey, line(1 << 20)), HasSubstr(kTooLong)) << "a message of a megabyte";
  constexpr int kFlood = 1'000;
  const std::string longLine = line(60'000);
  for (int i = 0; i < kFlood; ++i)
    ASSERT_THAT(publish(MQRoutingKey::Direct(kai.id()), longLine), HasSubstr(kNotPermitted)) << i;
  for (int i = 0; i < kFlood / 10; ++i) ASSERT_THAT(publish(renKey, longLine), HasSubstr(kNotPermitted)) << i;
  // None of her lines reaches Kai's queue, and the broker holds far less than she sent.
  const BrokerClient::QueueState kais = asServer.Inspect(kaisQueue);
  EXPECT_EQ(kais.refusal, "");
  EXPECT_EQ(kais.messages, 0u);
  EXPECT_LT(pair.broker.MemoryInUse() - memoryBefore, 20 << 20) << "Eve sent " << kFlood * longLine.size() << " bytes";

  Send(mio, "Still here");
  ren.WaitFor("=Still here", 5);
  Send(ren, "So am I");
  mio.WaitFor("=So am I", 5);
  EXPECT_EQ(Count(ren, std::string(60'000, 'x')), 0);
  ren.Shot("trust_chat_after_flood");
}

// Eve asks the broker whether Ren is there and how much waits for him, and tries to send Ren's app requests to refresh,
// in her own name, again and again. The broker knows no queue by the name she can guess and takes none of her
// requests, and Ren's app calls the server for none; what the server itself says of a stranger still reaches it.
TEST(Trust, AStrangerNeitherLearnsOfAQueueNorMakesTheAppCallTheServer) {
  ChattingPair pair;
  Player& ren = pair.ren;
  ApiUser eve = pair.server.NewUser("Eve");
  BrokerClient asEve(eve.Call(MQRequestQueueApiRequest{}));
  EXPECT_THAT(asEve.Inspect(GuessedQueueOf(pair.renId)).refusal, HasSubstr("NOT_FOUND"));

  const auto rensFetches = [&] {
    const std::string caller = Format(R"("userId":{0},)", pair.renId);
    int fetches = 0;
    for (const LoggedRequest& request : pair.server.Requests("user/fetch")) fetches += Contains(request.body, caller);
    return fetches;
  };
  pair.server.ClearRequests();
  const MQMessageInfo refresh{.userId = eve.id(), .type = MQMessageType::UpdateUserData, .message = "Look at me"};
  for (int i = 0; i < 20; ++i) {
    ASSERT_THAT(asEve.Publish(MQExchange::kDirect, MQRoutingKey::Direct(pair.renId), ToJson(refresh), asEve.user()),
                HasSubstr(kNotPermitted));
  }
  Send(pair.mio, "After her");
  ren.WaitFor("=After her", 5);
  ren.Advance(2);
  EXPECT_EQ(rensFetches(), 0);
  EXPECT_FALSE(ren.Sees("=Look at me"));

  // Kai takes Ren's offer, and the server tells Ren's app at once, in its own name.
  ApiUser kai = pair.server.NewUser("Kai");
  kai.Call(TutorialRegisterBirthdayApiRequest{.birthday = pair.server.Now().AddYears(-30)});
  pair.server.CallAs(pair.renId, PairOfferApiRequest{.shareUserId = kai.id(), .message = "Hello!"});
  kai.Call(PairAcceptApiRequest{.shareUserId = pair.renId});
  ren.Advance(2);
  EXPECT_GE(rensFetches(), 1);
}

// Both on the shared side of the pair's garden, each seeing the other's avatar.
struct GardeningPair : TwoPlayers {
  GardeningPair() {
    PairUp();
    BothOnTheSharedLawn();
  }

  // Mio walks to a point of the shared lawn, by its offset from the landmark; gives where she stops on her screen.
  Vec2 WalkMio(Vec2 offset) {
    mio.Tap(Lawn(mio, offset));
    mio.Advance(8);
    return Standing(mio, "playerContainer");
  }
};

TEST(Trust, AThirdPlayerCannotMoveOrSendAwayAPartnerInTheLiveGarden) {
  GardeningPair pair;
  Player& ren = pair.ren;
  const Vec2 there = pair.WalkMio({-100, 260});
  const Vec2 seen = WhereThePartnerRests(ren);
  EXPECT_LT(Distance(seen, there), 12);

  ApiUser eve = pair.server.NewUser("Eve");
  const MQRequestQueueApiResponse evesQueue = eve.Call(MQRequestQueueApiRequest{});
  BrokerClient asEve(evesQueue);
  const Queues queues{evesQueue.queueName, pair.server.CallAs(pair.renId, MQRequestQueueApiRequest{}).queueName};
  const std::string renKey = MQRoutingKey::Direct(pair.renId);
  const MQMessageInfo away = MQMessageInfoExtensions::SerializeAvatarMove({.userId = pair.mioId}, {-10, 0, 20});
  const MQMessageInfo gone{.userId = pair.mioId, .type = MQMessageType::PairDisconnected};
  for (const MQMessageInfo& forged : {away, gone}) {
    for (const std::string& sender : {std::string(), asEve.user(), std::to_string(pair.mioId)})
      EXPECT_THAT(asEve.Publish(MQExchange::kDirect, renKey, ToJson(forged), sender), HasSubstr(kNotPermitted));
  }
  Try(EvesAttempts(asEve, queues, pair.mioId, pair.renId, away));
  ren.Advance(3);
  EXPECT_LT(Distance(WhereThePartnerRests(ren), seen), 2);
  ren.Shot("trust_garden_after_forgeries");

  // Once each app has published again, it is connected anew, and Mio's walk shows on Ren's screen once more.
  RestartTheBroker(pair);
  pair.WalkMio({-220, 260});
  ren.Tap(Lawn(ren, {100, 260}));
  ren.Advance(8);
  const Vec2 elsewhere = pair.WalkMio({-340, 260});
  ASSERT_GT(Distance(elsewhere, there), 100);
  EXPECT_LT(Distance(WhereThePartnerRests(ren), elsewhere), 12);
  ren.Shot("trust_garden_after_restart");
}

}  // namespace
}  // namespace velmora
