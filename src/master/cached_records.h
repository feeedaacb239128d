// One loaded master table, a book: its rows in file order and an index by id. It never changes once built.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "master/master_entry.h"

namespace velmora {

// What books of all row types share, so that the store can hold them side by side.
class MasterBook {
 public:
  virtual ~MasterBook();

  int Count() const { return static_cast<int>(_indexById.size()); }

 protected:
  explicit MasterBook(std::string_view path);

  // Indexes the next row. Throws if its id is taken.
  void AddId(int64_t id);
  // -1 for an unknown id.
  int IndexOf(int64_t id) const;
  // Throws for an unknown id.
  int RequireIndexOf(int64_t id) const;

 private:
  std::string_view _path;
  std::unordered_map<int64_t, int> _indexById;
};

template <MasterBookBase Row>
class CachedRecords final : public MasterBook {
 public:
  explicit CachedRecords(std::vector<Row> rows) : MasterBook(Row::kEntry.path), _rows(std::move(rows)) {
    for (const Row& row : _rows) AddId(row.id);
  }

  // Null for an unknown id.
  const Row* Get(int64_t id) const { return GetAt(IndexOf(id)); }

  // For an id that the content guarantees: a missing row is an error that names the table and the id.
  const Row& Require(int64_t id) const { return _rows[RequireIndexOf(id)]; }

  // Null outside the book.
  const Row* GetAt(int index) const { return index >= 0 && index < Count() ? &_rows[index] : nullptr; }

  // The first match in file order, or null.
  template <class Match>
  const Row* Find(Match match) const {
    for (const Row& row : _rows) {
      if (match(row)) return &row;
    }
    return nullptr;
  }

  template <class Match>
  std::vector<const Row*> FindAll(Match match) const {
    std::vector<const Row*> found;
    for (const Row& row : _rows) {
      if (match(row)) found.push_back(&row);
    }
    return found;
  }

  // The same by the value of one column: `FindAll(&CropMB::cropFamily, familyId)`.
  template <class Column, class Value>
  const Row* Find(Column Row::* column, const Value& value) const {
    return Find([&](const Row& row) { return row.*column == value; });
  }

  template <class Column, class Value>
  std::vector<const Row*> FindAll(Column Row::* column, const Value& value) const {
    return FindAll([&](const Row& row) { return row.*column == value; });
  }

  const std::vector<Row>& GetAll() const { return _rows; }
  auto begin() const { return _rows.begin(); }
  auto end() const { return _rows.end(); }

 private:
  std::vector<Row> _rows;
};

}  // namespace velmora
