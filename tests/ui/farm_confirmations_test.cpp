/*
 * Opens the planting and harvest confirmations and checks that their texts fit and what the
 * player's taps turn into. The factories return each dialog as an observable of its answer, and
 * Record collects the answers, so a case can tell a dialog that is still open from one that has
 * been decided.
 */
#include "base/format.h"
#include "features/farm/harvest/harvest_confirm_dialog.h"
#include "features/farm/planting/plant_confirm_dialog.h"
#include "prefs/config.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using FarmConfirmations = InterfaceTest;

PlantConfirmDialogRequest PlantingWithRen() {
  return {.dialogType = PlantConfirmDialogType::BuddyOrCoupleOnly,
          .sentUserCoupleOffer = UserCoupleOfferInfo(),
          .shareUserName = "Ren"};
}

TEST_F(FarmConfirmations, FitTheirTextsInFourLanguages) {
  InEachLanguage([&](InAppLanguage language) {
    const std::pair<const char*, Observable<Unit>> dialogs[] = {
        {"plant", PlantConfirmDialogFactory::Create(PlantingWithRen()).AsUnit()},
        {"harvest", HarvestConfirmDialogFactory::Create({}).AsUnit()},
    };
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(0.4);
      Shot(Format("farm_confirm_{0}_{1}", name, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
      // Closing here keeps the next round's clipped texts and picture free of this dialog.
      UIManager::CloseDialog(true);
    }
  });
}

TEST_F(FarmConfirmations, ARefusedOfferLeavesPlantingOpen) {
  const auto answers = Record(PlantConfirmDialogFactory::Create(PlantingWithRen()));
  Tap("buddyOfferButton");
  // The refusal arrives as a second dialog, so the case waits for its text and then names its
  // button by path. The single answer at the end shows that the refused offer produced none.
  WaitFor("[BUDDY_OFFER_FAILURE_REASON_2]");
  Tap("common_dialog/okButton");
  Tap("plantButton");
  ASSERT_EQ(answers->size(), 1);
  EXPECT_EQ(answers->front().responesType, PlantConfirmDialogResponseType::Plant);
}

TEST_F(FarmConfirmations, SkippingIsKeptEvenWhenTheHarvestIsCalledOff) {
  const auto answers = Record(HarvestConfirmDialogFactory::Create({}));
  Tap("skipToggle");
  Tap("closeButton");
  ASSERT_EQ(answers->size(), 1);
  EXPECT_FALSE(answers->front().IsYes());
  // Closing answers no, yet the toggle's choice is stored all the same.
  EXPECT_TRUE(LocalPrefsUtil::Config::SkipHarvestConfirmDialog.Get());
}

}  // namespace
}  // namespace velmora
