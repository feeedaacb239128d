// A real-time message between partners, and the forms in which some types pack their values into its text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/notification.h"
#include "records/qen_env.h"

namespace velmora {

struct MQMessageInfo {
  int64_t userId = 0;  // The sender.
  MQMessageType type{};
  int64_t value = 0;
  std::optional<std::string> message;
  DateTime createAt = QenEnv::Now();
  VELMORA_FIELDS(userId, type, value, message, createAt)
  VELMORA_OMIT_DEFAULT(value, message)
};

// Where an avatar stands, in world coordinates.
struct MQPosition {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const MQPosition&) const = default;
};

struct MQAreaPosition {
  MQPosition position;
  bool isLoveArea = false;

  bool operator==(const MQAreaPosition&) const = default;
};

struct MQAvatarAction {
  int64_t actionId = 0;
  MQPosition position;  // The origin when the sender gave none.
};

// A writer sets the type and the values of `message` and returns it. A reader throws if the message is of another type
// or its text is not in the form; a single number that cannot be read counts as 0.
namespace MQMessageInfoExtensions {

MQMessageInfo SerializeAvatarMove(MQMessageInfo message, MQPosition target);
MQPosition DeserializeAvatarMove(const MQMessageInfo& message);

MQMessageInfo SerializeAvatarWarp(MQMessageInfo message, MQPosition target, bool isLoveArea);
MQAreaPosition DeserializeAvatarWarp(const MQMessageInfo& message);

MQMessageInfo SerializeAvatarAction(MQMessageInfo message, int64_t actionId, MQPosition position);
MQAvatarAction DeserializeAvatarAction(const MQMessageInfo& message);

MQMessageInfo SerializeAvatarActionChain(MQMessageInfo message, int64_t actionChainId);
int64_t DeserializeAvatarActionChain(const MQMessageInfo& message);

MQMessageInfo SerializePairAppeared(MQMessageInfo message, MQPosition position, bool isLoveArea);
MQAreaPosition DeserializePairAppeared(const MQMessageInfo& message);

MQMessageInfo SerializeMessageSet(MQMessageInfo message, const std::vector<MQMessageInfo>& messageList);
std::vector<MQMessageInfo> DeserializeMessageSet(const MQMessageInfo& message);

// "12.5,0,-3.25"
std::string SerializePosition(MQPosition position);
MQPosition DeserializePosition(std::string_view text);

// "12.5,0,-3.25,1"
std::string SerializePositionWithBool(MQPosition position, bool flag);
MQAreaPosition DeserializePositionWithBool(std::string_view text);

}  // namespace MQMessageInfoExtensions

}  // namespace velmora
