// What one partner sends reaches the other.
#pragma once

#include <string>

#include "tests/journeys/player.h"

namespace velmora {

// Each partner, in the chat with the other, sends a text of their own, which is shown once in the other's chat: while
// it is open, or once it is opened again; then a stamp, shown once below that text in the same way. Both are to be in
// the garden.
struct DeliveryCount {
  int live = 0;
  int onOpening = 0;
};
DeliveryCount ExpectTextsDelivered(Player& mio, Player& ren, const std::string& when);

}  // namespace velmora
