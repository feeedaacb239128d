// Which animals have a present waiting, and which visits were announced.
#pragma once

#include "master/enums/notification.h"
#include "prefs/json_key.h"

namespace velmora {

struct UserAnimalAppearanceHistoryInfo;

struct NoticedAnimalInfo {
  int64_t animalId = 0;
  int64_t userGardenId = 0;
  PushNotificationType pushNotificationType{};
  DateTime startDate;
  DateTime endDate;
  VELMORA_FIELDS(animalId, userGardenId, pushNotificationType, startDate, endDate)

  static NoticedAnimalInfo Create(const UserAnimalAppearanceHistoryInfo& visit);
  // Whether the visit is over.
  bool IsDeletedTarget() const;
};

namespace LocalPrefsUtil::Animal {

constexpr FlagKey ReceivablePresentExists(int64_t userGardenId) {
  return {{"animal/receivablePresentExists_{}", userGardenId}};
}
inline constexpr JsonListKey<NoticedAnimalInfo> NoticedAnimalList{"animal/noticedAnimalList"};

}  // namespace LocalPrefsUtil::Animal
}  // namespace velmora
