// The player's final rank in the Oshamas event, and its rewards.
#pragma once

#include <optional>

#include "records/endpoints/oshamas.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora {

struct OshamasResultDialogRequest : CommonReceiveDialogRequest {
  std::optional<OshamasRankingInfo> oshamasRanking;
  int64_t oshamasId = 0;  // The event whose result this is, also once it has expired.
};

struct OshamasResultDialogResponse : CommonReceiveDialogResponse {};

namespace OshamasResultDialogFactory {
Observable<OshamasResultDialogResponse> Create(OshamasResultDialogRequest request);
Observable<OshamasResultDialogResponse> Push(OshamasResultDialogRequest request);
bool IsStacked();
}  // namespace OshamasResultDialogFactory

}  // namespace velmora
