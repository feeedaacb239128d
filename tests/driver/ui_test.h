// The fixture for tests that put widgets or world objects on an offscreen canvas in their own process.
#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/driver/driver.h"
#include "tests/support/screen.h"

namespace velmora {

// Starts the platform on an empty profile, with the served art at hand as if it had been downloaded.
class UiTest : public testing::Test, public Screen {
 protected:
  UiTest();
  ~UiTest() override;

  Driver& driver() { return *_driver; }

 private:
  std::string Send(const JsonValue& command) override { return _driver->Obey(command); }

  TemporaryFolder _profile;
  std::unique_ptr<Driver> _driver;
};

}  // namespace velmora
