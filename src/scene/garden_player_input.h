// What gestures do in the garden: taps go to the object under the finger, drags pan or work the farms, pinches zoom.
// It sits on the player's own avatar.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "master/enums/item.h"
#include "scene/field_object.h"
#include "scene/input_source.h"

namespace velmora {

class GardenFarmProperty;
class GardenPlayer;
class HarvestBasketItem;

struct FieldHit {
  Vec3 point;
  std::shared_ptr<FieldObject> fieldObject;  // Null on a collider that is no field object.
};

// A drag that works the farms under the finger instead of panning.
class TapTracker {
 public:
  virtual ~TapTracker() = default;
  virtual void OnDrag(Vec2 trackPosition) = 0;
  virtual void OnDragEnd() = 0;
  // The app was paused in mid-stroke: what the stroke collected is forgotten before its end step runs.
  virtual void OnPause() = 0;
};

class GardenPlayerInput : public WorldScript, public AvatarInput {
 public:
  // The avatar on the same object.
  std::shared_ptr<GardenPlayer> player() const;
  bool isScreenShotMode() const { return _isScreenShotMode; }

  Hold DisableInput() override;
  Hold DisableInput(InputSourceType type);
  Hold DisablePinchInput() override { return DisableInput(InputSourceType::Pinch); }
  void SetDoubleTapEnabled(bool isEnabled) override { _isDoubleTapEnabled = isEnabled; }
  void SetScreenShotMode(bool isOn) override { _isScreenShotMode = isOn; }
  void StopInertialMovementMode() override;
  void OnClickGardenElement(const WorldObject& element) override;

  // What lies under a point of the canvas, in the order in which it is offered a tap.
  static std::vector<FieldHit> GetFieldObjectAll(Vec2 position);
  // The farms there that show a crop and, in a tutorial, are its target.
  static std::vector<std::shared_ptr<GardenFarmProperty>> GetTappedFarmList(Vec2 position);

  // Flies an item's icon from a point of the canvas into the basket.
  void CreateTappedIconItem(ItemType itemType, int64_t itemId, Vec2 position);
  HarvestBasketItem& harvestBasket() const { return *_harvestBasket; }

 private:
  struct DragStep {
    float seconds = 0;
    Vec3 offset;
  };

  void Awake() override;
  void OnDestroy() override;
  void Listen(InputSourceType type, void (GardenPlayerInput::*handler)(const TouchInfo&));
  // A gesture held off has no handler on the recognizer, which then treats it as unheard: a long tap is kept for
  // whoever listens while the finger is still down.
  void SetListening(InputSourceType type, bool isOn);
  std::function<void(bool)> Gate(InputSourceType type) {
    return [this, type](bool held) { SetListening(type, !held); };
  }

  void OnTapStarted(const TouchInfo& info);
  void OnTaped(const TouchInfo& info);
  void OnDoubleTapped(const FieldHit& hit);
  void OnLongTapped(const TouchInfo& info);
  void OnPinch(const TouchInfo& info);
  void OnDragged(const TouchInfo& info);
  void OnTapOuted(const TouchInfo& info);

  // Whether the hit takes the tap.
  bool CheckTappedSymbolType(const FieldHit& hit, Vec2 trackPosition, bool isIgnoreGardenAvatar);
  void MoveCamera(Vec2 trackPosition);
  Vec3 RecentSpeed() const;
  void EndDrag();
  void OnPaused();
  void Fling();

  struct Gesture {
    void (GardenPlayerInput::*handler)(const TouchInfo&) = nullptr;
    Subscription listening;
  };
  std::array<Gesture, 6> _gestures;
  std::array<HoldCounter, 6> _disables{
      HoldCounter(Gate(InputSourceType::TapStart)), HoldCounter(Gate(InputSourceType::Tap)),
      HoldCounter(Gate(InputSourceType::LongTap)),  HoldCounter(Gate(InputSourceType::Drag)),
      HoldCounter(Gate(InputSourceType::Pinch)),    HoldCounter(Gate(InputSourceType::TapOut))};
  bool _isDoubleTapEnabled = true;
  bool _isScreenShotMode = false;
  FieldHit _previousTap;

  std::optional<Vec3> _basePosition;   // The point of the ground that the finger has grabbed.
  Vec3 _previousDiff;                  // Of the last drag step.
  std::deque<DragStep> _movementList;  // Newest first.
  Vec3 _movement;
  bool _isInertialMovementMode = false;

  std::shared_ptr<TapTracker> _tapTracker;
  std::shared_ptr<HarvestBasketItem> _harvestBasket;
};

}  // namespace velmora
