// The queue of notices that must not interrupt the player. The garden screen calls it whenever it is idle, and it
// shows one notice at a time: the lowest priority first, equal ones in the order in which they came.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/hold.h"
#include "base/observable.h"
#include "ui/framework/notice_priority.h"

namespace velmora {

// What tells one notice from another: NoticeKey("PairingDialogUIScript", 7) is "PairingDialogUIScript_7".
template <class... Parts>
std::string NoticeKey(std::string className, const Parts&... parts) {
  ((className += "_" + ToString(parts)), ...);
  return className;
}

namespace StackableDialogManager {

// Enters the queue on subscription and emits when called. The turn lasts as long as the hold.
Observable<std::shared_ptr<Hold>> WaitForTurn(NoticePriority priority, std::string type);

// Subscribes to `notice` when its turn comes; the turn ends with its first value, or however else it ends. A check
// that must wait for the turn goes into a flow, which is cold too.
template <class T>
Observable<T> Push(Observable<T> notice, NoticePriority priority, std::string type) {
  return WaitForTurn(priority, std::move(type)).SelectMany([notice](const std::shared_ptr<Hold>& turn) {
    const auto endTurn = [turn] { turn->Release(); };
    return notice.Do(endTurn).Finally(endTurn);
  });
}

// Calls the most urgent notice unless one is being shown.
void Call();
// Whether Call would do anything.
bool Validate();
bool IsCalling();
// No notice is called while a sequence of several steps holds this, and the garden screen starts no new day.
Hold HoldNotices();
// Holds the notices from a tap until the window or dialog that it opens is in front, where they wait behind it as
// they do behind any view; or until the hold is released, by a flow that ends without opening one. A notice called
// while that view is still on its way (its request or camera move not done) would open under it.
Hold HoldNoticesUntilShown();
// Ends the holds of HoldNoticesUntilShown: a window or a dialog has opened.
void ViewShown();
bool IsHeld();

// Also true for the notice that is being shown.
bool IsStacked(std::string_view type);
void Remove(std::string_view type);
// Forgets every notice, the one being shown too: as the interface ends with the app's run, and back at the title,
// where the records of the notices bring them back once the next garden is built.
void Clear();

}  // namespace StackableDialogManager
}  // namespace velmora
