/*
 * Connects an avatar's collider to the love area and keeps a stack of chat balloons over its head.
 * Trigger events go through CrossArea, which updates the player's love area flag and fades pairs
 * in and out. Balloons arrive through AddChatBalloonObservable, which waits for the sender's data,
 * and PlaceBalloons lays them out again on each update. Both paths share _balloonList, whose
 * handles may outlive their widgets because a balloon also destroys itself after its fade.
 */
#include "scene/field/garden_avatar_property.h"

#include <algorithm>

#include "avatar/garden_player.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls.h"
#include "platform/world/world.h"
#include "prefs/develop.h"
#include "scene/garden_manager.h"
#include "scene/scene_hooks.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "ui/framework/layers.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

constexpr float kVisibleSeconds = 10;
constexpr float kFadeSeconds = 0.1f;
constexpr int kPreviewLength = 20;
constexpr size_t kMaxBalloonNum = 3;
constexpr float kBalloonGap = 12;
constexpr Vec3 kBalloonBase{0, 3.9f, 0};

bool IsVerified(const UserDataInfo& user) {
  return user.userDetail && user.userDetail->certImageStatusType == CertImageStatusType::DoneOK;
}

// A partner's own words stay covered until both have shown their age, unless the two have met in person.
bool NeedsMosaic(const UserDataInfo& sender) {
  const UserDataInfo& own = ApplicationContext::UserData();
  const auto* garden = FindBy(own.userGardenList, &UserGardenInfo::id, ApplicationContext::currentUserGardenId());
  return SceneHooks().isAgeVerificationNeeded() && !(IsVerified(sender) && IsVerified(own)) &&
         !LocalPrefsUtil::Develop::AgeVerified.Get() && !(garden && garden->isFurufuru);
}

// The lawn is many areas, so an avatar that leaves one of the love area's may still stand on another.
bool TouchesLoveArea(const WorldObject& object) {
  return std::ranges::any_of(World::Overlap(object.WorldCollider().value_or(Box())), [](const WorldObject& other) {
    const auto area = other.Get<GardenAreaProperty>();
    return area && area->isLoveArea();
  });
}

}  // namespace

std::shared_ptr<GardenPlayer> GardenAvatarProperty::player() const { return object().Parent().Get<GardenPlayer>(); }

void GardenAvatarProperty::Awake() {
  object().SetCollider({.center = {0, 1.3f, 0.3f}, .size = {1.2f, 2.8f, 0.8f}});
  object().OnTriggerEnter().Subscribe([this](const WorldObject& other) { CrossArea(other, true); }).AddTo(lifetime());
  object().OnTriggerExit().Subscribe([this](const WorldObject& other) { CrossArea(other, false); }).AddTo(lifetime());
  OnUpdate([this] { PlaceBalloons(); });
}

void GardenAvatarProperty::CrossArea(const WorldObject& volume, bool isEntering) {
  const auto area = volume.Get<GardenAreaProperty>();
  const auto avatar = player();
  const std::string who =
      !avatar ? "None"
              : Format("{0} {1} to", avatar->isPair() ? "Pair" : "Player", avatar->isInLoveArea() ? "Love" : "Normal");
  const std::string where = !area ? "None" : area->isLoveArea() ? "LoveArea" : "NormalArea";
  Log(Format("{0}: {1} {2}", isEntering ? "Enter" : "Exit", who, where));
  // Going from love area A to an adjoining B can enter B before it exits A. That exit is ignored
  // because the avatar still touches B; otherwise it would be marked as outside while standing
  // inside.
  if (!area || !avatar || !area->isLoveArea() || (!isEntering && TouchesLoveArea(object()))) return;

  // Only pairs fade at the edge, and a pair that leaves loses its balloons. Fading in also needs
  // CanShowAvatar, while fading out does not. During a warp animation both are skipped, yet the
  // flag below is still updated.
  if (avatar->isPair() && !avatar->isPlayingWarpAnimation()) {
    if (!isEntering) ReleaseBalloon();
    if (!isEntering || GardenManager::CanShowAvatar()) avatar->DoFade(isEntering, false);
  }
  avatar->SetIsInLoveArea(isEntering);
}

Observable<Unit> GardenAvatarProperty::AddChatBalloonObservable(MQMessageType type, std::string message,
                                                                int64_t value) {
  const auto avatar = player();
  // A pair speaks only inside the love area, whereas a single avatar may speak anywhere. Nothing
  // is fetched when no balloon could be shown.
  if (!avatar || (avatar->isPair() && !avatar->isInLoveArea()) || !GardenManager::CanShowAvatar()) co_return {};
  const auto sender =
      co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, avatar->currentUserAvatar.userId);
  // The avatar may have been destroyed while the sender's data was being fetched, so no member may
  // be touched before this check.
  if (!object()) co_return {};

  // Fixed messages are never covered, as their text is not the sender's own.
  const bool isFixedMessage = type == MQMessageType::Chat && value > 0;
  const Widget balloon = Widget::Instantiate("chat_balloon", UIManager::FieldParent());
  // Behind everything else of the field, such as a pair's effect.
  balloon.SendToBack();
  Label(balloon).SetText(TextUtil::GetChatShortMessage(message, kPreviewLength));
  balloon.Set("isCovered", avatar->isPair() && !isFixedMessage && NeedsMosaic(sender.value_or(UserDataInfo())));
  // The callback holds its own handle and does not touch _balloonList, so it does not depend on
  // this avatar still being there. The dead handle is dropped by the next PlaceBalloons.
  Tween::Fade(balloon, 0, kFadeSeconds).SetDelay(kVisibleSeconds).OnComplete([balloon] { balloon.Destroy(); });
  _balloonList.push_front(balloon);
  // The newest sits at the front, so a fourth balloon removes the one at the back, which is the
  // oldest.
  for (; _balloonList.size() > kMaxBalloonNum; _balloonList.pop_back()) _balloonList.back().Destroy();
  PlaceBalloons();
  co_return {};
}

void GardenAvatarProperty::PlaceBalloons() {
  // Balloons that have faded out must go first, or their handles would still be measured and take
  // up room in the stack.
  std::erase_if(_balloonList, [](const Widget& balloon) { return !balloon; });
  if (_balloonList.empty()) return;
  Vec2 foot = World::MainCamera().WorldToCanvas(object().Position() + kBalloonBase);
  for (const Widget& balloon : _balloonList) {
    // Over the head, wherever the head stands on the screen.
    const Vec2 size = balloon.Size();
    // The position is the balloon's centre, hence the half height. With heights 40 and 60 and the
    // foot at 0, the newest is centred at 20, the foot moves up to 52 and the next is centred at
    // 82.
    balloon.SetCanvasPosition({foot.x, foot.y + size.y / 2});
    foot.y += size.y + kBalloonGap;
  }
}

void GardenAvatarProperty::ReleaseBalloon() {
  for (const Widget& balloon : std::exchange(_balloonList, {})) balloon.Destroy();
}

}  // namespace velmora
