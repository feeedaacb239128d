// What binds a row type to its master table.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace velmora {

struct MasterEntryAttribute {
  // The table's file is this path and ".acp", below the assets folder.
  std::string_view path;
  bool isClientTarget = true;
  bool isServerTarget = true;
  bool isBattleHashTarget = false;
};

// A row of a master table: it names its table and has an id that is unique there.
template <class Row>
concept MasterBookBase = std::same_as<decltype(Row::id), int64_t> && requires { Row::kEntry.path; };

}  // namespace velmora
