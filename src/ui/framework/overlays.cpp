/*
 * Keeps the loading view, tap blockers, progress bar and developer widgets that lie over the
 * views. An Overlay makes its widget on first use and counts the holds on it, so it stays up until
 * the last one ends. Lifting hides the whole block layer and leaves those counts alone, so what is
 * still held shows again afterwards. The progress bar and the developer widgets are not counted:
 * explicit calls make and destroy them.
 */
#include "ui/framework/overlays.h"

#include "base/format.h"
#include "platform/device/device_info.h"
#include "platform/ui/canvas.h"
#include "services/core/config_data.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_hooks.h"
#include "ui/framework/ui_script.h"

namespace velmora::UIManager {
namespace {

class Overlay {
 public:
  // The name is asked for when the overlay is first needed, so that it may come from the configuration.
  Overlay(std::string_view (*templateName)(), Widget (*parent)()) : _templateName(templateName), _parent(parent) {}

  std::string_view templateName() const { return _templateName(); }

  Hold Show() {
    // The widget has to exist before a hold is taken, because the counter's callback works on it.
    if (!_widget) _widget = Widget::Instantiate(templateName(), _parent());
    _widget.BringToFront();
    Hold hold = _holds.Acquire();
    _widget.SetActive(true);
    return hold;
  }

  bool IsShown() const { return _holds.IsHeld(); }

 private:
  std::string_view (*_templateName)();
  // A function, because the overlays below are globals and the layer is not to be asked for while
  // they are constructed.
  Widget (*_parent)();
  Widget _widget;
  // The callback keeps this, so an Overlay must stay where it was constructed.
  HoldCounter _holds{[this](bool isHeld) { _widget.SetActive(isHeld); }};
};

class LoadingProgressUIScript : public UIScript {
 public:
  static constexpr auto kTemplate = "loading_progress";

  void UpdateProgress(float current, float max) {
    // A max of zero or less gives no usable ratio, and a hidden bar keeps its value.
    if (max <= 0 || !widget().IsActive()) return;
    const float ratio = std::min(current / max, 1.0f);
    if (ratio > _currentValue) Show(ratio);
  }
  // Counts in hundredths: at 0.4 a step of 15 gives 55 of 100, so the bar moves to 0.55.
  void AdvanceProgress(float percentageValue) { UpdateProgress(_currentValue * 100 + percentageValue, 100); }
  void ResetProgress() { Show(0); }

 private:
  void Show(float ratio) {
    _currentValue = ratio;
    _progressBar.Set("value", double{ratio});
    // The cast cuts off the fraction, so 0.996 still reads 99%.
    _progressText.SetText(Format("{0}%", static_cast<int>(ratio * 100)));
  }

  Widget _progressBar{this, "progressBar"};
  Label _progressText{this, "progressText"};
  float _currentValue = 0;
};

std::string_view LoadingViewTemplate() { return ConfigData::Instance().loadingViewObjectPath; }
std::string_view TapBlockerTemplate() { return "tap_blocker"; }

Overlay loadingView(&LoadingViewTemplate, &BlockParent);
Overlay tapBlocker(&TapBlockerTemplate, &BlockParent);
Overlay screenShotPanelTapBlocker(&TapBlockerTemplate, &ScreenShotPanelTapBlockerParent);
Widget liftedLayer;
HoldCounter lifts([](bool isLifted) { liftedLayer.SetActive(!isLifted); });
Widget progressBar;
Widget debugItem;
Widget debugConsole;

// Makes or destroys a developer widget to match the wish; one that is already there is kept. An
// unfilled hook yields an empty widget.
void KeepWhile(bool isWanted, Widget& widget, const std::function<Widget(const Widget& parent)>& create) {
  if (!isWanted) return widget.Destroy();
  if (!widget) widget = create(DebugParent());
}

}  // namespace

Hold ShowLoadingView() { return loadingView.Show(); }
Hold ShowTapBlocker() { return tapBlocker.Show(); }
Hold ShowScreenShotPanelTapBlocker() { return screenShotPanelTapBlocker.Show(); }
bool IsLoadingViewShown() { return loadingView.IsShown(); }
bool IsTapBlockerShown() { return tapBlocker.IsShown(); }

Hold LiftOverlays() {
  // Set before the hold is taken, as the callback hides this layer. The screenshot panel's blocker
  // lies in another layer and stays up.
  liftedLayer = BlockParent();
  return lifts.Acquire();
}

// Asks for the loading view's template name, so the configuration must already hold it.
void CompileOverlaysAhead() {
  for (const std::string_view name :
       {loadingView.templateName(), tapBlocker.templateName(), std::string_view(LoadingProgressUIScript::kTemplate)})
    Canvas::Precompile(name);
}

void CreateLoadingProgressBar() {
  if (!progressBar) progressBar = CreateContent<LoadingProgressUIScript>(DialogParent())->widget();
  progressBar.Get<LoadingProgressUIScript>()->ResetProgress();
  // The bar shares its layer with the dialogs, and one opened since would otherwise cover it.
  progressBar.BringToFront();
}

void AdvanceLoadingProgressBar(float percentageValue) {
  if (progressBar) progressBar.Get<LoadingProgressUIScript>()->AdvanceProgress(percentageValue);
}

void UpdateLoadingProgressBar(float current, float max) {
  if (progressBar) progressBar.Get<LoadingProgressUIScript>()->UpdateProgress(current, max);
}

void DestroyLoadingProgressBar() { progressBar.Destroy(); }

void ShowDebugUI(bool isShowDebugItem, bool isShowConsole) {
  KeepWhile(isShowDebugItem, debugItem, UIHooks().createDebugItem);
  KeepWhile(isShowConsole, debugConsole, UIHooks().createDebugConsole);
  // Every sign-in shows the ids it signed in with, in any build.
  if (debugItem) UIHooks().refreshDebugItem(debugItem);
}

bool IsDebugMenuActive() { return debugItem.IsActive(); }

// Only a developer's build follows the ids between sign-ins.
void UpdateDebugUI() {
  if (Device::IsDevelopmentBuild() && debugItem) UIHooks().refreshDebugItem(debugItem);
}

}  // namespace velmora::UIManager
