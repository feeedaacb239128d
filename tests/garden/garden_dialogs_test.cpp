/*
 * Opens garden dialogs through their factories, with requests filled in by hand, and checks what
 * the screen then shows. A factory gives an observable, and the dialog is looked at once that is
 * subscribed and the test clock has been advanced; it is then closed and the clock moved on, so
 * that the next case starts without it. The cases that run per language share a fixture that sets
 * the language before the garden is entered, while those on harvests of several plots use the
 * plain garden fixture. User data and master records are shared state, which some cases change
 * before they open anything.
 */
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
#include "master/tables/farm.h"
#include "records/qen_env.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/text.h"
#include "tests/garden/garden_test.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/locked_ui.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

// The farm, notice and action views of a day in a real garden, each opened with full content in one language.
class GardenDialogs : public GardenTest, public testing::WithParamInterface<InAppLanguage> {
 protected:
  // The language is set both in the user's options and as the temporary one before the garden is
  // entered, so that whatever entering builds already has its texts in the language under test.
  GardenDialogs() {
    partnerId = Pair().id();
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(GetParam());
    LanguageUtil::SetTempInAppLanguage(GetParam());
    EnterGarden();
  }

  int64_t partnerId = 0;
};

// Quality is left unset here; a case that needs one writes it into the extended parameters itself.
ItemMI Crops(int64_t id, int num) {
  ItemMI item;
  item.itemType = ItemType::Crop;
  item.itemId = id;
  item.num = num;
  return item;
}

// The checks are expectations, not assertions, so one dialog with a clipped text is reported by
// its name and the rest are still opened.
TEST_P(GardenDialogs, FitTheirTexts) {
  const auto& user = ApplicationContext::UserData();
  // A copy, taken from the front of the list, so the user must own at least one plot.
  const UserFarmInfo plot = user.userFarmList.front();
  const std::vector<ItemMI> harvest = {Crops(103, 3), Crops(101, 12)};
  const auto animals = GetMasterOf<AnimalMB>().FindAll([](const AnimalMB&) { return true; });
  // The factories yield results of different types; AsUnit brings them to one, so that they fit a
  // single table. The whole table is built before the first dialog is subscribed.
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
    // The name carries both dialog and language, which keeps the pictures of one language from
    // replacing those of another.
    Shot(Format("garden_dialog_{0}_{1}", name, EnumName(GetParam())));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
    // Without the close and the half second after it, the texts of this dialog could still be on
    // screen when the next one is measured.
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// Selling opens with a task. Until then the greyed sell button of either harvest result takes a tap, and nothing
// follows: no sale, and no word on it.
TEST_P(GardenDialogs, AGreyedSellButtonTakesATapAndNothingFollows) {
  // Stops the case if selling is open already, since the button would then not be greyed and the
  // checks below would mean nothing.
  ASSERT_FALSE(FarmUtil::CanSellCrops());
  const auto& user = ApplicationContext::UserData();
  const std::vector<ItemMI> harvest = {Crops(103, 3)};
  const std::pair<const char*, Observable<Unit>> dialogs[] = {
      {"crop", CropDialogFactory::Create({.userFarm = user.userFarmList.front(), .rewardItemList = harvest}).AsUnit()},
      {"crop_all", CropAllDialogFactory::Create(
                       {.rewardItemList = ItemUtil::CreateUserItemInfo(harvest), .userFarmList = user.userFarmList})
                       .AsUnit()},
  };
  for (const auto& [name, dialog] : dialogs) {
    dialog.Subscribe();
    Advance(1);
    // The tap is aimed at the middle of the button as it is laid out, as a point on the canvas and
    // not by the button's name.
    const Vec2 sell = Look("sellButton").at(0).rect.Center();
    Tap(Format("@{0},{1}", sell.x, sell.y));
    Advance(0.5);
    EXPECT_FALSE(Sees("sell_item_dialog")) << name;
    EXPECT_FALSE(Sees("=" + WhatOpensIt(ConstItemBox::OpenTaskId()))) << name;
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// The harvest of one plot shows its count beside the crop's name, not on the icon, and its quality beside the bar.
TEST_P(GardenDialogs, ACropsCountStandsBesideItsNameAndItsQualityBesideTheBar) {
  ItemMI crop = Crops(103, 3);
  // Quality travels as the enum's number written out as text; the check on the quality image below
  // shows that the dialog turns it back into the letter A.
  crop.extendedParameters = std::to_string(static_cast<int>(QualityType::A));
  CropDialogFactory::Create({.userFarm = ApplicationContext::UserData().userFarmList.front(), .rewardItemList = {crop}})
      .Subscribe();
  Advance(1);
  Shot(Format("crop_dialog_count_{0}", EnumName(GetParam())));
  EXPECT_EQ(TextOf("crop_dialog/cropNumText"), "3");
  EXPECT_FALSE(Sees("crop_dialog/iconNumText"));
  EXPECT_EQ(TextOf("crop_dialog/qualityImage"), "A");
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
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
    // The harvest is opened above the information dialog, so this flag alone decides between the
    // two passes.
    request.displayingOnDialog = displayingOnDialog;
    CropAllDialogFactory::Create(request).Subscribe();
    Advance(1);
    EXPECT_TRUE(Sees("crop_all_dialog"));
    // One comparison serves both passes: with true the dialog beneath must be seen, with false it
    // must not.
    EXPECT_EQ(Sees("common_dialog"), displayingOnDialog) << "displayingOnDialog " << displayingOnDialog;
    UIManager::CloseDialog(true);
    Advance(0.5);
    // In the pass that hid it, this shows that the dialog was only hidden and not closed.
    EXPECT_TRUE(Sees("common_dialog")) << "shown again once the harvest closes";
    // The first close took the harvest, this one takes the dialog beneath, so the second pass does
    // not start with one left over.
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// Selling all the crops of a harvest asks with their summed price whatever it comes to: crops whose quality fetches
// nothing still open the sell dialog, which shows 0.
TEST_F(HarvestOfSeveral, SellingAllOpensTheSellDialogAtAnyTotal) {
  EnterGarden();
  auto& user = ApplicationContext::UserData();
  // Selling depends on a completed record of this task, so one is added to the live user data; the
  // assertion below confirms that it was enough.
  user.userTaskList.push_back({.taskId = ConstItemBox::OpenTaskId(), .completeTime = QenEnv::Now()});
  ASSERT_TRUE(FarmUtil::CanSellCrops());
  // The table is replaced as a whole, so all the crops are copied and put back, with only crop 103
  // changed.
  std::vector<CropMB> crops;
  for (const CropMB& crop : GetMasterOf<CropMB>()) crops.push_back(crop);
  for (CropMB& crop : crops) {
    if (crop.id == 103) crop.priceQualitySet = {};
  }
  MasterRecord::SetMasterOf<CropMB>(crops);
  // Crop 103 has lost its prices, so three of it come to 0; three of crop 101 come to 6, which is
  // 2 apiece.
  for (const auto& [cropId, price] : {std::pair{103, "0"}, std::pair{101, "6"}}) {
    SCOPED_TRACE(cropId);
    CropAllDialogRequest request{.userFarmList = user.userFarmList};
    request.userItemList = ItemUtil::CreateUserItemInfo(std::vector{Crops(cropId, 3)});
    CropAllDialogFactory::Create(request).Subscribe();
    Advance(1);
    const Vec2 sell = Look("sellButton").at(0).rect.Center();
    Tap(Format("@{0},{1}", sell.x, sell.y));
    Advance(1);
    EXPECT_TRUE(Sees("sell_item_dialog"));
    EXPECT_THAT(TextOf("sell_item_dialog/priceText"), testing::HasSubstr(price));
    // Two dialogs are open by now: the first close takes the sell dialog, the second the harvest
    // under it.
    UIManager::CloseDialog(true);
    Advance(0.5);
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// A harvest whose crops found no room in the item box says so in a toast queued behind those waiting already, such as
// the level up that the harvest brought, whether it was of one plot or of several.
TEST_F(HarvestOfSeveral, AFullItemBoxIsToldBehindTheToastsQueuedBefore) {
  EnterGarden();
  const auto& user = ApplicationContext::UserData();
  const std::string full = "=" + Text("[ITEM_FULL_MESSAGE]");
  UserFarmInfo ripe = user.userFarmList.front();
  // The request for one plot has no flag for a full box: a plot with a crop on it and no reward
  // items is what stands for it. The request for several plots sets the flag outright.
  ripe.cropId = 101;
  // Each harvest is wrapped in a function so that its dialog is created only after the two toasts
  // below are queued.
  const std::pair<const char*, std::function<void()>> harvests[] = {
      {"one plot", [&] { CropDialogFactory::Create({.userFarm = ripe}).Subscribe(); }},
      {"several", [&] {
         CropAllDialogRequest request{.userFarmList = user.userFarmList};
         request.isItemBoxFull = true;
         CropAllDialogFactory::Create(request).Subscribe();
       }}};
  for (const auto& [name, open] : harvests) {
    SCOPED_TRACE(name);
    ToastManager::Add("Told first");
    ToastManager::Add({.message = "Level up", .type = ToastType::LevelUp});
    open();
    // The looks fall at 0.5, 3.5 and 6.5 seconds, one for each toast in its turn: the plain one,
    // the level up, then the full box. The middle look also proves that the last has not jumped
    // the queue.
    Advance(0.5);
    EXPECT_TRUE(Sees("=Told first"));
    Advance(3);
    EXPECT_TRUE(Sees("level_up_toast_item"));
    EXPECT_FALSE(Sees(full));
    Advance(3);
    EXPECT_TRUE(Sees(full));
    // Gives the last toast time to go, so that the next pass finds its own first toast showing
    // after half a second.
    Advance(3);
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// The three parameterised cases run once per language, twelve runs in all; the harvests of several
// plots are outside this and run once.
INSTANTIATE_TEST_SUITE_P(, GardenDialogs,
                         testing::Values(InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                         InAppLanguage::TraditionalChinese));

}  // namespace
}  // namespace velmora
