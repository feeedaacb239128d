// What the two avatar contests share about entering: the conditions, the garden that enters and the refusals.
#pragma once

#include <optional>
#include <string>

#include "base/observable.h"
#include "master/enums/event.h"

namespace velmora::ContestEntry {

bool IsOpenTaskCompleted();
// The own garden for a contest entered alone, else the one being shown.
int64_t TargetUserGardenId(FashionContestType entrants);
// The text key of the first condition that fails, or null. Without entrants there is no contest.
const char* FindObstacle(std::optional<FashionContestType> entrants);

inline constexpr auto kTooLate = "[FASHION_CONTEST_ENTRY_CONDITION_TEXT_6]";
Observable<Unit> ShowRefusal(const char* reasonKey);

}  // namespace velmora::ContestEntry
