#include "features/picturebook/picturebook_detail_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<PicturebookDetailDialogResponse> PicturebookDetailDialogFactory::CreateUnlockedDialog(
    PicturebookDetailDialogRequest) {
  return ViewNotBuiltYet("PicturebookUnlockedDialogUIScript");
}

Observable<PicturebookDetailDialogResponse> PicturebookDetailDialogFactory::CreateLockedDialog(
    PicturebookDetailDialogRequest) {
  return ViewNotBuiltYet("PicturebookLockedDialogUIScript");
}

}  // namespace velmora
