#include "master/master_record.h"

#include <fmt/core.h>

#include <atomic>
#include <map>
#include <mutex>

#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "base/process_state.h"
#include "master/all_tables.h"
#include "master/json_zip.h"

namespace velmora::MasterRecord {

class detail::Table {
 public:
  using Book = std::unique_ptr<const MasterBook>;

  template <class Row>
  explicit Table(std::type_identity<Row>)
      : _path(Row::kEntry.path),
        _rowType(&TypeOf<Row>),
        _parse([](std::string_view bytes) -> Book {
          return std::make_unique<CachedRecords<Row>>(
              JsonZipUtil::ReadObject<MasterContentContainer<Row>>(bytes).BookList);
        }),
        _empty(std::make_unique<CachedRecords<Row>>(std::vector<Row>())) {}

  const MasterBook& Get() {
    if (const MasterBook* book = _current) return *book;
    Log(fmt::format("Masterbook Not Loaded : {}", _rowType().name));
    return Load();
  }

  const MasterBook& Load() {
    Forget();
    const std::string file = fmt::format("{}/{}.acp", AssetsFolder(), _path);
    if (!FileExists(file)) {
      LogWarning("Load Fail: " + file);
      return *_empty;
    }
    const MasterBook& book = Read(file);
    _current = &book;
    Log("Load File : " + file);
    return book;
  }

  // Makes the book of the stored file, when there is one and it reads, without loading it: a later load of the same
  // bytes finds it made. A file that fails is left for that load to report.
  void ReadAhead() {
    const std::string file = fmt::format("{}/{}.acp", AssetsFolder(), _path);
    try {
      if (FileExists(file)) Read(file);
    } catch (const std::exception&) {
    }
  }

  void Store(Book book) {
    const std::scoped_lock lock(_mutex);
    _current = _givenBooks.emplace_back(std::move(book)).get();
  }

  void Forget() { _current = nullptr; }

 private:
  // No book is ever freed, so a file that was read before gives its earlier book: reloading costs no memory.
  const MasterBook& Read(const std::string& file) try {
    const std::string bytes = ReadFile(file);
    const std::string digest = Md5(bytes);
    const std::scoped_lock lock(_mutex);
    Book& book = _booksByDigest[digest];
    if (!book) book = _parse(bytes);
    return *book;
  } catch (const std::exception& error) {
    throw MasterDataError(fmt::format("Cannot read {}: {}", file, error.what()));
  }

  const std::string_view _path;
  const TypeGetter _rowType;
  Book (*const _parse)(std::string_view bytes);
  const Book _empty;

  std::atomic<const MasterBook*> _current = nullptr;
  std::mutex _mutex;
  std::map<std::string, Book> _booksByDigest;
  std::vector<Book> _givenBooks;
};

namespace {

struct MasterStore {
  MasterStore() {
    AllTables::ForEach([this]<class Row> { tables.emplace(Row::kEntry.path, std::type_identity<Row>()); });
  }

  std::map<std::string_view, detail::Table> tables;
  std::mutex folderMutex;
  std::string folder;
};

MasterStore& TheStore() {
  static MasterStore& store = *new MasterStore;  // Never destroyed: rows are promised for the life of the process.
  return store;
}

// Forgetting the process state forgets the folder and every book, the rows given in place of a file among them, as a
// fresh process starts; the books stay made, so that rows read before remain valid.
const ForgetWithProcess kForgetStore([] { SetAssetsFolder(""); });

}  // namespace

void SetAssetsFolder(std::string folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();  // Paths join it with one "/".
  {
    const std::scoped_lock lock(TheStore().folderMutex);
    TheStore().folder = std::move(folder);
  }
  ClearMasterCache();
}

std::string AssetsFolder() {
  const std::scoped_lock lock(TheStore().folderMutex);
  return TheStore().folder;
}

void ClearMasterCache() {
  for (auto& [path, table] : TheStore().tables) table.Forget();
}

namespace detail {

Table& TableAt(std::string_view path) {
  const auto found = TheStore().tables.find(path);
  if (found == TheStore().tables.end()) {
    throw UnknownMasterRecordTypeException(fmt::format("{} is not among the master tables", path));
  }
  return found->second;
}

const MasterBook& BookOf(Table& table) { return table.Get(); }

const MasterBook& Load(Table& table) { return table.Load(); }

void ReadAhead(Table& table) { table.ReadAhead(); }

void Store(Table& table, std::unique_ptr<const MasterBook> book) { table.Store(std::move(book)); }

}  // namespace detail
}  // namespace velmora::MasterRecord
