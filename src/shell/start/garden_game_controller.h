// The controller of the garden scene: builds the garden, puts the avatar in it and leads from the title into play.
#pragma once

#include "platform/ui/widget.h"
#include "services/core/scenes/scene_loadable.h"

namespace velmora {

class TitleCloud;

class GardenGameController : public ISceneLoadable {
 public:
  Observable<Unit> Activate(SceneParameters parameters) override;
  Observable<Unit> Deactivate() override;
  void OnLoadComplete() override;

 private:
  Observable<Unit> BuildGarden();
  Observable<Unit> ShowStartButtonObservable();
  void ShowCacheClearButton();
  Observable<Unit> ClearCache();
  Observable<Unit> FadeIn();
  void Dispose();

  std::shared_ptr<DummyCanvas> _dummyCanvas;
  std::shared_ptr<TitleCloud> _titleCloud;
  Widget _startButton;
  Widget _cacheClearButton;
};

}  // namespace velmora
