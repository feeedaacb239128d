/*
 * Opens the window, dialog or flow that belongs to a tapped spot in the garden. OnClickGardenSpot
 * sorts spots by their dynamic type: the feed space and the house come first because their flows
 * need the tapped property, and the others are looked up in a table that pairs a type test with a
 * function to call. Several flows fetch data from the server before they open anything, so their
 * dialog appears only after the answer. The tap handler starts a flow and returns without waiting
 * for it.
 */
#include "shell/taps/spot_taps.h"

#include "base/lists.h"
#include "base/log.h"
#include "features/animal/feed_window.h"
#include "features/battle/battle_flows.h"
#include "features/collaboration/lusken_flows.h"
#include "features/collection_event/collection_event_flows.h"
#include "features/exchange/exchange_select_item_dialog.h"
#include "features/invite/invite_event_dialog.h"
#include "features/matching/search/furufuru_challenge_dialog.h"
#include "features/material_lab/material_lab_dialog.h"
#include "features/oshamas/oshamas_flows.h"
#include "features/settings/animal_push_notification_settings_dialog.h"
#include "features/shop/item_box_dialog.h"
#include "features/shop/open_shop.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_animal_push_notification_settings_property.h"
#include "scene/field/garden_feed_space_property.h"
#include "scene/garden_manager.h"
#include "scene/placed_objects.h"
#include "server/api/endpoints/animal.h"
#include "server/api/endpoints/gps.h"
#include "server/api/endpoints/house.h"
#include "server/api/endpoints/mine.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "services/util/notification_util.h"
#include "shell/screen/love_house_window.h"
#include "shell/taps/tap_helpers.h"
#include "shell/taps/treasure_taps.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {
namespace {

using ApplicationContext::currentUserGardenId;
using ApplicationContext::UserData;

Observable<Unit> OnClickGardenFeedSpace(std::shared_ptr<GardenFeedSpaceProperty> property) {
  const UserFeedInfo* userFeed = FindBy(UserData().userFeedList, &UserFeedInfo::userGardenId, currentUserGardenId());
  if (!userFeed) {
    Log("Not found userFeed.");
    co_return {};
  }
  // The record is copied into the request before the first await, so the pointer into the user
  // data is not needed after it.
  FeedUIRequest request{.userFeed = *userFeed, .property = property};
  // Lasts until the window has closed, since the window is awaited inside this scope.
  const Hold camera = HoldCameraAt(CameraController::feedSpaceFocusPosition());
  request.userAnimalAppearanceHistoryList =
      (co_await APIConnection::AnimalGetHistory(0, 0, true)).userAnimalAppearanceHistoryList;
  co_return co_await FeedUIFactory::Create(std::move(request)).AsUnit();
}

Observable<Unit> OnClickGardenHouse(std::shared_ptr<GardenHouseProperty> property) {
  const UserHouseInfo* house = FindBy(UserData().userHouseList, &UserHouseInfo::userGardenId, currentUserGardenId());
  // Without a house record for the current garden the tap ends here, before camera or panels are
  // touched.
  if (!house) co_return {};
  LoveHouseUIRequest request{.userHouse = *house, .parent = WorldObject(property->object().Parent())};
  const Hold camera = HoldCameraAt(CameraController::houseFocusPosition());
  // Ends before the camera hold, as locals go in reverse order, and runs even if the request below
  // does not complete the flow.
  const Hold panels(&GardenManager::ShowOnPanels);
  request.userObjeGroupList = (co_await APIConnection::HouseGetObjeGroupList()).userObjeGroupList;
  co_return co_await LoveHouseUIFactory::Create(std::move(request)).AsUnit();
}

Observable<Unit> OnClickGardenShop() {
  return ShopUtil::GetHistoryAndOpenDialogObservable(ShopTabType::Recommend).AsUnit();
}

Observable<Unit> OnClickGardenItemBox() {
  const UserDataInfo& data = UserData();
  // The dialog's own answer is dropped by AsUnit, which gives the function the signature that the
  // table of doors needs.
  return ItemBoxDialogFactory::Create({.userCropList = data.userCropList,
                                       .userSeedList = data.userSeedList,
                                       .userMaterialList = data.userMaterialList,
                                       .userFertilizerList = data.userFertilizerList})
      .AsUnit();
}

Observable<Unit> OnClickExchangeAvatar() {
  return ExchangeSelectItemDialogFactory::Create({.dialogType = ExchangeSelectItemDialogType::AvatarEquimentExchange})
      .AsUnit();
}

Observable<Unit> OnClickExchangeObje() {
  return ExchangeSelectItemDialogFactory::Create({.dialogType = ExchangeSelectItemDialogType::ObjeExchange}).AsUnit();
}

Observable<Unit> OnClickGardenMaterialLab() {
  MaterialLabDialogRequest request{.shareUserId = CurrentShareUserId()};
  const auto answer = co_await APIConnection::MineGetMaterialPurchaseHistory();
  // A player without a purchase history gets an empty record, so the dialog opens all the same.
  request.userMaterialPurchaseHistory = answer.userMaterialPurchaseHistory.value_or(UserMaterialPurchaseHistoryInfo());
  co_return co_await MaterialLabDialogFactory::Create(std::move(request)).AsUnit();
}

Observable<Unit> OnClickGardenBattle() {
  // Not awaited: this flow is complete as soon as the call returns. It is a coroutine only to fit
  // the table of doors.
  BattleUtil::OpenBattleDialogAndChallengeBattle();
  co_return {};
}

Observable<Unit> OnClickGardenInvite() { return InviteEventDialogFactory::Create({}).AsUnit(); }

Observable<Unit> OnClickGardenGPSChallenge() {
  // Read once and used for both the lookup and the dialog, so the id and the name shown belong to
  // the same partner.
  const int64_t shareUserId = CurrentShareUserId();
  const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, shareUserId);
  // Without the partner's data there is no name to show, so neither the history request nor the
  // dialog follows.
  if (!partner) co_return {};
  const auto history = co_await APIConnection::GpsChallengeGetHistory();
  const FurufuruChallengeDialogRequest request{.shareUserId = shareUserId,
                                               .shareUserName = partner->userDetail.value().name,
                                               .lastCompleteTime = history.lastCompleteTime,
                                               .rewardCount = history.rewardCount};
  co_return co_await FurufuruChallengeDialogFactory::Create(request).AsUnit();
}

Observable<Unit> OnClickGardenLuskenCollaboration() {
  using namespace LuskenCollaborationUtil;
  // Fetched anew on each tap, because the branches below compare the user's record with the
  // collaboration that is open now.
  const LuskenCollaborationDataSet latest = co_await FetchLatestLuskenCollaborationObservable();
  SetLatestRegisteredLuskenCollaborationPrefs(latest);
  const LuskenCollaborationMB* collaboration = GetOpenedLuskenCollaboration();
  // The spot can still stand in the garden after the period is over. The player is told so, and
  // the reload then brings the field objects up to date.
  if (!collaboration) {
    co_await CommonDialogFactory::CreateConfirmOverPeriod();
    co_return co_await GardenManager::ReloadLockableFieldObjectObservable();
  }

  // The dialogs answer more than once, so they are subscribed to and not awaited.
  if (!latest.ExistsLuskenCollaboration()) {
    // The user's record decides between three cases. Without one, the introductory dialog opens;
    // with one for the open collaboration, its quests do. A record for another, say 3 while 4 is
    // open, leads to a new registration and a reload of the field objects.
    OpenLuskenCollaborationDialogObservable(*collaboration).Subscribe();
  } else if (const auto& own = *latest.userLuskenCollaboration; own.luskenCollaborationId == collaboration->id) {
    OpenLuskenCollaborationQuestDialogObservable(*collaboration, own, latest.userLuskenCollaborationQuestList)
        .Subscribe();
  } else {
    co_await RegisterObservable();
    co_await GardenManager::ReloadLockableFieldObjectObservable();
  }
  co_return {};
}

Observable<Unit> OnClickGardenAnimalPushNotificationSettings() {
  co_await AnimalPushNotificationSettingsDialogFactory::Create({});
  // Runs after the dialog closes, whatever its answer, so the settings are synchronised even if
  // nothing was changed.
  co_return co_await NotificationUtil::SyncUserPushNotificationSettingObservable();
}

template <class Property>
bool Is(const FieldObject& spot) {
  // The pointer form of the cast gives null for another type instead of throwing. It also accepts
  // derived types, so a base type placed early in the table would catch its descendants' taps.
  return dynamic_cast<const Property*>(&spot);
}

// Plain function pointers, which keep the table constexpr. As open takes no argument, a flow that
// needs the tapped property cannot be a row here and gets its own branch in OnClickGardenSpot.
struct Door {
  bool (*matches)(const FieldObject& spot);
  Observable<Unit> (*open)();
};

// Searched from the top, and the first match wins. A new kind of spot needs one row with its type
// test and its flow.
constexpr Door kDoors[] = {
    {&Is<GardenTreasureBoxProperty>, &OnClickGardenTreasureBox},
    {&Is<GardenGPRankingTreasureBoxProperty>, &OnClickGardenRankingTreasureBox},
    {&Is<GardenShopProperty>, &OnClickGardenShop},
    {&Is<GardenItemBoxProperty>, &OnClickGardenItemBox},
    {&Is<GardenExchangeAvatarProperty>, &OnClickExchangeAvatar},
    {&Is<GardenExchangeObjeProperty>, &OnClickExchangeObje},
    {&Is<GardenMaterialLabProperty>, &OnClickGardenMaterialLab},
    {&Is<GardenBattleProperty>, &OnClickGardenBattle},
    {&Is<GardenInviteProperty>, &OnClickGardenInvite},
    {&Is<GardenGPSChallengeProperty>, &OnClickGardenGPSChallenge},
    {&Is<GardenLuskenCollaborationProperty>, &OnClickGardenLuskenCollaboration},
    {&Is<GardenAnimalPushNotificationSettingsProperty>, &OnClickGardenAnimalPushNotificationSettings},
    {&Is<GardenCollectionEventProperty>, &CollectionEventUtil::OpenRankingDialogObservable},
    {&Is<GardenOshamasProperty>, &OshamasUtil::OpenDialogObservable},
};

}  // namespace

void OnClickGardenSpot(const std::shared_ptr<FieldObject>& spot) {
  // Casting a null pointer gives null, so an empty spot falls through to the table search, where
  // the check on spot keeps it from being dereferenced. A spot that matches nothing is ignored.
  if (const auto feedSpace = std::dynamic_pointer_cast<GardenFeedSpaceProperty>(spot)) {
    OnClickGardenFeedSpace(feedSpace).Subscribe();
  } else if (const auto house = std::dynamic_pointer_cast<GardenHouseProperty>(spot)) {
    OnClickGardenHouse(house).Subscribe();
  } else if (const Door* door = FindIf(kDoors, [&](const Door& each) { return spot && each.matches(*spot); })) {
    door->open().Subscribe();
  }
}

}  // namespace velmora
