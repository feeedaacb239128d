#include "services/core/config_data.h"

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "platform/app.h"

namespace velmora {
namespace {

ConfigData Load() {
  const std::optional<std::string> text = TryReadFile(Platform::ContentFolder() + "/System/configData.json");
  if (!text) {
    LogError("ConfigFile Path Error");
    return {};
  }
  auto config = FromJson<ConfigData>(*text);
  Log("ConfigData Loaded");
  return config;
}

}  // namespace

const ConfigData& ConfigData::Instance() {
  static const ConfigData config = Load();
  return config;
}

}  // namespace velmora
