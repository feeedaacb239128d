/*
 * Carries out one server notification at a time, chosen by its notificationType. ExecuteNotificate
 * logs it and hands it to Execute, which either acts at once, sets a stored flag, or starts a
 * coroutine with Subscribe and returns without waiting for it. A chat entry thus ends as a line in
 * the open chat or as a badge, and a fetch of the user data as login bonus dialogs shown now or
 * queued from the stored records. Errors thrown on the way are logged, so the caller can go on
 * with the next notification.
 */
#include "features/notices/notification_manager.h"

#include "base/json.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "features/chat/chat_flows.h"
#include "features/notices/notice_queue.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/const_manager.h"
#include "master/master_record.h"
#include "master/master_update.h"
#include "prefs/badge.h"
#include "prefs/icon_badge.h"
#include "prefs/pushed_updates.h"
#include "prefs/stackable_dialog.h"
#include "records/user/couple_life.h"
#include "records/user/system.h"
#include "scene/garden_manager.h"
#include "server/api/user_data.h"
#include "services/core/downloads/download_broker.h"
#include "services/core/scenes/scene_loader.h"
#include "ui/dialogs/login_bonus_dialog.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_manager.h"

namespace velmora::NotificationManager {
namespace {

// One edit of the stored preferences. The value comes as text for each command, and Apply turns it
// into the type that the command names.
struct LocalPrefsUpdateInfo {
  LocalPrefsUpdateCommandType commandType{};
  std::string key;
  std::string value;
  VELMORA_FIELDS(commandType, key, value)
};

// The order matters: the cache is emptied after the download and before the load, so that the load
// cannot be answered with rows from before the download.
Observable<Unit> UpdateMasterData() {
  co_await DownloadBroker::DownloadInGame();
  MasterRecord::ClearMasterCache();
  co_await MasterRecord::LoadAllMasterData();
  Log("データ更新が完了しました");
  co_return {};
}

// Waits until the garden allows a reload, however long that takes, as Execute does not wait for
// it.
Observable<Unit> RefreshGardenWhenFree() {
  co_await WaitUntil(GardenManager::CanReload);
  co_return co_await GardenManager::RefreshBackgroundObservable();
}

void UpdateTimeline(const UserNotificationInfo& notification) {
  const std::string message = notification.message.value_or("");
  if (message.empty()) return;
  // Two levels of optional: the outer one is empty when the text cannot be parsed, which is
  // logged, the inner one when it parses to no entry, which is passed over in silence.
  const auto parsed = TryFromJson<std::optional<UserTimelineInfo>>(message);
  if (!parsed) return Log("Illegal Json format: " + message);
  if (!*parsed) return;
  const UserTimelineInfo& entry = **parsed;

  // Entries of any type join the timeline, but what follows, the seen time and the badges, is for
  // messages and stamps.
  ChatFlows::AddUserTimeline(entry);
  if (entry.timelineType != TimelineType::Message && entry.timelineType != TimelineType::Stamp) return;
  // The open chat of that garden shows it, and it counts as seen.
  if (ChatFlows::TakeStoredEntry(notification.notificationValue, entry)) {
    LocalPrefsUtil::Badge::ChatMessageLastSeenTime(entry.fromUserId).Set(QenEnv::Now());
    return;
  }
  // An entry as old as the last seen time counts as seen. With 12:00 stored, one made at 12:00
  // sets no badge and one made at 12:01 does.
  if (entry.createAt <= LocalPrefsUtil::Badge::ChatMessageLastSeenTime(entry.fromUserId).Get()) return;
  LocalPrefsUtil::Badge::ChatTabBadge.Set(true);
  LocalPrefsUtil::IconBadge::ChatCount.Add(entry.fromUserId);
}

Observable<Unit> RefreshUserData() {
  // Read once, before the request: the same value goes into the request and decides below who
  // shows the bonuses. If it were read again after the wait, the two could disagree, and a bonus
  // could show twice or not at all.
  const bool isShownDirectly = SceneLoader::activateSceneType() == SceneType::Garden &&
                               !StackableDialogManager::IsCalling() && !TutorialManager::isPlayingTutorial();
  const auto response = co_await APIConnection::GetUserInfo(
      {.displayLoadingView = true, .isSkipLoginBonusStackableDialog = isShownDirectly});
  if (response.specialLoginBonusInfoList.empty() && response.dailyLoginBonusInfoList.empty()) co_return {};
  if (!isShownDirectly) {
    VelmoraStackableDialogManager::RestackLoginBonus();
    co_return {};
  }
  // Each co_await lasts until its dialog is done, so the bonuses follow one another, special ones
  // before daily ones.
  for (const auto& bonus : response.specialLoginBonusInfoList) {
    co_await LoginBonusDialogFactory::CreateSpecialLoginBonus(bonus);
  }
  for (const auto& bonus : response.dailyLoginBonusInfoList) {
    co_await LoginBonusDialogFactory::CreateDailyLoginBonus(bonus);
  }
  co_return {};
}

// Turns a failed parse into an exception, which UpdateLocalPrefs catches for that one edit, so
// nothing is stored for it.
template <class Number>
Number Required(std::optional<Number> number) {
  if (!number) throw std::invalid_argument("The value is not a number of that kind");
  return *number;
}

void Apply(const LocalPrefsUpdateInfo& edit) {
  using enum LocalPrefsUpdateCommandType;
  switch (edit.commandType) {
    case SetInt: return LocalPrefsUtil::SetInt(edit.key, Required(ParseInt(edit.value)));
    case SetFloat: return LocalPrefsUtil::SetFloat(edit.key, Required(ParseFloat(edit.value)));
    case SetString: return LocalPrefsUtil::SetString(edit.key, edit.value);
    case AddJson: return LocalPrefsUtil::AddJson(edit.key, edit.value);
    case UpdateJson: return LocalPrefsUtil::UpdateJson(edit.key, edit.value);
    default: return;
  }
}

void Execute(const UserNotificationInfo& notification) {
  switch (notification.notificationType) {
    case NotificationType::UpdateMasterData: UpdateMasterData().Subscribe(); break;
    case NotificationType::RestartApplication: LocalPrefsUtil::StackableDialog::NeedRestart.Set(true); break;
    // This type refreshes the garden's background; the fetch of the user data belongs to
    // GetUserDataInfo below.
    case NotificationType::UpdateUserData: RefreshGardenWhenFree().Subscribe(); break;
    case NotificationType::UpdateTimeline: UpdateTimeline(notification); break;
    case NotificationType::UpdateLocalPrefs: UpdateLocalPrefs(notification); break;
    case NotificationType::GetUserDataInfo: RefreshUserData().Subscribe(); break;
    case NotificationType::NoticeEvent: ExecuteNotificateEvent(notification); break;
    default: break;
  }
}

}  // namespace

void ExecuteNotificate(const UserNotificationInfo& userNotification) {
  Log(Format("UserNotification.{0}[{1}]: {2}", userNotification.notificationType, userNotification.notificationValue,
             userNotification.message.value_or("")));
  // Catches what is thrown before Execute returns. The flows started with Subscribe run on after
  // that, beyond this block.
  try {
    Execute(userNotification);
  } catch (const std::exception& error) {
    LogError(Format("A notification was skipped: {0}", error.what()));
  }
}

void UpdateLocalPrefs(const UserNotificationInfo& userNotification) {
  // The whole list is parsed before the first edit is applied. If the message is no such list, the
  // exception leaves this method with nothing changed.
  for (const auto& edit : FromJson<std::vector<LocalPrefsUpdateInfo>>(userNotification.message.value_or(""))) {
    // One try for each edit: if the second of three fails, the first stays and the third is still
    // applied.
    try {
      Apply(edit);
    } catch (const std::exception& error) {
      LogError(Format("{0} failed for {1} = {2}: {3}", edit.commandType, edit.key, edit.value, error.what()));
    }
  }
  // Comes after the edits, since they may have changed what the badges are drawn from.
  GardenManager::ActivateBadge(true);
}

}  // namespace velmora::NotificationManager
