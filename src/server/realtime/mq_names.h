// The names of the broker's exchanges and routing keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

namespace MQExchange {

inline constexpr char kFanout[] = "velmora.fanout";
inline constexpr char kTopic[] = "velmora.topic";
// Every message of the app goes here.
inline constexpr char kDirect[] = "velmora.direct";

}  // namespace MQExchange

// The broker closes the channel of one who sends a longer message; scripts/broker sets the same.
inline constexpr size_t kMQMessageBytesAtMost = 64 << 10;

namespace MQRoutingKey {

inline std::string Fanout() { return "default"; }
inline std::string Topic(int64_t userGardenId) { return "default." + std::to_string(userGardenId) + ".topic"; }
// Leads to that user's queue.
inline std::string Direct(int64_t userId) { return "default." + std::to_string(userId) + ".direct"; }

}  // namespace MQRoutingKey
}  // namespace velmora
