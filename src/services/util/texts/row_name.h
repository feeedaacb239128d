// The name of a master row by its id, for texts that must read on when the row is gone.
#pragma once

#include <concepts>
#include <string>

#include "master/master_record.h"

namespace velmora {

// In the in-app language, where the table has languages; empty without a row.
template <MasterBookBase Row>
std::string RowName(int64_t id) {
  const Row* row = GetMasterOf<Row>().Get(id);
  if (!row) return "";
  if constexpr (std::same_as<decltype(row->name), std::string>) {
    return row->name;
  } else {
    return row->name();
  }
}

}  // namespace velmora
