// How each kind of push notification appears in the settings.
#pragma once

#include "master/enums/notification.h"

namespace velmora::PushNotificationTypeExtends {

// Whether it is on for a new user.
constexpr bool Default(PushNotificationType type) {
  using enum PushNotificationType;
  return type != MinePickNotice && type != AnimalCaptureNotice && type != AnimalHighRarityAppearedNotice &&
         type != AnimalUnknownAppearedNotice;
}

// Whether the user may switch it off.
constexpr bool CanIgnore(PushNotificationType type) {
  return type != PushNotificationType::None && type != PushNotificationType::ImportantNotice;
}

constexpr bool IsGlobalSetting(PushNotificationType type) { return type == PushNotificationType::MidnightNotice; }

}  // namespace velmora::PushNotificationTypeExtends
