// The window in which an obje is strengthened.
#pragma once

#include <functional>
#include <memory>

#include "master/enums/garden.h"
#include "ui/framework/view_params.h"

namespace velmora {

class GardenFarmProperty;
class GardenObjeProperty;

enum class ObjeDetailTabType { Level, Rank, Grade, Build };
enum class ObjeDetailDialogResultType { None, MoveToFarm, MoveToNextObje, MoveToPreviousObje };

struct ObjeDetailUIRequest : GenericWindowParamBase {
  std::shared_ptr<GardenObjeProperty> property;
  std::function<void(std::shared_ptr<GardenObjeProperty>)> replacePropertyAction;  // After a build-up.
  ObjeDetailTabType tabType{};
  bool isActivateChangeButton = false;  // Offers the previous and the next obje.
};

struct ObjeDetailUIResponse {
  std::shared_ptr<GardenFarmProperty> gardenFarmProperty;
  ObjeCategoryType objeCategoryType{};
  ObjeDetailDialogResultType resultType{};
  ObjeDetailTabType tabType{};
};

namespace ObjeDetailUIFactory {
Observable<ObjeDetailUIResponse> Create(ObjeDetailUIRequest request);
// After the user data has changed elsewhere: redraws the window from it when it is the top one.
bool RefreshAllIfCurrent();
}  // namespace ObjeDetailUIFactory

}  // namespace velmora
