/*
 * Shows a growing crop with its category, seed, used fertilizers and a running countdown, and
 * turns a tap on the fertilizer button into a choice for the caller. The plot is copied out of the
 * request's property when the window opens, and the panels are drawn from that copy. One timer per
 * window drives the text and the bar and takes the fertilizer button away at its last tick.
 * Choosing a fertilizer closes the window first, runs the fertilizer dialog, and answers
 * afterwards, so the caller gets one answer for both steps.
 */
#include "features/farm/farm_window.h"

#include "base/lists.h"
#include "base/scheduler.h"
#include "features/farm/fertilizer/fertilizer_dialog.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "rules/farm_growth.h"
#include "scene/field/garden_farm_property.h"
#include "services/util/crop_category.h"
#include "services/util/text_util.h"
#include "ui/cells/icon_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

class FarmUIScript : public WindowWithLockedUIBase<FarmUIRequest, FarmUIResponse> {
 public:
  static constexpr auto kTemplate = "farm_window";

  void Init() override {
    WithLockedUI::Init();
    _userFarm = param().property->userFarm.value();
    _crop = &GetMasterOf<CropMB>().Require(_userFarm.cropId);
    _cropNameText.SetText(GetMasterOf<CropFamilyMB>().Require(_crop->cropFamily).name());
    _cropCategoryImage.SetPicture(CropCategoryIcon(_crop->category));
    _seedIcon->SetIconImage(ItemType::Seed, _userFarm.seedId);
    ShowFertilizers();
    CloseOnTap(_screenButton);
    OnTapOnce(_fertilizerButton, [this] { return ChooseFertilizer(); });
    _fertilizerButton.SetTag("farmUIScriptFertilizerButton");

    // A crop that waits for harvest gets no fertilizer button from the start. For the others the
    // countdown hides it later.
    _fertilizerButton.SetActive(_userFarm.currentState != UserFarmCurrentStateType::WaitingForHarvest);
    StartHarvestTimer();
  }

  void Close() override { _harvestTimer.Dispose(); }

 private:
  // The last one first.
  void ShowFertilizers() {
    // Fertilizers whose record permits duplicates are left out of the list. If 3, 7 and 5 were
    // used in that order and 7 permits duplicates, the icons read 5, 3.
    auto ids = Filter(_userFarm.usedFertilizerIdList,
                      [](int64_t id) { return !GetMasterOf<FertilizerMB>().Require(id).isPermittedDuplicate; });
    std::ranges::reverse(ids);
    _fertilizerList.Show(ids, [](SmallIconItem& icon, int64_t id) { icon.SetIconImage(ItemType::Fertilizer, id); });
  }

  // Counts the seconds that were left at the opening; the last of them leaves nothing to speed up.
  void StartHarvestTimer() {
    // Drops an earlier count first, so two timers never tick side by side. The tutorial seed has
    // no count at all: its time panel stays hidden.
    _harvestTimer.Dispose();
    const bool isTimed = _userFarm.seedId != ConstTutorial::SeedId();
    _durationTimePanel.SetActive(isTimed);
    if (!isTimed) return;
    // The cast cuts off the fraction: with a duration of 600 seconds and 585.7 passed, elapsed is
    // 585 and the timer ticks 15 times. A result below 1 starts no timer, though the panel has
    // been drawn once by then.
    const int elapsed = static_cast<int>((QenEnv::Now() - _userFarm.plantTime).TotalSeconds());
    const int durationTime = _userFarm.harvestDuration - elapsed;
    UpdateTimerPanel();
    if (durationTime < 1) return;
    _harvestTimer = Interval(1)
                        .Take(durationTime)
                        .Subscribe([this, left = durationTime]() mutable {
                          // Decided before the panel is updated, because that update may dispose
                          // of this very timer.
                          const bool isLast = --left == 0;
                          UpdateTimerPanel();
                          if (isLast) _fertilizerButton.SetActive(false);
                        })
                        .AddTo(bindings());
  }

  // A ripe crop stops the count; the button stays as it was.
  void UpdateTimerPanel() {
    // The cast cuts toward zero, so a remainder of -0.5 still counts as 0 and the crop reads as
    // ripe from -1 on, unless its state says so earlier.
    const auto remaining = static_cast<int>(FarmUtil::GetRemainingSeconds(_userFarm));
    const int whole = _crop->harvestDuration;
    const bool isRipe = remaining < 0 || _userFarm.currentState == UserFarmCurrentStateType::WaitingForHarvest;
    // The whole comes from the crop's master record, the remainder from the plot: 600 and 150 give
    // 0.75. The clamp holds the bar within its range when the two don't match or the time has run
    // out, and a whole of 0 leaves it empty instead of dividing by zero.
    _progressBar.Set("value", whole > 0 ? std::clamp(static_cast<double>(whole - remaining) / whole, 0.0, 1.0) : 0.0);
    _timerText.SetText(isRipe ? Text("[HARVEST_WAITING]")
                              : Text("[REMAINING_TIME_TO_HARVEST]", ItemUtil::GetDurationText(remaining, true)));
    if (isRipe) _harvestTimer.Dispose();
  }

  // The answer waits until the fertilizer dialog is done. Either list being empty means that
  // nothing was chosen, and the default answer then goes out, the same as for leaving the window.
  Observable<Unit> ChooseFertilizer() {
    co_await CloseObservable();
    const FertilizerDialogResponse choice = co_await FertilizerDialogFactory::Create({.userFarm = _userFarm});
    if (choice.userFarmList.empty() || choice.userFertilizerList.empty()) {
      Answer();
    } else {
      Answer({FarmUIResultType::selectedUseFertilizer, Map(choice.userFertilizerList, &UserFertilizerInfo::id),
              choice.userFarmList});
    }
    co_return {};
  }

  UserFarmInfo _userFarm;
  const CropMB* _crop = nullptr;
  Subscription _harvestTimer;
  Label _cropNameText{this, "cropNameText"};
  Image _cropCategoryImage{this, "cropCategoryImage"};
  Child<IconItem> _seedIcon{this, "seedIcon"};
  Widget _durationTimePanel{this, "durationTimePanel"};
  Widget _progressBar{this, "progressBar"};
  Label _timerText{this, "timerText"};
  RecyclingList<SmallIconItem> _fertilizerList{this, "fertilizerList"};
  Button _fertilizerButton{this, "fertilizerButton"};
  Button _screenButton{this, "screenButton"};
};

}  // namespace

Observable<FarmUIResponse> FarmUIfactory::Create(FarmUIRequest request) {
  constexpr auto kGroup = PropertyGroupType::CloverHeartCoinOrb;
  // The fertilizer dialog opened from here brings its own currency group, so this window's group
  // is set again when the answer passes.
  return ShowWindow<FarmUIScript>(std::move(request),
                                  {.animationType = WindowAnimationType::GardenWindow, .propertyGroupType = kGroup})
      .Do([](const FarmUIResponse&) { PropertyManager::SetPropertyGroup(kGroup); });
}

}  // namespace velmora
