// A user's standing in campaigns and events. A time at or before the epoch is a step that has not happened.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/event.h"
#include "records/qen_env.h"

namespace velmora {

struct UserAchievementPackQuestInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t achievementPackId = 0;
  int64_t achievementPackQuestId = 0;
  DateTime challengeTime = QenEnv::Epoch();
  DateTime completeTime = QenEnv::Epoch();
  DateTime receiveTime = QenEnv::Epoch();
  VELMORA_FIELDS(id, userId, achievementPackId, achievementPackQuestId, challengeTime, completeTime, receiveTime)
};

struct UserLuskenCollaborationInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t luskenCollaborationId = 0;
  int64_t luskenUserId = 0;  // The user's id on the partner platform.
  DateTime expireDate = QenEnv::Epoch();
  VELMORA_FIELDS(id, userId, luskenCollaborationId, luskenUserId, expireDate)
};

struct UserLuskenCollaborationQuestInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t luskenCollaborationQuestId = 0;
  int64_t luskenCollaborationId = 0;
  DateTime challengeTime = QenEnv::Epoch();
  DateTime completeTime = QenEnv::Epoch();
  DateTime receiveTime = QenEnv::Epoch();
  VELMORA_FIELDS(id, userId, luskenCollaborationQuestId, luskenCollaborationId, challengeTime, completeTime,
                 receiveTime)
};

struct UserCollectionEventPointHistoryInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t collectionEventId = 0;
  int64_t userGardenId = 0;
  int32_t additionalPoint = 0;
  int32_t totalPoint = 0;
  CollectionEventPointAdditionType collectionEventPointAdditionType{};
  VELMORA_FIELDS(id, userId, collectionEventId, userGardenId, additionalPoint, totalPoint,
                 collectionEventPointAdditionType)
};

// The answer to a questionnaire: a single choice, several choices or a text.
struct UserPopupQuestionnaireInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t popupQuestionnaireId = 0;
  int64_t popupQuestionnaireValue = 0;
  std::vector<int32_t> popupQuestionnaireValueList;
  std::string popupQuestionnaireValueString;
  DateTime answerTime;
  VELMORA_FIELDS(id, userId, popupQuestionnaireId, popupQuestionnaireValue, popupQuestionnaireValueList,
                 popupQuestionnaireValueString, answerTime)

  // The several choices if there are any, else the single one.
  std::vector<int32_t> GetPopupQuestionnaireValueAsList() const;
  void SetPopupQuestionnaireValueAsList(std::vector<int32_t> values, bool isOnCheckBox);
};

}  // namespace velmora
