// The absolute form of an address, as a browser is handed it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::Http {

// Scheme and host in lower case, a web address's empty path as "/", its default port left out, dot segments resolved
// and every character outside the address alphabet percent-escaped. Nothing for text that is not an absolute address.
std::optional<std::string> AbsoluteUrl(std::string_view text);

}  // namespace velmora::Http
