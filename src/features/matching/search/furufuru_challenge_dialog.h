// The challenge in which two partners shake their phones side by side.
#pragma once

#include <string>

#include "base/date_time.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct FurufuruChallengeDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::string shareUserName;
  DateTime lastCompleteTime;  // The wait for the next challenge runs from it.
  int rewardCount = 0;
};

struct FurufuruChallengeDialogResponse {};

namespace FurufuruChallengeDialogFactory {
Observable<FurufuruChallengeDialogResponse> Create(FurufuruChallengeDialogRequest request);
}

}  // namespace velmora
