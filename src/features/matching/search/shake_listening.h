// Listening for the shake that starts a search, which waits for a tutorial that is playing.
#pragma once

#include <functional>

#include "base/observable.h"
#include "services/core/shake/furufuru_manager.h"

namespace velmora {

// Starts listening at once, or when the tutorial that plays has ended; disposing what it returns stops the wait.
Subscription ListenForShakesAfterTutorial(VelmoraFurufuruManager& furufuru, std::function<void()> onShake);

}  // namespace velmora
