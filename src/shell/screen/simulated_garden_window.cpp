/*
 * Opens the simulated garden's window and wires its two buttons. The back button fades a cover in,
 * notes it in the loaded controller's parameters and then changes to the garden scene, while the
 * pair button opens the simulated matching dialog. The factory answers without waiting for the
 * window to close, so the scene that awaits it can go on building.
 */
#include "shell/screen/simulated_garden_window.h"

#include "features/matching/simulated_matching_dialog.h"
#include "server/context/application_context.h"
#include "services/core/scenes/scene_loader.h"
#include "ui/covers/dummy_canvas.h"
#include "ui/framework/factory.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

class SimulatedGardenUIScript : public GenericWindowBase<SimulatedGardenUIRequest, SimulatedGardenUIResponse> {
 public:
  static constexpr auto kTemplate = "simulated_garden_window";

  void Init() override {
    OnTapOnce(_backButton, [] { return BackToGarden(); });
    if (const auto& avatar = ApplicationContext::UserData().userAvatar) _pairButton->SetThumbnail(*avatar);
    _pairButton->SetOnClickAction([] { return SimulatedMatchingDialogFactory::Create({}).AsUnit(); });
  }

 private:
  static Observable<Unit> BackToGarden() {
    const auto cover = UIManager::CreateContent<DummySimulatedGardenCanvas>(UIManager::WindowParent());
    co_await cover->PlayFadeInAnimationObservable();
    if (const auto scene = SceneLoader::loadedController()) {
      // Both are set before the change of scene. A garden activated with the flag false shows
      // neither the start button nor the cache clear button.
      scene->param.dummyCanvas = cover;
      scene->param.isShowStartButton = false;
    }
    SceneLoader::ChangeScene(SceneType::Garden);
    co_return {};
  }

  Button _backButton{this, "backButton"};
  Child<ThumbnailIconButton> _pairButton{this, "pairButton"};
};

}  // namespace

Observable<SimulatedGardenUIResponse> SimulatedGardenUIFactory::Create(SimulatedGardenUIRequest request) {
  // It answers as soon as it is open and stays for as long as the scene.
  return Observable<SimulatedGardenUIResponse>::Create([request](Observer<SimulatedGardenUIResponse> caller) {
    ShowWindow<SimulatedGardenUIScript>(request).Subscribe();
    caller.Finish({});
  });
}

}  // namespace velmora
