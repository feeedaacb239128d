// Tells the player that a partner has left.
#pragma once

#include <string>

#include "base/date_time.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct PairWithdrawDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::string message;             // The partner's parting words, if any.
  DateTime pairWithdrawnDateTime;  // The partner goes by the name they had then.
};

struct PairWithdrawDialogResponse {};

namespace PairWithdrawDialogFactory {
Observable<PairWithdrawDialogResponse> Create(PairWithdrawDialogRequest request);
Observable<PairWithdrawDialogResponse> Push(PairWithdrawDialogRequest request);
bool IsStacked(int64_t shareUserId);
}  // namespace PairWithdrawDialogFactory

}  // namespace velmora
