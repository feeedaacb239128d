// Turns what the server's answers tell the player into toasts, refreshes and stored notices.
#pragma once

#include <vector>

namespace velmora {

struct UserDetailInfo;
struct UserGardenInfo;
struct UserNotificationInfo;
struct UserQuestInfo;

namespace NotificationManager {

// One whose message cannot be read is logged and skipped.
void ExecuteNotificate(const UserNotificationInfo& userNotification);
void ExecuteNotificateEvent(const UserNotificationInfo& userNotification);
void UpdateLocalPrefs(const UserNotificationInfo& userNotification);

void ShowGPToastIfNecessary(const std::vector<UserGardenInfo>& beforeUserGardenList,
                            const std::vector<UserGardenInfo>& afterUserGardenList);
// These two compare with the user data, so they must be called before the answer is merged.
void ShowGPToastIfNecessary(const std::vector<UserGardenInfo>& afterUserGardenList);
void ShowLevelUpToastIfNecessary(const UserDetailInfo& userDetail);
void ShowQuestCompleteToast(const UserQuestInfo& userQuest);

}  // namespace NotificationManager
}  // namespace velmora
