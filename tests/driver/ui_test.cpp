#include "tests/driver/ui_test.h"

#include "platform/app.h"
#include "platform/device/settings_store.h"
#include "platform/graphics/pictures.h"
#include "platform/ui/canvas.h"
#include "records/qen_env.h"

namespace velmora {

UiTest::UiTest() {
  Platform::SetOptions({"--profile-folder", _profile.path()});
  Platform::Start(Platform::Display::Offscreen);
  Pictures::AddFolder(Platform::ContentFolder() + "/../served/art");
  // The samples that tests open, which stand apart from the templates that ship.
  Canvas::AddTemplateFolder(Platform::ContentFolder() + "/../tests/templates");
  _driver = std::make_unique<Driver>();
}

UiTest::~UiTest() {
  Platform::Stop();
  Device::CloseSettings();
  // Collects what was logged since the last command.
  Advance(0);
}

}  // namespace velmora
