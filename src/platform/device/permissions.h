// The permissions that the app asks the player for at run time.
#pragma once

#include <string_view>

#include "base/observable.h"
#include "platform/device/device_info.h"

namespace velmora::Permissions {

inline constexpr std::string_view kFineLocation = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr std::string_view kPostNotifications = "android.permission.POST_NOTIFICATIONS";
inline constexpr std::string_view kImages = "android.permission.READ_MEDIA_IMAGES";

PermissionState Check(std::string_view permission);
inline bool IsGranted(std::string_view permission) { return Check(permission) == PermissionState::Granted; }
Observable<PermissionState> Request(std::string_view permission);

}  // namespace velmora::Permissions
