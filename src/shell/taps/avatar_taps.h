// Taps on an avatar: the player's own offers actions and a message, the partner's opens their profile.
#pragma once

#include <memory>

namespace velmora {

class GardenAvatarProperty;
class GardenPlayerInput;

// Whether the avatar takes the tap.
bool OnClickGardenAvatar(const GardenPlayerInput& input, std::shared_ptr<GardenAvatarProperty> property);

}  // namespace velmora
