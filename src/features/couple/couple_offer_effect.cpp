/*
 * Plays the staged couple scene in the garden as a chain of coroutines. InitObservable loads the
 * two avatars and must finish before PlayEffect or ReplayOKEffect, which use them unchecked; both
 * run PlayStart, then the part for the answer, then PlayEnd. Release afterwards gives back the
 * camera tracking and the panels, and if _isPlaying is still up it also restores the camera and
 * the garden's avatars. The message rows run on timers of their own, so the waits in the scene
 * decide how they overlap.
 */
#include "features/couple/couple_offer_effect.h"

#include <utility>

#include "avatar/garden_player.h"
#include "base/format.h"
#include "base/scheduler.h"
#include "platform/ui/controls.h"
#include "scene/camera_controller.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "services/core/vibration/vibration.h"
#include "services/util/user_gardens.h"
#include "ui/cells/generic_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/layers.h"
#include "ui/widgets/stage_parts.h"

namespace velmora {

// The rows of the conversation, each for ten seconds over the scene.
class OfferMessageItem : public GenericItemUIScript {
 public:
  static constexpr auto kTemplate = "offer_message_item";
  void SetMessage(std::string_view message) const { _messageText.SetText(message); }

 private:
  Label _messageText{this, "messageText"};
};

class OfferMessageAcceptItem : public GenericItemUIScript {
 public:
  static constexpr auto kTemplate = "offer_message_accept_item";
  void SetMessage(std::string_view message) const { _messageText.SetText(message); }

 private:
  Label _messageText{this, "messageText"};
};

class OfferMessageDenyItem : public GenericItemUIScript {
 public:
  static constexpr auto kTemplate = "offer_message_deny_item";
  void SetMessage(std::string_view message) const { _messageText.SetText(message); }

 private:
  Label _messageText{this, "messageText"};
};

class OfferNarationItem : public GenericItemUIScript {
 public:
  static constexpr auto kTemplate = "offer_naration_item";
  void SetNarration(std::string_view markup) const { _narration.SetRichText(markup); }

 private:
  Label _narration{this, "itemName"};
};

namespace {

// The waits in the scene line up with this. After the offer row appears, PlayStart waits 6 seconds
// and PlayOK or PlayNG makes two 2-second camera moves, 10 in total, so the reply appears as the
// offer goes. Change one side alone and the rows overlap or leave a gap.
constexpr float kItemSeconds = 10;
// The camera targets further down are absolute points around this spot, so moving the pair means
// moving those too.
constexpr Vec3 kLeftScenePosition{20.7f, 0, 3};
constexpr Vec3 kRightScenePosition{21.7f, 0, 3};
constexpr int64_t kJoyAction = 9;
constexpr int64_t kCheerAction = 12;
constexpr int64_t kSighAction = 17;

Observable<Unit> MoveCamera(float seconds, Vec3 position, Ease ease = Ease::InOutSine) {
  return CameraController::PlayAnimationObservable(seconds, position, false, ease);
}

// The flashes and the cheer play in the garden's own picture, beneath the belts, the rows and every window.
SceneObject EffectParent() { return UIManager::FieldParent(); }

// Shows the row under the windows for its time, on its own timer.
template <class Item>
std::shared_ptr<Item> ShowForAWhile() {
  auto item = UIManager::CreateContent<Item>();
  Delay(kItemSeconds).Subscribe([widget = item->widget()] { widget.Destroy(); });
  return item;
}

}  // namespace

std::string CoupleOfferEffect::NarrationText(const std::string& shareUserName, const std::string& ownName) {
  const auto coloured = [](const std::string& name) {
    // The name is escaped before the colour tags go around it; the other way round the tags
    // themselves would show as text.
    return Format("<color=#48A8AB>{0}</color>", EscapeRichText(name));
  };
  // The narration is this Japanese line in every language.
  return Format("{0}と{1}\nこれから2人だけの時間が始まります", coloured(shareUserName), coloured(ownName));
}

Observable<Unit> CoupleOfferEffect::InitObservable(int64_t shareUserId, bool isMyAvatarOnTheLeft,
                                                   std::string offerMessage, std::string replyMessage) {
  _shareUserId = shareUserId;
  _isMyAvatarOnTheLeft = isMyAvatarOnTheLeft;
  _offerMessage = std::move(offerMessage);
  _replyMessage = std::move(replyMessage);
  // Made before the first wait, since Release takes a missing belt to mean there is nothing to
  // undo. An effect cut off while its avatars load is therefore still cleaned up.
  _blackBelt = UIManager::CreateContent<PlayAnimationBlackBelt>();

  const Vec3 left{-100, 0, 0.6f};
  const Vec3 right{100, 0, 0.6f};
  // The pair's avatars come from the asset loader, which hands them over on a later frame: the scene takes the screen
  // only once whoever started it has done what it does next (an acceptance in the chat closes the chat and goes home).
  co_await NextFrame();
  auto own = co_await GardenAvatars::CreateAvatarObservable(ApplicationContext::UserData().userAvatar.value(), false,
                                                            isMyAvatarOnTheLeft ? left : right, false);
  (isMyAvatarOnTheLeft ? _leftPlayer : _rightPlayer) = own;
  const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, shareUserId);
  // A partner that can't be fetched doesn't stop the scene: the avatar is built from default data
  // and the name stays empty.
  UserAvatarInfo partnerAvatar;
  if (partner) {
    _shareUserName = partner->userDetail.value().name;
    partnerAvatar = partner->userAvatar.value_or(UserAvatarInfo{});
  }
  auto other = co_await GardenAvatars::CreateAvatarObservable(partnerAvatar, true, isMyAvatarOnTheLeft ? right : left,
                                                              true, true);
  (isMyAvatarOnTheLeft ? _rightPlayer : _leftPlayer) = other;
  co_return {};
}

Observable<Unit> CoupleOfferEffect::PlayEffect(CoupleOfferEffectType type) {
  co_await PlayStart();
  // An offer has no reply to play, so it holds for half a second and ends.
  if (type == CoupleOfferEffectType::Offer) co_await Delay(0.5);
  if (type == CoupleOfferEffectType::OK) co_await PlayOK(true);
  if (type == CoupleOfferEffectType::NG) co_await PlayNG();
  co_await PlayEnd();
  co_return {};
}

Observable<Unit> CoupleOfferEffect::ReplayOKEffect() {
  co_await PlayStart();
  co_await PlayOK(false);
  co_await PlayEnd();
  co_return {};
}

Observable<Unit> CoupleOfferEffect::PlayStart() {
  const std::optional<UserGardenInfo> garden = UserGardens::SharedWith(_shareUserId);
  const auto own = GardenManager::GetPlayer();
  const auto pair = GardenManager::GetPair();
  // Raised before the garden's avatars and camera are touched, so that a Release during a later
  // wait knows it has them to put back.
  _isPlaying = true;
  PropertyManager::SetPropertyGroup(PropertyGroupType::None);
  GardenManager::ShowOffPanels(false);
  // Keeps tracking off while the scene flies the camera. PlayEnd leaves this hold in place;
  // Release drops it, so a finished scene still needs that call.
  _tracking = CameraController::DisableTracking();
  GardenManager::SetCanShowAvatar(false);
  if (own) own->ReleaseBalloon();
  if (pair) pair->ReleaseBalloon();

  co_await _blackBelt->ShowBlackBeltObservable(true);
  EffectUtil::PlayWhiteOutEffect(EffectParent());
  co_await Delay(1);
  // Behind the white-out the shared garden takes the place of the one on screen; the scene goes on meanwhile.
  if (garden && garden->id != ApplicationContext::currentUserGardenId()) {
    // This saves the choice as well, so the shared garden is still the current one after the
    // scene.
    ApplicationContext::SetAndSaveCurrentUserGardenId(garden->id);
    GardenManager::RefreshObservable(true).Subscribe();
  }
  if (own) own->DoFade(false, true);
  if (pair) pair->DoFade(false, true);
  _leftPlayer->Warp(kLeftScenePosition);
  _rightPlayer->Warp(kRightScenePosition);
  // A zero-second move is a cut to the high starting view. With the 2-second pause and the two
  // 2-second flights after it, the offer row appears about 6 seconds later.
  co_await MoveCamera(0, {21.144f, 40, -34.07f}, Ease::OutCubic);
  co_await Delay(2);
  co_await MoveCamera(2, {21.144f, 27.44f, -21.5f});
  co_await MoveCamera(2, {20.85f, 10, -5.45f});
  VibrationManager::Vibrate(VibrationConfig::coupleOfferMessage);
  ShowForAWhile<OfferMessageItem>()->SetMessage(_offerMessage);
  co_await Delay(6);
  co_return {};
}

Observable<Unit> CoupleOfferEffect::PlayOK(bool withNarration) {
  co_await MoveCamera(2, {21.34f, 10, -5.45f});
  co_await MoveCamera(2, {21.34f, 9.73f, -5.15f});
  VibrationManager::Vibrate(VibrationConfig::coupleReply);
  ShowForAWhile<OfferMessageAcceptItem>()->SetMessage(_replyMessage);
  _rightPlayer->PlayActionObservable(kJoyAction).Subscribe();
  co_await Delay(5);
  co_await MoveCamera(2, {21, 24.1f, -18.7f});
  _leftPlayer->PlayActionObservable(kCheerAction).Subscribe();
  co_await Delay(0.5);
  _rightPlayer->PlayActionObservable(kCheerAction).Subscribe();
  EffectUtil::PlayOfferCongraturation(EffectParent());
  co_await Delay(4);
  co_await MoveCamera(2, {21.2f, 15.4f, -10.6f});
  // Not awaited, so PlayEnd starts its white-out while the camera is still flying. Its 2-second
  // wait is as long as this flight, and only then does it send the camera home.
  MoveCamera(2, {21.2f, 8.04f, -3.24f}).Subscribe();
  if (!withNarration) co_return {};
  // It outlives the scene, on its own timers.
  const std::string ownName = ApplicationContext::UserData().userDetail.value().name;
  // The markup is built now and captured by value, because the scene may already have been
  // released when the timer fires.
  Delay(1).Subscribe(
      [markup = NarrationText(_shareUserName, ownName)] { ShowForAWhile<OfferNarationItem>()->SetNarration(markup); });
  co_return {};
}

Observable<Unit> CoupleOfferEffect::PlayNG() {
  co_await MoveCamera(2, {21.34f, 10, -5.45f});
  co_await MoveCamera(2, {21.34f, 9.73f, -5.15f});
  ShowForAWhile<OfferMessageDenyItem>()->SetMessage(_replyMessage);
  co_await Delay(5);
  // The offerer stands on the left, so the sigh is theirs. The waits of 5 and 3 seconds here and
  // the 2 in PlayEnd add up to the 10 seconds the refusal row stays.
  _leftPlayer->PlayActionObservable(kSighAction).Subscribe();
  co_await Delay(3);
  co_return {};
}

Observable<Unit> CoupleOfferEffect::PlayEnd() {
  EffectUtil::PlayWhiteOutEffect(EffectParent());
  co_await Delay(2);
  CameraController::MoveToInitialPosition(false);
  // Asked for anew and not carried over from PlayStart, as the garden may have been refreshed in
  // between.
  if (const auto own = GardenManager::GetPlayer()) own->DoFade(true, true);
  const auto pair = GardenManager::GetPair();
  if (pair && pair->isInLoveArea()) pair->DoFade(true, true);
  GardenManager::SetCanShowAvatar(true);
  // Lowered before the belt is taken away: the garden is already restored here, and a Release
  // during that last wait must not restore it again.
  _isPlaying = false;
  co_await _blackBelt->ShowBlackBeltObservable(false);
  co_return {};
}

void CoupleOfferEffect::Release() {
  // The belt doubles as the mark of a scene that was set up. It is reset below, so a second call,
  // such as the destructor's after an explicit Release, does nothing.
  if (!_blackBelt) return;
  // Cut short in the garden: its camera and avatars come back as at the scene's end.
  if (const auto own = GardenManager::GetPlayer(); own && std::exchange(_isPlaying, false)) {
    CameraController::MoveToInitialPosition(true);
    own->DoFade(true, true);
    if (const auto pair = GardenManager::GetPair(); pair && pair->isInLoveArea()) pair->DoFade(true, true);
    GardenManager::SetCanShowAvatar(true);
  }
  _blackBelt->widget().Destroy();
  // Either avatar may still be null when loading was cut short.
  for (const auto& player : {_leftPlayer, _rightPlayer}) {
    if (player) player->object().Destroy();
  }
  _blackBelt.reset();
  _leftPlayer.reset();
  _rightPlayer.reset();
  _tracking.Release();
  GardenManager::ShowOnPanels();
}

}  // namespace velmora
