// Toasts: notices that show for three seconds, one after another, and need no answer.
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/hold.h"

namespace velmora {

enum class ToastType { None, Normal, GP, LevelUp, ScreenShot, RushEvent };

struct ToastInfo {
  // For a points toast, the label before the number.
  std::string message;
  ToastType type = ToastType::Normal;
  int fromValue = 0;
  int toValue = 0;
  // For a rush toast: whose thumbnail is shown, and when the rush ends.
  int64_t userId = 0;
  DateTime limitedDate;
  // Answers the player's tap, so it goes before the waiting ones and needs no garden to be ready.
  bool answersTap = false;
  // Speaks of the window that is open and goes when it closes, so it goes before the waiting ones: behind a line of
  // them, it would be withdrawn before its turn came.
  bool speaksOfOpenWindow = false;
};

namespace ToastManager {

// Makes the view unless there is one; adding a toast does so too. A new view is not ready.
void Init();
// Drops the view and every waiting toast.
void Dispose();

void Add(std::string message);
void Add(ToastInfo toastInfo);
// Among the waiting toasts and the one on screen.
bool ExistsSameMessage(std::string_view message);
// Drops the toasts of that message, also the one on screen: for words that no longer hold, as about a window that has
// closed.
void Withdraw(std::string_view message);

// The garden says so once it has loaded. Until then only the toasts that answer a tap show.
void SetReadyToShowToast(bool isReady);
// Keeps toasts waiting during an animation or a flow that they must not cover, but for those that answer a tap. One
// already on screen finishes.
Hold HoldToasts();

}  // namespace ToastManager
}  // namespace velmora
