// Explains that a quest's crop grows only for buddies or a couple, and offers to become one or to plant anyway.
#pragma once

#include <optional>

#include "records/user/pair.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class PlantConfirmDialogType { CoupleOnly, BuddyOrCoupleOnly };
enum class PlantConfirmDialogResponseType { None, Plant, CoupleOffer };

struct PlantConfirmDialogRequest : GenericDialogParamBase {
  PlantConfirmDialogType dialogType{};
  int64_t targetUserId = 0;
  std::optional<UserCoupleOfferInfo> sentUserCoupleOffer;
  std::optional<UserCoupleOfferInfo> receivedUserCoupleOffer;
  bool canCoupleOffer = false;
  std::optional<UserBuddyOfferInfo> sentUserBuddyOffer;
  std::optional<UserBuddyOfferInfo> receivedUserBuddyOffer;
  bool canBuddyOffer = false;
  std::string shareUserName;
  bool isShareUserAgeVerified = false;
};

struct PlantConfirmDialogResponse {
  PlantConfirmDialogResponseType responesType{};
  // The caller sends the couple offer; a buddy offer has been sent already.
  std::string coupleOfferMessage;
};

namespace PlantConfirmDialogFactory {
Observable<PlantConfirmDialogResponse> Create(PlantConfirmDialogRequest request);
}

}  // namespace velmora
