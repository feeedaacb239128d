#include "features/picturebook/picturebook_dialog.h"

#include "garden/scene/hidden_panels.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<PicturebookDialogResponse> PicturebookDialogFactory::Create(PicturebookDialogRequest) {
  const Observable<PicturebookDialogResponse> dialog =
      ViewNotBuiltYet("PicturebookDialogUIScript", DialogOptions{.animationType = DialogAnimationType::Left});
  return WithGardenPanelsHidden(dialog, [](const PicturebookDialogResponse&) { return true; });
}

}  // namespace velmora
