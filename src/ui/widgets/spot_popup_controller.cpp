/*
 * Picks the popups that the master data ties to a screen, sorts them and shows each as a web page.
 * The whole choice is made before the first dialog opens, and the dialogs then run in turn. The
 * last seen time in the local preferences links the two halves: it is read while choosing and
 * written after a dialog is closed.
 */
#include "ui/widgets/spot_popup_controller.h"

#include <algorithm>

#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "prefs/garden.h"
#include "services/core/resource_manager.h"
#include "services/util/current_player.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/ui_hooks.h"

namespace velmora::SpotPopupController {
namespace {

using LocalPrefsUtil::SpotPopup::SpotPopupLastSeenTime;

bool IsFrequencyMet(const SpotPopupMB& popup, DateTime now) {
  const DateTime lastSeen = SpotPopupLastSeenTime(popup.id).Get();
  switch (popup.displayType) {
    case FrequencyToDisplayType::None: return false;
    case FrequencyToDisplayType::OnlyOnce: return lastSeen <= QenEnv::Epoch();
    // A full day must pass, not just a change of date: seen Monday at 10:00, it is due again just
    // after 10:00 on Tuesday.
    case FrequencyToDisplayType::OncePerDay: return lastSeen.AddDays(1) < now;
    default: return true;
  }
}

bool IsDue(const SpotPopupMB& popup, DateTime now) {
  return popup.startDate <= now && now < popup.endDate && ConditionUtil::ValidateUserCondition(popup.conditionId) &&
         IsFrequencyMet(popup, now);
}

Observable<Unit> ShowInTurn(std::vector<const SpotPopupMB*> popups) {
  for (const SpotPopupMB* popup : popups) {
    co_await WebViewDialogFactory::Create(
        {.title = popup->title(), .url = ResourceManager::GetWebViewUrl(popup->url())});
    // Stamped only once the dialog is done, so a popup that was never reached in the queue stays
    // due.
    SpotPopupLastSeenTime(popup->id).Set(QenEnv::Now());
  }
  co_return {};
}

}  // namespace

Observable<Unit> DisplaySpotPopupObservable(std::string_view targetName) {
  if (UIHooks().isPlayingTutorial()) return Observable<Unit>::Return();
  std::vector<const SpotPopupMB*> popups;
  for (const SpotPopupMB& popup : GetMasterOf<SpotPopupMB>()) {
    if (popup.targetName == targetName && IsDue(popup, QenEnv::Now())) popups.push_back(&popup);
  }
  // Rows with the same order keep their sequence in the master data.
  std::ranges::stable_sort(popups, {}, &SpotPopupMB::sortOrder);
  return ShowInTurn(std::move(popups));
}

}  // namespace velmora::SpotPopupController
