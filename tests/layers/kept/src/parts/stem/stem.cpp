#include "parts/stem/stem.h"

namespace parts {
int Stem() { return low::Count(); }
}  // namespace parts
