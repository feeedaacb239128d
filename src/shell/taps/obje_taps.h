// Taps on an obje's slot: strengthening what stands there, or putting another obje in its place.
#pragma once

#include <memory>

#include "base/observable.h"

namespace velmora {

class GardenObjeProperty;

// Offers the two flows below. A slot that is the partner's to fill only shows what stands in it.
Observable<Unit> OnClickGardenObje(std::shared_ptr<GardenObjeProperty> property);
Observable<Unit> ObjeStrengthenObservable(std::shared_ptr<GardenObjeProperty> property);
// Shows each candidate in the slot. One that already stands elsewhere changes places with the slot's obje.
Observable<Unit> ObjeSelectObservable(std::shared_ptr<GardenObjeProperty> property);

}  // namespace velmora
