#pragma once

namespace velmora {

// Gives the scene loader its controllers, and has the garden follow the app into the background and back.
void WireScenes();

}  // namespace velmora
