/*
 * Reads the state of private questions from their records and picks the wording for a pair. State
 * is carried by times: the epoch marks what has not happened, and Of fills a missing record by the
 * same rule, so IsAnswered and IsOpened work on it too. Listed returns pointers into the master
 * table, which must stay in place while they are used.
 */
#include "features/profile/private_questions.h"

#include <algorithm>
#include <set>

#include "master/master_record.h"
#include "records/qen_env.h"
#include "services/util/user_gardens.h"

namespace velmora::PrivateQuestions {

bool IsAnswered(const UserPrivateQuestionInfo& record) { return record.answerTime > QenEnv::Epoch(); }

bool IsOpened(const UserPrivateQuestionInfo& record) { return record.openTime > QenEnv::Epoch(); }

std::vector<UserPrivateQuestionInfo> OwnedBy(std::vector<UserPrivateQuestionInfo> records, int64_t userId) {
  std::erase_if(records, [userId](const UserPrivateQuestionInfo& record) { return record.userId != userId; });
  return records;
}

UserPrivateQuestionInfo Of(const std::vector<UserPrivateQuestionInfo>& records, int64_t privateQuestionId) {
  const auto found = std::ranges::find(records, privateQuestionId, &UserPrivateQuestionInfo::privateQuestionId);
  if (found != records.end()) return *found;
  return {.privateQuestionId = privateQuestionId, .answerTime = QenEnv::Epoch(), .openTime = QenEnv::Epoch()};
}

std::vector<const PrivateQuestionMB*> Listed(const std::vector<UserPrivateQuestionInfo>& mine,
                                             const std::vector<UserPrivateQuestionInfo>& theirs) {
  // The set merges both sides, so a question with two records is listed once.
  std::set<int64_t> ids;
  for (const auto& record : mine) ids.insert(record.privateQuestionId);
  for (const auto& record : theirs) ids.insert(record.privateQuestionId);
  std::vector<const PrivateQuestionMB*> questions;
  for (const PrivateQuestionMB& question : GetMasterOf<PrivateQuestionMB>()) {
    if (ids.contains(question.id)) questions.push_back(&question);
  }
  // Being stable, the sort leaves questions with the same task id in table order.
  std::ranges::stable_sort(questions, {}, &PrivateQuestionMB::taskIdToDialogPresented);
  return questions;
}

std::string Wording(const PrivateQuestionMB& question, int64_t purposeTypeId) {
  const auto& wordings = question.questionList();
  const auto found = std::ranges::find(wordings, purposeTypeId, &PurposePrivateQuestionMI::purposeTypeId);
  return found != wordings.end() ? found->title : question.title();
}

std::string WordingFor(const PrivateQuestionMB& question, int64_t shareUserId) {
  const auto garden = UserGardens::SharedWith(shareUserId);
  // Without a shared garden the purpose is 0; a purpose that has no entry of its own gets the
  // general title.
  return Wording(question, garden ? garden->purposeTypeId : 0);
}

}  // namespace velmora::PrivateQuestions
