#include "base/hook.h"

#include <cstdarg>
#include <mutex>
#include <string_view>
#include <unordered_set>

namespace velmora::detail {
namespace {

struct Owed {
  std::mutex mutex;
  std::unordered_set<const void*> hooks;
};

// Never destroyed: the tables are statics that may end after it.
Owed& TheOwed() {
  static Owed& owed = *new Owed;
  return owed;
}

}  // namespace

void OweFilling(const void* hook, bool isOwed) {
  Owed& owed = TheOwed();
  const std::scoped_lock lock(owed.mutex);
  if (isOwed) {
    owed.hooks.insert(hook);
  } else {
    owed.hooks.erase(hook);
  }
}

bool IsOwedFilling(const void* hook) {
  Owed& owed = TheOwed();
  const std::scoped_lock lock(owed.mutex);
  return owed.hooks.contains(hook);
}

// Called once for each piece of the table's description. A member that the compiler cannot print comes as its
// indentation, its type, its name and its address; those of the table itself are indented once.
int CollectUnfilled(std::vector<std::string>& names, const char* format, ...) {
  if (std::string_view(format) != "%s%s %s = *%p\n") return 0;
  va_list arguments;
  va_start(arguments, format);
  const std::string_view indentation = va_arg(arguments, const char*);
  va_arg(arguments, const char*);
  const char* name = va_arg(arguments, const char*);
  const void* address = va_arg(arguments, const void*);
  va_end(arguments);
  if (indentation.size() == 2 && IsOwedFilling(address)) names.emplace_back(name);
  return 0;
}

}  // namespace velmora::detail
