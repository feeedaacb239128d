// The wording of a text key in the in-app language: Text("[REMAINING]", days).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/format.h"

namespace velmora {

namespace LocaledTextResource {

// A key that the table lacks is logged and returned as it is.
std::string GetString(std::string_view key, std::span<const FormatArg> parameters = {});

}  // namespace LocaledTextResource

template <class... Args>
std::string Text(std::string_view key, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return LocaledTextResource::GetString(key);
  } else {
    const FormatArg parameters[] = {args...};
    return LocaledTextResource::GetString(key, parameters);
  }
}

}  // namespace velmora
