// Leaving the partner of an open chat: the questions asked first, the parting message and present, and the parting.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/chat/chat_partner.h"
#include "features/pair/pair_withdraw_confirm_dialog.h"

namespace velmora {

class DialogBaseCore;

class ChatWithdrawal {
 public:
  // `close` closes the chat once the pair has ended.
  ChatWithdrawal(const ChatPartner& partner, std::function<Observable<Unit>()> close);
  ChatWithdrawal(const ChatWithdrawal&) = delete;
  ChatWithdrawal& operator=(const ChatWithdrawal&) = delete;
  // Ends the flows that have not reached their parting, closing their questions.
  ~ChatWithdrawal();

  // Not bound to the window: the short flow forgets the partner's stored marks after the window has answered.
  void Show(WithdrawType type);

 private:
  struct Choice {
    bool isAfterEnterMessage = false;
    bool isIgnorePenalty = false;
    std::optional<std::string> withdrawMessage;
    int64_t presentShopItemId = 0;  // The parting present; 0 for none.
  };

  Observable<Unit> RunFull(WithdrawType type, int flow);
  // For a partner who may no longer be met, or may no longer write: one question, and no penalty.
  Observable<Unit> RunShort(WithdrawType type, int flow);
  // The flow parts from the partner; the others, whose questions stood beneath, end.
  Observable<Unit> Execute(int flow);
  // Opens a question of a flow, kept so that it can be closed when another flow has parted.
  template <class Response>
  Observable<Response> Ask(Observable<Response> dialog);
  void EndFlowsOtherThan(int flow);

  const ChatPartner& _partner;
  std::function<Observable<Unit>()> _close;
  std::optional<Choice> _current;
  std::map<int, Subscription> _flows;
  int _lastFlow = 0;
  std::vector<std::weak_ptr<DialogBaseCore>> _questions;
};

}  // namespace velmora
