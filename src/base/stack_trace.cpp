#include "base/stack_trace.h"

#include <dlfcn.h>
#include <errno.h>
#include <execinfo.h>
#include <link.h>

#include <cctype>
#include <charconv>

namespace velmora {

// The module is found by its mapping alone: the nearest symbol, which a lookup by symbol would scan every exported
// name of the module for, is no part of the line, and a start logs some hundred lines. Each line is appended as it
// is, without a format of its own.
std::string CurrentStackTrace() {
  constexpr int kMaxFrames = 16;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);

  std::string text;
  text.reserve(48 * static_cast<size_t>(count));
  for (int index = 1; index < count; ++index) {
    dl_find_object module{};
    if (_dl_find_object(frames[index], &module) != 0 || !module.dlfo_link_map) continue;
    const char* name = module.dlfo_link_map->l_name;
    const std::string_view path = name && *name ? name : program_invocation_name;
    const auto offset =
        static_cast<uintptr_t>(static_cast<char*>(frames[index]) - static_cast<char*>(module.dlfo_map_start));
    char digits[2 * sizeof(offset)];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), offset, 16).ptr;
    text += path.substr(path.rfind('/') + 1);
    text += "+0x";
    for (const char* digit = digits; digit != end; ++digit) text += static_cast<char>(std::toupper(*digit));
    text += '\n';
  }
  return text;
}

}  // namespace velmora
