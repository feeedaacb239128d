// What the garden asks of the server and of the other features as it starts, apart from building itself.
#pragma once

#include "base/observable.h"

namespace velmora::GardenStart {

// Before the garden to show is chosen: the state of each event, each fetched even if another's call is given up.
Observable<Unit> RefreshEventsObservable();
// Chooses the garden to show, and fetches it if it is another than before. A fetch given up leaves the user data of
// the garden left, on which the one chosen cannot be built: the start begins again at the title.
Observable<Unit> ChooseGardenObservable();
// Beside the build: today's battle count, the exclusive mode and the open questionnaires.
Observable<Unit> RunSideJobsObservable();
// Once the garden has faded in: the hearts that the partner shared. Given up, they wait in the box for the garden's
// next load.
Observable<Unit> ReceiveHeartsObservable();
// Once the garden shows: a pending invitation, the collaboration, and then the tutorials, notices and toasts.
// The last three are let loose whatever became of the first two.
Observable<Unit> CompleteObservable();

}  // namespace velmora::GardenStart
