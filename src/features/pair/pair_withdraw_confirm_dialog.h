// Asks whether to leave a pair. Yes leaves it.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

enum class WithdrawType { Default, WithdrawConfirm, ShadowBan, ChatRestriction };

struct PairWithdrawConfirmDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  WithdrawType type{};
};

using PairWithdrawConfirmDialogResponse = CommonDialogResponse;

namespace PairWithdrawConfirmDialogFactory {
Observable<PairWithdrawConfirmDialogResponse> Create(PairWithdrawConfirmDialogRequest request);
}

}  // namespace velmora
