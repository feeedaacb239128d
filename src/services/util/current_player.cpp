/*
 * Gathers the user data and the device's stored progress into the state that the condition rules
 * read, and updates the stored battle score.
 */
#include "services/util/current_player.h"

#include "master/master_record.h"
#include "master/tables/tutorial.h"
#include "prefs/battle.h"
#include "prefs/tutorial.h"
#include "rules/battle.h"
#include "server/context/application_context.h"

namespace velmora {

PlayerState CurrentPlayer() {
  // A stored id without a master row counts as no tutorial played.
  const TutorialMB* lastStep = GetMasterOf<TutorialMB>().Get(LocalPrefsUtil::Tutorial::PlayedTutorialId.Get());
  return {
      .data = ApplicationContext::UserData(),
      .playedTutorial = lastStep ? lastStep->categoryNumber : TutorialCategoryType::None,
      .hasPlayedSpotTutorial =
          [](TutorialCategoryType category) {
            // Read when a rule asks, unlike the category and score, which are read when the state
            // is built.
            return LocalPrefsUtil::Tutorial::PlayedSpotTutorialId(category).Get() > 0;
          },
      .maxProgressScore = LocalPrefsUtil::Battle::MaxProgressScore.Get(),
  };
}

void BattleUtil::UpdateMaxProgressScorePrefs(const std::vector<UserBattleInfo>& userBattleList) {
  // An empty result leaves the stored score untouched.
  if (const auto score = GetMaxProgressScore(userBattleList)) LocalPrefsUtil::Battle::MaxProgressScore.Set(*score);
}

}  // namespace velmora
