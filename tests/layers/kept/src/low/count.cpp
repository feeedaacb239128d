#include "low/count.h"

namespace low {
int Count() { return 1; }
}  // namespace low
