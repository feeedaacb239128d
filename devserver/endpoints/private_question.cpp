// The questions that partners answer for each other. A task of their garden puts a question to both, and a later
// task opens both answers to the other. Each answer is stored with the player who gave it.

#include "records/endpoints/private_question.h"

#include "base/strings.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/services/items.h"
#include "devserver/services/players.h"
#include "devserver/services/tasks.h"
#include "master/master_record.h"

namespace velmora::devserver {
namespace {

UserPrivateQuestionInfo* RecordOf(Player player, int64_t userGardenId, int64_t privateQuestionId) {
  return player.All<UserPrivateQuestionInfo>().Find([&](const UserPrivateQuestionInfo& record) {
    return record.userGardenId == userGardenId && record.privateQuestionId == privateQuestionId;
  });
}

// For both partners, unless they have it already. It is open at once if its opening task came first.
void PutQuestion(Garden garden, const PrivateQuestionMB& question) {
  const bool isOpen = HasCompleted(garden, question.taskIdToOpen);
  for (const Garden side : garden.sides()) {
    if (RecordOf(side.player(), garden.id(), question.id)) continue;
    side.player().All<UserPrivateQuestionInfo>().Add({.userId = side.player().id(),
                                                      .userGardenId = garden.id(),
                                                      .privateQuestionId = question.id,
                                                      .answerTime = QenEnv::Epoch(),
                                                      .openTime = isOpen ? QenEnv::Now() : QenEnv::Epoch()});
  }
}

void OpenAnswers(Garden garden, const PrivateQuestionMB& question) {
  PutQuestion(garden, question);
  for (const Garden side : garden.sides()) {
    UserPrivateQuestionInfo& record = *RecordOf(side.player(), garden.id(), question.id);
    if (record.openTime <= QenEnv::Epoch()) record.openTime = QenEnv::Now();
  }
}

void FollowTasks(const TaskCompleted& completed) {
  if (!completed.garden.isShared()) return;
  for (const PrivateQuestionMB& question : GetMasterOf<PrivateQuestionMB>()) {
    if (question.taskIdToDialogPresented == completed.task.taskId) PutQuestion(completed.garden, question);
    if (question.taskIdToOpen == completed.task.taskId) OpenAnswers(completed.garden, question);
  }
}

// The player's own records, or a partner's with the answers that are not open yet left blank. Garden 0 is the one on
// screen for the player's own, and the one shared with the partner for a partner's.
PrivateQuestionGetApiResponse Get(Call& call, const PrivateQuestionGetApiRequest& request) {
  const bool isOwn = request.targetUserId == 0 || request.targetUserId == call.player().id();
  const std::optional<Garden> shared = call.player().GardenSharedWith(request.targetUserId);
  if (!isOwn && !shared) Refuse("Illegal targetUserId");
  const Garden garden = request.targetUserGardenId != 0 ? call.player().RequireGarden(request.targetUserGardenId)
                        : isOwn                         ? call.garden()
                                                        : *shared;
  if (!isOwn && garden.id() != shared->id()) Refuse("Illegal targetUserId");

  const Player target = isOwn ? call.player() : *garden.partner();
  PrivateQuestionGetApiResponse response;
  for (UserPrivateQuestionInfo record : target.All<UserPrivateQuestionInfo>()) {
    if (record.userGardenId != garden.id()) continue;
    if (!isOwn && record.openTime <= QenEnv::Epoch()) record.answer.clear();
    response.userPrivateQuestionList.push_back(std::move(record));
  }
  return response;
}

void CheckAnswer(const std::string& answer) {
  if (IsBlank(answer)) Refuse("answer is blank");
  CheckPlayerText(answer, PlayerText::Answer, "answer");
  if (!NgWordsIn(answer, false).empty()) Refuse("answer holds a banned word");
}

// A first answer pays the question's reward; a changed one pays nothing.
PrivateQuestionPutApiResponse Put(Call& call, const PrivateQuestionPutApiRequest& request) {
  const Player player = call.player();
  const std::optional<Garden> garden =
      request.targetUserGardenId == 0 ? std::optional(call.garden()) : player.FindGarden(request.targetUserGardenId);
  if (!garden || !garden->isShared()) Refuse("No userGarden found");
  const PrivateQuestionMB* question = GetMasterOf<PrivateQuestionMB>().Get(request.privateQuestionId);
  if (!question) Refuse(Format("No privateQuestion {0}", request.privateQuestionId));
  if (!RecordOf(player, garden->id(), question->id)) {
    if (!HasCompleted(*garden, question->taskIdToDialogPresented)) Refuse("The question has not been put yet");
    PutQuestion(*garden, *question);
  }
  CheckAnswer(request.answer);

  UserPrivateQuestionInfo& record = *RecordOf(player, garden->id(), question->id);
  const bool isFirst = record.answerTime <= QenEnv::Epoch();
  record.answer = request.answer;
  record.answerTime = QenEnv::Now();
  PrivateQuestionPutApiResponse response{.userPrivateQuestion = record};
  if (isFirst) {
    Grant(player, question->rewardItemList);
    response.rewardItemList = question->rewardItemList;
  }
  return response;
}

const Endpoints kEndpoints{Get, Put};
const Listeners kListeners{FollowTasks};

}  // namespace
}  // namespace velmora::devserver
