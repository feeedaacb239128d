// The action of a button that is bound again and again, as in a recycled cell: each replaces the one before.
#pragma once

#include "services/util/extensions/button_extension.h"

namespace velmora {

class ClickBinding {
 public:
  // The action may return a flow.
  template <class Action>
  void Bind(const Button& button, Action action, ClickOptions options = {}) {
    Bind(button, ButtonExtension::OnClickIntentAsObservable(button, ButtonClickIntent::IntervalTap, options),
         std::move(action));
  }

  template <class T, class Action>
  void Bind(const SceneObject& owner, const Observable<T>& events, Action action) {
    Unbind();
    _subscription = events.Subscribe(std::move(action)).AddTo(owner);
  }

  void Unbind() const { _subscription.Dispose(); }

 private:
  Subscription _subscription;
};

}  // namespace velmora
