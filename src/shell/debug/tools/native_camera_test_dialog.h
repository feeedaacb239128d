// Shows a picture handed to it, a screenshot or one picked from the gallery, and passes it to the share sheet.
#pragma once

#include "platform/graphics/bitmap.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct NativeCameraTestDialogRequest : GenericDialogParamBase {
  Bitmap texture;
};

struct NativeCameraTestDialogResponse {};

namespace NativeCameraTestDialogFactory {
// The dialog beneath is hidden while this one is open.
Observable<NativeCameraTestDialogResponse> Create(NativeCameraTestDialogRequest request);
}  // namespace NativeCameraTestDialogFactory

}  // namespace velmora
