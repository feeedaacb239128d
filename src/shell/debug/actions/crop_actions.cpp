// The developer tools of crops: the harvest dialog with a made-up plot, and the first-harvest effect.
#include "base/random.h"
#include "features/farm/harvest/crop_dialog.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/ui_manager.h"

namespace velmora::DebugActionSets {
namespace {

ItemMI Property(PropertyType property, int32_t num) {
  UserPropertyInfo held;
  held.propertyId = property;
  held.num = num;
  return held.CreateItemMI();
}

void OpenCropDialog() {
  const CropMB* crop = GetMasterOf<CropMB>().GetAt(0);
  if (!crop) return;
  CropDialogRequest request;
  request.userFarm.cropId = crop->id;
  request.userFarm.num = 2;
  request.userFarm.quality = QualityType::A;
  request.userFarm.natureSet = {.big = 1000, .fresh = 2000, .taste = 5000, .luck = 4000, .harvest = 3000};
  request.rewardItemList = {Property(PropertyType::DropBlueS, 10), Property(PropertyType::DropGreenM, 20),
                            Property(PropertyType::DropRedL, 30), Property(PropertyType::Exp, 1000)};
  CropDialogFactory::Create(std::move(request)).Subscribe();
}

Observable<Unit> PlayFirstHarvest() {
  co_await UIManager::CloseDialogObservable();
  const std::vector<CropMB>& crops = GetMasterOf<CropMB>().GetAll();
  if (crops.empty()) co_return {};
  co_await EffectUtil::PlayGetNewItemEffectObservable(PicturebookCategoryType::Crop, Random::Pick(crops).id);
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Develop, "Crop Dialog Test", &OpenCropDialog),
      MakeEntry(Develop, "初収穫テスト", [] { PlayFirstHarvest().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Crop() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
