#include "features/chat/chat_withdrawal.h"

#include "features/couple/couple_dialog.h"
#include "features/couple/couple_offer_message_dialog.h"
#include "features/matching/offer_flows.h"
#include "features/present/parting_present.h"
#include "prefs/matching.h"

namespace velmora {

ChatWithdrawal::ChatWithdrawal(const ChatPartner& partner, std::function<Observable<Unit>()> close)
    : _partner(partner), _close(std::move(close)) {}

void ChatWithdrawal::Show(WithdrawType type) {
  const bool isShort = type == WithdrawType::ShadowBan || type == WithdrawType::ChatRestriction;
  (isShort ? RunShort(type) : RunFull(type)).Subscribe();
}

Observable<Unit> ChatWithdrawal::RunFull(WithdrawType type) {
  const int64_t partnerId = _partner.userId();
  const auto first =
      co_await CoupleDialogFactory::CreateWithdraw({.shareUserId = partnerId, .isShowConfirmDetailToggle = true});
  if (!first.IsYes()) co_return {};
  Choice choice{.isIgnorePenalty = type == WithdrawType::WithdrawConfirm};
  if (_partner.IsPairAgeChecked()) {
    const auto answer =
        co_await CoupleOfferMessageDialogFactory::Create({.shareUserId = partnerId, .isWithdraw = true});
    choice.isAfterEnterMessage = true;
    const std::string message = answer.message.value_or("");
    if (!message.empty()) choice.withdrawMessage = message;
  }
  if (choice.isAfterEnterMessage && !choice.withdrawMessage) co_return {};
  choice.presentShopItemId = co_await PartingPresent::ChooseObservable(_partner.garden().id, _partner.name());
  if (choice.withdrawMessage || choice.presentShopItemId > 0) {
    const auto second = co_await CoupleDialogFactory::CreateWithdraw({.shareUserId = partnerId,
                                                                      .message = choice.withdrawMessage.value_or(""),
                                                                      .isAfterSelectItem = choice.presentShopItemId > 0,
                                                                      .presentShopItemId = choice.presentShopItemId});
    _current = choice;
    if (!second.IsYes()) co_return {};
  }
  _current = choice;
  co_await Execute();
  co_return {};
}

Observable<Unit> ChatWithdrawal::RunShort(WithdrawType type) {
  const int64_t partner = _partner.userId();
  const auto answer = co_await PairWithdrawConfirmDialogFactory::Create({.shareUserId = partner, .type = type});
  if (!answer.IsYes()) co_return {};
  _current = Choice{.isIgnorePenalty = true};
  co_await Execute();
  // The window and its subscriptions are gone by now; what the device keeps of the partner still goes.
  LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(partner).Clear();
  LocalPrefsUtil::Matching::ChatRestrictionAppliedUserIdList.Remove(partner);
  co_return {};
}

Observable<Unit> ChatWithdrawal::Execute() {
  const Choice choice = _current.value_or(Choice{});
  // Before the pair ends, while the garden still names the partner to send it to.
  co_await PartingPresent::SendObservable(choice.presentShopItemId, _partner.garden().id);
  co_await MatchingUtil::ExecutePairWithdrawObservable(_partner.garden(), choice.withdrawMessage.value_or(""),
                                                       choice.isIgnorePenalty);
  _current.reset();
  co_await _close();
  co_return {};
}

}  // namespace velmora
