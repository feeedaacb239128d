/*
 * Reads the private questions for a user and garden, and sends the answer to one question. Both
 * calls fill a request record, move the caller's error action into a handler built from their own
 * one-row table, and return the observable of Send.
 */
#include "server/api/endpoints/private_question.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

// Kept apart from the put table because the two calls fail for different reasons: reading can be
// refused over the user id, answering over the garden.
constexpr ApiErrorEntry kPrivateQuestionGetErrors[] = {
    {"Illegal targetUserId", "[PRIVATE_QUESTION_GET_API_ERROR_REASON]"},
};

constexpr ApiErrorEntry kPrivateQuestionPutErrors[] = {
    {"No userGarden found", "[PRIVATE_QUESTION_PUT_API_ERROR_REASON]"},
};

}  // namespace

Observable<PrivateQuestionGetApiResponse> PrivateQuestionGet(int64_t targetUserId, int64_t targetUserGardenId,
                                                             ApiErrorAction onErrorAction) {
  PrivateQuestionGetApiRequest request;
  request.targetUserId = targetUserId;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request, {.errorHandler = ErrorMap(kPrivateQuestionGetErrors, std::move(onErrorAction))});
}

// The question is found by its id and the garden, so no user id is sent with the answer.
Observable<PrivateQuestionPutApiResponse> PrivateQuestionPut(int64_t privateQuestionId, const std::string& answer,
                                                             int64_t targetUserGardenId, ApiErrorAction onErrorAction) {
  PrivateQuestionPutApiRequest request;
  request.privateQuestionId = privateQuestionId;
  request.answer = answer;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request, {.errorHandler = ErrorMap(kPrivateQuestionPutErrors, std::move(onErrorAction))});
}

}  // namespace velmora::APIConnection
