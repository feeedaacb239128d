// Which of the garden's objects that come and go with progress or with an event stand there now.
#pragma once

#include "master/tables/garden.h"

namespace velmora::LockableUtil {

// Its period runs, its trigger is in range and its condition holds. An end that is not set closes the period.
bool IsValidLockableFieldObject(const LockableFieldObjectMB& lockable);
bool ValidateLockStatus(const LockableFieldObjectMB& lockable);
// The object of an event also needs that event to run for the player.
bool IsValidLockableFieldObjectByTargetName(const LockableFieldObjectMB& lockable);

}  // namespace velmora::LockableUtil
