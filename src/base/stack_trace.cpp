#include "base/stack_trace.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "base/format.h"

namespace velmora {

std::string CurrentStackTrace() {
  constexpr int kMaxFrames = 16;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);

  std::string text;
  for (int index = 1; index < count; ++index) {
    Dl_info module{};
    if (dladdr(frames[index], &module) == 0 || !module.dli_fname) continue;
    const std::string_view path = module.dli_fname;
    const auto offset = static_cast<char*>(frames[index]) - static_cast<char*>(module.dli_fbase);
    text += Format("{0}+0x{1:X}\n", path.substr(path.rfind('/') + 1), offset);
  }
  return text;
}

}  // namespace velmora
