// Lists the animals that have just been found.
#pragma once

#include <vector>

#include "records/user/garden.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct AnimalDiscoveryDialogRequest : GenericDialogParamBase {
  std::vector<UserAnimalInfo> userAnimalList;
};

struct AnimalDiscoveryDialogResponse {};

namespace AnimalDiscoveryDialogFactory {
Observable<AnimalDiscoveryDialogResponse> Create(AnimalDiscoveryDialogRequest request);
}

}  // namespace velmora
