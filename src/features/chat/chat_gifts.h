// What the player and the partner of an open chat give each other from the menu: requests for avatar equipment, and
// presents.
#pragma once

#include <functional>
#include <vector>

#include "features/chat/chat_partner.h"
#include "features/coax/coax_box_dialog.h"

namespace velmora {

class ChatGifts {
 public:
  // `show` adds to the chat what a dialog sent meanwhile; `showCoaxBadge` shows the requests button's badge again.
  using ShowEntries = std::function<Observable<Unit>(std::vector<UserTimelineInfo>)>;
  ChatGifts(const ChatPartner& partner, ShowEntries show, std::function<void()> showCoaxBadge);

  // Lets the player ask the partner for equipment of the open avatar boxes.
  Observable<Unit> OpenCoaxSend();
  // The partner's requests. Afterwards the button's badge stays while one of them is neither done nor seen.
  Observable<Unit> OpenCoaxBox(CoaxBoxTabType tab);
  // Asks how many presents went today and what went before, and lets the player send some.
  Observable<Unit> OpenPresent();

 private:
  const ChatPartner& _partner;
  ShowEntries _show;
  std::function<void()> _showCoaxBadge;
};

}  // namespace velmora
