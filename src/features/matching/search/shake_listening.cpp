/*
 * Activates shake listening with the callback, at once when no tutorial plays and otherwise when
 * it ends; only in the second case does the returned subscription hold a wait.
 */
#include "features/matching/search/shake_listening.h"

#include "base/scheduler.h"
#include "features/tutorial/tutorial_manager.h"

namespace velmora {

Subscription ListenForShakesAfterTutorial(VelmoraFurufuruManager& furufuru, std::function<void()> onShake) {
  if (!TutorialManager::isPlayingTutorial()) {
    furufuru.Activate(std::move(onShake), {});
    return {};
  }
  return WaitUntil([] { return !TutorialManager::isPlayingTutorial(); })
      .Subscribe([&furufuru, onShake = std::move(onShake)] { furufuru.Activate(onShake, {}); });
}

}  // namespace velmora
