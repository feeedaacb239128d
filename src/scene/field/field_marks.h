// The lasting marks by which something in the garden asks for a tap. Each is a new child of `parent`.
#pragma once

#include "platform/world/world_object.h"

namespace velmora {

// Sparkles around a point `height` above the parent; with a star among them for what is new to the picturebook.
WorldObject AddTwinkle(const WorldObject& parent, float height, bool isNew);

// A picture that floats above the parent. It has no collider: a tap on it reaches what lies behind it.
WorldObject AddBubble(const WorldObject& parent, std::string_view picture, float height);

}  // namespace velmora
