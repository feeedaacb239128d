// Keeps credentials and personal data out of the log.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The JSON text with the values of passwords, keys, tokens, mail addresses, images and the client log left out;
// flags stay, whatever their names.
std::string RedactForLog(std::string_view json);

}  // namespace velmora
