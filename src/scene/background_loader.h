// The garden's builder: places on the ground what the user data and the master rows call for, and keeps it in step.
//
// A step keeps the objects that are still right, so running one again costs only what has changed.
#pragma once

#include <memory>
#include <vector>

#include "base/hold.h"
#include "scene/placed_objects.h"

namespace velmora {

class GardenElementProperty;
class GardenFarmProperty;
class GardenGroundProperty;
struct AreaMB;
struct LockableFieldObjectMB;

class BackgroundLoader : public WorldScript {
 public:
  using Obje = std::shared_ptr<GardenObjeProperty>;

  static constexpr std::string_view kTag = "backgroundLoader";

  // Makes the bare garden in the current scene: ground, scenery, gestures and this builder.
  static std::shared_ptr<BackgroundLoader> CreateGarden();
  // That of the current scene, or null.
  static std::shared_ptr<BackgroundLoader> Find();

  // Clears the garden and runs every step.
  Observable<Unit> SetBackgroundObservable();
  void Clear();

  Observable<Unit> CreateGardenFarmObservable();
  Observable<Unit> CreateCloudObservable();
  Observable<Unit> CreateGardenObjectsObservable();
  Observable<Unit> CreateGardenElementsObservable();
  Observable<Unit> CreateGardenMinesObservable();
  Observable<Unit> CreateGardenHouseObservable();
  Observable<Unit> CreateGardenTreasureBoxObservable();
  Observable<Unit> CreateLockableFieldObjectObservable();

  // Each removes what no longer matches the user data, and runs its step.
  Observable<Unit> ReloadFarmPropertyObservable();
  Observable<Unit> ReloadElementPropertyObservable(int64_t areaId, int64_t taskId = 0);
  Observable<Unit> ReloadElementPropertyObservable();
  Observable<Unit> ReloadObjePropertyObservable();
  Observable<Unit> ReloadLockableFieldObjectPropertyObservable();
  Observable<Unit> ReloadCloudPropertyObservable() { return CreateCloudObservable(); }
  Observable<Unit> ReloadHousePropertyObservable() { return CreateGardenHouseObservable(); }
  Observable<Unit> ReloadTreasureBoxPropertyObservable() { return CreateGardenTreasureBoxObservable(); }
  void ReloadAnimalProperty();
  void ReloadMineProperty();

  // Single objes. Without an area, one stands on the temporary base. One that has no picture is abandoned.
  Observable<Obje> CreateObjeObservable(UserObjeInfo userObje, std::vector<UserObjeSkillInfo> userObjeSkillList = {},
                                        std::optional<UserAreaInfo> userArea = {}, int slotNumber = 0);
  Observable<Obje> CreateObjeObservable(UserObjeInfo userObje, WorldObject parent);
  Observable<Obje> CreateEmptyFieldObservable(UserAreaInfo userArea, int slotNumber = 0);

  // The elements that the tasks in progress work on or will uncover.
  static std::vector<int64_t> GetNextElementIdList(int64_t userGardenId);
  void ActivateLockableFieldObjectBadge() const;

  // The parents of what is placed. That of an area which the plan lacks is absent.
  WorldObject GetGardenObjeBase(const AreaMB& area, int slotNumber = 0) const;
  WorldObject GetGardenCloudBase(const AreaMB& area) const;
  WorldObject GetGardenElementBase(const AreaMB& area) const;
  WorldObject GetGardenEffectBase(const AreaMB& area) const;
  WorldObject GetGardenHouseBase() const;
  WorldObject GetTreasureBoxBase() const;
  WorldObject GetLockableFieldObjectBase() const;
  WorldObject GetTempObjeBase() const;

  const std::vector<std::shared_ptr<GardenFarmProperty>>& GetGardenFarmPropertyList() const;
  // The objes on the slots of areas, without the empty fields.
  std::vector<Obje> gardenObjePropertyList() const;
  std::vector<std::shared_ptr<LockableFieldObjectByValue>> lockableFieldObjectList() const;

  // The gate of the refreshes that the player did not ask for, shut while a flow holds it. A flow that ends without
  // opening it leaves its hold here, and the gate stays shut until the hold of another flow is given back.
  Hold HoldReloads();
  void LeaveReloadsHeld(Hold hold) { _leftReloadHolds->push_back(std::move(hold)); }
  bool CanReload() const { return !_reloadHolds.IsHeld() && !_loadingCount.IsHeld(); }

 private:
  friend class SceneObject;
  explicit BackgroundLoader(std::shared_ptr<GardenGroundProperty> ground) : _ground(std::move(ground)) {}

  Observable<Unit> FillObjeSlot(UserAreaInfo userArea, int slotNumber);
  Observable<Unit> CreateElement(UserElementInfo userElement, bool isNext);
  Observable<Unit> ReloadElements(std::vector<int64_t> changedIds);
  void CreateLockableFieldObject(const LockableFieldObjectMB& row);

  std::shared_ptr<GardenGroundProperty> _ground;
  HoldCounter _loadingCount;
  HoldCounter _reloadHolds;
  std::shared_ptr<std::vector<Hold>> _leftReloadHolds = std::make_shared<std::vector<Hold>>();
};

// The component of that kind on the first living child of `base` that has one, or null.
template <class T>
std::shared_ptr<T> FindPlaced(const WorldObject& base) {
  for (const WorldObject& child : base.Children()) {
    if (auto placed = child ? child.Get<T>() : nullptr) return placed;
  }
  return nullptr;
}

}  // namespace velmora
