/*
 * Packs typed values into a real-time message and reads them back. A writer takes the message by
 * value, stamps its type and fills the text, the value or both; the matching reader checks the
 * type before it touches either. Positions travel as comma-separated text, message sets as JSON. A
 * wrong type or field count throws, while an unreadable number within a well-formed position
 * becomes 0.
 */
#include "records/mq_message.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "base/json.h"
#include "base/strings.h"

namespace velmora::MQMessageInfoExtensions {
namespace {

// Only type and text are replaced; the sender, the value and the creation time stay as the caller
// set them.
MQMessageInfo WithText(MQMessageInfo message, MQMessageType type, std::string text) {
  message.type = type;
  message.message = std::move(text);
  return message;
}

void RequireType(const MQMessageInfo& message, MQMessageType type) {
  if (message.type != type) throw std::invalid_argument("Illegal MQMessageType: " + EnumName(message.type));
}

// The result refers into `message`, so it must not outlive it. An absent text throws, but an empty
// one passes and is left to the parser.
const std::string& TextOf(const MQMessageInfo& message, MQMessageType type) {
  RequireType(message, type);
  if (!message.message) throw std::invalid_argument("message is null");
  return *message.message;
}

// The count must match exactly: a warp's four fields are refused where a move's three are
// expected.
std::vector<std::string> SplitFields(std::string_view text, size_t count) {
  std::vector<std::string> fields = Split(text, ",");
  if (fields.size() != count) throw std::invalid_argument("Illegal message: " + std::string(text));
  return fields;
}

// The partner's device is not trusted to send a place that exists.
float ReadCoordinate(std::string_view field) {
  const float value = ParseFloat(field).value_or(0);
  // Text may also parse to NaN or an infinity, which value_or lets through.
  return std::isfinite(value) ? value : 0;
}

// Reads the first three fields and ignores a fourth, so both position forms share it. SplitFields
// must have checked the count first, as nothing here does.
MQPosition ReadPosition(const std::vector<std::string>& fields) {
  return {ReadCoordinate(fields[0]), ReadCoordinate(fields[1]), ReadCoordinate(fields[2])};
}

}  // namespace

MQMessageInfo SerializeAvatarMove(MQMessageInfo message, MQPosition target) {
  return WithText(std::move(message), MQMessageType::AvatarMove, SerializePosition(target));
}

MQPosition DeserializeAvatarMove(const MQMessageInfo& message) {
  return DeserializePosition(TextOf(message, MQMessageType::AvatarMove));
}

MQMessageInfo SerializeAvatarWarp(MQMessageInfo message, MQPosition target, bool isLoveArea) {
  return WithText(std::move(message), MQMessageType::AvatarWarp, SerializePositionWithBool(target, isLoveArea));
}

MQAreaPosition DeserializeAvatarWarp(const MQMessageInfo& message) {
  return DeserializePositionWithBool(TextOf(message, MQMessageType::AvatarWarp));
}

MQMessageInfo SerializeAvatarAction(MQMessageInfo message, int64_t actionId, MQPosition position) {
  message.value = actionId;
  return WithText(std::move(message), MQMessageType::AvatarAction, SerializePosition(position));
}

// Absent or empty text gives the origin, but text that is there must have three fields or it
// throws.
MQAvatarAction DeserializeAvatarAction(const MQMessageInfo& message) {
  RequireType(message, MQMessageType::AvatarAction);
  const bool hasPosition = message.message && !message.message->empty();
  return {message.value, hasPosition ? DeserializePosition(*message.message) : MQPosition{}};
}

// The id needs no text, so whatever text the message already carries stays in it.
MQMessageInfo SerializeAvatarActionChain(MQMessageInfo message, int64_t actionChainId) {
  message.type = MQMessageType::AvatarActionChain;
  message.value = actionChainId;
  return message;
}

int64_t DeserializeAvatarActionChain(const MQMessageInfo& message) {
  RequireType(message, MQMessageType::AvatarActionChain);
  return message.value;
}

MQMessageInfo SerializePairAppeared(MQMessageInfo message, MQPosition position, bool isLoveArea) {
  return WithText(std::move(message), MQMessageType::PairAppeared, SerializePositionWithBool(position, isLoveArea));
}

MQAreaPosition DeserializePairAppeared(const MQMessageInfo& message) {
  return DeserializePositionWithBool(TextOf(message, MQMessageType::PairAppeared));
}

MQMessageInfo SerializeMessageSet(MQMessageInfo message, const std::vector<MQMessageInfo>& messageList) {
  return WithText(std::move(message), MQMessageType::MessageSet, ToJson(messageList));
}

// Only the outer type is checked; each inner message keeps its own type and still has to go
// through the reader for it.
std::vector<MQMessageInfo> DeserializeMessageSet(const MQMessageInfo& message) {
  return FromJson<std::vector<MQMessageInfo>>(TextOf(message, MQMessageType::MessageSet));
}

std::string SerializePosition(MQPosition position) {
  // Seven significant digits: 1234.5678 is sent as 1234.568, and 12345678 as 1.234568E+07.
  return fmt::format("{:.7G},{:.7G},{:.7G}", position.x, position.y, position.z);
}

MQPosition DeserializePosition(std::string_view text) { return ReadPosition(SplitFields(text, 3)); }

std::string SerializePositionWithBool(MQPosition position, bool flag) {
  return SerializePosition(position) + (flag ? ",1" : ",0");
}

MQAreaPosition DeserializePositionWithBool(std::string_view text) {
  const std::vector<std::string> fields = SplitFields(text, 4);
  // Any number but 0 counts as true, and an unreadable flag as false.
  return {ReadPosition(fields), ParseLong(fields[3]).value_or(0) != 0};
}

}  // namespace velmora::MQMessageInfoExtensions
