// What the tap handlers have in common.
#pragma once

#include <memory>

#include "base/hold.h"
#include "platform/geometry.h"

namespace velmora {

// The partner of the garden being shown; 0 for none.
int64_t CurrentShareUserId();

// Moves the camera to `position`, and back to where it rested once the hold is released, unless `staysThere` is set by
// then.
Hold HoldCameraAt(Vec3 position, std::shared_ptr<const bool> staysThere = {});

// Goes to the footer tab by which a window was left, if it was left by one.
void FollowFooterTab(int selectedTabValue);

}  // namespace velmora
