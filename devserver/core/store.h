// Stored state, as lists of records. Any record with an `id` can be stored; the name of its type is its table.
//
// Rows are loaded when first looked at and are changed in place; a row added to rows not looked at leaves the others
// unread, so that adding to a long list costs the same however long it is. Whatever differs when the call ends is
// saved.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/json.h"
#include "base/reflection.h"
#include "devserver/core/refusal.h"
#include "server/records/qen_env.h"

namespace velmora::devserver {

class Database;
class Store;

// Whose rows they are: a garden's if there is a garden id, else a user's, else the server's own.
struct Owner {
  int64_t userId = 0;
  int64_t userGardenId = 0;

  // All ids come from one sequence, so a user's never equals a garden's.
  int64_t id() const { return userGardenId != 0 ? userGardenId : userId; }
};

class Table {
 public:
  virtual ~Table();

 protected:
  Table(Store& store, const TypeInfo& type, Owner owner);

  int64_t NewId() const;
  [[noreturn]] void RefuseMissing(int64_t id) const;
  // Reads the stored rows, before those added so far, on the first look.
  void EnsureLoaded();

  Owner _owner;

 private:
  friend class Store;

  // The rows added so far move out of the way while the stored ones are read, and back after them.
  virtual void SetAsideAdded() = 0;
  virtual void RestoreAdded() = 0;
  virtual void* Append() = 0;
  virtual void ForEach(const std::function<void(int64_t id, void* row)>& visit) = 0;

  Store& _store;
  const TypeInfo& _type;
  bool _isLoaded = false;
  std::map<int64_t, std::string> _savedBodies;
};

// The rows of one type and one owner, oldest first. References to them hold until the call ends.
template <class Row>
class Rows final : public Table {
 public:
  Rows(Store& store, Owner owner) : Table(store, TypeOf<Row>(), owner) {}

  auto begin() {
    EnsureLoaded();
    return _rows.begin();
  }
  auto end() {
    EnsureLoaded();
    return _rows.end();
  }
  int Count() {
    EnsureLoaded();
    return static_cast<int>(_rows.size());
  }
  std::vector<Row> ToVector() {
    EnsureLoaded();
    return {_rows.begin(), _rows.end()};
  }

  // The first match, or null.
  template <class Match>
  Row* Find(Match match) {
    EnsureLoaded();
    const auto found = std::find_if(_rows.begin(), _rows.end(), match);
    return found == _rows.end() ? nullptr : &*found;
  }

  template <class Column, class Base, class Value>
  Row* Find(Column Base::* column, const Value& value) {
    return Find([&](const Row& row) { return row.*column == value; });
  }

  Row* Get(int64_t id) { return Find(&Row::id, id); }

  // For an id from a request: refuses the call unless the row is this owner's.
  Row& Require(int64_t id) {
    Row* row = Get(id);
    if (!row) RefuseMissing(id);
    return *row;
  }

  // Fills in `id`, `userId`, `userGardenId` and `createAt` where the record has them and they are not set.
  Row& Add(Row row = {}) {
    if (row.id == 0) row.id = NewId();
    if constexpr (requires { row.userId; }) row.userId = row.userId != 0 ? row.userId : _owner.userId;
    if constexpr (requires { row.userGardenId; }) {
      if (row.userGardenId == 0) row.userGardenId = _owner.userGardenId;
    }
    if constexpr (requires { row.createAt; }) {
      if (row.createAt == DateTime()) row.createAt = QenEnv::Now();
    }
    return _rows.emplace_back(std::move(row));
  }

  // For a type of which an owner has one row, which is made on first use.
  Row& Single() {
    EnsureLoaded();
    return _rows.empty() ? Add() : _rows.front();
  }

  // Gives the single row the values of a request's record, but keeps its own ids.
  Row& ReplaceSingle(Row values) {
    Row& row = Single();
    values.id = row.id;
    values.userId = row.userId;
    return row = std::move(values);
  }

  // The app is not told of a removal; it learns of it with the next "user/data".
  template <class Match>
  void RemoveIf(Match match) {
    EnsureLoaded();
    _rows.remove_if(match);
  }
  void Remove(int64_t id) {
    RemoveIf([id](const Row& row) { return row.id == id; });
  }
  void Clear() {
    EnsureLoaded();
    _rows.clear();
  }

 private:
  void* Append() override { return &_rows.emplace_back(); }
  void SetAsideAdded() override { _added.splice(_added.end(), _rows); }
  void RestoreAdded() override { _rows.splice(_rows.end(), _added); }
  void ForEach(const std::function<void(int64_t, void*)>& visit) override {
    for (Row& row : _rows) visit(row.id, &row);
  }

  std::list<Row> _rows;
  std::list<Row> _added;
};

// The rows that one call has looked at.
class Store {
 public:
  explicit Store(Database& database);
  ~Store();

  template <class Row>
  Rows<Row>& Of(Owner owner) {
    std::unique_ptr<Table>& table = _tables[{owner.id(), TypeOf<Row>().name}];
    if (!table) table = std::make_unique<Rows<Row>>(*this, owner);
    return static_cast<Rows<Row>&>(*table);
  }

  // Those who have a row of this type, in the order of their ids.
  std::vector<int64_t> OwnersOf(const TypeInfo& type);

  // Copies of the owner's rows of a type with ids below `belowId` (0 for all), newest first, until `take` returns
  // false; the rest stay unread, so that a look at the latest of a long list costs the same however long it is. What
  // the call has changed is saved first.
  template <class Row, class Take>
  void VisitNewest(Owner owner, int64_t belowId, Take take) {
    VisitNewest(owner, TypeOf<Row>(), belowId, [&](std::string_view body) {
      Row row;
      DecodeJson(body, TypeOf<Row>(), &row);
      return take(std::move(row));
    });
  }

  int64_t NewId();

  // Writes what has changed under a new revision, and moves `modifyAt` in the rows that have one.
  void Save();
  int64_t LatestRevision();
  // The types of which rows were written or removed, by the names of their tables.
  const std::set<std::string_view>& writtenKinds() const { return _writtenKinds; }

  Database& database() { return _database; }

 private:
  friend class Table;

  void Load(Table& table);
  void Save(Table& table, int64_t revision);
  void VisitNewest(Owner owner, const TypeInfo& type, int64_t belowId,
                   const std::function<bool(std::string_view body)>& take);

  Database& _database;
  std::map<std::pair<int64_t, std::string_view>, std::unique_ptr<Table>> _tables;
  std::set<std::string_view> _writtenKinds;
};

}  // namespace velmora::devserver
