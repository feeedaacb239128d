// Leaving the partner of an open chat: the questions asked first, the parting message and present, and the parting.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "features/chat/chat_partner.h"
#include "features/pair/pair_withdraw_confirm_dialog.h"

namespace velmora {

class ChatWithdrawal {
 public:
  // `close` closes the chat once the pair has ended.
  ChatWithdrawal(const ChatPartner& partner, std::function<Observable<Unit>()> close);

  // Not bound to the window: the short flow forgets the partner's stored marks after the window has answered.
  void Show(WithdrawType type);

 private:
  struct Choice {
    bool isAfterEnterMessage = false;
    bool isIgnorePenalty = false;
    std::optional<std::string> withdrawMessage;
    int64_t presentShopItemId = 0;  // The parting present; 0 for none.
  };

  Observable<Unit> RunFull(WithdrawType type);
  // For a partner who may no longer be met, or may no longer write: one question, and no penalty.
  Observable<Unit> RunShort(WithdrawType type);
  Observable<Unit> Execute();

  const ChatPartner& _partner;
  std::function<Observable<Unit>()> _close;
  std::optional<Choice> _current;
};

}  // namespace velmora
