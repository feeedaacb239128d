/*
 * Runs what follows a tap on a feature button, mostly as coroutines that wait for one step before
 * the next starts. A typical flow asks the server for fresh data, fills a dialog request, waits
 * for the dialog's answer and then has the badges worked out again. That order matters, because
 * badge rules read prefs and user data that the flow or its dialog may have changed. Some flows
 * move the camera first, and some hold back notices, toasts or reloads through a scoped Hold that
 * lasts until the coroutine ends.
 */
#include "shell/screen/button_flows.h"

#include "avatar/garden_player.h"
#include "base/lists.h"
#include "features/account/age_verification_util.h"
#include "features/battle/battle_flows.h"
#include "features/calendar/calendar_event_box_dialog.h"
#include "features/fashion_contest/fashion_contest_award_dialog.h"
#include "features/fashion_contest/fashion_contest_dialog.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "features/gacha/royal_token_box_dialog.h"
#include "features/matching/matching_received_pair_offer_dialog.h"
#include "features/matching/offer_flows.h"
#include "features/oshamas/oshamas_flows.h"
#include "features/picturebook/picturebook_dialog.h"
#include "features/present/present_box_dialog.h"
#include "features/present/present_display.h"
#include "features/rush_event/rush_event_flows.h"
#include "features/settings/option_settings_box_dialog.h"
#include "features/shop/open_shop.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "master/tables/system.h"
#include "master/tables/task.h"
#include "prefs/badge.h"
#include "prefs/fashion_contest.h"
#include "rules/fashion_contest.h"
#include "rules/heartplot.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_element_property.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/fashion_contest.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/picturebook.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/other_users.h"
#include "services/util/calendar_event_util.h"
#include "shell/screen/garden_change.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/toast/toast_manager.h"

namespace velmora::GardenButtonFlows {
namespace {

using ApplicationContext::UserData;

constexpr int kContestRankingCount = 100;

// Where the camera came to rest in the last task that changed the element.
const CameraWorkMI* LastViewOf(int64_t elementId) {
  // A later row overwrites an earlier match, so "last" means last in table order, and of that row
  // the final camera step is taken. The result points into the master table, and is null when no
  // row with camera work touches the element.
  const CameraWorkMI* view = nullptr;
  for (const TaskAnimationMB& row : GetMasterOf<TaskAnimationMB>()) {
    if (!row.cameraWorkList.empty() &&
        FindBy(row.targetElementList, &TaskAnimationTargetElementMI::elementId, elementId))
      view = &row.cameraWorkList.back();
  }
  return view;
}

// The two halves are independent. An element without a recorded view is still clicked, just with
// no camera move before it, and an element that isn't placed in the garden gets the move but no
// click.
Observable<Unit> MoveToGardenElementObservable(int64_t elementId) {
  if (const CameraWorkMI* view = LastViewOf(elementId)) {
    const Vec3 position{view->targetPositionX, view->targetPositionY, view->targetPositionZ};
    co_await CameraController::PlayAnimationObservable(UIConfig::focusAnimationTime, position, false, Ease::OutCubic);
    CameraController::ResetInitialPosition();
  }
  const auto* element = FindIf(GardenAnimalManager::gardenElementPropertyList(),
                               [&](const auto& placed) { return placed->userElement.elementId == elementId; });
  if (element) GardenManager::GetPlayer()->OnClickGardenElement((*element)->object());
  co_return {};
}

Observable<Unit> ShowFashionContestAward() {
  FashionContestAwardDialogRequest request;
  request.url = LocalPrefsUtil::FashionContest::AwardUrl.Get();
  // An empty url means that no award is waiting. During the tutorial the url is left stored, so
  // the award can still be shown on a later visit.
  if (request.url.empty() || TutorialManager::isPlayingTutorial()) co_return {};
  request.title = Text("[FASHION_CONTEST_AWARD]");
  co_await FashionContestAwardDialogFactory::Create(std::move(request));
  // Cleared after the dialog has closed, not before, so an award whose dialog was cut short is
  // still there the next time.
  LocalPrefsUtil::FashionContest::AwardUrl.Set("");
  co_return {};
}

// Chooses between three openings. With no contest to vote in, the main dialog opens without one.
// With votes left and a full set of candidates, the vote dialog opens. In other cases the ranking
// is fetched and shown in the main dialog.
Observable<FashionContestDialogResponse> ShowFashionContest() {
  FashionContestDialogRequest request;
  request.fashionContest = FashionContestUtil::FindVotingContest();
  if (!request.fashionContest) co_return co_await FashionContestDialogFactory::CreateMain(std::move(request));

  const auto ballot = co_await APIConnection::FashionContestExtractUserContestList(request.fashionContest->id);
  // The set must have exactly the expected size: if the constant were 4, a ballot of 3 candidates
  // would lead to the ranking even with votes left.
  if (ballot.restVoteNum > 0 &&
      std::ssize(ballot.fashionContestCandidateList) == ConstFashionContest::ExtractCandidateCount()) {
    request.fashionContestUnitList =
        co_await FashionContestUtil::GetFashionContestUnitListObservable(ballot.fashionContestCandidateList);
    request.userFashionContestAvatarList = ballot.userFashionContestAvatarList;
    request.restVoteNum = ballot.restVoteNum;
    co_return co_await FashionContestDialogFactory::CreateVote(std::move(request));
  }
  const auto ranking =
      co_await APIConnection::FashionContestGetRanking(request.fashionContest->id, 0, kContestRankingCount);
  request.fashionContestUnitList =
      co_await FashionContestUtil::GetFashionContestUnitListObservable(ranking.fashionContestCandidateList);
  request.userFashionContestAvatarList = ranking.userFashionContestAvatarList;
  co_return co_await FashionContestDialogFactory::CreateMain(std::move(request));
}

}  // namespace

// The list is completed for display before the dialog is made, so the dialog gets its entries
// ready to show.
Observable<Unit> OpenPresentBox() {
  PresentBoxDialogRequest request;
  request.userPresentBoxList = co_await PresentUtil::ComplementDisplayObservable(UserData().userPresentBoxList);
  co_await PresentBoxDialogFactory::Create(std::move(request));
  co_return {};
}

Observable<Unit> OpenPicturebook() {
  PicturebookDialogRequest request;
  request.userPicturebookSheetList = (co_await APIConnection::PicturebookGetSheetList()).userPicturebookSheetList;
  const int64_t elementId = (co_await PicturebookDialogFactory::Create(std::move(request))).selectedElementId;
  // An id below 1 means that no element was chosen, and the view stays where it is. The move waits
  // for the dialog to have closed.
  if (elementId >= 1) co_await MoveToGardenElementObservable(elementId);
  co_return {};
}

Observable<Unit> OpenNews() {
  co_await WebViewDialogFactory::CreatePage("[NOTICE_VIEW]", ConfigData::Instance().velmoraNewsURL).Maybe();
  // The seen time must be stored before the badges are asked for, since the news rule compares
  // against it. The home tab follows because its own rule takes in the news button.
  LocalPrefsUtil::Badge::NewsLastSeenTime.Set(QenEnv::Now());
  GardenManager::ActivateNewsButtonBadge();
  GardenManager::ActivateHomeTabBadge();
  co_return {};
}

// The residence and language buttons exclude each other: the Japanese version gets the first, the
// others get the second. Account deletion is offered when the master table has at least one reason
// to choose from.
Observable<Unit> OpenOptionSettings() {
  OptionSettingsBoxDialogRequest request;
  request.isShowAgeVerificationButton = AgeVerificationUtil::IsNeeded();
  request.isShowResidenceAreaButton = AgeVerificationUtil::IsJapaneseVersion();
  request.isShowLanguageButton = !AgeVerificationUtil::IsJapaneseVersion();
  request.isShowAccountDeleteButton = !std::ranges::empty(GetMasterOf<AccountDeleteReasonMB>());
  return OptionSettingsBoxDialogFactory::Create(request).AsUnit();
}

Observable<Unit> OpenFashionContest() {
  co_await ShowFashionContestAward();
  // The award comes before the contest, and the contest dialog can answer with a wish to go on to
  // the oshamas dialog, which opens after it has closed.
  if ((co_await ShowFashionContest()).result == FashionContestDialogResult::Oshamas)
    co_await OshamasUtil::OpenDialogObservable();
  co_return {};
}

Observable<Unit> OpenOshamas() {
  return CameraController::FocusOnOshamasPropertyObservable().SelectMany(OshamasUtil::OpenDialogObservable);
}

Observable<Unit> OpenBattle() {
  // The player's drift is stopped before the camera sets out for the battle property, so that the
  // two don't run at once.
  GardenManager::GetPlayer()->StopInertialMovementMode();
  co_await CameraController::FocusOnBattlePropertyObservable(false);
  BattleUtil::OpenBattleDialogAndChallengeBattle();
  co_return {};
}

Observable<Unit> OpenRoyalTokenBox() {
  RoyalTokenBoxDialogRequest request;
  request.propertyGroupType = PropertyGroupType::RoyalToken2RoyalToken3;
  request.gachaBoxList = (co_await APIConnection::GachaGetGachaRevivalInformation()).gachaBoxList;
  co_await RoyalTokenBoxDialogFactory::Create(std::move(request));
  // Asked for after the dialog, because the badge's rule depends on the tokens held and on the
  // stored opened-once flag.
  GardenManager::ActivateBadge(GardenBadge::RoyalTokenButton);
  co_return {};
}

Observable<Unit> OpenRushEvent() {
  co_await RushEventUtil::OpenDialogObservable(0, true);
  GardenManager::ActivateRushEventButtonBadge();
  co_return {};
}

Observable<Unit> OpenShop() {
  GardenManager::GetPlayer()->StopInertialMovementMode();
  co_await CameraController::FocusOnShopPropertyObservable();
  co_await ShopUtil::GetHistoryAndOpenDialogObservable(ShopTabType::Recommend);
  co_return {};
}

Observable<Unit> OpenCalendar() {
  const auto events = (co_await APIConnection::GetUserCalendarEventList(0)).targetUserData.userCalendarEventList;
  // An answer without the list leaves the cached events in place. With one, the events are
  // replaced first and the badge prefs refreshed after, so that the refresh can work from the new
  // list.
  if (events.IsPresent()) {
    UserData().userCalendarEventList = events;
    CalendarEventUtil::RefreshBadgePrefs();
  }
  CalendarEventBoxDialogRequest request;
  const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
  // The partner is fetched just for a shared garden. The garden pointer isn't used after this
  // wait, which matters because user data may be replaced while a request runs.
  if (garden && garden->shareUserId >= 1) {
    const auto partner =
        co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, garden->shareUserId);
    request.isShareUserAgeVerified =
        partner && partner->userDetail.value().certImageStatusType == CertImageStatusType::DoneOK;
  }
  co_await CalendarEventBoxDialogFactory::Create(request);
  GardenManager::ActivateCalendarEventButtonBadge();
  co_return {};
}

Observable<Unit> OpenReceivedPairOffers() {
  // Outside the Japanese version a refused GPS permission ends the flow here, before anything is
  // held back.
  if (!AgeVerificationUtil::IsJapaneseVersion() && !co_await MatchingUtil::RequestGpsPermissionIfNeededObservable())
    co_return {};
  // The three holds last to the end of the coroutine, so they cover the dialog, the change of
  // garden and the start of the tutorial. Moving them into a narrower scope would let notices or
  // reloads in between those steps.
  const Hold notices = StackableDialogManager::HoldNotices();
  const Hold toasts = ToastManager::HoldToasts();
  const Hold reloads = GardenManager::HoldReloads();
  const auto answer = co_await MatchingReceivedPairOfferDialogFactory::Create({});
  GardenManager::ActivateBadge();
  co_await GardenChange::GoToGardenObservable(answer.userGardenId);
  TutorialManager::MatchingTriggered::PlayIfNeeded();
  co_return {};
}

// Hides panels and footer for the screenshot and brings both back afterwards. The currency bar
// gets its group before the panels return, so they reappear with the usual currencies.
Observable<Unit> OpenScreenShotPanel() {
  const Hold notices = StackableDialogManager::HoldNotices();
  GardenManager::ShowOffPanels();
  GardenManager::ShowOffFooter();
  co_await ScreenShotPanelFactory::Create({}).Maybe();
  PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb);
  GardenManager::ShowOnPanels();
  GardenManager::ShowOnFooter();
  co_return {};
}

}  // namespace velmora::GardenButtonFlows
