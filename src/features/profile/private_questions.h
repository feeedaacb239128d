// The private questions that partners answer for each other, as the screens read their records.
#pragma once

#include <string>
#include <vector>

#include "master/tables/matching.h"
#include "records/user/pair.h"

namespace velmora::PrivateQuestions {

bool IsAnswered(const UserPrivateQuestionInfo& record);
bool IsOpened(const UserPrivateQuestionInfo& record);
std::vector<UserPrivateQuestionInfo> OwnedBy(std::vector<UserPrivateQuestionInfo> records, int64_t userId);
// The record of a question, or one that is neither answered nor opened.
UserPrivateQuestionInfo Of(const std::vector<UserPrivateQuestionInfo>& records, int64_t privateQuestionId);
// The questions that either side has a record of, in the order in which they are put.
std::vector<const PrivateQuestionMB*> Listed(const std::vector<UserPrivateQuestionInfo>& mine,
                                             const std::vector<UserPrivateQuestionInfo>& theirs);
// How the question is put to a pair of that purpose, else its general wording.
std::string Wording(const PrivateQuestionMB& question, int64_t purposeTypeId);
// The wording for the pair in the garden shared with that partner.
std::string WordingFor(const PrivateQuestionMB& question, int64_t shareUserId);

}  // namespace velmora::PrivateQuestions
