// The flows of the vote event: entering, the home, voting, and keeping the device's copy of it fresh.
#pragma once

#include <vector>

#include "base/observable.h"

namespace velmora {

struct OshamasMB;
struct UserAvatarInfo;
struct UserOshamasAvatarInfo;

namespace OshamasUtil {

// Uploads a picture of each deck that differs from what its slot holds, then enters them all.
Observable<Unit> SubmitEntryObservable(int64_t oshamasId, int64_t gardenId, std::vector<UserAvatarInfo> decks,
                                       std::vector<UserOshamasAvatarInfo> enteredOutfits);
// Asks, and enters the player's first decks. `completedAction` runs unless a request fails.
Observable<Unit> ConfirmToEntryOshamasObservable(
    const OshamasMB* oshamas, std::function<void()> completedAction = [] {});
// The home of the running event, or the notice that it is over. Emits for each answer of the home.
Observable<Unit> OpenDialogObservable();
// The vote dialog; its way to the event's home opens the home, wherever the vote was opened from.
Observable<Unit> OpenVoteDialogObservable(int64_t oshamasId);
// For the garden's load: fetches only what the current period needs.
Observable<Unit> CheckAndFetchObservable();

}  // namespace OshamasUtil
}  // namespace velmora
