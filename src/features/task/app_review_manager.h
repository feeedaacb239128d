// Asks satisfied players for a store review, and offers the others the contact form.
#pragma once

#include <cstdint>

#include "base/observable.h"

namespace velmora {

struct AppReviewMB;

namespace AppReviewManager {

// Asks when this task is one that opens the questionnaire, until the player has accepted either follow-up.
Observable<Unit> ShowDialogIfNeededObservable(int64_t userTaskId);
Observable<Unit> OpenEnqueteDialogObservable(AppReviewMB appReview);
// Opens the app's store page.
void RequestReview();

}  // namespace AppReviewManager
}  // namespace velmora
