// The file form of master tables and of their catalogue: compressed JSON.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/compression.h"
#include "base/json.h"

namespace velmora {

template <class Row>
struct MasterContentContainer {
  std::string Name;
  std::vector<Row> BookList;
  VELMORA_FIELDS(Name, BookList)
};

namespace JsonZipUtil {

// Reads gzip, or bzip2 where the data says so. Throws CompressionError or JsonError.
template <class T>
T ReadObject(std::string_view bytes) {
  return FromJson<T>(bytes.starts_with("BZh") ? Bzip2Decompress(bytes) : GzipDecompress(bytes));
}

}  // namespace JsonZipUtil
}  // namespace velmora
