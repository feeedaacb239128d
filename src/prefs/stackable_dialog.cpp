#include "prefs/stackable_dialog.h"

#include "base/strings.h"

namespace velmora::LocalPrefsUtil::StackableDialog {

UserNotificationInfo AgeVerificationResultKey::Get() const {
  const auto status = ParseLong(ReadText().value_or(""));
  if (!status) return JsonKey::Get();
  UserNotificationInfo notice;
  notice.notificationNoticeEventType = NotificationNoticeEventType::AgeVerificationFinished;
  notice.notificationValue = *status;
  return notice;
}

void RemoveDailyLoginBonus(const DailyLoginBonusInfo& bonus) {
  DailyLoginBonus.RemoveIf([&](const DailyLoginBonusInfo& stored) {
    return stored.dailyLoginBonusId == bonus.dailyLoginBonusId && stored.receivedDay == bonus.receivedDay;
  });
}

void RemoveSpecialLoginBonus(const SpecialLoginBonusInfo& bonus) {
  SpecialLoginBonus.RemoveIf([&](const SpecialLoginBonusInfo& stored) {
    return stored.specialLoginBonusId == bonus.specialLoginBonusId && stored.receivedDay == bonus.receivedDay;
  });
}

}  // namespace velmora::LocalPrefsUtil::StackableDialog
