/*
 * Keeps the server's rows, counters and files in one SQLite database with a write-ahead log.
 * Statements go through Run to Visit, which prepares them once and reuses them on the writing
 * connection; InTransaction nests them by savepoints, and the outermost level commits. A commit is
 * sure to outlast a power cut after SyncCommitted has returned true for it. The writing
 * connection, its statements and the depth have no lock here, so their callers must take turns,
 * while SyncCommitted and ReadFileApart have a mutex each and can run beside them.
 */
#include "devserver/core/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>

#include "base/crypto.h"
#include "base/format.h"

namespace velmora::devserver {
namespace {

// A commit returns once it is in the log, which `SyncCommitted` then puts on the disk outside the calls' lock.
constexpr char kSchema[] = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS rows (owner INTEGER, kind TEXT, id INTEGER, revision INTEGER NOT NULL, body TEXT NOT NULL,
                                   PRIMARY KEY (owner, kind, id));
  CREATE INDEX IF NOT EXISTS rowsByKind ON rows (kind, owner);
  CREATE INDEX IF NOT EXISTS rowsByRevision ON rows (owner, revision);
  -- A sign-in finds its account by the mail, written in any case, without reading anyone else's. The other rows are
  -- indexed as null: a partial index would have each query of a kind prepared anew whenever the kind differs.
  CREATE INDEX IF NOT EXISTS rowsByMail ON rows ((CASE WHEN kind = 'Credentials' THEN lower(body ->> '$.mail') END));
  -- A player is looked up by the public id that others are given, in the same way.
  CREATE INDEX IF NOT EXISTS rowsByPlayerId ON rows ((CASE WHEN kind = 'UserInfo' THEN body ->> '$.playerId' END));
  -- The rankings' lines as the players' rows give them (core/standings.h): in the order of each board's ranking, by
  -- whose rows they follow, and by the users they name.
  CREATE TABLE IF NOT EXISTS standings (board TEXT NOT NULL, groupId INTEGER NOT NULL, score INTEGER NOT NULL,
                                        ord INTEGER NOT NULL, subOrder INTEGER NOT NULL, owner INTEGER NOT NULL,
                                        source TEXT NOT NULL, userId INTEGER NOT NULL, shareUserId INTEGER NOT NULL,
                                        body TEXT NOT NULL, PRIMARY KEY (board, groupId, score DESC, ord, subOrder))
                                        WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS standingsByOwner ON standings (owner, source);
  CREATE INDEX IF NOT EXISTS standingsByUser ON standings (board, groupId, userId);
  CREATE INDEX IF NOT EXISTS standingsByPartner ON standings (board, groupId, shareUserId);
  CREATE INDEX IF NOT EXISTS standingsByOrder ON standings (source, ord);
  CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, content BLOB NOT NULL);
  -- The paths of a content kept once, in files under the name of its digest, which no request reaches by itself.
  CREATE TABLE IF NOT EXISTS fileLinks (path TEXT PRIMARY KEY, target TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS fileLinksByTarget ON fileLinks (target);
  CREATE TABLE IF NOT EXISTS answers (owner INTEGER, requestId TEXT, digest TEXT NOT NULL, revision INTEGER NOT NULL,
                                      result TEXT NOT NULL, PRIMARY KEY (owner, requestId));
)";

// It holds mail addresses, password hashes, chats and identity documents. The journal files take the database's own
// mode when they are made, but those of an older server may still be open to others.
void MakePrivate(const std::string& path) {
  // Made here with mode 0600, since SQLite would create it with a wider one. This has to be over
  // before SQLite opens the file: closing a descriptor drops the process's POSIX locks on it,
  // which SQLite relies on.
  if (const int file = open(path.c_str(), O_CREAT | O_RDONLY | O_CLOEXEC, 0600); file >= 0) close(file);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    // The journal files may not exist yet, so a failure here does not stop the start.
    std::error_code ignored;
    std::filesystem::permissions(path + suffix,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
  }
}

// The system's own file layer, with writes that fail on demand: a test makes the disk look full without filling one.
namespace failing_writes {

constexpr char kName[] = "velmora-failing-writes";
// Holds for the whole process, and so for both connections of a Database; atomic, because other
// threads may be writing when it is switched.
std::atomic<bool> isFailing = false;
sqlite3_vfs* system = nullptr;

// The system's file lies right behind it.
struct File {
  // SQLite takes a pointer to this struct for its sqlite3_file, so `base` must stay the first
  // member.
  sqlite3_file base;
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->Real(); }

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
  // The result that a full disk gives. Reads, truncations and syncs are still forwarded.
  if (isFailing) return SQLITE_FULL;
  return RealOf(file)->pMethods->xWrite(RealOf(file), data, size, offset);
}

// Those of the system's files, each forwarded, but for the writes. The system gives all its files the same version.
const sqlite3_io_methods& MethodsLike(const sqlite3_io_methods& real) {
  // Built once, from the first file opened. Each forwarder looks up the methods of the file it is
  // handed, so `real` is needed for its version alone.
  static const sqlite3_io_methods methods = [&real] {
    sqlite3_io_methods wrapped{};
    wrapped.iVersion = real.iVersion;
    wrapped.xClose = [](sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); };
    wrapped.xRead = [](sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
      return RealOf(f)->pMethods->xRead(RealOf(f), data, size, offset);
    };
    wrapped.xWrite = Write;
    wrapped.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
    };
    wrapped.xSync = [](sqlite3_file* f, int flags) { return RealOf(f)->pMethods->xSync(RealOf(f), flags); };
    wrapped.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return RealOf(f)->pMethods->xFileSize(RealOf(f), size);
    };
    wrapped.xLock = [](sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); };
    wrapped.xUnlock = [](sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); };
    wrapped.xCheckReservedLock = [](sqlite3_file* f, int* isHeld) {
      return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), isHeld);
    };
    wrapped.xFileControl = [](sqlite3_file* f, int operation, void* argument) {
      return RealOf(f)->pMethods->xFileControl(RealOf(f), operation, argument);
    };
    wrapped.xSectorSize = [](sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); };
    wrapped.xDeviceCharacteristics = [](sqlite3_file* f) {
      return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f));
    };
    // SQLite calls the shared-memory methods, which the write-ahead log needs, from version 2 on,
    // and the mapping ones from version 3. The table names the system's version, so it must fill
    // whatever that version promises.
    if (real.iVersion >= 2) {
      wrapped.xShmMap = [](sqlite3_file* f, int region, int size, int extends, void volatile** memory) {
        return RealOf(f)->pMethods->xShmMap(RealOf(f), region, size, extends, memory);
      };
      wrapped.xShmLock = [](sqlite3_file* f, int offset, int count, int flags) {
        return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, count, flags);
      };
      wrapped.xShmBarrier = [](sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); };
      wrapped.xShmUnmap = [](sqlite3_file* f, int deletes) {
        return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deletes);
      };
    }
    if (real.iVersion >= 3) {
      wrapped.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int size, void** memory) {
        return RealOf(f)->pMethods->xFetch(RealOf(f), offset, size, memory);
      };
      wrapped.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* memory) {
        return RealOf(f)->pMethods->xUnfetch(RealOf(f), offset, memory);
      };
    }
    return wrapped;
  }();
  return methods;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* wrapper = reinterpret_cast<File*>(file);
  // SQLite closes a file whose methods are set even if its opening failed. The wrapper therefore
  // has methods just when the system's file has them, so that such a close reaches the system's
  // file.
  wrapper->base.pMethods = nullptr;
  const int result = system->xOpen(system, name, wrapper->Real(), flags, outFlags);
  if (wrapper->Real()->pMethods) wrapper->base.pMethods = &MethodsLike(*wrapper->Real()->pMethods);
  return result;
}

// Registered once, beside the system's, which stays the default.
const char* Name() {
  static const char* const name = [] {
    system = sqlite3_vfs_find(nullptr);
    // The copy takes over what is not replaced below, such as deleting files. It is static because
    // SQLite keeps the pointer after registering it.
    static sqlite3_vfs vfs = *system;
    vfs.zName = kName;
    // SQLite allocates this many bytes for a file: the wrapper, and behind it the system's own.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
    vfs.xOpen = Open;
    vfs.pNext = nullptr;
    sqlite3_vfs_register(&vfs, 0);
    return kName;
  }();
  return name;
}

}  // namespace failing_writes

}  // namespace

int64_t Database::Result::Integer(int column) const { return sqlite3_column_int64(statement, column); }

// The view points into SQLite's current row and holds until the next step or reset, so a visitor
// must copy what it wants to keep. An empty blob comes as a null pointer with length 0.
std::string_view Database::Result::Data(int column) const {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return {data, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

Database::Database(const std::string& path) {
  MakePrivate(path);
  Check(
      sqlite3_open_v2(path.c_str(), &_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, failing_writes::Name()));
  // Runs at each start and leaves existing tables as they are. The reader is opened afterwards,
  // since a read-only connection could create neither the file nor the tables.
  Check(sqlite3_exec(_connection, kSchema, nullptr, nullptr, nullptr));
  Check(sqlite3_open_v2(path.c_str(), &_reader, SQLITE_OPEN_READONLY, failing_writes::Name()));
  // The log is made as the database is opened, and lasts as long as the connection.
  _log = open((path + "-wal").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (_log < 0) throw std::runtime_error(Format("The database's log {0}-wal cannot be opened", path));
}

Database::~Database() {
  // A connection with unfinalized statements refuses to close. The reader then goes before the
  // writer, so that the last one to close is able to move the log into the database.
  for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
  sqlite3_close(_reader);
  sqlite3_close(_connection);
  close(_log);
}

// One call at a time puts the log on the disk, for all that were committed before it started; the others wait for it
// rather than each for a sync of its own, which would hold up the writes of the log under the calls' lock.
bool Database::SyncCommitted() {
  std::unique_lock lock(_syncMutex);
  // Say 7 commits are made and one caller syncs for them. Callers that arrive at 8 and 9 wait;
  // then one of them syncs up to 9, and the other finds `_synced` at 9 and returns without a sync
  // of its own.
  const uint64_t wanted = _commits;
  while (_synced < wanted) {
    // A sync that failed leaves the pages it covered unwritten, and the next one may well succeed without them.
    if (wanted <= _lostThrough) return false;
    if (_isSyncing) {
      // The sync under way may have begun before this caller's commit, so the counters are looked
      // at again once it ends.
      _syncEnded.wait(lock);
      continue;
    }
    _isSyncing = true;
    // Read before the sync starts: a commit made while it runs may not be covered by it and must
    // not be counted as kept.
    const uint64_t upTo = _commits;
    lock.unlock();
    const bool isKept = fdatasync(_log) == 0;
    lock.lock();
    _isSyncing = false;
    _syncEnded.notify_all();
    if (!isKept) {
      _lostThrough = std::max(_lostThrough, upTo);
      return false;
    }
    _synced = std::max(_synced, upTo);
  }
  return true;
}

void Database::Check(int result) const {
  // SQLITE_ROW would count as a failure here, so Visit steps to the end, or replaces the result,
  // before it checks.
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw std::runtime_error(Format("The database failed: {0}", sqlite3_errmsg(_connection)));
}

void Database::FailWrites(bool fails) { failing_writes::isFailing = fails; }

void Database::Run(const char* sql, Parameters parameters, const std::function<void(Result)>& visit) {
  Visit(sql, parameters, [&](Result row) {
    if (visit) visit(row);
    return true;
  });
}

void Database::Visit(const char* sql, Parameters parameters, const std::function<bool(Result)>& visit) {
  // SQLite gives a transaction up by itself after some failures; what follows must not be written bit by bit.
  if (_depth > 0 && sqlite3_get_autocommit(_connection))
    throw std::runtime_error("The database failed: the transaction was undone");
  // Prepared at first use and kept until the destructor. `visit` must not run the same statement
  // again, since both runs would step this one object.
  sqlite3_stmt*& statement = _statements[sql];
  if (!statement) Check(sqlite3_prepare_v2(_connection, sql, -1, &statement, nullptr));
  // Resets on a return and on a throw alike. A statement left halfway would hold its read
  // transaction open and refuse new parameters.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetting(statement, sqlite3_reset);

  for (int index = 1; const auto& parameter : parameters) {
    const auto* text = std::get_if<std::string_view>(&parameter);
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of as empty
    // text. SQLITE_STATIC makes no copy, so the caller's text must last until the stepping is
    // over.
    Check(text ? sqlite3_bind_text64(statement, index, text->empty() ? "" : text->data(), text->size(), SQLITE_STATIC,
                                     SQLITE_UTF8)
               : sqlite3_bind_int64(statement, index, std::get<int64_t>(parameter)));
    ++index;
  }
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (!visit({statement})) {
      // A visitor that has seen enough is no failure, so the result is made one that Check lets
      // pass.
      result = SQLITE_DONE;
      break;
    }
  }
  // The last argument sets the statement's counter back to zero, so that its next run does not add
  // these steps again.
  _steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
  Check(result);
}

void Database::InTransaction(const std::function<void()>& work) {
  const bool isOutermost = _depth == 0;
  // Outside a transaction a SAVEPOINT begins one; inside, it marks a point to return to. The depth
  // rises after it, so a SAVEPOINT that fails leaves the count right.
  Run("SAVEPOINT work");
  ++_depth;
  try {
    work();
  } catch (...) {
    --_depth;
    if (isOutermost) {
      EndOutermost(false);
    } else {
      Run("ROLLBACK TO work");
      // ROLLBACK TO undoes the changes but keeps the savepoint. As the levels share one name, a
      // savepoint left here would be the one that the outer level's RELEASE ends.
      Run("RELEASE work");
    }
    throw;
  }
  // At depth 0 Visit no longer looks for a lost transaction. If `work` swallowed a failure that
  // undid it, the RELEASE finds no savepoint and fails, so the loss is still thrown to the caller.
  --_depth;
  if (isOutermost) return EndOutermost(true);
  Run("RELEASE work");
}

// A commit that fails leaves the transaction open, and every later one would nest inside it and never be written; so
// a failed commit undoes the whole.
void Database::EndOutermost(bool commits) {
  if (commits) {
    try {
      Run("RELEASE work");
      // Counted after the RELEASE has succeeded, so that SyncCommitted does not wait for a commit
      // that was undone.
      ++_commits;
      return;
    } catch (...) {
      if (!sqlite3_get_autocommit(_connection)) sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
  // SQLite may have rolled back by itself already, and a second ROLLBACK would be an error. The
  // result is not checked, so that the exception on its way out is not replaced by another.
  if (!sqlite3_get_autocommit(_connection)) sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

int64_t Database::AddToCounter(std::string_view name, int64_t amount) {
  int64_t value = 0;
  // A new counter starts at the amount itself: adding 5 to an unknown name gives 5, and adding 3
  // after that gives 8.
  Run("INSERT INTO counters VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = value + ?2 RETURNING value",
      {name, amount}, [&](Result row) { value = row.Integer(0); });
  return value;
}

void Database::SaveFile(std::string_view path, std::string_view content) {
  // Clears a link of this path as well, which LoadFile would otherwise follow to the old content.
  // The CAST is needed because Visit binds strings as text.
  RemoveFile(path);
  Run("INSERT INTO files VALUES (?, CAST(? AS BLOB))", {path, content});
}

void Database::SaveFileAt(const std::vector<std::string>& paths, std::string_view content) {
  const std::string target = "content/" + Sha256Hex(content);
  // Must come before the content is inserted. If a path held the last link to this same content,
  // its removal deletes the content, and the insert below puts it back. The paths must differ from
  // one another, since a second link for the same path breaks the primary key.
  for (const std::string& path : paths) RemoveFile(path);
  Run("INSERT OR IGNORE INTO files VALUES (?, CAST(? AS BLOB))", {target, content});
  for (const std::string& path : paths) Run("INSERT INTO fileLinks VALUES (?, ?)", {path, target});
}

void Database::RemoveFile(std::string_view path) {
  Run("DELETE FROM files WHERE path = ?", {path});
  std::string target;
  Run("DELETE FROM fileLinks WHERE path = ? RETURNING target", {path}, [&](Result row) { target = row.Data(0); });
  if (target.empty()) return;
  // The content goes with its last link: when two paths share it, removing the first leaves it in
  // place and removing the second deletes it.
  Run("DELETE FROM files WHERE path = ?1 AND NOT EXISTS (SELECT 1 FROM fileLinks WHERE target = ?1)", {target});
}

std::optional<std::string> Database::LoadFile(std::string_view path) {
  std::optional<std::string> content;
  // A linked path leads to its target; one without a link is looked up as it stands.
  Run("SELECT content FROM files WHERE path = coalesce((SELECT target FROM fileLinks WHERE path = ?1), ?1)", {path},
      [&](Result row) { content = row.Data(0); });
  return content;
}

std::optional<std::string> Database::ReadFileApart(std::string_view path) {
  // Uses the reading connection, so it need not wait for the calls' lock. It sees what has been
  // committed, not the changes of a transaction still open.
  const std::scoped_lock lock(_readerMutex);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(
          _reader,
          "SELECT content FROM files WHERE path = coalesce((SELECT target FROM fileLinks WHERE path = ?1), ?1)", -1,
          &statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(Format("The database failed: {0}", sqlite3_errmsg(_reader)));
  // Declared after the lock, so the statement is finalized while the mutex is still held.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizing(statement, sqlite3_finalize);
  sqlite3_bind_text64(statement, 1, path.empty() ? "" : path.data(), path.size(), SQLITE_STATIC, SQLITE_UTF8);
  std::optional<std::string> content;
  const int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    // An empty file gives an empty string, which differs from the nullopt of a path that is not
    // there.
    content.emplace(data ? data : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
  } else if (result != SQLITE_DONE) {
    throw std::runtime_error(Format("The database failed: {0}", sqlite3_errmsg(_reader)));
  }
  return content;
}

}  // namespace velmora::devserver
