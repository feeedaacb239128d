// Keeps the downloaded art in step with the server's catalogue.
//
// Art travels in bundles, one for each folder that the catalogue lists. A bundle is the gzip of its files, each as its
// name, a line feed, its size, a line feed and its bytes.
#pragma once

#include <string>

#include "base/observable.h"

namespace velmora {

// Fetches the bundles that changed, removes those that were dropped, and makes the art available by address; gives the
// address of the catalogue that it followed. The time limit is the catalogue's alone: bundles may take as long as a
// slow connection needs.
Observable<std::string> UpdateArt(std::string assetLocationRoot, float catalogSeconds);

}  // namespace velmora
