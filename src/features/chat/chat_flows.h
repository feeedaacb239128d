// What the real-time channel and the server's notifications tell an open chat or timeline window.
#pragma once

#include "features/pair/pair_withdraw_confirm_dialog.h"
#include "records/user/couple_life.h"

namespace velmora::ChatFlows {

// Each does something only while that window is on top, and tells whether it did.

// A message or stamp that the partner has just sent, heard live. The chat also reports it read.
bool TakeLiveEntry(int64_t partnerId, const UserTimelineInfo& entry);
// The partner has read the player's messages.
bool TakeReadFlag(int64_t partnerId);
// An entry that the server stored in that garden.
bool TakeStoredEntry(int64_t userGardenId, const UserTimelineInfo& entry);
// The partner has offered or answered something, or may have: the chat shows where the offers stand now.
bool TakeOfferNews(int64_t partnerId);
// For the timeline window, any entry of any garden.
bool AddUserTimeline(const UserTimelineInfo& entry);
// The partner has taken a new name, which the chat's head then reads.
bool TakeNewName(int64_t partnerId);
// Offers to leave the partner of the open chat.
bool ShowWithdrawDialog(int64_t partnerId, WithdrawType type);

}  // namespace velmora::ChatFlows
