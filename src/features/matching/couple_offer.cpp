#include "features/matching/offer_flows.h"

#include "base/scheduler.h"
#include "base/strings.h"
#include "features/couple/couple_offer_effect.h"
#include "features/couple/couple_offer_effect_dialog.h"
#include "features/feature_hooks.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "scene/garden_mq_publisher.h"
#include "server/api/endpoints/couple.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/core/scenes/scene_type.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora::MatchingUtil {

namespace {

// For the pair button's animation, between the presentation and the closing message.
constexpr double kPauseSeconds = 3;

Hold HoldNotices() {
  GardenManager::SetReadyToShowStackDialog(false);
  return Hold([] { GardenManager::SetReadyToShowStackDialog(true); });
}

// From the moment the windows close until the closing message has been read: the garden is idle meanwhile, and the
// notices, toasts and reloads that waited behind the windows would otherwise start under the scene. The window's
// return to the garden makes the garden ready for notices again a frame later, which the queue's own hold outlasts.
struct OfferHolds {
  Hold notices = HoldNotices();
  Hold queue = StackableDialogManager::HoldNotices();
  Hold toasts = ToastManager::HoldToasts();
  Hold reloads = GardenManager::HoldReloads();
};

Observable<Unit> PresentOffer(int64_t partnerId, std::string message) {
  co_await PlayCoupleOfferEffectObservable(CoupleOfferEffectType::Offer, partnerId, message);
  GardenManager::PlayCurrentGardenPairButtonSelectedAnimation();
  GardenManager::SetMyThumbanilFrameImage(partnerId);
  co_await Delay(kPauseSeconds);

  const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partnerId);
  const std::string name = partner ? partner->userDetail->name : "";
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[COUPLE_OFFERED]"),
                                                          Text("[COUPLE_OFFERED_CONTENT]", name));
  co_return {};
}

}  // namespace

Observable<Unit> CoupleOfferObservable(std::string message, UserGardenInfo targetUserGarden) {
  if (IsBlank(message)) co_return {};
  const int64_t partnerId = targetUserGarden.shareUserId;
  const auto response = co_await APIConnection::CoupleOffer(partnerId, message, OnErrorAction);
  GardenMQPublisher::TellToRefresh(partnerId);
  UIManager::CloseAllWindow(false, WindowAnimationType::None);
  {
    const OfferHolds holds;
    // The garden shows from here on; the tab itself is switched once the offer has been presented.
    GardenManager::LightFooterTab(FooterTabType::Home);
    // The closed windows answer in the next frame, and the timeline's answer brings the garden's buttons back: the
    // scene, which takes them away, begins after it.
    co_await NextFrame();
    co_await PresentOffer(partnerId, response.userCoupleOffer.message);
  }
  GardenManager::ActivateFooterTab(FooterTabType::Home);
  co_return {};
}

Observable<Unit> PlayCoupleOfferEffectObservable(CoupleOfferEffectType type, int64_t shareUserId,
                                                 std::string offerMessage) {
  CoupleOfferEffect effect;
  co_await effect.InitObservable(shareUserId, true, std::move(offerMessage), "");
  co_await effect.PlayEffect(type);
  effect.Release();
  co_return {};
}

Observable<Unit> PlayReplayCoupleEffectObservable(int64_t targetUserId, std::string shareUserName) {
  co_await CoupleOfferEffectDialogFactory::Create({.shareUserId = targetUserId, .shareUserName = shareUserName});
  const auto history = co_await APIConnection::CoupleGetAcceptedOfferHistoryList();
  if (history.acceptedUserCoupleOfferList.empty()) co_return {};

  const UserCoupleOfferInfo offer = history.acceptedUserCoupleOfferList.front();
  CoupleOfferEffect effect;
  co_await effect.InitObservable(targetUserId, offer.shareUserId == ApplicationContext::userId(), offer.message,
                                 offer.acceptMessage);
  co_await effect.ReplayOKEffect();
  effect.Release();
  co_return {};
}

void OnErrorAction() {
  UIManager::CloseAllWindow(false, WindowAnimationType::None);
  GardenManager::ActivateFooterTab(FooterTabType::Home);
  CameraController::SetCameraMode(SceneType::Garden);
  FeatureHooks().restackNotices();
  GardenManager::SetReadyToShowStackDialog(true);
}

}  // namespace velmora::MatchingUtil
