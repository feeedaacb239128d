/*
 * Turns a drag over the farm into one harvest or watering. The plots under the starting point
 * decide the tool; each step of the drag then hands the plots under the finger to the stroke,
 * which shows the result immediately and collects their ids. The request goes out only when the
 * drag ends, with all ids together. If nothing was collected, or the harvest is not confirmed, the
 * farm is reloaded so that the screen matches the records again.
 */
#include "shell/taps/farm_drags.h"

#include "base/lists.h"
#include "features/farm/farm_flows.h"
#include "platform/ui/controls.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_manager.h"
#include "server/context/locale/text.h"
#include "shell/taps/farm_taps.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/layers.h"
#include "ui/items/harvest_basket_item.h"
#include "ui/widgets/stage_parts.h"

namespace velmora {
namespace {

using Plot = std::shared_ptr<GardenFarmProperty>;

bool IsRipe(const Plot& plot) { return plot->IsIn(UserFarmCurrentStateType::WaitingForHarvest); }
// A plot without a farm record is not dry, and the check also guards the wetness test behind it.
bool IsDry(const Plot& plot) { return plot->userFarm && !plot->IsWet(); }

Observable<Unit> ShowFailure(std::string textKey) {
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ERROR]"), Text(textKey));
  co_return co_await GardenManager::ReloadFarmObservable();
}

// Takes the ids by value, since the stroke that collected them may be gone before the player
// answers the confirmation.
Observable<Unit> Harvest(std::vector<int64_t> userFarmIdList) {
  if (!co_await FarmUtil::ConfirmHarvestObservable(userFarmIdList))
    co_return co_await GardenManager::ReloadFarmObservable();
  co_return co_await FarmUtil::HarvestObservable(userFarmIdList);
}

// A tool that follows the finger and collects plots.
class Stroke : public TapTracker {
 public:
  explicit Stroke(TrackIconType tool) : _tool(UIManager::CreateContent<TapTrackerIcon>(UIManager::WindowParent())) {
    _tool->SetTrackIcon(tool);
  }
  ~Stroke() override {
    _tool->widget().lifetime().End();
    _tool->widget().Destroy();
  }

  // Finding nothing collected, the end step tells the stroke failed and brings the cut crops back.
  void OnPause() final {
    _userFarmIdList.clear();
    OnDragEnd();
  }

  void OnDrag(Vec2 trackPosition) final {
    Pass(GardenPlayerInput::GetTappedFarmList(trackPosition), trackPosition);
    _tool->SetPosition(trackPosition);
  }

 protected:
  // Called for each step of the drag, so the same plot can turn up many times and the list of
  // plots can be empty.
  virtual void Pass(std::vector<Plot> plots, Vec2 trackPosition) = 0;

  // False for a plot that the stroke has passed before.
  bool Collect(const Plot& plot) {
    // Reads the plot's farm record, which must exist. Both strokes check the plot's state before
    // they call this.
    if (Contains(_userFarmIdList, plot->userFarm->id)) return false;
    _userFarmIdList.push_back(plot->userFarm->id);
    return true;
  }

  std::vector<int64_t> _userFarmIdList;

 private:
  std::shared_ptr<TapTrackerIcon> _tool;
};

class HarvestStroke : public Stroke {
 public:
  explicit HarvestStroke(GardenPlayerInput& input)
      : Stroke(TrackIconType::HarvestSickle), _input(input), _basket(input.harvestBasket().ShowBasket()) {}

  void OnDragEnd() override {
    (_userFarmIdList.empty() ? ShowFailure("[HARVEST_FAILED_CONTENT]") : Harvest(_userFarmIdList)).Subscribe();
  }

 private:
  // The crops are cut on screen before the player has confirmed anything; a reload brings them
  // back if the harvest is called off.
  void Pass(std::vector<Plot> plots, Vec2 trackPosition) override {
    plots = Filter(std::move(plots), IsRipe);
    if (plots.empty()) return;
    for (const Plot& plot : plots) {
      plot->HarvestCropObject();
      Collect(plot);
    }
    // One icon and one effect stand for the whole step, even if the finger touches several ripe
    // plots at once.
    _input.CreateTappedIconItem(ItemType::Crop, plots.front()->userFarm->cropId, trackPosition);
    EffectUtil::PlayHarvestCropEffect(plots.front()->object(), true);
  }

  // Held by reference, so the input must outlive the stroke.
  GardenPlayerInput& _input;
  Hold _basket;
};

class WateringStroke : public Stroke {
 public:
  WateringStroke() : Stroke(TrackIconType::WateringPot) {}

  void OnDragEnd() override {
    (_userFarmIdList.empty() ? ShowFailure("[SPRINKLE_WATER_FAILED_CONTENT]")
                             : FarmUtil::SprinkleWaterObservable(_userFarmIdList))
        .Subscribe();
  }

 private:
  void Pass(std::vector<Plot> plots, Vec2) override {
    for (const Plot& plot : plots) {
      // Collect comes last because it records the plot: tested earlier, it would add plots that
      // are wet or not growing to the request.
      if (!plot->IsIn(UserFarmCurrentStateType::Farming) || plot->IsWet() || !Collect(plot)) continue;
      plot->ReleaseWaterableIconInstance();
      EffectUtil::PlaySprinkleWaterEffect(plot->object());
    }
  }
};

}  // namespace

std::shared_ptr<TapTracker> StartFarmDrag(GardenPlayerInput& input, Vec2 basePosition) {
  const std::vector<Plot> plots = GardenPlayerInput::GetTappedFarmList(basePosition);
  // Ripe plots take precedence: a drag that begins on a ripe and a dry plot together harvests.
  if (std::ranges::any_of(plots, IsRipe)) return std::make_shared<HarvestStroke>(input);
  if (std::ranges::any_of(plots, IsDry)) return std::make_shared<WateringStroke>();
  return nullptr;
}

}  // namespace velmora
