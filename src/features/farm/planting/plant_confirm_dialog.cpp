/*
 * Offers three ways on from a planting restriction: plant anyway, prepare a couple offer or send a
 * buddy offer. Init copies the partner's garden, and the refusal methods combine it with the
 * offers and flags in the request. Each offer flow asks its refusal method first and goes on only
 * when that returns nothing. Planting and a couple offer are handed back in the answer, whereas
 * the buddy offer goes to the server from here.
 */
#include "features/farm/planting/plant_confirm_dialog.h"

#include "base/lists.h"
#include "base/strings.h"
#include "features/account/age_verification_util.h"
#include "features/couple/buddy_offer_dialog.h"
#include "features/couple/couple_dialog.h"
#include "features/couple/couple_offer_message_dialog.h"
#include "master/constants/matching.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "prefs/develop.h"
#include "scene/garden_mq_publisher.h"
#include "server/api/endpoints/buddy.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
#include "services/core/other_users.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Goes from task to target area to name. Both lookups use Require, so the task id must belong to a
// task whose area exists.
std::string AreaNameOfTask(int64_t taskId) {
  return GetMasterOf<AreaMB>().Require(GetMasterOf<TaskMB>().Require(taskId).targetAreaId).name();
}

class PlantConfirmDialogUIScript : public GenericDialogBase<PlantConfirmDialogRequest, PlantConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "plant_confirm_dialog";

  void Init() override {
    // The garden is copied, so later changes to the user's garden list do not reach this dialog.
    // Without a match the default-constructed record stays in use.
    if (const auto* garden = FindBy(UserData().userGardenList, &UserGardenInfo::shareUserId, param().targetUserId)) {
      _targetUserGarden = *garden;
    }
    const bool doesBuddySuffice = param().dialogType == PlantConfirmDialogType::BuddyOrCoupleOnly;
    _buddyOfferPanel.SetActive(doesBuddySuffice);
    _requirementText.SetText(Text(doesBuddySuffice ? "[IS_BUDDY_OR_COUPLE_ONLY_CONTENT]" : "[IS_COUPLE_ONLY_CONTENT]"));
    _coupleOfferText.SetText(Text("[COUPLE_OFFER_AND_BE_COUPLE]", param().shareUserName));

    CloseOnTap(_closeButton);
    CloseOnTap(_plantButton, {.responesType = PlantConfirmDialogResponseType::Plant});
    OnTap(_withdrawDetailButton, [] {
      return WebViewDialogFactory::CreatePage("[PAIR_WITHDRAW]", ConfigData::Instance().velmoraCoupleWithdrawURL);
    });
    OnTap(_accceptDetailButton, [] {
      return WebViewDialogFactory::CreatePage("[COUPLE_ACCEPT]", ConfigData::Instance().velmoraCoupleAcceptURL);
    });
    OnTap(_coupleOfferButton, [this] { return PrepareCoupleOffer(); });
    OnTap(_buddyOfferButton, [this] { return SendBuddyOffer(); });
  }

 private:
  // The user passes when no check is needed or their image status is DoneOK, and the partner's
  // flag must be set as well. The develop preference or the garden's isFurufuru flag overrides
  // both: either one gives true even if neither person is verified.
  bool AreBothOfAge() const {
    const bool isAgeVerified =
        !AgeVerificationUtil::IsNeeded() || UserData().userDetail->certImageStatusType == CertImageStatusType::DoneOK;
    return (isAgeVerified && param().isShareUserAgeVerified) || LocalPrefsUtil::Develop::AgeVerified.Get() ||
           _targetUserGarden.isFurufuru;
  }

  // Gives the first reason against a couple offer, or nullopt when it may go ahead. The order
  // decides which message is seen: with an offer both received and sent, the received one is
  // reported. Pending buddy offers block a couple offer too.
  std::optional<std::string> CoupleOfferRefusal() const {
    const Request& request = param();
    if (_targetUserGarden.isCouple) return Text("[COUPLE_OFFER_MESSAGE_6]");
    if (request.receivedUserCoupleOffer) return Text("[COUPLE_OFFER_MESSAGE_1]", request.shareUserName);
    if (request.sentUserCoupleOffer) return Text("[COUPLE_OFFER_MESSAGE_2]");
    if (request.receivedUserBuddyOffer) return Text("[COUPLE_OFFER_MESSAGE_4]", request.shareUserName);
    if (request.sentUserBuddyOffer) return Text("[COUPLE_OFFER_MESSAGE_5]");
    if (!AreBothOfAge()) return Text("[COUPLE_OFFER_FAILURE_REASON]");
    if (request.canCoupleOffer) return std::nullopt;
    // Reached only when nothing else stands in the way, so the message can name the area of the
    // task that opens couple offers.
    return Text("[COUPLE_OFFER_MESSAGE_3]", AreaNameOfTask(ConstPair::OfferableTaskIdOfCouple()));
  }

  // Works like CoupleOfferRefusal but has no age check.
  std::optional<std::string> BuddyOfferRefusal() const {
    const Request& request = param();
    // Only an expiry later than now counts as a running buddy bond; one that equals the current
    // time no longer blocks.
    if (_targetUserGarden.buddyExpirationTime > QenEnv::Now()) return Text("[BUDDY_OFFER_FAILURE_REASON_6]");
    if (request.receivedUserCoupleOffer) return Text("[BUDDY_OFFER_FAILURE_REASON_1]", request.shareUserName);
    if (request.sentUserCoupleOffer) return Text("[BUDDY_OFFER_FAILURE_REASON_2]");
    if (request.receivedUserBuddyOffer) return Text("[BUDDY_OFFER_FAILURE_REASON_4]", request.shareUserName);
    if (request.sentUserBuddyOffer) return Text("[BUDDY_OFFER_FAILURE_REASON_5]");
    if (request.canBuddyOffer) return std::nullopt;
    return Text("[BUDDY_OFFER_FAILURE_REASON_3]", AreaNameOfTask(ConstPair::OfferableTaskIdOfBuddy()));
  }

  Observable<Unit> PrepareCoupleOffer() {
    if (const auto refusal = CoupleOfferRefusal())
      co_return co_await CommonDialogFactory::CreateInformation(*refusal).AsUnit();
    const int64_t partnerId = param().targetUserId;
    // Anything but yes returns to this dialog, which stays open.
    if (!(co_await CoupleDialogFactory::CreateOffer({.shareUserId = partnerId})).IsYes()) co_return {};
    // A missing message becomes an empty string, so the check below treats it like a blank one and
    // nothing is answered.
    const std::string message =
        (co_await CoupleOfferMessageDialogFactory::Create({.shareUserId = partnerId})).message.value_or("");
    if (!IsBlank(message)) CloseAndAnswer({PlantConfirmDialogResponseType::CoupleOffer, message});
    co_return {};
  }

  Observable<Unit> SendBuddyOffer() {
    if (const auto refusal = BuddyOfferRefusal())
      co_return co_await CommonDialogFactory::CreateInformation(*refusal).AsUnit();
    if (!(co_await BuddyOfferDialogFactory::Create({.shareUserId = param().targetUserId})).IsYes()) co_return {};
    // Keeping the returned offer in the request lets BuddyOfferRefusal see it if the button is
    // tapped again while the notice is up.
    param().sentUserBuddyOffer =
        (co_await APIConnection::BuddyOffer(param().targetUserId, std::nullopt)).userBuddyOffer;
    // Sent after the server call has finished, so that a refresh it causes can find the new offer.
    GardenMQPublisher::TellToRefresh(param().targetUserId);
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[BUDDY_OFFERED]"),
                                                            Text("[BUDDY_OFFERED_CONTENT]", param().shareUserName));
    // The default answer has type None, so the caller is told neither to plant nor to make a
    // couple offer.
    CloseAndAnswer();
    co_return {};
  }

  UserGardenInfo _targetUserGarden;
  Label _requirementText{this, "requirementText"};
  Label _coupleOfferText{this, "coupleOfferText"};
  Widget _buddyOfferPanel{this, "buddyOfferPanel"};
  Button _closeButton{this, "closeButton"};
  Button _withdrawDetailButton{this, "withdrawDetailButton"};
  Button _accceptDetailButton{this, "acceptDetailButton"};
  Button _coupleOfferButton{this, "coupleOfferButton"};
  Button _buddyOfferButton{this, "buddyOfferButton"};
  Button _plantButton{this, "plantButton"};
};

}  // namespace

Observable<PlantConfirmDialogResponse> PlantConfirmDialogFactory::Create(PlantConfirmDialogRequest request) {
  return ShowDialog<PlantConfirmDialogUIScript>(std::move(request));
}

}  // namespace velmora
