// Tries out the avatar thumbnails, drawn here or fetched.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct ThumbnailTestDialogRequest : GenericDialogParamBase {};

struct ThumbnailTestDialogResponse {};

namespace ThumbnailTestDialogFactory {
Observable<ThumbnailTestDialogResponse> Create(ThumbnailTestDialogRequest request);
}

}  // namespace velmora
