// The garden screen, the window that stays open for as long as the garden is. It answers once it is initialised.
#pragma once

#include <memory>

#include "ui/framework/view_params.h"

namespace velmora {

class BackgroundLoader;
class GardenPlayer;

struct GardenUIRequest : GenericWindowParamBase {
  std::shared_ptr<GardenPlayer> player;
  std::shared_ptr<BackgroundLoader> bgLoader;
  bool isFadingIn = false;  // Then it stays unseen until its fade-in is played.
};

struct GardenUIResponse {};

namespace GardenUIFactory {
Observable<GardenUIResponse> Create(GardenUIRequest request);
}

}  // namespace velmora
