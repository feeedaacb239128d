// The buttons that grant a whole kind of item at once, shared by both item grants.
#pragma once

#include "platform/ui/widget.h"

namespace velmora::ItemGrantPresets {

// One button for everything, then one for each kind; each tells in a toast when the server has granted it.
void Create(const Widget& parent);

}  // namespace velmora::ItemGrantPresets
