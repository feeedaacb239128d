// The constants that word the reminders hold one text each, so content for several languages puts a text key there.
#pragma once

#include <string>

#include "server/context/locale/text.h"

namespace velmora {

inline std::string ReminderWording(const std::string& constant) {
  return constant.starts_with('[') && constant.ends_with(']') ? Text(constant) : constant;
}

}  // namespace velmora
