// The read checks of an open chat: telling the partner that the player has read, and the ticket that lets the player
// see what the partner has read.
#pragma once

#include <functional>

#include "base/lifetime.h"
#include "features/chat/chat_partner.h"

namespace velmora {

class ChatReadCheck {
 public:
  explicit ChatReadCheck(ChatPartner& partner) : _partner(partner) {}

  // Only while the partner's ticket runs.
  Observable<Unit> ReportRead();
  // Shows the ticket and how long it still runs; using it is bound to `bindings`.
  Observable<Unit> OnClickTicket(Lifetime& bindings);

 private:
  // Uses a ticket, or offers the shop when the player has none.
  Observable<Unit> UseTicket(std::function<void(DateTime)> refreshAction);

  ChatPartner& _partner;
};

}  // namespace velmora
