// The currency bar, as the rest of the app sees it. While there is no bar, as in a battle, nothing here has an effect.
#pragma once

#include <cstdint>

#include "ui/framework/view_params.h"

namespace velmora::PropertyManager {

// Makes the bar, in place of any there was, and shows the garden's currencies.
void Init();
void Dispose();

void SetPropertyGroup(PropertyGroupType type, bool isForceChange = false);
PropertyGroupType GetCurrentPropertyGroupType();

// Reads the amounts from the user data again; with an id, the gacha tickets of that record alone are counted.
void Sync(int64_t userGachaTicketId = 0);
void SetHeartColor();

// While operating, a screen chooses between heart and clover itself; otherwise the camera's position does.
void SetOperatingStatus(bool isOperating);
void SetPropertySubPanel(bool isShowHeart);

void UpdateLockStateUIByTutorialId();
void UpdateLockStateUIByTaskId(int64_t taskId);
void UnlockAllUI();

}  // namespace velmora::PropertyManager
