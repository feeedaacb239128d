// Two apps in one shared garden, over the real broker: each sees the other's avatar walk, speak and leave.
#include "base/json.h"
#include "records/endpoints/mq.h"
#include "records/mq_message.h"
#include "server/realtime/mq_names.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

using namespace MQMessageInfoExtensions;

class Partners : public testing::Test, protected TwoPlayers {
 protected:
  Partners() {
    PairUp();
    BothOnTheSharedLawn();
  }

  void Say(const std::string& line) {
    mio.Tap("GardenAvatarProperty", "playerContainer");
    mio.Type("messageField", line);
    mio.Tap("messageButton");
    mio.Advance(1.5);
  }
};

TEST_F(Partners, SeeEachOtherWalkAndSpeakInOrderAndInTime) {
  // Outside the shared side the partner is not shown.
  EXPECT_FALSE(ren.Sees(kPartnersAvatar));
  mio.Tap(Lawn(mio, {-340, 260}));
  mio.Advance(0.3);
  mio.Tap(Lawn(mio, {-100, 260}));
  mio.Advance(8);
  const Vec2 there = Standing(mio, "playerContainer");
  EXPECT_LT(Distance(WhereThePartnerRests(ren), there), 12);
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
  const Vec2 standing = WhereThePartnerRests(ren);

  // Eve knows where Ren's messages arrive, but she is nobody's partner. What is in Mio's name comes from Mio's own
  // account, as from an app gone wrong.
  ApiUser eve = server.NewUser("Eve");
  BrokerClient asEve(eve.Call(MQRequestQueueApiRequest{}));
  BrokerClient asMio(server.CallAs(mioId, MQRequestQueueApiRequest{}));
  const MQMessageInfo away = SerializeAvatarMove({.userId = mioId}, {-10, 0, 20});
  const MQMessageInfo whisper{.userId = eve.id(), .type = MQMessageType::Chat, .message = "Psst"};
  const std::vector<std::pair<BrokerClient*, std::string>> forgeries{
      {&asEve, ToJson(MQMessageInfo{.userId = eve.id(), .type = MQMessageType::PairDisconnected})},
      {&asEve, ToJson(MQMessageInfo{.userId = eve.id(), .type = MQMessageType::Chat, .message = "From Eve"})},
      {&asEve,
       ToJson(MQMessageInfo{.userId = eve.id(), .type = MQMessageType::UpdateUserData, .message = "Your password?"})},
      // A set in Mio's name that carries someone else's words.
      {&asMio, ToJson(SerializeMessageSet({.userId = mioId}, {away, whisper}))},
      {&asMio, ToJson(MQMessageInfo{.userId = mioId, .type = MQMessageType::AvatarMove, .message = "[nonsense"})},
      {&asMio, ToJson(MQMessageInfo{.userId = mioId, .type = MQMessageType::PairAppeared, .message = "nan,nan,nan,1"})},
      {&asMio, Format(R"({{"userId":{0},"type":)", mioId)},
      {&asMio, "not even JSON"},
  };
  // The broker refuses Eve's outright, and lets Mio's through, for the game to drop.
  for (const auto& [sender, body] : forgeries) {
    const std::string refusal = sender->Publish(MQExchange::kDirect, MQRoutingKey::Direct(renId), body, sender->user());
    if (sender == &asEve) {
      EXPECT_THAT(refusal, testing::HasSubstr("ACCESS_REFUSED")) << body;
    } else {
      EXPECT_EQ(refusal, "") << body;
    }
  }
  // Behind them in Ren's queue.
  Say("Still here");
  ren.WaitFor("=Still here", 5);

  EXPECT_LT(Distance(WhereThePartnerRests(ren), standing), 2);
  for (const char* text : {"=From Eve", "=Psst", "=Your password?"}) EXPECT_FALSE(ren.Sees(text)) << text;
  ren.Shot("partners_after_forgeries");
}

}  // namespace
}  // namespace velmora
