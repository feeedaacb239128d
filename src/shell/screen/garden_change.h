// Bringing the garden up to date, and moving to another of the player's gardens.
#pragma once

#include "base/observable.h"

namespace velmora {

struct UserGardenInfo;

namespace GardenChange {

// Fetches the user data, then builds the garden anew or, without force, starts to reload what has changed.
Observable<Unit> RefreshObservable(bool isForce);
// After the day switch: the user data, the master data, the badges and the garden.
Observable<Unit> RefreshDateObservable();

// Shows, behind a cover, a garden that has been made the current one. A failure leads back to the title.
Observable<Unit> ChangeGardenObservable(UserGardenInfo shareUserGarden);
// Makes a garden the current one and changes to it. For an id that is none of the player's it emits at once.
Observable<Unit> GoToGardenObservable(int64_t userGardenId);
// Announces the avatar to the partner if they are connected, and tells whether they are.
Observable<bool> GreetPartnerObservable(int64_t shareUserId);

}  // namespace GardenChange
}  // namespace velmora
