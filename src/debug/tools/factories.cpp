// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "debug/tools/debug_simple_hack_account_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<DebugSimpleHackAccountDialogResponse> DebugSimpleHackAccountDialogFactory::Create(
    DebugSimpleHackAccountDialogRequest) {
  return ViewNotBuiltYet("DebugSimpleHackAccountDialogUIScript");
}

}  // namespace velmora
