/*
 * Keeps one set of settings in memory, filled from a JSON file on demand or by the caller.
 */
#include "server/context/settings.h"

#include <filesystem>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/process_state.h"
#include "platform/app.h"

namespace velmora {
namespace {

Resettable<std::optional<Settings>> gSettings;

Settings ReadSettings() {
  const std::filesystem::path file =
      Platform::Option("settings").value_or(Platform::ProfileFolder() + "/settings.json");
  try {
    auto settings = FromJson<Settings>(ReadFile(file));
    // A relative path counts from the settings file's folder; an absolute one stays as it is.
    // Joining an empty one would yield the folder, and empty would no longer mean none.
    if (!settings.extraTrustedRoot.empty()) settings.extraTrustedRoot = file.parent_path() / settings.extraTrustedRoot;
    return settings;
  } catch (const std::exception& error) {
    LogWarning("The settings in " + file.string() + " cannot be read: " + error.what());
    // These defaults are then held like a good read, so the file is not tried again at each use.
    return {};
  }
}

}  // namespace

const Settings& AppSettings() {
  if (!gSettings->has_value()) gSettings = ReadSettings();
  return **gSettings;
}

void SetAppSettings(Settings settings) { gSettings = std::move(settings); }

// This destroys the held value: a reference got from AppSettings must not be used afterwards.
void ForgetAppSettings() { gSettings->reset(); }

}  // namespace velmora
