/*
 * Decides when to promote emblems and runs the dialogs that lead from a block on matching to a
 * purchase. Each flow awaits a dialog, looks at its answer and only then opens a shop or calls the
 * server; a refusal ends it with nothing bought. The promotion check reads counters and dates from
 * local preferences, while the user's own record comes from `ApplicationContext`.
 */
#include "features/matching/matching_availability.h"

#include "base/string_util.h"
#include "features/matching/locked_heartplot_dialog.h"
#include "features/profile/emblem_promotion_dialog.h"
#include "features/shop/open_shop.h"
#include "features/shop/orb_use_confirm_dialog.h"
#include "master/constants/matching.h"
#include "master/constants/user.h"
#include "master/enums/item_extends.h"
#include "master/tables/item_text.h"
#include "prefs/matching.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/account.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/current_player.h"
#include "services/util/matching_state.h"
#include "services/util/texts/row_name.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

using ApplicationContext::UserData;

namespace MatchingUtil {

namespace Stored = LocalPrefsUtil::Matching;

namespace {

// Runs as the accept action of the orb dialog, so the player confirms a second time here. Emits
// false if they decline, before anything is sent. The local reference date and the pair button are
// refreshed only after the server call has returned.
Observable<bool> ClearPenalty(int64_t gardenId, int cost) {
  if (!(co_await CommonDialogFactory::CreateConfirm(Text("[LIMIT_CANCELLATION_CONFIRM_CONTENT]", cost))).IsYes()) {
    co_return false;
  }
  co_await APIConnection::AccountClearCreatingNewHeartplotPenalty(gardenId);
  UpdateMatchableReferenceDate();
  GardenManager::RefreshPairButton();
  co_await CommonDialogFactory::CreateWithTitleAndContent("", Text("[MATCHING_LIMIT_CANCELED]"));
  co_return true;
}

}  // namespace

// Never true for a player who already has an emblem, or while matching is closed to them. Past
// that, either the display count or the waiting time is enough.
bool ShouldShowEmblemPromotion() {
  if (UserData().userDetail->emblemLevel > 0 || !ConditionUtil::CanMatching(UserData()) ||
      !ConditionUtil::ValidateUserCondition(ConstMatching::EmblemPromotionConditionId())) {
    return false;
  }
  // An exact match, not a minimum: if the constant is 5, a count of 6 no longer qualifies here and
  // falls through to the dates.
  if (Stored::MatchingDialogDisplayCount.Get() == ConstMatching::MatchingDialogDisplayCountToShowEmblemPromotion()) {
    return true;
  }
  const DateTime now = QenEnv::Now();
  const DateTime since = Stored::MatchableReferenceDate.Get();
  // An unset reference date counts as zero days.
  const int matchableDays = DateTimeUtil::IsSet(since) ? (now - since).Days() : 0;
  const DateTime lastShown = Stored::EmblemPromotionDialogLastDisplayTime.Get();
  // Say 7 days are required and the interval is 3: after 7 matchable days, a dialog last shown 4
  // days ago may return, but one shown exactly 3 days ago may not yet.
  return matchableDays >= ConstMatching::RequiredDaysOfMatchableToShowEmblemPromotion() &&
         now > lastShown.AddDays(ConstMatching::IntervalDaysToShowEmblemPromotion());
}

Observable<Unit> OpenEmblemPromotionDialogObservable() {
  // Offers the level above the current one, so a player at level 0 is shown level 1.
  const auto choice =
      co_await EmblemPromotionDialogFactory::Create({.emblemLevel = UserData().userDetail->emblemLevel + 1});
  // A choice that maps to no emblem level ends the flow without the shop.
  if (PropertyTypeExtends::EmblemLevel(choice.propertyType) > 0) {
    co_await ShopUtil::OpenEmblemShopDialogObservable(choice.propertyType);
  }
  co_return {};
}

Observable<bool> OpenClearPenaltyDialogObservable(UserPenaltyInfo userPenalty) {
  const int cost = ConstAccount::RequiredOrbClearNewPairCreation();
  // The garden to clear is carried in `penaltyValue`. The result emitted is the dialog's own
  // `isAccepted`, not the value of `ClearPenalty` directly.
  const auto answer = co_await OrbUseConfirmDialogFactory::Create({
      .title = Text("[MATCHING_SLOT]"),
      .acceptButtonText = Text("[CLEAR_PENALTY_RIGHT_NOW]"),
      .content = Text("[CLEAR_PENALTY_DIALOG_CONTENT]", StringUtil::GetDateTextUpToSeconds(userPenalty.until)),
      .requireOrb = cost,
      .acceptFunc = [gardenId = userPenalty.penaltyValue, cost] { return ClearPenalty(gardenId, cost); },
  });
  co_return answer.isAccepted;
}

Observable<Unit> OpenShopDialogObservable(PropertyType propertyType, bool isSkipShopConfirm) {
  if (!isSkipShopConfirm) {
    const std::string name = RowName<PropertyMB>(static_cast<int64_t>(propertyType));
    if (!(co_await CommonDialogFactory::CreateConfirm(Text("[MISSING_MESSAGE]", name))).IsYes()) co_return {};
  }
  co_await ShopUtil::OpenShopDialogObservable(propertyType, ShopTabType::Expensive);
  co_return {};
}

}  // namespace MatchingUtil

Observable<Unit> GardenUtil::OpenLockedHeartplotDialogObservable() {
  const auto answer = co_await LockedHeartplotDialogFactory::Create({.lockType = GetHeartplotLockType(UserData())});
  // The OK answer simply ends the flow.
  if (answer.result == LockedHeartplotDialogResultType::Shop) {
    co_await ShopUtil::GetHistoryAndOpenDialogObservable(ShopTabType::Orb);
  }
  co_return {};
}

}  // namespace velmora
