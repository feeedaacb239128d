// What the lower layer offers.
#pragma once

namespace low {
int Count();
}
