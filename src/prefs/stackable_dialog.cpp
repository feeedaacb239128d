#include "prefs/stackable_dialog.h"

#include "base/json.h"
#include "base/strings.h"

namespace velmora::LocalPrefsUtil::StackableDialog {

UserNotificationInfo AgeVerificationResultKey::Get() const {
  const std::string text = ReadText().value_or("");
  if (text.empty()) return {};
  // Text that is no JSON at all fails here; JSON that is no record is the older form, or else read as none.
  static_cast<void>(FromJson<JsonValue>(text));
  if (const auto record = TryFromJson<UserNotificationInfo>(text)) return *record;
  UserNotificationInfo notice;
  notice.notificationNoticeEventType = NotificationNoticeEventType::AgeVerificationFinished;
  notice.notificationValue = ParseLong(text).value_or(0);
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
