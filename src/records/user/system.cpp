#include "records/user/system.h"

#include <algorithm>
#include <utility>

#include "base/strings.h"

namespace velmora {

bool UserNotificationInfo::Same(const UserNotificationInfo& other) const {
  return notificationType == other.notificationType &&
         notificationNoticeEventType == other.notificationNoticeEventType &&
         notificationValue == other.notificationValue && message == other.message;
}

std::vector<TutorialCategoryType> TutorialInfo::GetSpotList() const {
  std::vector<TutorialCategoryType> categories;
  for (const std::string& piece : Split(spot, ",")) {
    const std::optional<int> number = ParseInt(piece);
    if (!number || !std::in_range<std::underlying_type_t<TutorialCategoryType>>(*number)) continue;
    categories.push_back(static_cast<TutorialCategoryType>(*number));
  }
  return categories;
}

void UserPushNotificationSettingInfoExtends::UpdateIgnoreList(UserPushNotificationSettingInfo& setting,
                                                              PushNotificationType type, bool isOn) {
  if (isOn) {
    std::erase(setting.ignoreList, type);
  } else if (std::ranges::count(setting.ignoreList, type) == 0) {
    setting.ignoreList.push_back(type);
  }
}

}  // namespace velmora
