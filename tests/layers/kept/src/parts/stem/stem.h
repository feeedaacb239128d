// The lower of the layer's two folders.
#pragma once

#include "low/count.h"

namespace parts {
int Stem();
}
