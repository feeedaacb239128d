// What the higher layer builds on it.
#pragma once

#include "low/count.h"

namespace high {
inline int Twice() { return 2 * low::Count(); }
}  // namespace high
