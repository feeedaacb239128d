// JSON for a person to read, such as a developer's dump of an answer: indented, and with every member, also those that
// the wire leaves out while they hold their defaults.
#pragma once

#include <string>

#include "base/json.h"

namespace velmora {

std::string EncodeJsonDump(const TypeInfo& type, const void* value);

template <class T>
std::string ToJsonDump(const T& value) {
  return EncodeJsonDump(TypeOf<T>(), &value);
}

}  // namespace velmora
