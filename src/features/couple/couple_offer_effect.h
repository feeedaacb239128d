// The staged scene of a couple offer, of its acceptance and of its refusal: the garden the two share, their avatars
// side by side, the camera flying down to them, the offer and the reply as messages. The offerer stands on the left.
//
//   CoupleOfferEffect effect;
//   co_await effect.InitObservable(partnerId, true, message, "");
//   co_await effect.PlayEffect(CoupleOfferEffectType::Offer);
//   effect.Release();
#pragma once

#include <memory>
#include <string>

#include "base/hold.h"
#include "base/observable.h"
#include "prefs/couple_offer_effect_type.h"

namespace velmora {

class GardenPlayer;
class PlayAnimationBlackBelt;

class CoupleOfferEffect {
 public:
  CoupleOfferEffect() = default;
  CoupleOfferEffect(const CoupleOfferEffect&) = delete;
  CoupleOfferEffect& operator=(const CoupleOfferEffect&) = delete;
  // A scene whose flow was cut short, by a call given up or a flow disposed, gives the garden back all the same.
  ~CoupleOfferEffect() { Release(); }

  // Emits once both scene avatars stand.
  Observable<Unit> InitObservable(int64_t shareUserId, bool isMyAvatarOnTheLeft, std::string offerMessage,
                                  std::string replyMessage);
  Observable<Unit> PlayEffect(CoupleOfferEffectType type);
  // The acceptance without its narration.
  Observable<Unit> ReplayOKEffect();
  // Gives the garden back, once. The messages and the narration go by themselves.
  void Release();

  // The narration's markup; whatever the names hold shows as written.
  static std::string NarrationText(const std::string& shareUserName, const std::string& ownName);

 private:
  Observable<Unit> PlayStart();
  Observable<Unit> PlayOK(bool withNarration);
  Observable<Unit> PlayNG();
  Observable<Unit> PlayEnd();

  std::shared_ptr<GardenPlayer> _leftPlayer;
  std::shared_ptr<GardenPlayer> _rightPlayer;
  std::shared_ptr<PlayAnimationBlackBelt> _blackBelt;
  int64_t _shareUserId = 0;
  std::string _shareUserName;
  std::string _offerMessage;
  std::string _replyMessage;
  bool _isMyAvatarOnTheLeft = false;
  // From the start of the scene until its end has shown the garden's avatars again.
  bool _isPlaying = false;
  Hold _tracking;
};

}  // namespace velmora
