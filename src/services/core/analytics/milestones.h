// The milestones of a player's life. One call reports to both the analytics and the attribution service.
#pragma once

#include <string>

#include "master/enums/user.h"

namespace velmora::Milestones {

void CompleteRegistration(int64_t userId, const std::string& playerId, GenderType genderType);
// An account was taken over.
void CompleteMigration(int64_t userId, const std::string& playerId);
void CompleteTutorial();
void CompleteArea(int64_t areaId);
void EstablishMatching();
void EstablishCouple();
void LuskenCollaborationRegister(int64_t luskenUserId);
void LuskenCollaborationQuestReceive(int64_t questId, int64_t luskenUserId);

// Counts today as a login day, once, and reports the second, the fourteenth and the thirtieth.
void CountLoginDay();

// For the attribution service only.
void TestEvent();

}  // namespace velmora::Milestones
