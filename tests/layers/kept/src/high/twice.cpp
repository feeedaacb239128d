#include "high/twice.h"

namespace high {
int Thrice() { return Twice() + low::Count(); }
}  // namespace high
