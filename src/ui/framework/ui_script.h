// The base of every script of the interface, from a window down to a list cell, and the way to make one.
#pragma once

#include <span>
#include <string_view>

#include "platform/ui/controls.h"
#include "util/extensions/button_extension.h"
#include "util/extensions/toggle_extension.h"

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

// A script and its template. Every script that is made through CreateContent is listed, so that a test can bind it.
struct ViewType {
  std::string_view templateName;
  void (*attach)(const Widget& widget);
};

std::span<const ViewType> ViewTypes();

namespace detail {

bool RegisterViewType(ViewType type);

template <class Script>
inline const bool kIsRegistered =
    RegisterViewType({Script::kTemplate, [](const Widget& widget) { widget.Add<Script>(); }});

// A widget that is destroyed again unless its script could be bound.
class UnboundWidget : public Widget {
 public:
  UnboundWidget(std::string_view templateName, const Widget& parent);
  ~UnboundWidget();

 private:
  int _uncaughtExceptions;
};

}  // namespace detail

namespace UIManager {

// Instantiates `Script::kTemplate` under `parent`, or among the windows when there is none.
template <class Script>
std::shared_ptr<Script> CreateContent(const Widget& parent = {}) {
  static_cast<void>(detail::kIsRegistered<Script>);
  const detail::UnboundWidget widget(Script::kTemplate, parent);
  return widget.Add<Script>();
}

}  // namespace UIManager
}  // namespace velmora
