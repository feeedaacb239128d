// Lists of ids that a request names. A list may name an id more than once, but what a call does and answers for it is
// done once, so that the answer grows with what is asked and not with how often.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/format.h"
#include "devserver/core/refusal.h"

namespace velmora::devserver {

// The ids in the order they are first named, each once; refuses more than `atMost` different ones, naming the list.
inline std::vector<int64_t> DistinctIds(const std::vector<int64_t>& ids, std::string_view listName,
                                        size_t atMost = SIZE_MAX) {
  std::vector<int64_t> distinct;
  std::unordered_set<int64_t> seen;
  for (const int64_t id : ids) {
    if (!seen.insert(id).second) continue;
    if (distinct.size() == atMost) Refuse(Format("{0} names more than {1} ids", listName, atMost));
    distinct.push_back(id);
  }
  return distinct;
}

}  // namespace velmora::devserver
