#include "avatar/ui/avatar_action_window.h"
#include "base/format.h"
#include "features/advertising/advertising_confirm_dialog.h"
#include "features/age_verification/age_verification_confirm_dialog.h"
#include "features/age_verification/age_verification_result_dialog.h"
#include "features/animal/animal_discovery_dialog.h"
#include "features/farm/fertilizer/confirmed_mach_fertilizer_use_dialog.h"
#include "features/farm/fertilizer/fertilizer_dialog.h"
#include "features/farm/fertilizer/fertilizer_my_set_box_dialog.h"
#include "features/farm/harvest/crop_all_dialog.h"
#include "features/farm/harvest/crop_dialog.h"
#include "features/farm/harvest/crop_sale.h"
#include "features/farm/planting/seed_dialog.h"
#include "features/pair/pair_withdraw_confirm_dialog.h"
#include "features/present/present_history_dialog.h"
#include "features/shop/sell_item_dialog.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "tests/garden/garden_test.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/locked_ui.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

// The farm, notice and action views of a day in a real garden, each opened with full content in one language.
class GardenDialogs : public GardenTest, public testing::WithParamInterface<InAppLanguage> {
 protected:
  GardenDialogs() {
    partnerId = Pair().id();
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(GetParam());
    LanguageUtil::SetTempInAppLanguage(GetParam());
    EnterGarden();
  }

  int64_t partnerId = 0;
};

ItemMI Crops(int64_t id, int num) {
  ItemMI item;
  item.itemType = ItemType::Crop;
  item.itemId = id;
  item.num = num;
  return item;
}

TEST_P(GardenDialogs, FitTheirTexts) {
  const auto& user = ApplicationContext::UserData();
  const UserFarmInfo plot = user.userFarmList.front();
  const std::vector<ItemMI> harvest = {Crops(103, 3), Crops(101, 12)};
  const auto animals = GetMasterOf<AnimalMB>().FindAll([](const AnimalMB&) { return true; });
  const std::pair<const char*, Observable<Unit>> dialogs[] = {
      {"seed", SeedDialogFactory::Create({.userFarm = plot}).AsUnit()},
      {"fertilizer", FertilizerDialogFactory::Create({.userFarm = plot}).AsUnit()},
      {"fertilizer_set", FertilizerMySetBoxDialogFactory::Create({}).AsUnit()},
      {"fertilizer_speed_up",
       ConfirmedMachFertilizerUseDialogFactory::Create({.userFarmList = {plot}, .requiredOrbNum = 30}).AsUnit()},
      {"crop", CropDialogFactory::Create({.userFarm = plot, .rewardItemList = harvest}).AsUnit()},
      {"crop_all", CropAllDialogFactory::Create(
                       {.rewardItemList = ItemUtil::CreateUserItemInfo(harvest), .userFarmList = user.userFarmList})
                       .AsUnit()},
      {"sell",
       SellItemDialogFactory::Create({.userItemList = ItemUtil::CreateUserItemInfo(harvest), .price = 40}).AsUnit()},
      {"animal_discovery",
       AnimalDiscoveryDialogFactory::Create({.userAnimalList = {{.animalId = animals.front()->id}}}).AsUnit()},
      {"present_history", PresentHistoryDialogFactory::Create({}).AsUnit()},
      {"pair_withdraw",
       PairWithdrawConfirmDialogFactory::Create({.shareUserId = partnerId, .type = WithdrawType::WithdrawConfirm})
           .AsUnit()},
      {"age_verification", AgeVerificationConfirmDialogFactory::Create({}).AsUnit()},
      {"age_verification_failed",
       AgeVerificationResultDialogFactory::Create({.certImageStatus = CertImageStatusType::DoneNG, .ngReason = 1})
           .AsUnit()},
      {"advertising", AdvertisingConfirmDialogFactory::Create({}).AsUnit()},
      {"avatar_actions", AvatarActionUIFactory::Create({}).AsUnit()},
  };
  for (const auto& [name, dialog] : dialogs) {
    dialog.Subscribe();
    Advance(1);
    Shot(Format("garden_dialog_{0}_{1}", name, EnumName(GetParam())));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// Selling opens with a task, and until then a tap on the greyed button names it, as a locked tab does.
TEST_P(GardenDialogs, AGreyedSellButtonSaysWhichTaskOpensIt) {
  ASSERT_FALSE(FarmUtil::CanSellCrops());
  const auto& user = ApplicationContext::UserData();
  CropAllDialogFactory::Create(
      {.rewardItemList = ItemUtil::CreateUserItemInfo(std::vector{Crops(103, 3)}), .userFarmList = user.userFarmList})
      .Subscribe();
  Advance(1);
  Tap("sellLockTap");
  WaitFor("=" + WhatOpensIt(ConstItemBox::OpenTaskId()));
  Advance(0.5);
  Shot(Format("garden_dialog_sell_locked_{0}", EnumName(GetParam())));
  EXPECT_THAT(WhatOpensIt(ConstItemBox::OpenTaskId()), testing::Not(testing::HasSubstr("[")));
}

// The result of a harvest of several plots keeps the dialog beneath in view, or hides it, as its request asks.
using HarvestOfSeveral = GardenTest;

TEST_F(HarvestOfSeveral, KeepsOrHidesTheDialogBeneathAsAsked) {
  EnterGarden();
  const auto& user = ApplicationContext::UserData();
  for (const bool displayingOnDialog : {true, false}) {
    CommonDialogFactory::CreateInformation("beneath").Subscribe();
    Advance(1);
    CropAllDialogRequest request{.rewardItemList = ItemUtil::CreateUserItemInfo(std::vector{Crops(103, 3)}),
                                 .userFarmList = user.userFarmList};
    request.displayingOnDialog = displayingOnDialog;
    CropAllDialogFactory::Create(request).Subscribe();
    Advance(1);
    EXPECT_TRUE(Sees("crop_all_dialog"));
    EXPECT_EQ(Sees("common_dialog"), displayingOnDialog) << "displayingOnDialog " << displayingOnDialog;
    UIManager::CloseDialog(true);
    Advance(0.5);
    EXPECT_TRUE(Sees("common_dialog")) << "shown again once the harvest closes";
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(, GardenDialogs,
                         testing::Values(InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                         InAppLanguage::TraditionalChinese));

}  // namespace
}  // namespace velmora
