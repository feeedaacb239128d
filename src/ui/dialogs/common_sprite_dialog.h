// The common dialog with up to three pictures.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct CommonSpriteDialogRequest : CommonDialogRequest {
  // One that is empty or does not exist is left out.
  std::string leftImagePath;
  std::string centerImagePath;
  std::string rightImagePath;
};

using CommonSpriteDialogResponse = CommonDialogResponse;

namespace CommonSpriteDialogFactory {
Observable<CommonSpriteDialogResponse> Create(CommonSpriteDialogRequest request);
}

// The same dialog as a queued notice.
namespace CommonSpriteStackableDialogFactory {

using CommonSpriteDialogFactory::Create;

Observable<CommonSpriteDialogResponse> PushLuskenCollaborationOpened(CommonSpriteDialogRequest request);
bool IsStackedLuskenCollaborationOpened();

}  // namespace CommonSpriteStackableDialogFactory
}  // namespace velmora
