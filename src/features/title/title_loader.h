// The title scene: signing in, a newcomer's registration, and the download that leads into the garden.
#pragma once

#include "platform/ui/widget.h"
#include "services/core/scenes/scene_loader.h"

namespace velmora {

class TitleLoader : public ISceneLoadable {
 public:
  // The menu that a player who has not registered is shown.
  static constexpr std::string_view kMenuName = "interactiveObjects";

  Observable<Unit> Activate(SceneParameters parameters) override;
  Observable<Unit> Deactivate() override;
  void OnLoadComplete() override;
};

}  // namespace velmora
