#include "ui/screenshot/screen_shot_panels.h"

#include "tests/support/interface_test.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_hooks.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class CameraMode : public InterfaceTest {
 protected:
  CameraMode() {
    UIHooks().setScreenShotMode = [this](bool isOn) { modes.push_back(isOn); };
    UIHooks().showAvatarBackground = [this](bool isShown, float) {
      backgrounds.push_back(isShown);
      return Observable<Unit>::Return();
    };
  }

  static Bitmap Photo() {
    const Sprite scenery{.address = "Title/scenery", .pivot = {}};
    return Bitmap::Render({&scenery, 1}, {0, 0, 1080, 1920}, 540, 960);
  }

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

  UIManager::DestroyAll();
  EXPECT_THAT(modes, ElementsAre(true, false));
}

}  // namespace
}  // namespace velmora
