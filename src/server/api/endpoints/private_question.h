// The calls for the questions that partners answer for each other.
#pragma once

#include <string>

#include "base/observable.h"
#include "records/endpoints/private_question.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

// The user id comes first and the garden id second; a swapped pair still compiles.
Observable<PrivateQuestionGetApiResponse> PrivateQuestionGet(int64_t targetUserId, int64_t targetUserGardenId,
                                                             ApiErrorAction onErrorAction = {});
// Here the garden id follows the answer text, and the error action may be left out, in which case
// the error table still applies.
Observable<PrivateQuestionPutApiResponse> PrivateQuestionPut(int64_t privateQuestionId, const std::string& answer,
                                                             int64_t targetUserGardenId,
                                                             ApiErrorAction onErrorAction = {});

}  // namespace velmora::APIConnection
