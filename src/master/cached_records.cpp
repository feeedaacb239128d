/*
 * Keeps the id index of a master table, giving each id the position of its row.
 */
#include "master/cached_records.h"

#include <fmt/core.h>

#include <stdexcept>

namespace velmora {

// Only a view is kept, so the path's text must outlive the book.
MasterBook::MasterBook(std::string_view path) : _path(path) {}

MasterBook::~MasterBook() = default;

void MasterBook::AddId(int64_t id) {
  // Count() is the index size before the insertion, so the third row gets 2. This matches the
  // row's position only if ids are added in row order.
  if (!_indexById.emplace(id, Count()).second) {
    throw std::runtime_error(fmt::format("{} has two rows of id {}", _path, id));
  }
}

int MasterBook::IndexOf(int64_t id) const {
  const auto found = _indexById.find(id);
  return found == _indexById.end() ? -1 : found->second;
}

int MasterBook::RequireIndexOf(int64_t id) const {
  const int index = IndexOf(id);
  if (index < 0) throw std::out_of_range(fmt::format("{} has no row of id {}", _path, id));
  return index;
}

}  // namespace velmora
