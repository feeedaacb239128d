// A player as the rules that open and close things see one: the user data, and the progress that is kept beside it.
#pragma once

#include <functional>

#include "master/enums/progress.h"
#include "records/qen_env.h"
#include "records/user/user_data.h"

namespace velmora {

// Refers to the user data, so make one for each question. The app's own is `CurrentPlayer()`.
struct PlayerState {
  const UserDataInfo& data;
  DateTime now = QenEnv::Now();
  // The last chapter of the main tutorial that was played.
  TutorialCategoryType playedTutorial = TutorialCategoryType::None;
  std::function<bool(TutorialCategoryType)> hasPlayedSpotTutorial = [](TutorialCategoryType) { return false; };
  // The best of the battle stages that were completed.
  int maxProgressScore = 0;
};

}  // namespace velmora
