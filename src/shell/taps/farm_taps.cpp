#include "shell/taps/farm_taps.h"

#include "base/log.h"
#include "features/farm/farm_flows.h"
#include "features/farm/farm_window.h"
#include "scene/background_loader.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/farm.h"
#include "ui/effects/effect_util.h"

namespace velmora {
namespace {

using Plot = std::shared_ptr<GardenFarmProperty>;

Observable<Unit> Harvest(std::shared_ptr<GardenPlayerInput> input, Plot plot, Vec2 trackPosition) {
  const bool goesOn = co_await FarmUtil::ConfirmHarvestObservable({plot->userFarm->id});
  if (!goesOn || !plot->userFarm) co_return {};
  EffectUtil::PlayHarvestCropEffect(plot->object(), true);
  plot->HarvestCropObject();
  input->CreateTappedIconItem(ItemType::Crop, plot->userFarm->cropId, trackPosition);
  co_return co_await FarmUtil::HarvestObservable({plot->userFarm->id});
}

// One plot is watered on its own, and its field takes the server's record of it back.
Observable<Unit> Water(Plot plot) {
  EffectUtil::PlaySprinkleWaterEffect(plot->object());
  const FarmSprinkleWaterApiResponse answer = co_await APIConnection::SprinkleWater(plot->userFarm->id);
  // The garden may have been built anew while the answer was on its way.
  if (const Plot field = GardenManager::GetGardenFarmProperty(answer.userFarm)) field->SyncFarm(answer.userFarm);
  co_return {};
}

Observable<Unit> OpenFarmWindow(Plot plot) {
  const FarmUIResponse answer = co_await FarmUIfactory::Create({.property = plot});
  if (answer.Result != FarmUIResultType::selectedUseFertilizer || answer.userFarmList.empty()) co_return {};
  co_return co_await FarmUtil::UseFertilizerObservable(answer.userFertilizerIdList, answer.userFarmList);
}

// The plots' timers stand still while the app does, so the server's clock can be ahead of them.
void CatchUpAllPlots() {
  for (const Plot& plot : GardenManager::GetBackgroundLoader()->GetGardenFarmPropertyList()) {
    if (plot->IsOverdue()) plot->ForceGrowth();
  }
}

}  // namespace

void OnClickGardenFarm(GardenPlayerInput& input, const Plot& plot, Vec2 trackPosition) {
  if (!plot->userFarm) {
    Log("UserFarm is empty. You should complete more tasks.");
  } else if (!plot->HasCropObject() || plot->IsIn(UserFarmCurrentStateType::None)) {
    FarmUtil::OpenSeedDialogAndPlantSeedObservable({.userFarm = *plot->userFarm}).Subscribe();
  } else if (plot->IsIn(UserFarmCurrentStateType::WaitingForHarvest)) {
    Harvest(input.object().Get<GardenPlayerInput>(), plot, trackPosition).Subscribe();
  } else if (!plot->IsWet()) {
    Water(plot).Subscribe();
  } else if (plot->IsOverdue()) {
    CatchUpAllPlots();
  } else {
    OpenFarmWindow(plot).Subscribe();
  }
}

}  // namespace velmora
