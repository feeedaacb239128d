// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/shop/bonus/achievement_pack_quest_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<AchievementPackQuestDialogResponse> AchievementPackQuestDialogFactory::Create(
    AchievementPackQuestDialogRequest) {
  return ViewNotBuiltYet("AchievementPackQuestDialogUIScript");
}

}  // namespace velmora
