/*
 * Works out reminder times from the registration time and a condition's hour limit, with the epoch
 * standing for none, and updates the push settings on the server through a fetch, an adjustment
 * and a put.
 */
#include "services/util/notification_util.h"

#include "master/constants/chat.h"
#include "master/master_record.h"
#include "master/tables/condition.h"
#include "server/api/endpoints/settings.h"
#include "server/api/push_setting_sync.h"
#include "server/context/application_context.h"
#include "services/util/current_player.h"

namespace velmora::NotificationUtil {

DateTime GetLocalPushNotificationDateTime(int64_t conditionId, int64_t intervalHour) {
  if (ConstLocalPushNotification::IsEnabledNearLimited() <= 0 || !ConditionUtil::ValidateUserCondition(conditionId))
    return QenEnv::Epoch();
  const ConditionMB* condition = GetMasterOf<ConditionMB>().Get(conditionId);
  if (!condition || condition->lowerLimitHoursFromUserRegist <= 0) return QenEnv::Epoch();

  if (intervalHour < 1) intervalHour = ConstLocalPushNotification::IntervalHour();
  // With a limit of 72 hours and an interval of 24, the offer ends 72 hours after registration and
  // the reminder falls at hour 48. Once that moment has passed, the result is the epoch.
  const DateTime end =
      ApplicationContext::UserData().user.value().registerTime.AddHours(condition->lowerLimitHoursFromUserRegist);
  const DateTime reminder = end.AddHours(-static_cast<double>(intervalHour));
  return reminder > QenEnv::Now() ? reminder : QenEnv::Epoch();
}

std::vector<DateTime> GetLocalPushNotificationDateTimeList(const std::vector<int64_t>& conditionIdList,
                                                           int64_t intervalHour) {
  std::vector<DateTime> times;
  for (const int64_t conditionId : conditionIdList) {
    const DateTime time = GetLocalPushNotificationDateTime(conditionId, intervalHour);
    // Conditions without a reminder all give the epoch, so the list can hold it once among real
    // times.
    if (std::ranges::count(times, time) == 0) times.push_back(time);
  }
  return times;
}

Observable<Unit> SyncUserPushNotificationSettingObservable() {
  auto setting = (co_await APIConnection::PushNotificationGetUserSetting()).userPushNotificationSetting;
  // Adjusts the copy just fetched, so the put must come after it.
  UserPushNotificationSettingInfoExtends::Sync(setting);
  co_await APIConnection::PushNotificationPutUserSetting(setting);
  co_return {};
}

}  // namespace velmora::NotificationUtil
