// What needs both a garden and a server: real photos, and the birthday on its way to the server.
#include "features/account/age_verification_util.h"
#include "platform/device/journal.h"
#include "tests/garden/garden_test.h"
#include "ui/screenshot/screen_shot_panels.h"

namespace velmora {
namespace {

class Photography : public GardenTest {
 protected:
  // Needs a screenshot panel to be open already. The picture is read back from the file whose path
  // the newest "gallery" journal entry gives, so the size and pixels checked are those of the
  // saved file. The retry tap leaves the panel ready for the next shot.
  Bitmap TakeAndSave(const std::string& shotName) {
    Tap("screenShotButton");
    Tap("saveButton");
    Shot(shotName);
    Tap("retryButton");
    return Bitmap::Decode(ReadFile(Journal::Read("gallery").back().details.at("path"))).value();
  }
};

TEST_F(Photography, SavesTheGardenTheAvatarsCardAndTheAvatarAlone) {
  EnterGarden();
  ScreenShotPanelFactory::Create({}).Subscribe();
  const Bitmap garden = TakeAndSave("photo_garden");
  EXPECT_EQ(garden.height(), 1920);
  Tap("screen_shot_panel/closeButton");

  ScreenShotPanelFactory::Create({.isAvatarScreenShot = true}).Subscribe();
  const Bitmap card = TakeAndSave("photo_card");
  EXPECT_EQ(card.height(), 1430);
  EXPECT_EQ(card.Pixel(150, 700).a, 1);

  Tap("modeChangeButton");
  Advance(1);
  const Bitmap cutOut = TakeAndSave("photo_avatar");
  EXPECT_EQ(cutOut.height(), 1800);
  // Both samples lie on row 900: alpha 0 at x 100 is empty background, alpha 1 at x 900 is part of
  // the picture. The card above had alpha 1 near its left side too.
  EXPECT_EQ(cutOut.Pixel(100, 900).a, 0);
  EXPECT_EQ(cutOut.Pixel(900, 900).a, 1);
}

using Birthday = GardenTest;

TEST_F(Birthday, IsRegisteredOnceAndMayBeCorrectedOnce) {
  // Reads the server's copy of the birthday, not the client's.
  const auto stored = [this] { return server.UserData(ApplicationContext::userId()).userDetail->birthday; };
  const auto confirm = [this] {
    Tap("birthday_dialog/okButton");
    Tap("[YES]");
  };
  // Recording subscribes at once, so the dialog is there for confirm() to tap.
  const auto registrations = Record(AgeVerificationUtil::RegisterBirthdayIfNeededObservable());
  confirm();
  Advance(1);
  EXPECT_EQ(registrations->size(), 1);
  EXPECT_EQ(stored(), DateTime(1990, 1, 1));

  AgeVerificationUtil::FixBirthdayIfNeededObservable().Subscribe();
  Tap("[BIRTHDAY_CHANGE_BUTTON_TEXT]");
  Tap("monthButton");
  Tap("toggle_item/=3mo");
  Tap("select_from_list_dialog/okButton");
  confirm();
  Tap("common_dialog/[OK]");
  EXPECT_EQ(stored(), DateTime(1990, 3, 1));

  // With the registration and the one correction spent, both calls emit without a single tap.
  EXPECT_EQ(Record(AgeVerificationUtil::RegisterBirthdayIfNeededObservable())->size(), 1);
  EXPECT_EQ(Record(AgeVerificationUtil::FixBirthdayIfNeededObservable())->size(), 1);
}

}  // namespace
}  // namespace velmora
