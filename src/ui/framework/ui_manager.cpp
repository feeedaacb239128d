/*
 * Opens and closes windows, dialogs and screenshot panels, with a ViewStack for each kind. Opening
 * puts the view on its stack, plays its animation under a tap blocker and runs Init and Open.
 * Closing takes it off the stack first and then destroys it, after an animation unless forced,
 * while the view it uncovered may be opened again. The bottom window is the garden screen, which
 * ordinary close calls leave standing. Along the way the currency bar's group and the garden's
 * input are brought into line with the stacks.
 */
#include "ui/framework/ui_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "platform/input.h"
#include "platform/ui/controls.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_hooks.h"
#include "ui/framework/view_stack.h"

namespace velmora::UIManager {
namespace {

// A desktop reports no density that means anything for a phone's screen.
constexpr float kDefaultDpi = 520;

ViewStack<WindowBaseCore> windows;
ViewStack<DialogBaseCore> dialogs;
ViewStack<ScreenShotPanelBase> panels;

void ApplyInputRule() { UIHooks().setGardenInputEnabled(!IsVisibleUiAtLast()); }

// The blocker is held until the animation is over, so no tap lands on a view that is still moving
// in.
Observable<Unit> PlayOpening(Observable<Unit> animation, Hold blocker) {
  co_await animation.Maybe();
  blocker.Release();
  co_return {};
}

// Waits out the animation with taps blocked, as for an opening, and then destroys the view. By
// then it has left its stack, so the widget passed in is what there is to destroy it by.
Observable<Unit> PlayClosing(Widget view, Observable<Unit> animation, Hold blocker) {
  co_await PlayOpening(animation, std::move(blocker));
  view.Destroy();
  co_return {};
}

// A view that failed half way may have no button bound, and would lock the player out.
void InitOrClose(ViewBase& view, const std::function<void()>& closeByForce) {
  try {
    view.Init();
    view.Open();
  } catch (...) {
    // The caller is let go before the view is closed, and the exception then travels on to whoever
    // opened the view.
    view.ForgetCaller();
    closeByForce();
    throw;
  }
}

template <class View>
void Dismiss(const typename ViewStack<View>::Entry& entry, bool isForce, Hold (*showBlocker)()) {
  // A forced close skips the animation and the blocker: the widget goes at once and the view is
  // abandoned.
  if (isForce) {
    entry.view->widget().Destroy();
    entry.view->Abandon();
    return;
  }
  PlayClosing(entry.view->widget(), entry.view->PlayCloseAnimationObservable(entry.animationType), showBlocker())
      .Subscribe();
}

// Dialogs lie over windows, so the newest dialog decides, then the newest window. With neither
// open, the default group applies.
PropertyGroupType GroupOfTopView() {
  if (!dialogs.empty()) return dialogs.entries().back().propertyGroupType;
  if (!windows.empty()) return windows.entries().back().propertyGroupType;
  return PropertyGroupType::CloverHeartCoinOrb;
}

void RemoveWindow(const WindowBaseCore* window, bool openLastWindow, WindowAnimationType animationType) {
  const auto removal = windows.Remove(window);
  // A window that is not on the stack changes nothing, so closing it twice does no harm to the one
  // beneath.
  if (!removal) return;
  WindowBaseCore& view = *removal->entry.view;
  PlayClosing(view.widget(), view.PlayCloseAnimationObservable(animationType), ShowTapBlocker()).Subscribe();
  if (removal->uncovered && openLastWindow) removal->uncovered->Open();
  // While another window still covers the garden screen, the garden's input and panels stay as
  // they are.
  if (IsWindowAtLast()) return;
  ApplyInputRule();
  UIHooks().showOnPanels();
}

void RemoveDialog(const DialogBaseCore* dialog, bool isForce) {
  const auto removal = dialogs.Remove(dialog);
  if (!removal) return;
  Dismiss<DialogBaseCore>(removal->entry, isForce, &ShowTapBlocker);
  // Open runs again on what the dialog covered: the dialog beneath or, once no dialog is left, the
  // top window.
  if (removal->uncovered) {
    removal->uncovered->Open();
  } else if (const auto window = windows.Top(); window && dialogs.empty()) {
    window->Open();
  }
  // Comes after the removal and the Open above, so that the view now on top decides the group. A
  // forced close leaves the bar alone, and OpenDialogCore sets it itself after a failed opening.
  if (!isForce) PropertyManager::SetPropertyGroup(GroupOfTopView());
  if (dialogs.empty()) ApplyInputRule();
}

// Panels have no say in the currency bar's group or the garden's input, so neither is touched
// here.
void RemovePanel(const ScreenShotPanelBase* panel, bool isForce) {
  const auto removal = panels.Remove(panel);
  if (!removal) return;
  Dismiss<ScreenShotPanelBase>(removal->entry, isForce, &ShowScreenShotPanelTapBlocker);
  if (removal->uncovered) removal->uncovered->Open();
}

// Escape is the desktop's way back: it clicks the close button of the top view, a window over the garden screen or
// anything above, as a tap would, and only while a tap could reach it. A window without one, such as a tray over the
// garden, is left by a tap on the open area around it, and so by Escape. A dialog without a close button stays, and
// the garden screen itself has no way back.
void GoBack() {
  if (IsLoadingViewShown() || IsTapBlockerShown()) return;
  Widget top;
  bool isWindow = false;
  // Asked from front to back: the panel layer lies above the dialogs, and theirs above the
  // windows.
  if (const auto panel = panels.Top()) {
    top = panel->widget();
  } else if (const auto dialog = dialogs.Top()) {
    top = dialog->widget();
  } else if (IsWindowAtLast()) {
    top = windows.Top()->widget();
    isWindow = true;
  }
  if (!top) return;
  Button close(top.Find("closeButton"));
  if (!close && isWindow) close = Button(top.Find("screenButton"));
  if (close && close.IsActiveInHierarchy() && close.IsInteractable()) close.Click();
}

// From the top down, and only those open now: a view may open or close others as it goes.
template <class View, class Action>
void ForEachDownwards(const ViewStack<View>& stack, Action action) {
  // A copy, whose shared pointers keep the views alive while the action takes them off the stack.
  const auto entries = stack.entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) action(*entry->view);
}

}  // namespace

void Start() {
  // The stacks are globals and outlive the window layer, so they are emptied with it and hold no
  // views of an ended run.
  WindowParent().lifetime().Add([] {
    panels.Clear();
    dialogs.Clear();
    windows.Clear();
    StackableDialogManager::Clear();
  });
  Input::OnKeyDown(Key::Escape).Subscribe([] { GoBack(); }).AddTo(WindowParent());
  Log(Format("Screen Scale : {0}", Canvas::PixelScale()));
  ApplyInputRule();
}

std::shared_ptr<WindowBaseCore> CurrentWindow() { return windows.Top(); }
std::shared_ptr<DialogBaseCore> CurrentDialog() { return dialogs.Top(); }
std::shared_ptr<ScreenShotPanelBase> CurrentScreenShotPanel() { return panels.Top(); }

bool IsCurrentWindow(std::string_view className) { return !windows.empty() && windows.Top()->ClassName() == className; }
bool IsCurrentDialog(std::string_view className) { return !dialogs.empty() && dialogs.Top()->ClassName() == className; }

// The garden screen counts as one: a size of 1 means nothing lies over it, 2 that one window does.
bool IsWindowAtLast() { return windows.size() > 1; }
bool IsDialogAtLast() { return !dialogs.empty(); }

void OpenWindowCore(std::shared_ptr<WindowBaseCore> window, const WindowOptions& options) {
  const PropertyGroupType group = options.propertyGroupType.value_or(PropertyGroupType::None);
  const WindowAnimationType animation = options.animationType.value_or(WindowAnimationType::None);
  UIHooks().showOffPanels(true);
  PropertyManager::SetPropertyGroup(group);
  // Behind the others, so that the garden screen's header stays in front.
  window->widget().SendToBack();
  // The blocker goes up here, before Init runs below, so the new window cannot be tapped while it
  // is being filled.
  PlayOpening(window->PlayOpenAnimationObservable(animation), ShowTapBlocker()).Subscribe();
  // On the stack before Init, so that RemoveWindow can find it if Init throws, and so that a view
  // opened from Init lands above it.
  windows.Push({window, group}, options.displayingOnDialog);
  // The first window is the garden screen itself, which leaves the garden's input as it was.
  if (IsWindowAtLast()) ApplyInputRule();
  StackableDialogManager::ViewShown();
  InitOrClose(*window, [&] { RemoveWindow(window.get(), true, WindowAnimationType::None); });
}

void OpenDialogCore(std::shared_ptr<DialogBaseCore> dialog, const DialogOptions& options) {
  const PropertyGroupType group = options.propertyGroupType.value_or(PropertyGroupType::None);
  PropertyManager::SetPropertyGroup(group);
  dialogs.Push({dialog, group, options.animationType}, options.displayingOnDialog);
  ApplyInputRule();
  StackableDialogManager::ViewShown();
  PlayOpening(dialog->PlayOpenAnimationObservable(options.animationType), ShowTapBlocker()).Subscribe();
  // Closed by force, since a dialog that failed to start has nothing worth animating.
  InitOrClose(*dialog, [&] {
    RemoveDialog(dialog.get(), true);
    PropertyManager::SetPropertyGroup(GroupOfTopView());
  });
}

void OpenScreenShotPanelCore(std::shared_ptr<ScreenShotPanelBase> panel, const DialogOptions& options) {
  panels.Push({.view = panel, .animationType = options.animationType}, options.displayingOnDialog);
  PlayOpening(panel->PlayOpenAnimationObservable(options.animationType), ShowScreenShotPanelTapBlocker()).Subscribe();
  InitOrClose(*panel, [&] { RemovePanel(panel.get(), true); });
}

void CloseWindow(bool openLastWindow, bool forceCloseParent, WindowAnimationType animationType) {
  // The garden screen, alone on the stack, goes only when forceCloseParent asks for it.
  if (IsWindowAtLast() || forceCloseParent) RemoveWindow(windows.Top().get(), openLastWindow, animationType);
}

void CloseDialog(bool isForce) { RemoveDialog(dialogs.Top().get(), isForce); }
void CloseScreenShotPanel(bool isForce) { RemovePanel(panels.Top().get(), isForce); }

Observable<Unit> CloseWindowObservable(WindowAnimationType animationType) {
  CloseWindow(true, false, animationType);
  // The result comes a frame after the close began; the closing animation is not waited for and
  // may still be running.
  co_return co_await NextFrame();
}

Observable<Unit> CloseDialogObservable() {
  CloseDialog();
  co_return co_await NextFrame();
}

Observable<Unit> CloseScreenShotPanelObservable() {
  CloseScreenShotPanel();
  co_return co_await NextFrame();
}

void CloseWindow(const WindowBaseCore& window, WindowAnimationType animationType) {
  // The front entry is the garden screen, which cannot be closed through this call even while
  // other windows lie over it.
  if (IsWindowAtLast() && windows.entries().front().view.get() != &window) RemoveWindow(&window, true, animationType);
}

void CloseDialog(const DialogBaseCore& dialog) { RemoveDialog(&dialog, false); }
void CloseScreenShotPanel(const ScreenShotPanelBase& panel) { RemovePanel(&panel, false); }

void CloseAllWindow(bool isForce, WindowAnimationType animationType) {
  ForEachDownwards(windows, [=](WindowBaseCore& window) {
    if (!isForce && !IsWindowAtLast()) return;
    // With the garden screen, A and B stacked, B goes while the size is 3 and A is not opened for
    // nothing. A goes at size 2, so the garden screen is opened again, and it then stays. A forced
    // close opens whatever is uncovered and takes the garden screen too.
    const bool isRootBeneath = windows.size() == 2;
    RemoveWindow(&window, isForce || isRootBeneath, animationType);
    if (isForce) window.Abandon();
  });
}

void CloseAllScreenShotPanel() {
  // By force, so the panels vanish at once, without closing animations.
  ForEachDownwards(panels, [](ScreenShotPanelBase& panel) { RemovePanel(&panel, true); });
}

void ShowAllScreenShotPanel(bool isShow) {
  if (isShow && !panels.empty()) PropertyManager::SetPropertyGroup(PropertyGroupType::None);
  ForEachDownwards(panels, [isShow](ScreenShotPanelBase& panel) { panel.widget().SetActive(isShow); });
}

void DestroyAll() {
  // A flow that goes on after losing its view may open another.
  while (!dialogs.empty() || !windows.empty() || !panels.empty()) {
    ForEachDownwards(dialogs, [](DialogBaseCore& dialog) { RemoveDialog(&dialog, true); });
    CloseAllWindow(true, WindowAnimationType::None);
    CloseAllScreenShotPanel();
  }
}

// Dividing turns the fixed density into canvas units: at a pixel scale of 2 it gives 260.
float ScaledDpi() { return kDefaultDpi / Canvas::PixelScale(); }

}  // namespace velmora::UIManager
