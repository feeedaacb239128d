/*
 * Plays the camera panels through taps and checks what the player sees, which hooks were called
 * and what picture is shared. The fixture puts recorders into two UI hooks, so a test reads the
 * changes of mode and background from vectors, in the order they came. The confirm panel takes its
 * bitmap from the test, so most tests need no real shot. Sharing writes a file, which the last
 * test reads back and compares pixel by pixel.
 */
#include "ui/screenshot/screen_shot_panels.h"

#include "base/files.h"
#include "master/constants/const_manager.h"
#include "master/master_record.h"
#include "master/tables/system.h"
#include "tests/support/interface_test.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_hooks.h"
#include "ui/screenshot/camera_roll.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class CameraMode : public InterfaceTest {
 protected:
  CameraMode() {
    UIHooks().setScreenShotMode = [this](bool isOn) { modes.push_back(isOn); };
    UIHooks().showAvatarBackground = [this](bool isShown, float) {
      backgrounds.push_back(isShown);
      // Answers at once, so whatever waits for the background to change goes on without an
      // animation.
      return Observable<Unit>::Return();
    };
  }

  // Draws an area of 1080 by 1920 into 540 by 960 pixels, half size on both axes. The stamp test
  // compares pictures from separate calls, so each call has to give the same pixels.
  static Bitmap Photo() {
    const Sprite scenery{.address = "Title/scenery", .pivot = {}};
    return Bitmap::Render({&scenery, 1}, {0, 0, 1080, 1920}, 540, 960);
  }

  // One entry for each call, so a mode set twice fails the ElementsAre checks as surely as one
  // never set.
  std::vector<bool> modes;
  std::vector<bool> backgrounds;
};

TEST_F(CameraMode, LastsFromThePanelsOpeningToItsCloseButton) {
  const auto answers = Record(ScreenShotPanelFactory::Create({.isAvatarScreenShot = true}));
  Tap("[SCREENSHOT_MODE_CARD]");
  EXPECT_TRUE(Sees("[SCREENSHOT_MODE_AVATAR]"));
  EXPECT_THAT(backgrounds, ElementsAre(false));
  Shot("screen_shot_panel");

  const auto retakes = Record(ScreenShotConfirmPanelFactory::Create({Photo()}));
  Advance(0.3);
  Shot("screen_shot_confirm_panel");
  EXPECT_FALSE(Sees("screenShotButton"));
  Tap("shareButton");
  WaitFor("~ScreenShot.png");
  Advance(0.5);
  Shot("screen_shot_shared_CanadianEnglish");
  Tap("retryButton");
  EXPECT_EQ(retakes->size(), 1u);

  // The confirm panel was opened over this one, so the path says whose close button is meant.
  Tap("screen_shot_panel/closeButton");
  EXPECT_EQ(answers->size(), 1u);
  EXPECT_THAT(modes, ElementsAre(true, false));
}

// The desktop has no share sheet, and the player is told where the photo went instead.
TEST_F(CameraMode, SharingSaysWhereThePhotoWasPut) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  ScreenShotConfirmPanelFactory::Create({Photo()}).Subscribe();
  Advance(0.3);
  Tap("shareButton");
  WaitFor("~ScreenShot.png");
  Advance(0.5);
  Shot("screen_shot_shared_Japanese");
}

TEST_F(CameraMode, AShotThatFailsSaysSoAndLeavesTheCameraOpen) {
  UIHooks().showAvatarBackgroundCopyright = [](bool) {};
  ScreenShotPanelFactory::Create({}).Subscribe();
  Tap("screenShotButton");
  WaitFor("[SCREENSHOT_ERROR_MESSAGE_1]");
  Tap("yesButton");
  EXPECT_TRUE(Sees("screenShotButton"));

  // The panel goes without its close button here, and the mode must be switched off all the same.
  UIManager::DestroyAll();
  EXPECT_THAT(modes, ElementsAre(true, false));
}

// Only a switch of 1 or more takes the new mark; 0, and a negative value that a table may hold, keep the old one.
TEST_F(CameraMode, AGardenShotIsStampedWithTheMarkTheSwitchChooses) {
  // Builds the expected photo: the mark is drawn at its own size, then laid over a fresh photo,
  // which the overlay changes in place.
  const auto stamped = [](std::string_view mark) {
    const Sprite sprite{.address = std::string(mark), .pivot = {0, 0}};
    const Vec2 size = Pictures::SizeOf(mark);
    Bitmap photo = Photo();
    CameraRollUtil::OverlayCopyrightImage(photo, Bitmap::Render({&sprite, 1}, {0, 0, size.x, size.y},
                                                                static_cast<int>(size.x), static_cast<int>(size.y)));
    return photo;
  };
  const Bitmap oldMark = stamped("Title/copyright_old"), newMark = stamped("Title/copyright");
  // If both marks gave the same pixels, the cases below would pass whichever one the switch took.
  ASSERT_FALSE(std::ranges::equal(oldMark.pixels(), newMark.pixels()));

  for (const auto& [value, expected] : {std::pair{"-1", &oldMark}, {"0", &oldMark}, {"1", &newMark}, {"2", &newMark}}) {
    MasterRecord::SetMasterOf<ConstMB>({{.id = 1, .name = "ScreenShotIsEnabledNewCopyrightImage", .value = value}});
    // Without this, a value cached in the round before could outlive the new table.
    ConstManager::ClearCache();
    // With the last round's file gone, the picture decoded below can only be this round's.
    RemovePath(CameraRollUtil::GetScreenShotPath());
    ScreenShotConfirmPanelFactory::Create({Photo()}).Subscribe();
    Advance(0.3);
    Tap("shareButton");
    WaitFor("~ScreenShot.png");
    const std::optional<Bitmap> shared = Bitmap::Decode(ReadFile(CameraRollUtil::GetScreenShotPath()));
    ASSERT_TRUE(shared) << value;
    EXPECT_TRUE(std::ranges::equal(shared->pixels(), expected->pixels())) << "switch " << value;
    UIManager::DestroyAll();
  }
}

}  // namespace
}  // namespace velmora
