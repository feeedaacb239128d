// The calling thread's stack as text, for logs and reports.
#pragma once

#include <string>

namespace velmora {

// One line for each of the innermost frames: a module and an offset that addr2line can resolve.
std::string CurrentStackTrace();

}  // namespace velmora
