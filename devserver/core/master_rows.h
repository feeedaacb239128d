// Master rows named by a request.
#pragma once

#include <cstdint>

#include "base/strings.h"
#include "devserver/core/refusal.h"
#include "master/master_record.h"

namespace velmora::devserver {

// For an id that a request gives: refuses the call unless the table has the row. An id that the content itself gives
// goes through the book's own `Require`, whose failure is an error of the content.
template <class Row>
const Row& RequireMasterRow(int64_t id) {
  const Row* row = GetMasterOf<Row>().Get(id);
  if (!row) {
    const std::string_view path = Row::kEntry.path;
    Refuse(Format("{0} not found: {1}", path.substr(path.rfind('/') + 1), id));
  }
  return *row;
}

}  // namespace velmora::devserver
