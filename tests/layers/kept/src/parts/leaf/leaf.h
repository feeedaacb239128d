// The higher one, which builds on the lower.
#pragma once

#include "../stem/stem.h"

namespace parts {
inline int Leaf() { return Stem() + 1; }
}  // namespace parts
