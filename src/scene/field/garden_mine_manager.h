// The spots where material comes up out of the ground, and the cycle that asks the server whether any has.
#pragma once

#include <vector>

#include "records/user/garden.h"
#include "scene/field_object.h"

namespace velmora {

class GardenMineProperty : public FieldObject {
 public:
  const UserMineInfo& userMine() const { return _userMine; }
  // Moves to the record's place and shows its material; an empty spot is hidden.
  void SetUserMine(const UserMineInfo& userMine);

 private:
  UserMineInfo _userMine;
  WorldObject _twinkle;
};

namespace GardenMineManager {

void SetParent(WorldObject parent);
// One update now and one each period, unless the cycle runs already.
void Start();
void Stop();
// Destroys the mines; the cycle goes on.
void Clear();

// Whether an empty spot may have filled.
bool ValidateUpdate();
Observable<Unit> SyncMineObservable(const std::vector<UserMineInfo>& userMineList);

}  // namespace GardenMineManager
}  // namespace velmora
