// How requests reach what lies above them: dialogs, scenes, the garden and the notices. src/shell/app fills these in.
// One that is left as it is does nothing, and its dialog never answers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/hold.h"
#include "base/hook.h"
#include "base/observable.h"
#include "platform/net/http.h"
#include "records/api_base.h"

namespace velmora {

struct ApiQuestion {
  std::string title;
  std::string content;
  // Empty for the usual yes and no.
  std::string yesText;
  std::string noText;
};

struct ApiHookTable {
  // The way down, for tests to replace.
  Hook<Observable<HttpResponse>(HttpRequest)> sendHttp = Http::Send;

  // Shows the loading view and blocks garden input.
  Hook<Hold()> showLoadingView;
  // Lifts the caller's tap blocker and hides the screenshot panels, so that an error dialog can be seen and answered.
  Hook<Hold()> makeWayForDialog;

  Hook<Observable<Unit>(const std::string& title, const std::string& content)> showNotice;
  Hook<Observable<Unit>(const std::string& title, const std::string& text)> showLongText;
  Hook<Observable<bool>(const ApiQuestion&)> ask;
  // Answers whether the link was followed.
  Hook<Observable<bool>(const std::string& url)> showUpdateAnnouncement;
  Hook<void()> returnToTitle;
  // Signs in again, for a request that found its session gone. Left as it is, the request is sent without one.
  Hook<Observable<Unit>()> establishSession = [] { return Observable<Unit>::Return(); };
  Hook<void(bool isDebugUser)> showDebugUI;

  // These two run before the answer is merged, and so can compare it with what the user had.
  Hook<void(const std::vector<UserGardenInfo>&)> showGPToast;
  Hook<void(const UserDetailInfo&)> showLevelUpToast;

  // The device's side of the notifications: the number on the app's icon and the token that the server pushes to.
  Hook<void(int number)> setIconBadge;
  Hook<std::string()> deviceToken;

  Hook<void()> syncCurrencyBar;
  Hook<void()> syncGarden;
  Hook<void(const UserDataInfo& changes)> activateBadge;
  Hook<void(const UserQuestInfo&)> showQuestCompleteToast;
  // Answers whether the user entered a new group.
  Hook<bool(const std::vector<QuestRushEventResultInfo>&)> applyRushEventResults;
  Hook<void(const UserNotificationInfo&)> executeNotification;
  Hook<void()> restackDialogs;
  // Tells its progress to the action, when one is given.
  Hook<void(const std::function<void(std::string_view label)>& addLogAction)> refreshCalendarBadges;

  // The two halves of showing the user's own garden after the server refused the current one.
  Hook<Observable<Unit>()> refreshGarden;
  Hook<void()> showOwnGardenAsSelected;
};

ApiHookTable& ApiHooks();

}  // namespace velmora
