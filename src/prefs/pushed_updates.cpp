/*
 * Writes values into the settings store by logical name, past the typed keys. The setter must
 * therefore match the key's stored form: a flag needs SetInt, while a 64-bit id, a date or a list
 * needs SetString.
 */
#include "prefs/pushed_updates.h"

#include "base/format.h"
#include "base/log.h"
#include "platform/device/settings_store.h"
#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil {

void SetInt(std::string_view key, int32_t value) { Device::Settings().Set(FullKey(key), value); }

void SetFloat(std::string_view key, float value) { Device::Settings().Set(FullKey(key), value); }

void SetString(std::string_view key, std::string_view value) {
  Device::Settings().Set(FullKey(key), std::string(value));
}

void AddJson(std::string_view key, std::string_view /*json*/) { LogError(Format("Unknown key. key:{0}", key)); }

void UpdateJson(std::string_view key, std::string_view json) { AddJson(key, json); }

}  // namespace velmora::LocalPrefsUtil
