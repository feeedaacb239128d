// The base of every script of the interface, from a window down to a list cell, and the way to make one.
#pragma once

#include <span>
#include <string_view>

#include "base/scheduler.h"
#include "platform/ui/controls.h"
#include "services/util/extensions/button_extension.h"
#include "services/util/extensions/toggle_extension.h"

namespace velmora {

// An action may return a flow, which is then started and outlives the binding.
class UIScript : public WidgetScript {
 protected:
  // At most one tap in half a second.
  template <class Action>
  Subscription OnTap(const Button& button, Action action, ClickOptions options = {}) {
    return Taps(button, ButtonClickIntent::IntervalTap, options).Subscribe(std::move(action)).AddTo(bindings());
  }
  template <class Action>
  Subscription OnTapOnce(const Button& button, Action action, ClickOptions options = {}) {
    return Taps(button, ButtonClickIntent::OnlyOneTap, options).Subscribe(std::move(action)).AddTo(bindings());
  }
  // Gives the current value at once, then every change.
  template <class Action>
  Subscription OnToggle(const Toggle& toggle, Action action) {
    const auto values = ToggleExtension::OnValueChangedIntentAsObservable(toggle, ToggleType::Single);
    return values.Subscribe(std::move(action)).AddTo(bindings());
  }
  // Only the changes, for a view that has already drawn what the current value shows.
  template <class Action>
  Subscription OnToggleChange(const Toggle& toggle, Action action) {
    const auto values = ToggleExtension::OnValueChangedIntentAsObservable(toggle, ToggleType::Single);
    return values.Skip(1).Subscribe(std::move(action)).AddTo(bindings());
  }
  // Gives the `value` of the tab that is on at once, then of each that is switched on.
  template <class Action>
  Subscription OnTab(std::span<const Toggle> tabs, Action action) {
    return SelectedValues(tabs).Subscribe(std::move(action)).AddTo(bindings());
  }

  // Ends when the widget is destroyed; a view also clears it when it answers.
  Lifetime& bindings();

 private:
  virtual Observable<Unit> Taps(const Button& button, ButtonClickIntent intent, ClickOptions options) const;
  static Observable<int> SelectedValues(std::span<const Toggle> tabs);

  std::shared_ptr<Lifetime> _bindings;
};

// A script and its template.
struct ViewType {
  std::string_view templateName;
  std::shared_ptr<WidgetScript> (*attach)(const Widget& widget);
};

// Every type that the app uses lists itself at start-up, so that one test can bind them all.
std::span<const ViewType> ViewTypes();
ViewType RegisterViewType(ViewType type);

template <class Script>
inline const ViewType kViewTypeOf = RegisterViewType(
    {Script::kTemplate, [](const Widget& widget) -> std::shared_ptr<WidgetScript> { return widget.Add<Script>(); }});

namespace UIManager {

// Instantiates the template under `parent`, or among the windows when there is none, and binds its script.
std::shared_ptr<WidgetScript> CreateContent(const ViewType& type, const Widget& parent);

template <class Script>
std::shared_ptr<Script> CreateContent(const Widget& parent = {}) {
  return std::static_pointer_cast<Script>(CreateContent(kViewTypeOf<Script>, parent));
}

// The same in the next frame, unless `parent` is gone by then or `isContinuable` says no.
template <class Script>
Observable<std::shared_ptr<Script>> CreateContentAsync(Widget parent, std::function<bool()> isContinuable = {}) {
  return NextFrame().Where([=] { return parent && (!isContinuable || isContinuable()); }).Select([parent] {
    return CreateContent<Script>(parent);
  });
}

}  // namespace UIManager
}  // namespace velmora
