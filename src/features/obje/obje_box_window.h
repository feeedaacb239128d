// The window of all the player's objes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "records/user/garden.h"
#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

class GardenObjeProperty;

struct ObjeBoxUIRequest : GenericWindowParamBase {
  std::vector<UserObjeInfo> userObjeList;
  std::function<Observable<std::shared_ptr<GardenObjeProperty>>(UserObjeInfo)> createPropertyFunc;
  std::function<std::vector<std::shared_ptr<GardenObjeProperty>>()>
      getPropertyListFunc;  // What stands in the garden now.
  std::vector<UserAreaInfo> userAreaList;
};

struct ObjeBoxUIResponse {
  int selectedTabValue = 0;  // Of the footer tab by which it was left, from 1.
};

namespace ObjeBoxUIFactory {
Observable<ObjeBoxUIResponse> Create(ObjeBoxUIRequest request);
}

}  // namespace velmora
