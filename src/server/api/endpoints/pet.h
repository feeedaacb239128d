// The call that scouts a pet.
#pragma once

#include "base/observable.h"
#include "records/endpoints/pet.h"

namespace velmora::APIConnection {

Observable<PetScoutApiResponse> PetScout(int64_t petId);

}  // namespace velmora::APIConnection
