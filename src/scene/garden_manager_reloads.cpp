// The facade's work on the garden itself: reloads and replacing an obje.
#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "scene/background_loader.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_farm_property.h"
#include "scene/field/garden_mine_manager.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/mine.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/scenes/scene_loader.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::GardenManager {
namespace {

using ApplicationContext::UserData;

// Turns a loader method into a flow that can be awaited with or without a garden. Without a loader
// it completes at once, so a caller waiting on several reloads is not held up.
Observable<Unit> Reload(Observable<Unit> (BackgroundLoader::*reload)()) {
  const std::shared_ptr<BackgroundLoader> loader = GetBackgroundLoader();
  return loader ? (*loader.*reload)() : Observable<Unit>::Return();
}

// The animals are reloaded before the first wait. An exception from a reload is not handled here
// but travels on to RefreshBackgroundObservable.
Observable<Unit> ReloadEverything() {
  ReloadAnimal();
  // All eight flows are created before one is awaited, so no reload may count on another having
  // finished.
  co_await WhenAll(std::vector{ReloadFarmObservable(), ReloadElementObservable(), ReloadCloudObservable(),
                               ReloadObjeObservable(), ReloadMineObservable(), ReloadHouseObservable(),
                               ReloadTreasureBoxObservable(), ReloadLockableFieldObjectObservable()});
  // The animals that stood on the elements replaced went with them, as do those of a garden that is no longer shown.
  ActivateAnimalButton();
  co_return {};
}

}  // namespace

// Success returns from inside the try, so the lines after the handler run only when a reload has
// thrown.
Observable<Unit> RefreshBackgroundObservable() {
  if (!GetBackgroundLoader()) co_return {};
  try {
    // The await has to stand inside the try: handing the flow on unawaited would let its failure
    // pass this handler by.
    co_return co_await ReloadEverything();
  } catch (const std::exception& error) {
    Log(Format("Error Refresh Background: {0}", error.what()));
  }
  // C++ allows no co_await inside a catch block, so the dialog waits here, after the handler. The
  // change to the title follows once the dialog's flow has completed.
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ERROR]"), Text("[GARDEN_LOAD_FAILED]"));
  SceneLoader::ChangeScene(SceneType::Title);
  co_return {};
}

Observable<Unit> ReloadFarmObservable() { return Reload(&BackgroundLoader::ReloadFarmPropertyObservable); }
Observable<Unit> ReloadElementObservable() { return Reload(&BackgroundLoader::ReloadElementPropertyObservable); }
Observable<Unit> ReloadCloudObservable() { return Reload(&BackgroundLoader::ReloadCloudPropertyObservable); }
Observable<Unit> ReloadObjeObservable() { return Reload(&BackgroundLoader::ReloadObjePropertyObservable); }
Observable<Unit> ReloadHouseObservable() { return Reload(&BackgroundLoader::ReloadHousePropertyObservable); }
Observable<Unit> ReloadTreasureBoxObservable() {
  return Reload(&BackgroundLoader::ReloadTreasureBoxPropertyObservable);
}

Observable<Unit> ReloadLockableFieldObjectObservable() {
  return Reload(&BackgroundLoader::ReloadLockableFieldObjectPropertyObservable);
}

// Goes through GardenMineManager instead of the loader. The user data is read only after the
// request has been awaited, so the sync works with the list as it stands then.
Observable<Unit> ReloadMineObservable() {
  if (GardenMineManager::ValidateUpdate()) co_await APIConnection::MineUpdate();
  co_await GardenMineManager::SyncMineObservable(UserData().userMineList);
  co_return {};
}

void ReloadAnimal() {
  if (const auto loader = GetBackgroundLoader()) loader->ReloadAnimalProperty();
}

// The loader serves only as the sign that a garden is there; the work is the animal manager's.
void ReloadFeedSpace() {
  if (GetBackgroundLoader()) GardenAnimalManager::RefreshFeedSpace();
}

// A missing garden counts as a shut gate.
bool CanReload() { return GetBackgroundLoader() && GetBackgroundLoader()->CanReload(); }

Hold HoldReloads() { return GetBackgroundLoader() ? GetBackgroundLoader()->HoldReloads() : Hold(); }

// The hold is taken over by value. Without a loader it goes no further and ends with this call.
void LeaveReloadsHeld(Hold hold) {
  if (const auto loader = GetBackgroundLoader()) loader->LeaveReloadsHeld(std::move(hold));
}

Observable<std::shared_ptr<GardenObjeProperty>> ReplaceGardenObjePropertyObservable(
    const GardenObjeProperty& property, const UserObjeInfo& userObje,
    const std::vector<UserObjeSkillInfo>& userObjeSkillList, const std::optional<UserAreaInfo>& userArea) {
  const std::shared_ptr<BackgroundLoader> loader = GetBackgroundLoader();
  // With objeId 0 and no area the result is null; with objeId 0 and an area it is an empty field;
  // with objeId 5 the obje is created, area or not.
  if (!loader || (userObje.objeId < 1 && !userArea))
    return Observable<std::shared_ptr<GardenObjeProperty>>::Return(nullptr);
  // The check above has ruled out a missing area for an empty record, so the dereference has a
  // value.
  if (userObje.objeId < 1) return loader->CreateEmptyFieldObservable(*userArea, property.GetSlotNumber());
  return loader->CreateObjeObservable(userObje, userObjeSkillList, userArea, property.GetSlotNumber());
}

std::shared_ptr<GardenFarmProperty> GetGardenFarmProperty(const UserFarmInfo& userFarm) {
  const std::shared_ptr<BackgroundLoader> loader = GetBackgroundLoader();
  if (!loader) return nullptr;
  // Only the slot number is compared. The result points at the list's entry, itself a shared
  // pointer, hence the second dereference below.
  const auto* field = FindBy(loader->GetGardenFarmPropertyList(), &GardenFarmProperty::slotNumber, userFarm.slotNumber);
  return field ? *field : nullptr;
}

}  // namespace velmora::GardenManager
