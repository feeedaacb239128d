/*
 * Decides whether the player may enter an avatar contest and which garden does so. FindObstacle
 * runs through the conditions in a fixed order and returns the text key of the first one that
 * fails, which ShowRefusal can then translate and display. The answers are worked out from the
 * current user data at each call, so nothing is remembered between calls.
 */
#include "features/fashion_contest/contest_entry.h"

#include "master/constants/event.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::ContestEntry {

using ApplicationContext::currentUserGardenId;
using ApplicationContext::UserData;
using ApplicationContext::userGardenId;

bool IsOpenTaskCompleted() {
  return TaskUtil::IsCompletedAnywhere(UserData().userTaskList, ConstFashionContest::OpenTaskId());
}

int64_t TargetUserGardenId(FashionContestType entrants) {
  return entrants == FashionContestType::Single ? userGardenId() : currentUserGardenId();
}

// The order decides which reason the player sees when several apply. A zero gender counts as not
// set yet. A contest entered alone needs no more than the first three checks.
const char* FindObstacle(std::optional<FashionContestType> entrants) {
  const UserDataInfo& data = UserData();
  if (!data.userDetail || data.userDetail->gender == GenderType{}) return "[FASHION_CONTEST_ENTRY_CONDITION_TEXT_1]";
  if (!IsOpenTaskCompleted()) return "[FASHION_CONTEST_ENTRY_CONDITION_TEXT_4]";
  if (!entrants) return "[FASHION_CONTEST_NOT_FOUND]";
  if (entrants == FashionContestType::Single) return nullptr;

  if (!GardenUtil::HasPair(data)) return "[FASHION_CONTEST_ENTRY_CONDITION_TEXT_5]";
  // Keeps TargetUserGardenId from naming the own garden for a contest of two.
  if (currentUserGardenId() == userGardenId()) return "[FASHION_CONTEST_ENTRY_CONDITION_TEXT_2]";
  const UserGardenInfo* garden = GardenUtil::FindGarden(data, currentUserGardenId());
  const bool isCouple = garden && garden->isCouple;
  // A garden that is not found counts as no couple, which only stops a Couple contest.
  return entrants == FashionContestType::Couple && !isCouple ? "[FASHION_CONTEST_ENTRY_CONDITION_TEXT_3]" : nullptr;
}

Observable<Unit> ShowRefusal(const char* reasonKey) {
  return CommonDialogFactory::CreateWithTitleAndContent(Text("[ENTRY_FASHION_CONTEST_FAILED_TITLE]"), Text(reasonKey))
      .AsUnit();
}

}  // namespace velmora::ContestEntry
