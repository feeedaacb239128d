// What the skeletons in the world play, for a look at the world from outside it: an avatar's action shows by the name
// of its animation.
#pragma once

#include <string>

namespace velmora {

class WorldNode;

// The animation on the highest track of the node's skeleton that plays something; empty without one.
std::string PlayingAnimation(const WorldNode& node);

}  // namespace velmora
