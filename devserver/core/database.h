// The server's SQLite file. Values reach SQL only as bound parameters.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::devserver {

class Database {
 public:
  using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

  // One row of a result, valid until the visitor returns.
  struct Result {
    sqlite3_stmt* statement;

    int64_t Integer(int column) const;
    std::string_view Data(int column) const;
  };

  // Opens the file, or makes it with its tables.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // `sql` is a literal, which is prepared once.
  void Run(const char* sql, Parameters parameters = {}, const std::function<void(Result)>& visit = {});
  // The same, but the rows after the one for which `visit` returns false are not read.
  void Visit(const char* sql, Parameters parameters, const std::function<bool(Result)>& visit);

  // Runs `work`, and undoes all that it wrote if it throws. Transactions may be nested. When the outermost returns,
  // what it wrote outlasts the server's end; when its commit fails, all of it is undone, the failure is thrown, and
  // the next transaction starts clean.
  void InTransaction(const std::function<void()>& work);

  // Puts what has been committed on the disk, so that it outlasts the machine's end too. It may run beside the other
  // calls, so that many calls wait for the disk at once. False if the disk failed.
  bool SyncCommitted();

  // A counter starts at 0.
  int64_t AddToCounter(std::string_view name, int64_t amount);

  // The work of the queries so far, in the steps of SQLite's machine: a measure of what they read.
  int64_t steps() const { return _steps; }

  // From now on every write to the files of every database fails as on a full disk, or none does. For tests.
  static void FailWrites(bool fails);

  void SaveFile(std::string_view path, std::string_view content);
  // One content at several paths, its bytes written once however many there are, and kept until the last of them is
  // removed or saved anew.
  void SaveFileAt(const std::vector<std::string>& paths, std::string_view content);
  void RemoveFile(std::string_view path);
  std::optional<std::string> LoadFile(std::string_view path);
  // The same over a connection of its own, which reads what has been committed beside the calls and their lock. Safe
  // to use from any thread.
  std::optional<std::string> ReadFileApart(std::string_view path);

 private:
  void Check(int result) const;
  void EndOutermost(bool commits);

  sqlite3* _connection = nullptr;
  std::mutex _readerMutex;
  sqlite3* _reader = nullptr;
  int _log = -1;  // The write-ahead log's file.
  std::atomic<uint64_t> _commits = 0;
  std::mutex _syncMutex;
  std::condition_variable _syncEnded;
  uint64_t _synced = 0;       // Of the commits counted so far, those that are on the disk.
  uint64_t _lostThrough = 0;  // The commits that a failed sync covered: none of them is on the disk for sure.
  bool _isSyncing = false;
  int _depth = 0;
  std::map<const char*, sqlite3_stmt*> _statements;
  int64_t _steps = 0;
};

}  // namespace velmora::devserver
