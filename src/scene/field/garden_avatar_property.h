// The part of a garden avatar that takes taps, notices the edge of the love area and carries its chat balloons. It lies
// on a child of the avatar's object.
#pragma once

#include <deque>

#include "avatar/garden_player_parts.h"
#include "platform/ui/widget.h"
#include "scene/field_object.h"

namespace velmora {

class GardenPlayer;

class GardenAvatarProperty : public FieldObject, public AvatarBalloons {
 public:
  std::shared_ptr<GardenPlayer> player() const;

  // `value` is the id of a fixed message, or 0.
  Observable<Unit> AddChatBalloonObservable(MQMessageType type, std::string message, int64_t value) override;
  void ReleaseBalloon() override;

 private:
  void Awake() override;
  void OnDestroy() override { ReleaseBalloon(); }
  void CrossArea(const WorldObject& volume, bool isEntering);
  void PlaceBalloons();

  std::deque<Widget> _balloonList;  // Newest first.
};

}  // namespace velmora
