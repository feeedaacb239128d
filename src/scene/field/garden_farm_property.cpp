/*
 * Replays a farm record on a plot as crop pictures, growth effects, a thirst icon and a sparkle
 * once ripe. CreateCropObjects builds the crop object, and SyncFarm then stores the record and
 * starts two independent timers, one for growth and one for drying. Both timers work from the
 * times in userFarm, so a record received late resumes at the right stage. ForceGrowth is the
 * common end for a crop that ripens here and one that arrives ripe.
 */
#include "scene/field/garden_farm_property.h"

#include "base/format.h"
#include "base/scheduler.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "rules/farm_growth.h"
#include "rules/picturebook.h"
#include "scene/field/field_marks.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
#include "ui/effects/effect_util.h"

namespace velmora {
namespace {

using enum UserFarmCurrentStateType;

constexpr Box kPlot{.center = {0, 0.15f, 1.2f}, .size = {2.3f, 0.3f, 2.4f}};
constexpr DrawOrder kOnTheGround{.layer = -5};

std::string FarmPicture(std::string_view name) { return Format("Garden/Object/Farm/{0}", name); }

std::string CropPicture(int64_t cropId, CropStatus status) {
  return Format("{0}/{1}/{2}", ConfigData::Instance().cropObjectPath, cropId, static_cast<int>(status));
}

// The tutorial moves its crop on by hand.
bool IsTutorial(const UserFarmInfo& userFarm) { return userFarm.seedId == ConstTutorial::SeedId(); }

}  // namespace

void GardenFarmProperty::Awake() {
  object().SetCollider(kPlot);
  _soil = object().CreateChild("soil");
  _soil.SetDrawOrder(kOnTheGround);
  Clear();
}

Observable<Unit> GardenFarmProperty::CreateCropObjects(const UserFarmInfo& record) {
  // This compares with the record kept by the last SyncFarm, so it has to run before SyncFarm
  // stores the new one. Afterwards userFarm would match the record, and an old crop would pass for
  // the new one.
  const bool isShown = HasCropObject() && userFarm && userFarm->id == record.id && userFarm->cropId == record.cropId &&
                       userFarm->currentState == record.currentState;
  if (isShown) return Observable<Unit>::Return();
  Release();
  // If the first stage has no picture, no crop object is made, and SyncFarm then starts no timers.
  if (record.currentState != None && Pictures::Exists(CropPicture(record.cropId, CropStatus::First))) {
    _shownCropId = record.cropId;
    _cropObject = object().CreateChild("crop");
    // Behind whoever stands on the plot's near half.
    _cropObject.SetDrawOrder({.layer = kOnTheGround.layer, .order = 1});
    SetCropImage(CropStatus::First);
  }
  return Observable<Unit>::Return();
}

void GardenFarmProperty::SyncFarm(const UserFarmInfo& record) {
  // Stored first, because SetWet picks the soil picture by whether userFarm is set, and the growth
  // and dry timers read their times from it.
  userFarm = record;
  // A plot without a crop, or with a ripe one, keeps the wetness it had: only a growing crop is watered anew.
  SetWet(_isWet);
  if (!HasCropObject()) return;
  if (record.currentState == WaitingForHarvest) return ForceGrowth();
  SetWet(true);
  _growth.Dispose();
  if (IsTutorial(record)) return;
  SetDryTimer();
  _growth = Grow().Subscribe().AddTo(lifetime());
}

void GardenFarmProperty::SetCropImage(CropStatus status) {
  if (status != CropStatus::None) _cropObject.SetPicture(CropPicture(_shownCropId, status));
}

Observable<Unit> GardenFarmProperty::Grow() {
  const int duration = GetMasterOf<CropMB>().Require(userFarm->cropId).harvestDuration;
  const double elapsed = FarmUtil::GetElapsedSeconds(*userFarm);
  // For a duration of 600 with 100 elapsed, the second stage comes in 200 seconds and the final
  // one 300 after that. With 400 elapsed the waits are 0 and 200, so the second stage shows at
  // once without an effect. With 700 elapsed both are 0 and the crop is ripe immediately.
  const double untilSecond = std::max(duration / 2 - elapsed, 0.0);
  const double untilFinal = std::max(duration - elapsed - untilSecond, 0.0);

  if (untilSecond > 0) {
    co_await Delay(untilSecond);
    EffectUtil::PlayGrowthCropEffect(object(), true);
  }
  SetCropImage(CropStatus::Second);
  if (untilFinal > 0) {
    co_await Delay(untilFinal);
    EffectUtil::PlayGrowthCropEffect(object(), true);
  }
  ForceGrowth();
  co_return {};
}

void GardenFarmProperty::ForceGrowth() {
  _growth.Dispose();
  _dryTimer.Dispose();
  ReleaseWaterableIconInstance();
  SetCropImage(CropStatus::Final);
  // Only the local copy changes. IsOverdue turns false from here, and a later record that still
  // says Farming no longer matches in CreateCropObjects, so the crop is built anew.
  userFarm->currentState = WaitingForHarvest;
  // ForceGrowth can run again for a crop that is already ripe; removing the old sparkle keeps it
  // to one.
  _effectInstance.Destroy();
  const bool isNew =
      PicturebookUtil::IsNew(ApplicationContext::UserData(), PicturebookCategoryType::Crop, _shownCropId);
  _effectInstance = AddTwinkle(object(), 1.6f, isNew);
}

void GardenFarmProperty::SetDryTimer() {
  _dryTimer.Dispose();
  ReleaseWaterableIconInstance();
  const CropMB* crop = GetMasterOf<CropMB>().Get(userFarm->cropId);
  // No thirst is shown for a crop without a watering interval of at least a second, or for one
  // with no growing time left.
  if (!crop || crop->waterDuration < 1 || FarmUtil::GetRemainingSeconds(*userFarm) <= 0) return;

  const auto sinceWatering = static_cast<int>((QenEnv::Now() - userFarm->lastSprinkleWaterTime).TotalSeconds());
  const auto dry = [this] {
    SetWet(false);
    _waterableInstance = AddBubble(object(), FarmPicture("thirsty"), 2);
  };
  // With a waterDuration of 300 and the last watering 120 seconds ago, the icon appears in 180
  // seconds; after 400 seconds the wait is held at 0.
  _dryTimer = Delay(std::max(crop->waterDuration - sinceWatering, 0)).Subscribe(dry).AddTo(lifetime());
}

// The soil looks the same wet or dry: a crop that wants water says so with the watering icon.
void GardenFarmProperty::SetWet(bool isWet) {
  _isWet = isWet;
  _soil.SetPicture(FarmPicture(userFarm ? "tilled" : "fallow"));
}

void GardenFarmProperty::Release() {
  // The timers stop along with the objects, since their callbacks would otherwise change the
  // picture of a removed crop or put an icon on an empty plot. userFarm is kept; only Clear drops
  // it.
  _growth.Dispose();
  _dryTimer.Dispose();
  for (const WorldObject& part : {_cropObject, _effectInstance, _waterableInstance}) part.Destroy();
}

void GardenFarmProperty::Clear() {
  Release();
  // The record has to go before SetWet, which shows the fallow soil only when userFarm is empty.
  userFarm.reset();
  SetWet(false);
}

bool GardenFarmProperty::IsOverdue() const {
  // IsIn is false without a record, so the order of these tests protects the dereferences that
  // follow.
  return HasCropObject() && IsIn(Farming) && !IsTutorial(*userFarm) && FarmUtil::GetRemainingSeconds(*userFarm) <= 0;
}

}  // namespace velmora
