// Gives a test an empty profile folder of its own.
#pragma once

#include "base/files.h"
#include "platform/app.h"
#include "platform/device/device_info.h"
#include "platform/device/settings_store.h"

namespace velmora {

class TemporaryProfile {
 public:
  explicit TemporaryProfile(std::vector<std::string> options = {}) {
    options.insert(options.end(), {"--profile-folder", path()});
    Platform::SetOptions(options);
    Restart();
  }
  ~TemporaryProfile() { Restart(); }

  const std::string& path() const { return _folder.path(); }

  // Forgets what was read from the folder.
  static void Restart() {
    Device::CloseSettings();
    Device::ForgetTraits();
  }

 private:
  TemporaryFolder _folder;
};

}  // namespace velmora
