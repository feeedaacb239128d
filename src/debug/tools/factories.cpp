// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "debug/tools/avatar_contest_resource_check_dialog.h"
#include "debug/tools/gps_dialog.h"
#include "debug/tools/gps_library_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<GpsDialogResponse> GpsDialogFactory::Create(GpsDialogRequest) {
  return ViewNotBuiltYet("GpsDialogUIScript");
}

Observable<GpsLibraryDialogResponse> GpsLibraryDialogFactory::Create(GpsLibraryDialogRequest) {
  return ViewNotBuiltYet("GpsLibraryDialogUIScript");
}

Observable<AvatarContestResourceCheckDialogResponse> AvatarContestResourceCheckDialogFactory::Create(
    AvatarContestResourceCheckDialogRequest) {
  return ViewNotBuiltYet("AvatarContestResourceCheckDialogUIScript");
}

}  // namespace velmora
