/*
 * Handles the slots in which objes stand. A tap first brings the slot's copy of the obje up to
 * date, then either shows its status, if the slot is the partner's, or opens a window that leads
 * to strengthening or to choosing another obje. While choosing, each candidate is built into the
 * slot on screen only; the server hears of it after the window is confirmed. Camera, panels and
 * garden reloads are governed by holds that take effect when a flow's scope ends, so the order in
 * which they are declared matters.
 */
#include "shell/taps/obje_taps.h"

#include "base/lists.h"
#include "features/farm/farm_flows.h"
#include "features/notices/notification_manager.h"
#include "features/obje/obje_detail_window.h"
#include "features/obje/obje_select_window.h"
#include "features/obje/obje_status_dialog.h"
#include "features/obje/obje_window.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"
#include "scene/background_loader.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_manager.h"
#include "scene/placed_objects.h"
#include "server/api/endpoints/obje.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/vibration/vibration.h"
#include "shell/taps/tap_helpers.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using Obje = std::shared_ptr<GardenObjeProperty>;

std::vector<UserObjeSkillInfo> SkillsOf(const UserObjeInfo& userObje) {
  return Filter(UserData().userObjeSkillList,
                [&](const UserObjeSkillInfo& skill) { return skill.userObjeId == userObje.id; });
}

// Gives an empty record, not a failure, when the user data does not have the slot's area.
UserAreaInfo AreaOf(const GardenObjeProperty& property) {
  const UserAreaInfo* area = FindBy(UserData().userAreaList, &UserAreaInfo::id, property.GetPlacedUserAreaId());
  return area ? *area : UserAreaInfo();
}

bool IsPartnersSlot(const GardenObjeProperty& property) {
  const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
  // In a garden where the user is the parent, the child-only slots are the partner's; otherwise
  // the parent-only ones are. A garden that is not found counts as the second case.
  const auto partners = garden && garden->isParent ? FreeAreaType::CanPlaceOnlyChild : FreeAreaType::CanPlaceOnlyParent;
  return AreaUtil::GetFreeAreaType(AreaOf(property).areaId, property.GetSlotNumber()) == partners;
}

void Refresh(GardenObjeProperty& property) {
  const UserObjeInfo* owned = FindBy(UserData().userObjeList, &UserObjeInfo::id, property.userObje.id);
  // An empty slot, or an obje missing from the user data, keeps what the property already holds.
  if (property.IsEmpty() || !owned) return;
  property.userObje = *owned;
  // Skills are replaced only if some are found, so an empty result does not wipe those the
  // property came with.
  if (auto skills = SkillsOf(*owned); !skills.empty()) property.userObjeSkillList = std::move(skills);
}

Hold HoldCameraOn(const GardenObjeProperty& property, std::shared_ptr<const bool> staysThere = {}) {
  return HoldCameraAt(property.object().Position() + CameraController::objeFocusPosition(), std::move(staysThere));
}

// A slot whose obje is being chosen.
struct Choice {
  Obje shown;  // Replaced with every preview.
  UserObjeInfo initialObje;
  UserAreaInfo userArea;
  int slotNumber = 0;
};

Observable<Obje> ShowInSlot(const GardenObjeProperty& slot, const UserObjeInfo& userObje) {
  return GardenManager::ReplaceGardenObjePropertyObservable(slot, userObje, SkillsOf(userObje), AreaOf(slot));
}

Observable<Unit> Preview(std::shared_ptr<Choice> choice, int64_t objeId) {
  // objeId names the kind of obje, while the user's own record has a separate id. An objeId of 0,
  // or one that is not owned, previews an empty slot.
  const UserObjeInfo* owned = objeId > 0 ? FindBy(UserData().userObjeList, &UserObjeInfo::objeId, objeId) : nullptr;
  const UserObjeInfo candidate = owned ? *owned : UserObjeInfo();
  const Hold blocker = UIManager::ShowTapBlocker();
  // Only the record already shown is no change: a fresh empty one always is, even on an empty slot.
  if (!owned || candidate.id != choice->shown->userObje.id) VibrationManager::Vibrate(VibrationConfig::objeChange);
  // Each preview builds a new property, so the shared choice must move on to it; the next preview
  // and the final placing start from there. If nothing was built, the last one stays.
  if (Obje rebuilt = co_await ShowInSlot(*choice->shown, candidate)) choice->shown = std::move(rebuilt);
  co_return {};
}

Obje FindInAnotherSlot(const Obje& shown) {
  const auto loader = GardenManager::GetBackgroundLoader();
  if (!loader || shown->IsEmpty()) return nullptr;
  for (const Obje& other : loader->gardenObjePropertyList()) {
    // Compares the user's record ids and skips the previewed property itself, which carries the
    // same id. A property outside any area does not count as another slot.
    if (other != shown && other->userObje.id == shown->userObje.id && other->GetPlacedUserAreaId() > 0) return other;
  }
  return nullptr;
}

Observable<Unit> Swap(Choice choice, Obje other) {
  // A copy, because the requests below can change the user data and the toast needs the state from
  // before the first of them.
  const std::vector<UserGardenInfo> gardensBefore = UserData().userGardenList;
  // Area and slot number are read before the next await replaces the property that stands there.
  const int64_t otherAreaId = other->GetPlacedUserAreaId();
  const int otherSlotNumber = other->GetSlotNumber();
  co_await ShowInSlot(*other, choice.initialObje);
  // Empties the other slot first, so the chosen obje is not in two places. If obje 5 stands in
  // slot 1 and obje 8 in slot 2, choosing 8 for slot 1 sends: slot 2 gets 0, slot 1 gets 8, slot 2
  // gets 5. If slot 1 was empty, the third request is left out.
  co_await APIConnection::ObjePlace(otherAreaId, 0, otherSlotNumber, false);
  co_await APIConnection::ObjePlace(choice.userArea.id, choice.shown->userObje.id, choice.slotNumber, false);
  if (choice.initialObje.objeId > 0) {
    co_await APIConnection::ObjePlace(otherAreaId, choice.initialObje.id, otherSlotNumber, false);
  }
  NotificationManager::ShowGPToastIfNecessary(gardensBefore, UserData().userGardenList);
  co_return {};
}

Observable<Unit> Place(Choice choice) {
  const int64_t chosenId = choice.shown->IsEmpty() ? 0 : choice.shown->userObje.id;
  // Ending on the obje that stood here at the start sends nothing, however many others were
  // previewed in between.
  if (chosenId == choice.initialObje.id) co_return {};
  if (const Obje other = FindInAnotherSlot(choice.shown)) co_return co_await Swap(choice, other);
  co_await APIConnection::ObjePlace(choice.userArea.id, chosenId, choice.slotNumber);
  co_return {};
}

Observable<std::vector<UserAreaInfo>> FetchAreasOfOwnGardens() {
  const auto answer = co_await APIConnection::GetUserAreaList(0);
  // Keeps only areas whose garden is in the user data; FindGarden's null result drops the rest.
  co_return Filter(answer.targetUserData.userAreaList,
                   [](const UserAreaInfo& area) { return GardenUtil::FindGarden(UserData(), area.userGardenId); });
}

}  // namespace

Observable<Unit> OnClickGardenObje(Obje property) {
  Refresh(*property);
  if (IsPartnersSlot(*property)) {
    if (property->IsEmpty())
      co_return co_await CommonDialogFactory::CreateNotice(Text("[OBJE_SET_UP_FAILURE_REASON]")).AsUnit();
    const ObjeStatusDialogRequest status{.userObje = property->userObje,
                                         .userObjeSkillList = property->userObjeSkillList};
    co_return co_await ObjeStatusDialogFactory::Create(status).AsUnit();
  }

  const ObjeUIRequest request{.userObje = property->userObje, .userPropertyList = UserData().userPropertyList};
  const ObjeUIResultType result = (co_await ObjeUIfactory::Create(request)).result;
  if (result == ObjeUIResultType::SelectedStrong) co_await ObjeStrengthenObservable(property);
  if (result == ObjeUIResultType::SelectedChange) co_await ObjeSelectObservable(property);
  co_return {};
}

Observable<Unit> ObjeStrengthenObservable(Obje property) {
  const Hold camera = HoldCameraOn(*property);
  // Brings the panels back on every way out, including the early return below. The seed dialog is
  // still awaited inside this scope, so they return after it.
  const Hold panels(&GardenManager::ShowOnPanels);
  ObjeDetailUIRequest request{.property = property};
  request.animationType = WindowAnimationType::FooterWindowRight;
  const ObjeDetailUIResponse response = co_await ObjeDetailUIFactory::Create(std::move(request));
  const auto& plot = response.gardenFarmProperty;
  if (!plot || !plot->userFarm) co_return {};

  SeedDialogRequest seeds{.userFarm = *plot->userFarm};
  if (response.objeCategoryType != ObjeCategoryType::None) {
    // The cast carries the number over unchanged, so both enums must keep the same values for
    // matching categories.
    seeds.cropCategoryType = static_cast<CropCategoryType>(response.objeCategoryType);
  }
  co_await CameraController::FocusOnFarmPropertyObservable(*plot);
  co_return co_await FarmUtil::OpenSeedDialogAndPlantSeedObservable(std::move(seeds));
}

Observable<Unit> ObjeSelectObservable(Obje property) {
  // Shared with the preview action, which replaces the shown property while this flow waits for
  // the window.
  const auto choice =
      std::make_shared<Choice>(property, property->userObje, AreaOf(*property), property->GetSlotNumber());
  ObjeSelectUIRequest request;
  request.userObje = choice->initialObje;
  request.isLoveArea = GetMasterOf<AreaMB>().Require(choice->userArea.areaId).isLove;
  // Shared with the camera hold, which gets it now but must see the value it has when the flow
  // ends.
  const auto isGivenUp = std::make_shared<bool>(false);
  const Hold camera = HoldCameraOn(*property, isGivenUp);
  Hold reloads = GardenManager::HoldReloads();
  // A request given up ends the flow where it stands: the request layer has told the player why, the garden keeps what
  // it shows, the camera stays on the obje and the gate stays shut until another flow opens it. A window closed from
  // outside takes its preview back with it.
  enum class Stage { Requesting, Browsing, Settled };
  Stage stage = Stage::Requesting;
  // Must stay the last of the holds. Locals end in reverse order, so this one can set isGivenUp
  // and move the reload hold away before the camera and reload holds end themselves.
  const Hold ending([&] {
    if (stage == Stage::Requesting) {
      *isGivenUp = true;
      GardenManager::LeaveReloadsHeld(std::move(reloads));
    } else if (stage == Stage::Browsing) {
      GardenManager::ShowOnPanels();
      GardenManager::ReloadObjeObservable().Subscribe();
    }
  });

  request.userAreaList = co_await FetchAreasOfOwnGardens();
  request.changeObjeAction = [choice](int64_t objeId) { Preview(choice, objeId).Subscribe(); };
  // Set only once the areas have arrived: a flow that ends earlier has no preview to take back.
  stage = Stage::Browsing;
  const ObjeSelectUIResponse response = co_await ObjeSelectUIFactory::Create(std::move(request));
  // The window has answered, so an end during the placing requests counts as a request given up,
  // not as a closed window.
  stage = Stage::Requesting;
  if (response.IsYes()) {
    // Passes a copy of the choice, so placing works with the obje shown at this moment.
    co_await Place(*choice);
  } else {
    FollowFooterTab(response.selectedTabValue);
  }
  // Reached only when everything above has finished; the ending then does nothing, and the other
  // holds end normally.
  stage = Stage::Settled;
  co_return {};
}

}  // namespace velmora
