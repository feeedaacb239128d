// The settings that the server keeps: option switches, push notifications and the matching filter.

#include "records/endpoints/settings.h"

#include "devserver/core/endpoint.h"
#include "records/endpoints/pair.h"

namespace velmora::devserver {
namespace {

// Stores and returns the settings of the calling player, with no checks of the values. Each kind
// is kept as a single record per player: an update overwrites it whole, and a read hands back what
// is there. Push settings are wrapped in a record with an id of its own, while the other kinds are
// stored as they come.
struct PushSetting {
  int64_t id = 0;
  UserPushNotificationSettingInfo setting;
  VELMORA_FIELDS(id, setting)
};

void UpdateOptions(Call& call, const OptionSettingsUpdateApiRequest& request) {
  call.player().All<UserOptionSettingsInfo>().ReplaceSingle(request.userOptionSettings);
}

PushNotificationGetUserSettingApiResponse GetPushSetting(Call& call, const PushNotificationGetUserSettingApiRequest&) {
  return {.userPushNotificationSetting = call.player().One<PushSetting>().setting};
}

// Assigns through the reference into the player's record, so only the inner setting changes and
// the record keeps its id.
void PutPushSetting(Call& call, const PushNotificationPutUserSettingApiRequest& request) {
  call.player().One<PushSetting>().setting = request.userPushNotificationSetting;
}

PairGetMatchingFilterApiResponse GetMatchingFilter(Call& call, const PairGetMatchingFilterApiRequest&) {
  return {.userMatchingFilter = call.player().One<UserMatchingFilterInfo>()};
}

void UpdateMatchingFilter(Call& call, const PairUpdateMatchingFilterApiRequest& request) {
  call.player().All<UserMatchingFilterInfo>().ReplaceSingle(request.userMatchingFilter);
}

const Endpoints kEndpoints{UpdateOptions, GetPushSetting, PutPushSetting, GetMatchingFilter, UpdateMatchingFilter};

}  // namespace
}  // namespace velmora::devserver
