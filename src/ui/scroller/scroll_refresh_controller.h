// Pull-to-refresh: runs an action once when a list is let go at its top or beyond.
#pragma once

#include <functional>

#include "platform/ui/controls.h"

namespace velmora {

class ScrollRefreshController : public WidgetScript {
 public:
  void SetRefreshAction(std::function<void()> action) { _refreshAction = std::move(action); }
  bool ValidateRefresh() const;

 private:
  void Awake() override;
  void OnDestroy() override { _refreshAction = nullptr; }

  ScrollView _scroller{widget()};
  std::function<void()> _refreshAction;
  // Each drag allows one refresh.
  bool _isArmed = false;
};

}  // namespace velmora
