/*
 * Small helpers shared by the tap handlers: the partner's id, a camera focus that undoes itself,
 * and the jump to a footer tab.
 */
#include "shell/taps/tap_helpers.h"

#include "rules/heartplot.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"

namespace velmora {

int64_t CurrentShareUserId() {
  const UserGardenInfo* garden =
      GardenUtil::FindGarden(ApplicationContext::UserData(), ApplicationContext::currentUserGardenId());
  return garden ? garden->shareUserId : 0;
}

Hold HoldCameraAt(Vec3 position, std::shared_ptr<const bool> staysThere) {
  // The move shares the way back, as its end would overrule a return that began before it.
  auto wayBack = std::make_shared<Hold>([staysThere = std::move(staysThere)] {
    // Read at the release and not at the call, so the caller can still set the flag while it has
    // the hold.
    if (!staysThere || !*staysThere) CameraController::MoveToInitialPosition(false);
  });
  // The move and the caller each own a share, and the last to let go sends the camera back.
  // Released halfway, the hold takes effect only when the move ends.
  const auto heldByMove = std::make_shared<std::shared_ptr<Hold>>(wayBack);
  CameraController::PlayAnimationObservable(UIConfig::focusAnimationTime, position, false, Ease::OutCubic)
      .Finally([heldByMove] { heldByMove->reset(); })
      .Subscribe();
  return Hold([wayBack = std::move(wayBack)]() mutable { wayBack.reset(); });
}

void FollowFooterTab(int selectedTabValue) {
  // Tabs are counted from 1 here, so 1 becomes footer tab 0.
  if (selectedTabValue > 0) GardenManager::ActivateFooterTab(static_cast<FooterTabType>(selectedTabValue - 1));
}

}  // namespace velmora
