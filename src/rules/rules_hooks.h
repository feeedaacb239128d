// What src/rules asks of whoever has the content: the app or the development server fills these in. Until then no
// picture is there.
#pragma once

#include <string_view>

#include "base/hook.h"

namespace velmora {

struct RulesHookTable {
  // Only the pictures tell a one-piece from other tops.
  Hook<bool(std::string_view address)> hasPicture;
};

RulesHookTable& RulesHooks();

}  // namespace velmora
