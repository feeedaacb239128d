// The scenes of the app.
#pragma once

namespace velmora {

enum class SceneType { Splash, Title, Garden, Battle, SimulatedGarden };

}  // namespace velmora
