#include "devserver/core/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "base/format.h"

namespace velmora::devserver {
namespace {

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
  CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, content BLOB NOT NULL);
  CREATE TABLE IF NOT EXISTS answers (owner INTEGER, requestId TEXT, digest TEXT NOT NULL, revision INTEGER NOT NULL,
                                      result TEXT NOT NULL, PRIMARY KEY (owner, requestId));
)";

// It holds mail addresses, password hashes, chats and identity documents. The journal files take the database's own
// mode when they are made, but those of an older server may still be open to others.
void MakePrivate(const std::string& path) {
  if (const int file = open(path.c_str(), O_CREAT | O_RDONLY | O_CLOEXEC, 0600); file >= 0) close(file);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code ignored;
    std::filesystem::permissions(path + suffix,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
  }
}

}  // namespace

int64_t Database::Result::Integer(int column) const { return sqlite3_column_int64(statement, column); }

std::string_view Database::Result::Data(int column) const {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return {data, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

Database::Database(const std::string& path) {
  MakePrivate(path);
  Check(sqlite3_open(path.c_str(), &_connection));
  Check(sqlite3_exec(_connection, kSchema, nullptr, nullptr, nullptr));
}

Database::~Database() {
  for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
  sqlite3_close(_connection);
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw std::runtime_error(Format("The database failed: {0}", sqlite3_errmsg(_connection)));
}

void Database::Run(const char* sql, Parameters parameters, const std::function<void(Result)>& visit) {
  sqlite3_stmt*& statement = _statements[sql];
  if (!statement) Check(sqlite3_prepare_v2(_connection, sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetting(statement, sqlite3_reset);

  for (int index = 1; const auto& parameter : parameters) {
    const auto* text = std::get_if<std::string_view>(&parameter);
    Check(text ? sqlite3_bind_text64(statement, index, text->empty() ? "" : text->data(), text->size(), SQLITE_STATIC,
                                     SQLITE_UTF8)
               : sqlite3_bind_int64(statement, index, std::get<int64_t>(parameter)));
    ++index;
  }
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (visit) visit({statement});
  }
  _steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
  Check(result);
}

void Database::InTransaction(const std::function<void()>& work) {
  Run("SAVEPOINT work");
  try {
    work();
  } catch (...) {
    Run("ROLLBACK TO work");
    Run("RELEASE work");
    throw;
  }
  Run("RELEASE work");
}

int64_t Database::AddToCounter(std::string_view name, int64_t amount) {
  int64_t value = 0;
  Run("INSERT INTO counters VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = value + ?2 RETURNING value",
      {name, amount}, [&](Result row) { value = row.Integer(0); });
  return value;
}

void Database::SaveFile(std::string_view path, std::string_view content) {
  Run("REPLACE INTO files VALUES (?, CAST(? AS BLOB))", {path, content});
}

void Database::RemoveFile(std::string_view path) { Run("DELETE FROM files WHERE path = ?", {path}); }

std::optional<std::string> Database::LoadFile(std::string_view path) {
  std::optional<std::string> content;
  Run("SELECT content FROM files WHERE path = ?", {path}, [&](Result row) { content = row.Data(0); });
  return content;
}

}  // namespace velmora::devserver
