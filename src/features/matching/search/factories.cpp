// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/matching/search/furufuru_challenge_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<FurufuruChallengeDialogResponse> FurufuruChallengeDialogFactory::Create(FurufuruChallengeDialogRequest) {
  return ViewNotBuiltYet("FurufuruChallengeDialogUIScript");
}

}  // namespace velmora
