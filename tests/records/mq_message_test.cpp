/*
 * Checks how queue messages turn into text and back: positions as comma-separated numbers, the
 * errors that a reader throws, and a message set that nests its messages as JSON.
 */
#include "records/mq_message.h"

#include <gmock/gmock.h>

#include "base/json.h"

namespace velmora {
namespace {

using namespace MQMessageInfoExtensions;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(MQMessage, PositionsHaveSevenDigits) {
  EXPECT_EQ(SerializePositionWithBool({12.5f, 0, -3.25f}, true), "12.5,0,-3.25,1");
  EXPECT_EQ(SerializePosition({0.00001f, 12345678.f, 0.1f}), "1E-05,1.234568E+07,0.1");
  // A part that is no finite number reads as 0, as "a", "nan" and "inf" do here, while blanks
  // around a part and a plus sign are accepted.
  EXPECT_EQ(DeserializePosition("a, 2 ,1E-05"), (MQPosition{0, 2, 0.00001f}));
  EXPECT_EQ(DeserializePosition("nan,inf,+3"), (MQPosition{0, 0, 3}));
  // The flag is read as a number: 2 counts as true, the unreadable x as false.
  EXPECT_TRUE(DeserializePositionWithBool("1,2,3,2").isLoveArea);
  EXPECT_FALSE(DeserializePositionWithBool("1,2,3,x").isLoveArea);
}

TEST(MQMessage, ReadersSayWhatIsWrong) {
  // The type is checked before the message: the first two cases lack a message too, yet their
  // error names the type.
  const std::pair<MQMessageInfo, const char*> cases[] = {
      {{.type = MQMessageType::Chat}, "Illegal MQMessageType: Chat"},
      {{.type = MQMessageType(99)}, "Illegal MQMessageType: 99"},
      {{.type = MQMessageType::AvatarMove}, "message is null"},
      {{.type = MQMessageType::AvatarMove, .message = "1,2,3,4"}, "Illegal message: 1,2,3,4"},
  };
  for (const auto& [message, error] : cases) {
    EXPECT_THAT([&] { DeserializeAvatarMove(message); }, ThrowsMessage<std::exception>(StrEq(error)));
  }
  EXPECT_EQ(DeserializeAvatarAction({.type = MQMessageType::AvatarAction, .value = 6}).actionId, 6);
}

TEST(MQMessage, ASetKeepsTheTimesOfItsMessages) {
  const MQMessageInfo inner{.userId = 7, .type = MQMessageType::AvatarUpdate, .createAt = DateTime(2024, 5, 1)};
  const MQMessageInfo set = SerializeMessageSet({}, {inner});
  EXPECT_EQ(set.message, R"([{"userId":7,"type":10,"createAt":"2024-05-01T00:00:00"}])");
  EXPECT_EQ(DeserializeMessageSet(FromJson<MQMessageInfo>(ToJson(set))).at(0).createAt, inner.createAt);
}

}  // namespace
}  // namespace velmora
