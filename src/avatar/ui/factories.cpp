// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "avatar/ui/avatar_filter_dialog.h"
#include "avatar/ui/avatar_parts_detail_dialog.h"
#include "avatar/ui/avatar_window.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<AvatarUIResponse> AvatarUIFactory::Create(AvatarUIRequest) { return ViewNotBuiltYet("AvatarUIScript"); }

Observable<AvatarFilterDialogResponse> AvatarFilterDialogFactory::Create(AvatarFilterDialogRequest) {
  return ViewNotBuiltYet("AvatarFilterDialogUIScript");
}

Observable<AvatarPartsDetailDialogResponse> AvatarPartsDetailDialogFactory::Create(AvatarPartsDetailDialogRequest) {
  return ViewNotBuiltYet("AvatarPartsDetailDialogUIScript");
}

}  // namespace velmora
