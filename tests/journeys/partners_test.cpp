// Two apps in one shared garden, over the real broker: each sees the other's avatar walk, speak and leave.
#include <amqp.h>
#include <amqp_tcp_socket.h>

#include "base/json.h"
#include "server/realtime/mq_names.h"
#include "server/records/endpoints/mq.h"
#include "server/records/mq_message.h"
#include "tests/journeys/steps.h"
#include "tests/support/broker.h"

namespace velmora {
namespace {

using namespace MQMessageInfoExtensions;

constexpr auto kPartnersAvatar = "pairContainer";
constexpr auto kLandmark = "farm102";

// Writes into a user's queue, as anyone who knows the broker's address and account can.
class Forger {
 public:
  Forger(const DevServer& server, const MQRequestQueueApiResponse& queue) {
    const JsonValue account = FromJson<JsonValue>(ReadFile(server.settingsPath()))["broker"];
    amqp_socket_open(amqp_tcp_socket_new(_connection), queue.hostName.c_str(), queue.port);
    amqp_login(_connection, queue.virtualHost.c_str(), 0, AMQP_DEFAULT_FRAME_SIZE, 0, AMQP_SASL_METHOD_PLAIN,
               account["user"].AsString().c_str(), account["password"].AsString().c_str());
    amqp_channel_open(_connection, 1);
  }
  ~Forger() {
    amqp_channel_close(_connection, 1, AMQP_REPLY_SUCCESS);
    amqp_connection_close(_connection, AMQP_REPLY_SUCCESS);
    amqp_destroy_connection(_connection);
  }

  void Send(int64_t toUserId, const std::string& body) {
    const std::string key = MQRoutingKey::Direct(toUserId);
    amqp_basic_publish(_connection, 1, amqp_cstring_bytes(MQExchange::kDirect), amqp_cstring_bytes(key.c_str()), 0, 0,
                       nullptr, amqp_bytes_t{body.size(), const_cast<char*>(body.data())});
  }

 private:
  amqp_connection_state_t _connection = amqp_new_connection();
};

class Partners : public testing::Test {
 protected:
  Partners() {
    const Couple couple = RegisterCouple(server, mio, "Mio", ren, "Ren");
    mioId = couple.firstId;
    renId = couple.secondId;
    for (Player* player : {&mio, &ren}) {
      StartInSharedGarden(*player);
      // Over the shared side of the garden.
      for (int stroke = 0; stroke < 2; ++stroke) player->Drag({"@900,1300", "@300,1300"});
    }
  }

  // Where the avatar stands, seen from a plot of the shared farm, which lies in the same place on both screens.
  static Vec2 Standing(Player& player, const std::string& avatar) {
    return player.Look(avatar).at(0).rect.Center() - player.Look(kLandmark).at(0).rect.Center();
  }
  // A point of the shared lawn, by its offset from the landmark.
  static std::string Lawn(Player& player, Vec2 offset) {
    const Vec2 point = player.Look(kLandmark).at(0).rect.Center() + offset;
    return At(point);
  }

  // Waits until the partner's avatar comes to rest on the other screen.
  static Vec2 WhereItRests(Player& player) {
    Vec2 seen = Standing(player, kPartnersAvatar);
    for (int look = 0; look < 40; ++look) {
      player.Advance(0.5);
      const Vec2 now = Standing(player, kPartnersAvatar);
      if (Distance(now, std::exchange(seen, now)) < 1) break;
    }
    return seen;
  }

  void Say(const std::string& line) {
    mio.Tap("GardenAvatarProperty", "playerContainer");
    mio.Type("messageField", line);
    mio.Tap("messageButton");
    mio.Advance(1.5);
  }

  TestBroker broker;
  DevServer server{{.broker = &broker}};
  Player mio{server};
  Player ren{server};
  int64_t mioId = 0;
  int64_t renId = 0;
};

TEST_F(Partners, SeeEachOtherWalkAndSpeakInOrderAndInTime) {
  // Outside the shared side the partner is not shown.
  EXPECT_FALSE(ren.Sees(kPartnersAvatar));
  mio.Tap(Lawn(mio, {-340, 260}));
  mio.Advance(0.3);
  mio.Tap(Lawn(mio, {-100, 260}));
  mio.Advance(8);
  const Vec2 there = Standing(mio, "playerContainer");
  ren.WaitFor(kPartnersAvatar, 5);
  EXPECT_LT(Distance(WhereItRests(ren), there), 12);
  mio.Shot("partners_walked");
  ren.Shot("partners_seen");

  Say("Hello, Ren!");
  ren.WaitFor("=Hello, Ren!", 5);
  ren.Shot("partners_balloon");

  mio.Raise("pause");
  ren.WaitUntilGone(kPartnersAvatar, 5);
  mio.Raise("resume");
  ren.WaitFor(kPartnersAvatar, 5);
}

TEST_F(Partners, ForgedAndMalformedMessagesChangeNothing) {
  mio.Tap(Lawn(mio, {-100, 260}));
  mio.Advance(8);
  ren.WaitFor(kPartnersAvatar, 5);
  const Vec2 standing = WhereItRests(ren);

  // Eve knows where Ren's messages arrive, but she is nobody's partner.
  ApiUser eve = server.NewUser("Eve");
  Forger forger(server, eve.Call(MQRequestQueueApiRequest{}));
  const MQMessageInfo away = SerializeAvatarMove({.userId = mioId}, {-10, 0, 20});
  const MQMessageInfo whisper{.userId = eve.id(), .type = MQMessageType::Chat, .message = "Psst"};
  const std::vector<std::string> forgeries{
      ToJson(MQMessageInfo{.userId = eve.id(), .type = MQMessageType::PairDisconnected}),
      ToJson(MQMessageInfo{.userId = eve.id(), .type = MQMessageType::Chat, .message = "From Eve"}),
      ToJson(MQMessageInfo{.userId = eve.id(), .type = MQMessageType::UpdateUserData, .message = "Your password?"}),
      // A set in Mio's name that carries someone else's words.
      ToJson(SerializeMessageSet({.userId = mioId}, {away, whisper})),
      ToJson(MQMessageInfo{.userId = mioId, .type = MQMessageType::AvatarMove, .message = "[nonsense"}),
      ToJson(MQMessageInfo{.userId = mioId, .type = MQMessageType::PairAppeared, .message = "nan,nan,nan,1"}),
      Format(R"({{"userId":{0},"type":)", mioId),
      "not even JSON",
  };
  for (const std::string& body : forgeries) forger.Send(renId, body);
  // Behind them in Ren's queue.
  Say("Still here");
  ren.WaitFor("=Still here", 5);

  EXPECT_LT(Distance(WhereItRests(ren), standing), 2);
  for (const char* text : {"=From Eve", "=Psst", "=Your password?"}) EXPECT_FALSE(ren.Sees(text)) << text;
  ren.Shot("partners_after_forgeries");
}

}  // namespace
}  // namespace velmora
