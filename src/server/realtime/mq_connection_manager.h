// The app's one connection to the message broker. It is opened on demand and never reopens by itself; it is closed
// when the user changes and when the app quits. Main thread only.
#pragma once

#include <string>

#include "base/observable.h"
#include "records/mq_message.h"
#include "server/realtime/mq_names.h"

namespace velmora {

// Who vouches for the sender that a message names: the sender's own account, or the server's, which speaks for the
// player whose doing the message tells of.
enum class MQOrigin { Sender, Server };

struct MQDelivery {
  MQMessageInfo message;
  std::string routingKey;
  MQOrigin origin = MQOrigin::Sender;
};

namespace MQConnectionManager {

// Unless connected, asks the server for the user's queue and connects. Emits when the attempt is over, also when the
// broker refused it. Each connect asks for itself, also during another's attempt: the connection opened last takes the
// place of the one before, and what waited on that one goes on once this one is over.
Observable<Unit> Connect();
bool IsConnected();
void Close();

// Connects first if need be. Messages keep their order; with no broker to be had, they are dropped.
void Publish(std::string routingKey, MQMessageInfo message);

// What arrives in the user's queue. A body that is no message is dropped, and so is one whose sender the broker does
// not vouch for: with the player's own account, only the server may send in another player's name.
Observable<MQDelivery> OnReceived();

}  // namespace MQConnectionManager
}  // namespace velmora
