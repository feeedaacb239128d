// Who is playing: the session's tokens, the user's data and the ids that every request carries. Main thread only.
//
// The rest of ApplicationContext is in services/core/session.h (signing in), services/core/other_users.h (other users'
// data) and server/context/user_cache.h (cached answers).
#pragma once

#include <string>

#include "base/observable.h"
#include "records/user/user_data.h"

namespace velmora::ApplicationContext {

// While the simulated garden is shown, the user data and the three ids below are those of a second, separate user.
bool IsSimulationMode();
void SetSimulationMode(bool isOn);

// A response may move or replace anything in it, so copy what must outlast a co_await.
// Every record in it is present after any merge; a list only once a merge brought it.
UserDataInfo& UserData();
// Merges a partial record: a single record replaces the one held, a list element the one with its id (moved before
// any larger id held ahead of it).
// Nothing held is removed by a merge.
void SetUserData(const UserDataInfo& changes);
// Leaves the garden ids as they are.
void ClearUserData();
// The signed-in user's own record, also while the simulated garden is shown: the server's answers belong to it, and
// it sends each change only once.
UserDataInfo& SignedInUserData();
void MergeIntoSignedInUserData(const UserDataInfo& changes);

int64_t userId();
// The user's own garden, the one without a partner; 0 until it is known.
int64_t userGardenId();
// The garden being shown; the user's own until another is set.
int64_t currentUserGardenId();

void SetUserId(int64_t id);
void SetUserGardenId(int64_t id);
void SetCurrentUserGardenId(int64_t id);
// Switches the real user's garden, whatever the mode, remembers it for the next start and logs the change.
void SetAndSaveCurrentUserGardenId(int64_t id);

// The user whose session was opened last; 0 before one is, and once the stored user is wiped.
void SetSessionUserId(int64_t id);
// Emits when a session is opened for another user than the last one, or the stored user is wiped.
Observable<Unit> OnUserChanged();

const std::string& SessionToken();
const std::string& OnetimeToken();
void SetSessionToken(std::string token);
void SetOnetimeToken(std::string token);

// Whether this version of the app is under a store's review.
bool IsReviewMode();
// Looks that up in the master data.
void SetReviewMode();

}  // namespace velmora::ApplicationContext
