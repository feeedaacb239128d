/*
 * Arms when a drag starts, then runs the action once the list is no longer dragged and stands at
 * its top or beyond, checked on each scroll and drag end.
 */
#include "ui/scroller/scroll_refresh_controller.h"

#include "base/observable_ops.h"

namespace velmora {

bool ScrollRefreshController::ValidateRefresh() const {
  return _isArmed && _refreshAction && !_scroller.IsDragging() && _scroller.Scrolled().y <= 0;
}

void ScrollRefreshController::Awake() {
  _scroller.OnSignal("dragStarted").Subscribe([this] { _isArmed = true; }).AddTo(*this);
  Merge(_scroller.OnScroll().AsUnit(), _scroller.OnDragEnd())
      .Where([this] { return ValidateRefresh(); })
      .Subscribe([this] {
        // Disarmed first, so that a scroll caused by the action cannot run it again.
        _isArmed = false;
        _refreshAction();
      })
      .AddTo(*this);
}

}  // namespace velmora
