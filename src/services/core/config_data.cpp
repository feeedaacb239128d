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
  ConfigData config = ConfigData::Read(*text);
  Log("ConfigData Loaded");
  return config;
}

}  // namespace

ConfigData ConfigData::Read(std::string_view text) {
  // The codec also takes a key written in another case; the configuration takes only its fields' own names.
  const auto document = FromJson<JsonValue>(text);
  JsonValue named = JsonValue::Object();
  for (const FieldInfo& field : TypeOf<ConfigData>().fields) {
    if (const JsonValue* value = document.Find(field.key)) named.Set(field.key, *value);
  }
  return FromJsonValue<ConfigData>(named);
}

const ConfigData& ConfigData::Instance() {
  static const ConfigData config = Load();
  return config;
}

}  // namespace velmora
