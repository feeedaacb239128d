// The whole app, put together.
#pragma once

namespace velmora {

// Fills the hooks of the lower folders and enters the first scene. The platform must have been started.
void StartApp();

}  // namespace velmora
