// The chat with one partner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/user/garden.h"
#include "records/user/pair.h"
#include "ui/framework/view_params.h"

namespace velmora {

// Carries data into and out of the chat: Create takes a request by value, in which the offers of
// both directions are empty optionals unless the caller fills them, and emits a response with the
// result.
enum class ChatUIResultType { None, ReplayCoupleEffect };

struct ChatUIRequest : GenericWindowParamBase {
  int64_t targetUserId = 0;
  std::optional<UserCoupleOfferInfo> sentUserCoupleOffer;
  std::optional<UserCoupleOfferInfo> receivedUserCoupleOffer;
  bool canCoupleOffer = false;
  std::optional<UserBuddyOfferInfo> sentUserBuddyOffer;
  std::optional<UserBuddyOfferInfo> receivedUserBuddyOffer;
  bool canBuddyOffer = false;
  std::string shareUserName;
  bool isShareUserAgeVerified = false;
  std::vector<UserTaskInfo> userTaskList;
  bool isOpenWithdrawDialog = false;  // These three start the parting as soon as the window is open.
  bool isOpenShadowBanWithdrawDialog = false;
  bool isOpenChatRestrictionWithdrawDialog = false;
};

struct ChatUIResponse {
  // Value-initialised, so a response that nobody sets reads as None and not as ReplayCoupleEffect.
  ChatUIResultType result{};
};

namespace ChatUIFactory {
Observable<ChatUIResponse> Create(ChatUIRequest request);
}

}  // namespace velmora
