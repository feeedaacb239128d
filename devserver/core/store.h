// Stored state, as lists of records. Any record with an `id` can be stored; the name of its type is its table.
//
// Rows are loaded when first looked at and are changed in place; a row added to rows not looked at leaves the others
// unread, so that adding to a long list costs the same however long it is. A row is taken for changing whenever a
// reference to it is handed out (by the iterators, `Find`, `Get`, `Require`, `Add`, `Single`, `VisitNewest`), which
// keeps a copy of it as it was stored. At the end of the call only the rows taken are compared with their copies, and
// only those that differ are encoded and written: a save costs what the call changed, not what it read. A row's id
// never changes.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/json.h"
#include "base/reflection.h"
#include "devserver/core/refusal.h"
#include "records/qen_env.h"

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
  // The stored rows with ids below `belowId` (0 for all), newest first, until `visit` returns false. Rows that the
  // table holds already are passed without their body.
  void VisitStoredNewest(int64_t belowId, const std::function<bool(int64_t id, const std::string_view* body)>& visit);
  void NoteStored(int64_t id) { _storedIds.insert(id); }
  void NoteRemoved(int64_t id) { _removedIds.push_back(id); }

  Owner _owner;
  bool _isLoaded = false;

 private:
  friend class Store;

  // The rows held before the first look move out of the way while the stored ones are read, and back after them.
  virtual void SetAsideHeld() = 0;
  virtual void RestoreHeld() = 0;
  virtual void* Append() = 0;
  // Each row taken that differs from its copy; `write` may change it further, and the copy follows.
  virtual void ForEachChanged(const std::function<void(int64_t id, void* row)>& write) = 0;

  Store& _store;
  const TypeInfo& _type;
  // Of the rows held, those that are stored, as they were read or last written.
  std::set<int64_t> _storedIds;
  std::vector<int64_t> _removedIds;
};

// The rows of one type and one owner, oldest first. References to them hold until the call ends.
template <class Row>
class Rows final : public Table {
  struct Held {
    Row row;
    bool isTaken = false;
    // The row as it was stored, once taken; empty for a row that is not stored yet.
    std::optional<Row> asStored;
  };
  using List = std::list<Held>;

 public:
  // Takes each row that it reaches for changing.
  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = Row*;
    using reference = Row&;

    Iterator() = default;
    Iterator(Rows* rows, typename List::iterator at) : _rows(rows), _at(at) {}

    Row& operator*() const { return _rows->Take(*_at); }
    Row* operator->() const { return &**this; }
    Iterator& operator++() {
      ++_at;
      return *this;
    }
    Iterator operator++(int) { return {_rows, _at++}; }
    Iterator& operator--() {
      --_at;
      return *this;
    }
    Iterator operator--(int) { return {_rows, _at--}; }
    bool operator==(const Iterator& other) const { return _at == other._at; }

   private:
    Rows* _rows = nullptr;
    typename List::iterator _at;
  };

  Rows(Store& store, Owner owner) : Table(store, TypeOf<Row>(), owner) {}

  Iterator begin() {
    EnsureLoaded();
    return {this, _rows.begin()};
  }
  Iterator end() {
    EnsureLoaded();
    return {this, _rows.end()};
  }
  int Count() {
    EnsureLoaded();
    return static_cast<int>(_rows.size());
  }
  std::vector<Row> ToVector() {
    EnsureLoaded();
    std::vector<Row> copies;
    copies.reserve(_rows.size());
    for (const Held& held : _rows) copies.push_back(held.row);
    return copies;
  }

  // The first match, or null.
  template <class Match>
  Row* Find(Match match) {
    EnsureLoaded();
    const auto found = std::ranges::find_if(_rows, [&](const Held& held) { return match(held.row); });
    return found == _rows.end() ? nullptr : &Take(*found);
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
    return TakeNew(_rows.emplace_back(Held{.row = std::move(row)}));
  }

  // For a type of which an owner has one row, which is made on first use.
  Row& Single() {
    EnsureLoaded();
    return _rows.empty() ? Add() : Take(_rows.front());
  }

  // Gives the single row the values of a request's record, but keeps its own ids.
  Row& ReplaceSingle(Row values) {
    Row& row = Single();
    values.id = row.id;
    values.userId = row.userId;
    return row = std::move(values);
  }

  // The rows with ids below `belowId` (0 for all), newest first, until `visit` returns false; each may be changed in
  // place. The rows not reached stay unread, so that a look at the latest of a long list costs the same however long
  // it is.
  template <class Visit>
  void VisitNewest(int64_t belowId, Visit visit) {
    const auto isBelow = [belowId](int64_t id) { return belowId <= 0 || id < belowId; };
    if (_isLoaded) {
      for (auto held = _rows.rbegin(); held != _rows.rend(); ++held) {
        if (isBelow(held->row.id) && !visit(Take(*held))) return;
      }
      return;
    }
    VisitStoredNewest(belowId, [&](int64_t id, const std::string_view* body) {
      if (!body) return visit(Take(*std::ranges::find_if(_rows, [id](const Held& held) { return held.row.id == id; })));
      Held& held = _rows.emplace_back();
      DecodeJson(*body, TypeOf<Row>(), &held.row);
      NoteStored(id);
      return visit(Take(held));
    });
  }

  // The app is not told of a removal; it learns of it with the next "user/data".
  template <class Match>
  void RemoveIf(Match match) {
    EnsureLoaded();
    for (auto held = _rows.begin(); held != _rows.end();) {
      if (!match(std::as_const(held->row))) {
        ++held;
        continue;
      }
      if (held->isTaken) std::erase(_taken, &*held);
      NoteRemoved(held->row.id);
      held = _rows.erase(held);
    }
  }
  void Remove(int64_t id) {
    RemoveIf([id](const Row& row) { return row.id == id; });
  }
  void Clear() {
    RemoveIf([](const Row&) { return true; });
  }

 private:
  // Every row held is stored, but for those added, which are taken as they are added and written whatever they hold.
  Row& Take(Held& held) {
    if (held.isTaken) return held.row;
    held.asStored = held.row;
    return TakeNew(held);
  }
  Row& TakeNew(Held& held) {
    held.isTaken = true;
    _taken.push_back(&held);
    return held.row;
  }

  void* Append() override { return &_rows.emplace_back().row; }
  void SetAsideHeld() override { _held.splice(_held.end(), _rows); }
  // In the order of their ids, which is the order of their making.
  void RestoreHeld() override {
    const auto byId = [](const Held& a, const Held& b) { return a.row.id < b.row.id; };
    _held.sort(byId);
    _rows.merge(_held, byId);
  }
  void ForEachChanged(const std::function<void(int64_t, void*)>& write) override {
    for (Held* held : _taken) {
      if (held->asStored && DeepEquals(TypeOf<Row>(), &held->row, &*held->asStored)) continue;
      write(held->row.id, &held->row);
      held->asStored = held->row;
    }
  }

  List _rows;
  List _held;
  std::vector<Held*> _taken;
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
  std::vector<int64_t> OwnersOf(const TypeInfo& type, size_t atMost = SIZE_MAX);
  // The owner of the first row that `sql`, a literal query of owners with one parameter, finds for `key`. What the
  // call has changed is saved first, since the query reads the database.
  std::optional<int64_t> FirstOwner(const char* sql, std::string_view key);

  // Copies of the owner's rows of a type with ids below `belowId` (0 for all), newest first, until `take` returns
  // false; the rest stay unread, so that a look at the latest of a long list costs the same however long it is. What
  // the call has changed is saved first.
  template <class Row, class Take>
  void VisitNewest(Owner owner, int64_t belowId, Take take) {
    VisitNewest(owner, TypeOf<Row>(), belowId, [&](int64_t, std::string_view body) {
      Row row;
      DecodeJson(body, TypeOf<Row>(), &row);
      return take(std::move(row));
    });
  }

  int64_t NewId();

  // Writes what has changed under a new revision, and moves `modifyAt` in the rows that have one.
  void Save();
  // Called after each save with the players and the kinds of their rows that it wrote or removed, to bring what
  // follows from them up to date. It must change no rows.
  using SavedRows = std::vector<std::pair<int64_t, std::string_view>>;
  void AfterSave(std::function<void(const SavedRows&)> follow) { _follow = std::move(follow); }
  int64_t LatestRevision();
  // The types of which rows were written or removed, by the names of their tables.
  const std::set<std::string_view>& writtenKinds() const { return _writtenKinds; }

  Database& database() { return _database; }

 private:
  friend class Table;

  void Load(Table& table);
  void Save(Table& table, int64_t revision, SavedRows& saved);
  void VisitNewest(Owner owner, const TypeInfo& type, int64_t belowId,
                   const std::function<bool(int64_t id, std::string_view body)>& take);

  Database& _database;
  std::map<std::pair<int64_t, std::string_view>, std::unique_ptr<Table>> _tables;
  std::set<std::string_view> _writtenKinds;
  std::function<void(const SavedRows&)> _follow;
};

}  // namespace velmora::devserver
