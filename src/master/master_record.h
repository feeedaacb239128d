// The store of master rows, from any thread:
//
//   const CropMB& crop = GetMasterOf<CropMB>().Require(cropId);
//
// Books and rows live as long as the process. A reload only changes what later lookups give, so a screen may keep
// pointers to rows. Keeping the files up to date and loading them ahead of use is master/master_update.h.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "master/cached_records.h"

namespace velmora {

// A table or a catalogue is damaged, or is not what the catalogue promised.
struct MasterDataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The row type is missing from master/all_tables.h.
struct UnknownMasterRecordTypeException : std::logic_error {
  using std::logic_error::logic_error;
};

namespace MasterRecord {

// The folder that holds "master/<table>.acp". Setting it forgets every loaded book; forgetting the process state sets
// it empty.
void SetAssetsFolder(std::string folder);
std::string AssetsFolder();

// Forgets every loaded book, so that each is read again when it is next asked for.
void ClearMasterCache();

namespace detail {

class Table;
Table& TableAt(std::string_view path);
const MasterBook& BookOf(Table& table);
const MasterBook& Load(Table& table);
void ReadAhead(Table& table);
void Store(Table& table, std::unique_ptr<const MasterBook> book);

template <MasterBookBase Row>
Table& TableOf() {
  static Table& table = TableAt(Row::kEntry.path);
  return table;
}

}  // namespace detail

// The loaded book, read at once if it is not loaded yet. A table without a file is empty; a broken file throws.
template <MasterBookBase Row>
const CachedRecords<Row>& GetMasterOf() {
  return static_cast<const CachedRecords<Row>&>(detail::BookOf(detail::TableOf<Row>()));
}

// Reads the table's file now, on the calling thread, whether or not it is loaded.
template <MasterBookBase Row>
const CachedRecords<Row>& LoadMasterDataDirect() {
  return static_cast<const CachedRecords<Row>&>(detail::Load(detail::TableOf<Row>()));
}

// Puts the given rows in the place of a table's file, until the next load or until the process state is forgotten
// (base/process_state.h), which a test leaves to the reset before the next one.
template <MasterBookBase Row>
void SetMasterOf(std::vector<Row> rows) {
  detail::Store(detail::TableOf<Row>(), std::make_unique<CachedRecords<Row>>(std::move(rows)));
}

}  // namespace MasterRecord

using MasterRecord::GetMasterOf;

}  // namespace velmora
