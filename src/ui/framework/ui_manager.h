// The screen manager: the stacks of windows, dialogs and screenshot panels. Views are opened through their factories
// (see factory.h); the overlays are in overlays.h and the roots in layers.h.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/process_state.h"
#include "ui/framework/view_params.h"

namespace velmora {

class DialogBaseCore;
class ScreenShotPanelBase;
class WindowBaseCore;

struct DialogOptions {
  // Whether the dialog beneath stays visible.
  bool displayingOnDialog = true;
  DialogAnimationType animationType = DialogAnimationType::Center;
  // In place of the request's.
  std::optional<PropertyGroupType> propertyGroupType;
};

struct WindowOptions {
  // Whether the window beneath stays visible.
  bool displayingOnDialog = true;
  // In place of the request's.
  std::optional<WindowAnimationType> animationType;
  std::optional<PropertyGroupType> propertyGroupType;
};

namespace UIManager {

// Developer switches.
inline Resettable<bool> isUnlockAllUI{false};
inline Resettable<bool> isSkipTutorial{false};

// Once the platform has started, and before anything is shown.
void Start();

// The top of each stack, or null. The first window, the garden screen, is the root.
std::shared_ptr<WindowBaseCore> CurrentWindow();
std::shared_ptr<DialogBaseCore> CurrentDialog();
std::shared_ptr<ScreenShotPanelBase> CurrentScreenShotPanel();
// By the name of the script's class, so that one feature need not see another's scripts.
bool IsCurrentWindow(std::string_view className);
bool IsCurrentDialog(std::string_view className);

// Whether a window other than the root is open.
bool IsWindowAtLast();
bool IsDialogAtLast();
inline bool IsVisibleUiAtLast() { return IsWindowAtLast() || IsDialogAtLast(); }

// A view whose Init throws is closed again, and the error goes to the caller.
void OpenWindowCore(std::shared_ptr<WindowBaseCore> window, const WindowOptions& options);
void OpenDialogCore(std::shared_ptr<DialogBaseCore> dialog, const DialogOptions& options);
void OpenScreenShotPanelCore(std::shared_ptr<ScreenShotPanelBase> panel, const DialogOptions& options);

// These close the top view. A forced close has no animation, and the view gives no answer.
void CloseWindow(bool openLastWindow, bool forceCloseParent, WindowAnimationType animationType);
void CloseDialog(bool isForce = false);
void CloseScreenShotPanel(bool isForce = false);

// These close the top view on subscription and emit in the next frame.
Observable<Unit> CloseWindowObservable(WindowAnimationType animationType);
Observable<Unit> CloseDialogObservable();
Observable<Unit> CloseScreenShotPanelObservable();

// These close one view, even if another has been opened over it meanwhile.
void CloseWindow(const WindowBaseCore& window, WindowAnimationType animationType);
void CloseDialog(const DialogBaseCore& dialog);
void CloseScreenShotPanel(const ScreenShotPanelBase& panel);

// The root window stays unless this is forced.
void CloseAllWindow(bool isForce, WindowAnimationType animationType);
void CloseAllScreenShotPanel();
void ShowAllScreenShotPanel(bool isShow);
// Empties all three stacks by force, as before a scene change.
void DestroyAll();

// Dots per inch, in canvas units.
float ScaledDpi();

}  // namespace UIManager
}  // namespace velmora
