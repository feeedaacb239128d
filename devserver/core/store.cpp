/*
 * Holds a call's rows in tables by owner and kind, reads them from the database when first needed
 * and writes back what changed. Queries that go straight to the database save first, so that they
 * see the call's own changes. A save gives all the rows it writes one new revision, then tells the
 * follower which players' kinds were written. Each table's _storedIds says which of its rows the
 * database has, which keeps loading from adding a row twice.
 */
#include "devserver/core/store.h"

#include <algorithm>
#include <limits>

#include "base/json.h"
#include "devserver/core/database.h"

namespace velmora::devserver {

Table::Table(Store& store, const TypeInfo& type, Owner owner) : _owner(owner), _store(store), _type(type) {}
Table::~Table() = default;

int64_t Table::NewId() const { return _store.NewId(); }

void Table::EnsureLoaded() {
  if (_isLoaded) return;
  // Set before loading, so that a call that comes back here meanwhile does not load again.
  _isLoaded = true;
  SetAsideHeld();
  _store.Load(*this);
  RestoreHeld();
}

void Table::VisitStoredNewest(int64_t belowId,
                              const std::function<bool(int64_t id, const std::string_view* body)>& visit) {
  _store.VisitNewest(_owner, _type, belowId, [&](int64_t id, std::string_view body) {
    // A null body tells the visitor that the table already has this row, whose stored text is not
    // to be decoded a second time. VisitNewest saves before it reads, so rows just added count
    // among these too.
    return visit(id, _storedIds.contains(id) ? nullptr : &body);
  });
}

void Table::RefuseMissing(int64_t id) const {
  std::string_view name = _type.name;
  // "UserGardenInfo" is reported as "UserGarden not found: 5".
  if (name.ends_with("Info")) name.remove_suffix(4);
  Refuse(Format("{0} not found: {1}", name, id));
}

Store::Store(Database& database) : _database(database) {}
Store::~Store() = default;

int64_t Store::NewId() { return _database.AddToCounter("id", 1); }
int64_t Store::LatestRevision() { return _database.AddToCounter("revision", 0); }

std::vector<int64_t> Store::OwnersOf(const TypeInfo& type, size_t atMost) {
  Save();
  std::vector<int64_t> owners;
  // The newest, those of the highest ids, are read from the end of the index, and told in the order of their ids.
  const auto limit = static_cast<int64_t>(std::min<size_t>(atMost, std::numeric_limits<int64_t>::max()));
  _database.Run(
      "SELECT owner FROM (SELECT DISTINCT owner FROM rows WHERE kind = ? ORDER BY owner DESC LIMIT ?) "
      "ORDER BY owner",
      {type.name, limit}, [&](Database::Result row) { owners.push_back(row.Integer(0)); });
  return owners;
}

std::optional<int64_t> Store::FirstOwner(const char* sql, std::string_view key) {
  Save();
  std::optional<int64_t> owner;
  // A query that gives several rows leaves the owner of the last one, so `sql` has to put the one
  // wanted there.
  _database.Run(sql, {key}, [&](Database::Result row) { owner = row.Integer(0); });
  return owner;
}

void Store::VisitNewest(Owner owner, const TypeInfo& type, int64_t belowId,
                        const std::function<bool(int64_t id, std::string_view body)>& take) {
  constexpr int64_t kBatch = 64;
  Save();
  int64_t below = belowId > 0 ? belowId : std::numeric_limits<int64_t>::max();
  for (bool goesOn = true; goesOn;) {
    // A batch is read to its end before `take` sees it, so no query is open while `take` runs. The
    // next one goes on below the last id seen: 130 rows come as 64, 64 and 2, and the short batch
    // ends the loop. The body belongs to the batch, so `take` must copy what it wants to keep.
    std::vector<std::pair<int64_t, std::string>> batch;
    _database.Run("SELECT id, body FROM rows WHERE owner = ? AND kind = ? AND id < ? ORDER BY id DESC LIMIT ?",
                  {owner.id(), type.name, below, kBatch},
                  [&](Database::Result row) { batch.emplace_back(row.Integer(0), row.Data(1)); });
    for (const auto& [id, body] : batch) {
      below = id;
      if (!take(id, body)) return;
    }
    goesOn = std::ssize(batch) == kBatch;
  }
}

void Store::Load(Table& table) {
  _database.Run("SELECT id, body FROM rows WHERE owner = ? AND kind = ? ORDER BY id",
                {table._owner.id(), table._type.name}, [&](Database::Result row) {
                  // Rows added and saved, or read among the newest, before the first look are held already.
                  if (!table._storedIds.insert(row.Integer(0)).second) return;
                  DecodeJson(row.Data(1), table._type, table.Append());
                });
}

void Store::Save() {
  const int64_t revision = _database.AddToCounter("revision", 1);
  SavedRows saved;
  for (const auto& [key, table] : _tables) {
    if (table) Save(*table, revision, saved);
  }
  // Runs after all tables are written, so that the follower's queries see the whole save.
  if (_follow && !saved.empty()) _follow(saved);
}

// Removals go first, so that a row removed and added again under its id is kept.
void Store::Save(Table& table, int64_t revision, SavedRows& saved) {
  const TypeInfo& type = table._type;
  const auto note = [&] {
    _writtenKinds.insert(type.name);
    const Owner owner = table._owner;
    const std::pair<int64_t, std::string_view> written(owner.userId, type.name);
    // Only rows that belong to a player as such are reported, not those of a garden or of nobody.
    // A table's rows are written one after another, so comparing with the last entry is enough to
    // avoid repeats.
    if (owner.userGardenId == 0 && owner.userId != 0 && (saved.empty() || saved.back() != written))
      saved.push_back(written);
  };
  for (const int64_t id : std::exchange(table._removedIds, {})) {
    // A row added and removed between two saves was never stored, so there is nothing to delete or
    // report.
    if (!table._storedIds.erase(id)) continue;
    _database.Run("DELETE FROM rows WHERE owner = ? AND kind = ? AND id = ?", {table._owner.id(), type.name, id});
    note();
  }
  const FieldInfo* modifyAt = type.FindField("modifyAt");
  table.ForEachChanged([&](int64_t id, void* row) {
    // Stamped before the row is encoded, so that the stored body carries the new time.
    if (modifyAt) *static_cast<DateTime*>(modifyAt->In(row)) = QenEnv::Now();
    _database.Run("REPLACE INTO rows VALUES (?, ?, ?, ?, ?)",
                  {table._owner.id(), type.name, id, revision, EncodeJson(type, row)});
    note();
    table._storedIds.insert(id);
  });
}

}  // namespace velmora::devserver
