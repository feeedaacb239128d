// What the garden screen's feature buttons start. Each flow emits when what it opened has closed.
#pragma once

#include "base/observable.h"

namespace velmora {

namespace GardenButtonFlows {

Observable<Unit> OpenPresentBox();
Observable<Unit> OpenPicturebook();
Observable<Unit> OpenNews();
Observable<Unit> OpenOptionSettings();
Observable<Unit> OpenFashionContest();
Observable<Unit> OpenOshamas();
Observable<Unit> OpenBattle();
Observable<Unit> OpenRoyalTokenBox();
Observable<Unit> OpenRushEvent();
Observable<Unit> OpenShop();
Observable<Unit> OpenCalendar();
Observable<Unit> OpenReceivedPairOffers();
Observable<Unit> OpenScreenShotPanel();

}  // namespace GardenButtonFlows
}  // namespace velmora
