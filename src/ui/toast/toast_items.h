// The looks of each kind of toast.
#pragma once

#include "platform/ui/widget.h"
#include "ui/toast/toast_manager.h"

namespace velmora {

// Makes and fills the item of a toast.
Widget CreateToastItem(const ToastInfo& toast, const Widget& parent);

}  // namespace velmora
