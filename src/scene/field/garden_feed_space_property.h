// Where feed is laid out for animals. It shows how much is left.
#pragma once

#include <string>

#include "scene/field_object.h"

namespace velmora {

struct UserFeedInfo;

class GardenFeedSpaceProperty : public FieldObject {
 public:
  static constexpr int64_t kObjeId = 200002;

  // Null for no feed.
  void RefreshFeedObject(const UserFeedInfo* userFeed);

 private:
  void Awake() override;

  WorldObject _feedInstance;
  std::string _currentInstanceAddress;
};

}  // namespace velmora
