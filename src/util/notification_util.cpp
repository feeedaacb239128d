/*
 * Works out when a local reminder is due for a condition that ends a set time after registration,
 * and copies the notification switches kept on the device into the setting kept by the server.
 * Both kinds of work start from local state: the reminders from the user's registration time and
 * the condition table, the sync from the stored switches. A reminder that should not be scheduled
 * is returned as the epoch, so callers have to recognise that value.
 */
#include "util/notification_util.h"

#include "core/application_context.h"
#include "master/constants/chat.h"
#include "master/master_record.h"
#include "master/tables/condition.h"
#include "prefs/config.h"
#include "server/api/endpoints/settings.h"
#include "util/current_player.h"

namespace velmora::NotificationUtil {
namespace {

void CopySwitches(UserPushNotificationSettingInfo& setting) {
  using namespace LocalPrefsUtil;
  using enum PushNotificationType;
  const std::pair<PushNotificationType, bool> wanted[] = {
      {FarmHarvestNotice, Config::FarmHarvestNotice.Get()},
      {MinePickNotice, Config::MinePickNotice.Get()},
      {PairOfferNotice, Config::PairOfferNotice.Get()},
      {TimelineSendNotice, Config::TimelineSendNotice.Get()},
      {PresentSendNotice, Config::PresentSendNotice.Get()},
      // This switch asks for quiet.
      {MidnightNotice, !Config::MidnightNotice.Get()},
      {AnimalHighRarityAppearedNotice, Config::AnimalHighRarityAppearedNotice.Get()},
      {AnimalUnknownAppearedNotice, Config::AnimalUnknownAppearedNotice.Get()},
  };
  // The server's list names the types to ignore, so a wanted type is removed and an unwanted one
  // added. Types that are not in the table above stay in the list as they were fetched.
  for (const auto& [type, isWanted] : wanted) {
    if (isWanted) {
      std::erase(setting.ignoreList, type);
    } else if (std::ranges::count(setting.ignoreList, type) == 0) {
      // The count above keeps a repeated sync from listing a type twice.
      setting.ignoreList.push_back(type);
    }
  }
}

}  // namespace

DateTime GetLocalPushNotificationDateTime(int64_t conditionId, int64_t intervalHour) {
  if (ConstLocalPushNotification::IsEnabledNearLimited() <= 0 || !ConditionUtil::ValidateUserCondition(conditionId))
    return QenEnv::Epoch();
  const ConditionMB* condition = GetMasterOf<ConditionMB>().Get(conditionId);
  if (!condition || condition->lowerLimitHoursFromUserRegist <= 0) return QenEnv::Epoch();

  // A caller can pass 0 to get the interval from the constants.
  if (intervalHour < 1) intervalHour = ConstLocalPushNotification::IntervalHour();
  const DateTime end =
      ApplicationContext::UserData().user.value().registerTime.AddHours(condition->lowerLimitHoursFromUserRegist);
  // With a limit of 72 hours and an interval of 24, the reminder falls 48 hours after
  // registration.
  const DateTime reminder = end.AddHours(-static_cast<double>(intervalHour));
  // A moment that is already past gives the epoch, not an immediate reminder.
  return reminder > QenEnv::Now() ? reminder : QenEnv::Epoch();
}

std::vector<DateTime> GetLocalPushNotificationDateTimeList(const std::vector<int64_t>& conditionIdList,
                                                           int64_t intervalHour) {
  std::vector<DateTime> times;
  for (const int64_t conditionId : conditionIdList) {
    const DateTime time = GetLocalPushNotificationDateTime(conditionId, intervalHour);
    // Two conditions that end together give one reminder. The epoch is not filtered out, so it can
    // appear in the result, once at most.
    if (std::ranges::count(times, time) == 0) times.push_back(time);
  }
  return times;
}

Observable<Unit> SyncUserPushNotificationSettingObservable() {
  // The setting is fetched first and then edited, because the whole of it is sent back.
  auto setting = (co_await APIConnection::PushNotificationGetUserSetting()).userPushNotificationSetting;
  CopySwitches(setting);
  co_await APIConnection::PushNotificationPutUserSetting(setting);
  co_return {};
}

}  // namespace velmora::NotificationUtil
