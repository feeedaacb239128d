// How the server changes local preferences. Keys are logical keys, and always land under the current prefix.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora::LocalPrefsUtil {

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
// No key takes a pushed JSON entry, so these two only log an error.
void AddJson(std::string_view key, std::string_view json);
void UpdateJson(std::string_view key, std::string_view json);

}  // namespace velmora::LocalPrefsUtil
