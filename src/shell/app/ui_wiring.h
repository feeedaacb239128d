// Connects the interface framework to the folders above it.
#pragma once

namespace velmora {

// Once the platform has started, and before anything is shown.
void StartInterface();

}  // namespace velmora
