// Announces the quests that the partner has cleared.
#pragma once

#include <vector>

#include "ui/framework/view_params.h"

namespace velmora {

struct QuestClearDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::vector<int64_t> questIdList;  // A queued notice fills this at its turn.
};

struct QuestClearDialogResponse {
  std::vector<int64_t> questIdList;  // Those that were shown.
};

namespace QuestClearDialogFactory {
Observable<QuestClearDialogResponse> Create(QuestClearDialogRequest request);
Observable<QuestClearDialogResponse> Push(QuestClearDialogRequest request);
bool IsStacked(int64_t shareUserId);
}  // namespace QuestClearDialogFactory

}  // namespace velmora
