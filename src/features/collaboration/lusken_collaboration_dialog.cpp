#include "features/collaboration/lusken_collaboration_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<LuskenCollaborationDialogResponse> LuskenCollaborationDialogFactory::Create(
    LuskenCollaborationDialogRequest) {
  return ViewNotBuiltYet("LuskenCollaborationDialogUIScript");
}

}  // namespace velmora
