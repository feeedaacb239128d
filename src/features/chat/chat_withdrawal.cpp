/*
 * Runs the flows that part the player from the chat partner. Show starts a numbered coroutine,
 * RunFull or RunShort, whose questions are opened through Ask. Both put their answers in _current
 * and meet in Execute, which sends the present, ends the pair, ends the other flows and closes the
 * chat. Several flows may be waiting at once, and they share _flows, _questions and _current.
 */
#include "features/chat/chat_withdrawal.h"

#include "features/couple/couple_dialog.h"
#include "features/couple/couple_offer_message_dialog.h"
#include "features/matching/offer_flows.h"
#include "features/present/parting_present.h"
#include "prefs/matching.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_base.h"

namespace velmora {

ChatWithdrawal::ChatWithdrawal(const ChatPartner& partner, std::function<Observable<Unit>()> close)
    : _partner(partner), _close(std::move(close)) {}

// Show numbers its flows from 1, so 0 matches none of them and all are disposed.
ChatWithdrawal::~ChatWithdrawal() { EndFlowsOtherThan(0); }

void ChatWithdrawal::Show(WithdrawType type) {
  const bool isShort = type == WithdrawType::ShadowBan || type == WithdrawType::ChatRestriction;
  const int flow = ++_lastFlow;
  _flows[flow] = (isShort ? RunShort(type, flow) : RunFull(type, flow)).Subscribe();
}

template <class Response>
Observable<Response> ChatWithdrawal::Ask(Observable<Response> dialog) {
  return Observable<Response>::Create([this, dialog = std::move(dialog)](const Observer<Response>& answer) {
    // Noted before subscribing: if no new dialog opens, the one on top is still this one, and
    // keeping it as a question would get it closed later by EndFlowsOtherThan.
    const std::shared_ptr<DialogBaseCore> beneath = UIManager::CurrentDialog();
    dialog.Forward(answer);
    // The question opens as it is subscribed to, unless it failed to.
    if (auto question = UIManager::CurrentDialog(); question && question != beneath) _questions.push_back(question);
  });
}

void ChatWithdrawal::EndFlowsOtherThan(int flow) {
  // The exchange empties the member first, so the kept flow can be put back, and a disposal can
  // touch the map, without disturbing this loop.
  for (const auto& [other, subscription] : std::exchange(_flows, {})) {
    if (other == flow) {
      _flows.emplace(other, subscription);
    } else {
      subscription.Dispose();
    }
  }
  for (const std::weak_ptr<DialogBaseCore>& kept : std::exchange(_questions, {})) {
    if (const auto question = kept.lock()) UIManager::CloseDialog(*question);
  }
}

Observable<Unit> ChatWithdrawal::RunFull(WithdrawType type, int flow) {
  const int64_t partnerId = _partner.userId();
  const auto first =
      co_await Ask(CoupleDialogFactory::CreateWithdraw({.shareUserId = partnerId, .isShowConfirmDetailToggle = true}));
  if (!first.IsYes()) co_return {};
  Choice choice{.isIgnorePenalty = type == WithdrawType::WithdrawConfirm};
  if (_partner.IsPairAgeChecked()) {
    const auto answer =
        co_await Ask(CoupleOfferMessageDialogFactory::Create({.shareUserId = partnerId, .isWithdraw = true}));
    choice.isAfterEnterMessage = true;
    const std::string message = answer.message.value_or("");
    if (!message.empty()) choice.withdrawMessage = message;
  }
  // An age-checked pair must give a message, and an empty one ends the flow here. Other pairs were
  // never asked, so isAfterEnterMessage is false and they go on without one.
  if (choice.isAfterEnterMessage && !choice.withdrawMessage) co_return {};
  choice.presentShopItemId = co_await PartingPresent::ChooseObservable(_partner.garden().id, _partner.name());
  // The second question shows the message or present just chosen; with no message and item id 0,
  // the first Yes is enough.
  if (choice.withdrawMessage || choice.presentShopItemId > 0) {
    const auto second =
        co_await Ask(CoupleDialogFactory::CreateWithdraw({.shareUserId = partnerId,
                                                          .message = choice.withdrawMessage.value_or(""),
                                                          .isAfterSelectItem = choice.presentShopItemId > 0,
                                                          .presentShopItemId = choice.presentShopItemId}));
    _current = choice;
    if (!second.IsYes()) co_return {};
  }
  _current = choice;
  co_await Execute(flow);
  co_return {};
}

Observable<Unit> ChatWithdrawal::RunShort(WithdrawType type, int flow) {
  // Copied before the first wait, because the last steps need the id after Execute has closed the
  // chat, when _partner may no longer be read.
  const int64_t partner = _partner.userId();
  const auto answer = co_await Ask(PairWithdrawConfirmDialogFactory::Create({.shareUserId = partner, .type = type}));
  if (!answer.IsYes()) co_return {};
  _current = Choice{.isIgnorePenalty = true};
  co_await Execute(flow);
  // The window and its subscriptions are gone by now; what the device keeps of the partner still goes.
  LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(partner).Delete();
  LocalPrefsUtil::Matching::ChatRestrictionAppliedUserIdList.Remove(partner);
  co_return {};
}

Observable<Unit> ChatWithdrawal::Execute(int flow) {
  // A copy, since another flow may set _current during the waits below.
  const Choice choice = _current.value_or(Choice{});
  // Before the pair ends, while the garden still names the partner to send it to.
  co_await PartingPresent::SendObservable(choice.presentShopItemId, _partner.garden().id);
  co_await MatchingUtil::ExecutePairWithdrawObservable(_partner.garden(), choice.withdrawMessage.value_or(""),
                                                       choice.isIgnorePenalty);
  _current.reset();
  // A question still open beneath would part from the same partner again.
  EndFlowsOtherThan(flow);
  // Removed without disposal before the chat closes, so that the destructor does not cut this flow
  // off before its remaining steps.
  _flows.erase(flow);
  co_await _close();
  co_return {};
}

}  // namespace velmora
