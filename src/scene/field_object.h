// What a tap in the garden can reach: a component on an object with a collider. Here too are the kinds that add
// nothing but their identity.
#pragma once

#include <functional>

#include "avatar/garden_player_parts.h"
#include "platform/world/world_object.h"

namespace velmora {

// The lowest is offered a tap first.
enum class TapPriority { Tutorial = 0, NewAnimal = 50, Default = 100 };

class FieldObject : public WorldScript {
 public:
  virtual TapPriority GetTapPriority() const { return TapPriority::Default; }

  // While a tutorial plays, only its target takes taps.
  bool IsTutorialTarget() const { return _isTutorialTarget; }
  void SetIsTutorialTarget(bool isTutorialTarget) { _isTutorialTarget = isTutorialTarget; }

  void SetOnClickAction(std::function<void()> action) { _onClickCallback = std::move(action); }
  void ClearOnClickAction() { _onClickCallback = {}; }
  void OnClick() const;

 private:
  bool _isTutorialTarget = false;
  std::function<void()> _onClickCallback;
};

// The collider of something upright that stands on its object and is drawn `width` by `height` world units large.
Box StandingBox(float width, float height);
// Shows a picture standing on the object, with a collider to match. `topMargin` is the share of its height that
// takes no taps.
void ShowTappablePicture(const WorldObject& object, std::string_view address, float topMargin = 0);

class GardenShopProperty : public FieldObject {};
class GardenItemBoxProperty : public FieldObject {};
class GardenExchangeAvatarProperty : public FieldObject {};
class GardenExchangeObjeProperty : public FieldObject {};
class GardenMaterialLabProperty : public FieldObject {};
class GardenBattleProperty : public FieldObject {};
class GardenTreasureBoxProperty : public FieldObject {};
class GardenGPRankingTreasureBoxProperty : public FieldObject {};
class GardenGPSChallengeProperty : public FieldObject {};
class GardenCollectionEventProperty : public FieldObject {};
class GardenOshamasProperty : public FieldObject {};
class GardenLuskenCollaborationProperty : public FieldObject {};

// The bird that invites friends. Its object is tagged "inviteBird".
class GardenInviteProperty : public FieldObject {
  void Awake() override;
};

// The lawn of one area: a thin box whose top is the ground.
class GardenAreaProperty : public FieldObject, public AvatarArea {
 public:
  explicit GardenAreaProperty(bool isLoveArea) : _isLoveArea(isLoveArea) {}
  bool isLoveArea() const override { return _isLoveArea; }

 private:
  bool _isLoveArea;
};

// The clouds over a locked area, which swallow taps.
class GardenGrayOutPanelProperty : public FieldObject {
 public:
  explicit GardenGrayOutPanelProperty(std::vector<WorldObject> cloudList) : _cloudList(std::move(cloudList)) {}
  const std::vector<WorldObject>& cloudList() const { return _cloudList; }

 private:
  std::vector<WorldObject> _cloudList;
};

// Ties an object to its row of the lockable field objects, and drives its badge.
class LockableFieldObjectByValue : public WorldScript {
 public:
  LockableFieldObjectByValue(int64_t lockableFieldObjectId, WorldObject badge)
      : _lockableFieldObjectId(lockableFieldObjectId), _badge(std::move(badge)) {}

  int64_t GetLockableFieldObjectId() const { return _lockableFieldObjectId; }
  void SubscribeShowFunc(std::function<bool()> isShow) { _isShow = std::move(isShow); }
  void ActivateBadge() const;

 private:
  int64_t _lockableFieldObjectId;
  WorldObject _badge;
  std::function<bool()> _isShow;
};

}  // namespace velmora
