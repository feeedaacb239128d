// Helpers of the developer tools.
#pragma once

#include <string>
#include <vector>

#include "base/lists.h"
#include "base/observable.h"
#include "master/master_record.h"

namespace velmora::DebugUtil {

bool IsDevelopmentBuildOrEditor();

// Only the beginning of a very long text is shown.
Observable<Unit> CreateLongSentenceDialogObservable(std::string title, std::string_view content);

// Fails with std::invalid_argument unless a number was entered.
Observable<int64_t> AskForId(std::vector<int64_t> candidates);

// Null when the table has no row of the id that was entered.
template <MasterBookBase Row>
Observable<const Row*> CreateInputMasterIdDialogObservable() {
  return AskForId(Map(GetMasterOf<Row>().GetAll(), &Row::id)).Select([](int64_t id) {
    return GetMasterOf<Row>().Get(id);
  });
}

}  // namespace velmora::DebugUtil
