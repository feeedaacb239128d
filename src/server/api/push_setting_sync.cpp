/*
 * Reads eight switches from the local preferences and passes each to UpdateIgnoreList, which gets
 * the setting to change in place. Nothing is sent to the server here.
 */
#include "server/api/push_setting_sync.h"

#include "prefs/config.h"

namespace velmora::UserPushNotificationSettingInfoExtends {

void Sync(UserPushNotificationSettingInfo& setting) {
  namespace Config = LocalPrefsUtil::Config;
  using enum PushNotificationType;
  // Each pair says whether the notice is wanted. Config must be spelled out, since the bare names
  // are the enumerators. MidnightNotice is inverted: a stored true becomes false here.
  const std::pair<PushNotificationType, bool> switches[] = {
      {FarmHarvestNotice, Config::FarmHarvestNotice.Get()},
      {MinePickNotice, Config::MinePickNotice.Get()},
      {PairOfferNotice, Config::PairOfferNotice.Get()},
      {TimelineSendNotice, Config::TimelineSendNotice.Get()},
      {PresentSendNotice, Config::PresentSendNotice.Get()},
      {AnimalHighRarityAppearedNotice, Config::AnimalHighRarityAppearedNotice.Get()},
      {AnimalUnknownAppearedNotice, Config::AnimalUnknownAppearedNotice.Get()},
      // This switch asks for quiet nights.
      {MidnightNotice, !Config::MidnightNotice.Get()},
  };
  for (const auto& [type, isWanted] : switches) UpdateIgnoreList(setting, type, isWanted);
}

}  // namespace velmora::UserPushNotificationSettingInfoExtends
