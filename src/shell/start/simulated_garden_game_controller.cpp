/*
 * Builds the simulated garden from the record in the scene parameters and takes its avatar away on
 * leaving. The record becomes the user data first; then come the window, the camera, the
 * background and the avatar, all under the cover, which fades out last.
 */
#include "shell/start/simulated_garden_game_controller.h"

#include <stdexcept>

#include "avatar/garden_player.h"
#include "scene/background_loader.h"
#include "scene/camera_controller.h"
#include "scene/garden_avatars.h"
#include "server/context/application_context.h"
#include "shell/screen/simulated_garden_window.h"
#include "ui/covers/dummy_canvas.h"

namespace velmora {

Observable<Unit> SimulatedGardenGameController::Activate(SceneParameters parameters) {
  const auto cover = std::dynamic_pointer_cast<DummySimulatedGardenCanvas>(parameters.dummyCanvas);
  // Checked before the user data is touched, so a refused start changes nothing.
  if (!parameters.userData || !cover) {
    throw std::invalid_argument("The simulated garden needs a user data record and its own cover");
  }
  _dummyCanvas = cover;
  const Vec3 camera = CameraController::SimulatedGardenStartPosition();
  // The simulated record only grows: a later visit replaces what it names and keeps the rest.
  ApplicationContext::SetUserData(*parameters.userData);

  co_await SimulatedGardenUIFactory::Create({});
  co_await CameraController::PlayAnimationObservable(0, camera, false, Ease::OutCubic);
  co_await BackgroundLoader::CreateGarden()->SetBackgroundObservable();
  if (parameters.userData->userAvatar) {
    _player = co_await GardenAvatars::AddAvatarObservable(*parameters.userData->userAvatar);
  }
  co_await cover->PlayFadeOutAnimationObservable();
  co_return {};
}

Observable<Unit> SimulatedGardenGameController::Deactivate() {
  Dispose();
  return Observable<Unit>::Return();
}

void SimulatedGardenGameController::Dispose() {
  // There is no player if the record had no avatar. Resetting the pointer makes a second call do
  // nothing.
  if (_player) _player->object().Destroy();
  _player = nullptr;
}

}  // namespace velmora
