// A farm plot. The server decides what grows on it; the plot replays the times of its record, through the growth stages
// and from wet to dry.
#pragma once

#include <optional>

#include "records/user/garden.h"
#include "scene/field_object.h"

namespace velmora {

enum class CropStatus { None, First, Second, Final };

class GardenFarmProperty : public FieldObject {
 public:
  GardenFarmProperty(bool isLove, int slotNumber) : isLove(isLove), slotNumber(slotNumber) {}

  // Shows the record's crop, unless it does already.
  Observable<Unit> CreateCropObjects(const UserFarmInfo& record);
  // Keeps a copy of the record, and restarts both timers from it.
  void SyncFarm(const UserFarmInfo& record);
  void SetCropImage(CropStatus status);
  void ForceGrowth();
  void HarvestCropObject() { Release(); }
  // Removes the crop, with its timers and marks.
  void Release();
  // Back to a plot that no task has opened.
  void Clear();
  void ReleaseWaterableIconInstance() { _waterableInstance.Destroy(); }

  bool HasCropObject() const { return static_cast<bool>(_cropObject); }
  bool IsWet() const { return _isWet; }
  bool IsIn(UserFarmCurrentStateType state) const { return userFarm && userFarm->currentState == state; }
  // Its time is up, though it is not shown as ripe yet.
  bool IsOverdue() const;

  const bool isLove;
  const int slotNumber;
  std::optional<UserFarmInfo> userFarm;

 private:
  void Awake() override;
  Observable<Unit> Grow();
  void SetDryTimer();
  void SetWet(bool isWet);

  WorldObject _soil;
  WorldObject _cropObject;
  WorldObject _effectInstance;
  WorldObject _waterableInstance;
  int64_t _shownCropId = 0;
  Subscription _growth;
  Subscription _dryTimer;
  bool _isWet = false;
};

}  // namespace velmora
