// The file form of master tables and of their catalogue: compressed JSON.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/compression.h"
#include "base/json.h"
#include "base/scheduler.h"

namespace velmora {

template <class Row>
struct MasterContentContainer {
  std::string Name;
  std::vector<Row> BookList;
  VELMORA_FIELDS(Name, BookList)
};

namespace JsonZipUtil {

// Reads gzip, the only form the master store keeps; anything else is refused. Throws CompressionError or JsonError.
template <class T>
T ReadObject(std::string_view bytes) {
  return FromJson<T>(GzipDecompress(bytes));
}

// The same on another thread, for data too large to unpack in a frame: emits the record once, on the main thread, and
// completes, or fails with what ReadObject throws.
template <class T>
Observable<T> ReadObjectObservable(std::string bytes) {
  return RunInBackground([bytes = std::move(bytes)] { return ReadObject<T>(bytes); });
}

}  // namespace JsonZipUtil
}  // namespace velmora
