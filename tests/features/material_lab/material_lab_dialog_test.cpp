/*
 * Opens the material lab dialog on prepared user data and reads the screen for prices, today's
 * count, the shared partner's name and clipped text. User data, cached partner and language are
 * set before the dialog is created, and the checks wait a second after that. The shared garden
 * case repeats this for each language and closes its dialog between passes.
 */
#include "features/material_lab/material_lab_dialog.h"

#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "tests/support/profiles.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class MaterialLabRows : public InterfaceTest {};

TEST_F(MaterialLabRows, PickAndGenerateShowTheirPriceAndTodaysCount) {
  ApplicationContext::UserData().userDetail = UserDetailInfo{.name = "Mio"};
  MaterialLabDialogFactory::Create({.userMaterialPurchaseHistory = {.count = 1}}).Subscribe();
  Advance(1);
  EXPECT_TRUE(Sees("[PICK_ALL_MATERIAL]") && Sees("[GENERATE_ALL_MATERIAL]"));
  // Without the animals' task there is no finding.
  EXPECT_FALSE(Sees("[FIND_ALL_ANIMAL]"));
  // The purchase history passed in holds a count of 1, which shows as the first number.
  EXPECT_TRUE(Sees("~1/3"));
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("material_lab");

  // Without coins, picking offers the shop instead.
  Tap("[EARN]");
  // Only the start of the message is looked for, so a change after its sixth character goes
  // unnoticed here.
  EXPECT_TRUE(Sees("~" + Text("[ALL_MATERIAL_PICK_FAILURE_REASON_1]").substr(0, 6)));
}

TEST_F(MaterialLabRows, ReadsInJapanese) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  MaterialLabDialogFactory::Create({}).Subscribe();
  Advance(1);
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("material_lab_ja");
}

// In a shared garden each row also names the partner, and still reads whole in every language.
TEST_F(MaterialLabRows, InASharedGardenEveryRowReadsWholeInEveryLanguage) {
  ApplicationContext::UserData().userDetail = UserDetailInfo{.name = "Mio"};
  // The dialog gets the partner only as the id 20, so the name it shows has to be in the cache
  // beforehand.
  UserDataCacheManager::Set(ProfileOf(20, "Seoyeon"));
  InEachLanguage([&](InAppLanguage language) {
    MaterialLabDialogFactory::Create({.shareUserId = 20, .userMaterialPurchaseHistory = {.count = 1}}).Subscribe();
    Advance(1);
    EXPECT_TRUE(Sees("~Seoyeon"));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << static_cast<int>(language);
    Shot(Format("material_lab_shared_{0}", language));
    // Without closing and waiting, the next language's checks could still find the texts of this
    // dialog.
    UIManager::CloseDialog(true);
    Advance(0.4);
  });
}

}  // namespace
}  // namespace velmora
