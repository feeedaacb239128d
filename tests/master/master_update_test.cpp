/*
 * Runs the update of the local master tables against a server held in memory. Publish puts a table
 * and its catalogue entry on that server and changes nothing locally; Check then packs the
 * catalogue, runs the update and gives its outcome as a text. The tests compare that text, the
 * paths asked for, the files left in the assets folder and the rows that MasterRecord hands out.
 */
#include "master/master_update.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "base/compression.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "master/constants/shop.h"
#include "master/local_catalog.h"
#include "master/tables/farm.h"
#include "master/tables/task.h"
#include "tests/support/log_sink.h"
#include "tests/support/logged_errors.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kSucceeded[] = "succeeded";

// The rows are JSON objects separated by commas. Without any, the result is still a valid packed
// table, unlike a file of no bytes.
std::string TableOf(const std::string& rows) { return GzipCompress(R"({"Name": "", "BookList": [)" + rows + "]}"); }

// Turns a flow into a text: success, the error's message, or "abandoned" if it ended with neither.
// Work of other threads is answered through posted calls, so they are run until no background work
// is left; the callbacks write to a local variable and must be done before the return.
std::string Outcome(const Observable<Unit>& flow) {
  std::string outcome = "abandoned";
  flow.Subscribe([&] { outcome = kSucceeded; }, [&](std::exception_ptr error) { outcome = ErrorMessage(error); });
  while (Scheduler::HasBackgroundWork()) {
    Scheduler::RunPosted();
    std::this_thread::yield();
  }
  return outcome;
}

class MasterUpdate : public testing::Test {
 protected:
  MasterUpdate() {
    // What an update says on its way is of no interest here; an error still reaches the sink before.
    MasterRecord::SetAssetsFolder(_assets);
    Publish("crop", TableOf(R"({"id": 1, "name": "Turnip"})"));
    Publish("seed", TableOf(R"({"id": 2})"));
    Publish("task", TableOf(R"({"id": 3})"));
  }

  // Gives the entry back so that a test can spoil its hash or path after both were set rightly.
  // Publishing the table again replaces the whole entry and so undoes the damage. The catalogue's
  // key has the master/ prefix, while the server knows the file by its bare name.
  ContentAssetCatalogEntry& Publish(const std::string& table, const std::string& bytes) {
    const std::string file = table + ".acp";
    _served[file] = bytes;
    return _catalog.entryMap["master/" + file] = {Md5Hex(bytes), "master/" + file, file};
  }

  std::string Check(MasterRecord::UpdateProgress onProgress = {}) {
    // Tests edit the entries directly, so the summary is made anew for each check, before the
    // catalogue is packed.
    _catalog.hashSummary = Md5Hex(ToJson(_catalog.entryMap));
    return CheckAgainst(GzipCompress(ToJson(_catalog)), onProgress);
  }

  // Takes the catalogue as raw bytes, so that a broken one can be served too.
  std::string CheckAgainst(const std::string& catalogBytes, MasterRecord::UpdateProgress onProgress = {}) {
    // The list then holds the requests of this check alone.
    _fetched.clear();
    const auto downloadFile = [this](const std::string& path, const std::string& toPath,
                                     const std::function<void()>& onProgress) {
      // Noted before the file is looked up, so a request that fails is listed as well.
      _fetched.push_back(path);
      if (!_served.contains(path)) return Observable<Unit>::Throw(std::runtime_error("not found"));
      // The bytes are copied when the file is asked for, but reported and written only on
      // subscription. The reports come before the file is in its place.
      return Observable<Unit>::Defer([this, bytes = _served[path], toPath, onProgress] {
        for (int report = 0; report < _reportsPerDownload; ++report) onProgress();
        WriteFileAtomically(toPath, bytes);
        return Observable<Unit>::Return();
      });
    };
    const auto fetchCatalog = [&] { return Observable<std::string>::Return(catalogBytes); };
    return Outcome(MasterRecord::PrepareAndUpdateLocalAssets({fetchCatalog, downloadFile}, onProgress));
  }

  // Stands before the assets path, which is built from it during construction.
  TemporaryFolder _profile;
  const std::string _assets = _profile.path() + "/Assets";
  // Drops the lines below an error and passes errors on, so that an unexpected one is still
  // noticed.
  const ScopedLogSink _sink{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) _sink.PassOn(level, line);
  }};
  ContentAssetCatalog _catalog;
  // Keyed by the path that a download asks for; erasing a file here while its entry stays makes
  // its download fail.
  std::map<std::string, std::string> _served;
  std::vector<std::string> _fetched;
  int _reportsPerDownload = 1;
};

TEST_F(MasterUpdate, FetchesOnlyWhatChangedAndRemovesWhatWasDropped) {
  std::vector<std::pair<int, int>> progress;
  ASSERT_EQ(Check([&](int count, int maxCount) { progress.emplace_back(count, maxCount); }), kSucceeded);
  EXPECT_THAT(_fetched, ElementsAre("crop.acp", "seed.acp", "task.acp"));
  // Three downloads report once each, against a maximum of 2.
  EXPECT_THAT(progress, ElementsAre(std::pair(1, 2), std::pair(2, 2), std::pair(3, 2)));

  ASSERT_EQ(Check(), kSucceeded);
  EXPECT_THAT(_fetched, IsEmpty());

  // One table changes, one is new and one is dropped; the untouched task table must be neither
  // fetched nor removed.
  Publish("crop", TableOf(R"({"id": 1, "name": "Radish"})"));
  Publish("hint", TableOf(""));
  _catalog.entryMap.erase("master/seed.acp");
  ASSERT_EQ(Check(), kSucceeded);
  EXPECT_THAT(_fetched, ElementsAre("crop.acp", "hint.acp"));
  EXPECT_THAT(ListFiles(_assets),
              ElementsAre("catalog/master-catalog.mct", "master/crop.acp", "master/hint.acp", "master/task.acp"));
  EXPECT_EQ(GetMasterOf<CropMB>().Require(1).name(), "Radish");
}

// The count is of the downloads' progress reports, not of finished files, and so may pass the maximum.
TEST_F(MasterUpdate, ProgressCountsEveryReportOfAnyDownload) {
  struct Case {
    std::vector<std::string> changedTables;
    int reportsPerDownload;
    std::vector<std::pair<int, int>> progress;
  };
  const Case cases[] = {
      {{"crop"}, 3, {{1, 1}, {2, 1}, {3, 1}}},
      {{"crop", "seed", "task"}, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
      {{"crop", "seed"}, 0, {}},
  };
  // Brings all tables up to date first, so that the progress below comes from the changed ones
  // alone.
  ASSERT_EQ(Check(), kSucceeded);
  int version = 0;
  for (const Case& item : cases) {
    for (const std::string& table : item.changedTables) {
      // The growing id makes the bytes differ each time: the first case publishes 101, the second
      // 102 to 104. A table with its old hash would not be fetched and would report nothing.
      Publish(table, TableOf(R"({"id": )" + std::to_string(100 + ++version) + "}"));
    }
    _reportsPerDownload = item.reportsPerDownload;
    std::vector<std::pair<int, int>> progress;
    ASSERT_EQ(Check([&](int count, int maxCount) { progress.emplace_back(count, maxCount); }), kSucceeded);
    // Three tables with two reports each count up to 6, and with no reports the callback is not
    // called at all.
    EXPECT_EQ(progress, item.progress) << item.changedTables.size() << " tables";
  }
}

TEST_F(MasterUpdate, ADownloadThatIsNotWhatWasPromisedClearsTheFolder) {
  AllowError("Invalid hash. fileName: crop.acp");
  AllowError("empty file. fileName: crop.acp");
  // The first fault serves a valid table under the hash of another text. The second serves no
  // bytes under their right hash, so that only the test for an empty file can refuse it.
  const std::function<void()> faults[] = {
      [this] { Publish("crop", TableOf("")).hash = Md5Hex("something else"); },
      [this] { Publish("crop", ""); },
  };
  for (const auto& fault : faults) {
    Publish("crop", TableOf(R"({"id": 1})"));
    // A good update first, so that there is a folder to be cleared.
    ASSERT_EQ(Check(), kSucceeded);
    fault();
    EXPECT_EQ(Check(), "contains any Invalid hash.");
    EXPECT_FALSE(FolderExists(_assets));
  }
}

// A downloaded file is judged by the entry that the catalogue has for its name among the master tables, wherever the
// file was put; a name without such an entry fails the check.
TEST_F(MasterUpdate, ADownloadIsJudgedByTheMasterEntryOfItsName) {
  AllowError("Invalid hash. fileName: crop.acp");
  struct Case {
    std::string name;
    std::string outcome;
  };
  const Case cases[] = {
      {"crop.acp", "contains any Invalid hash."},
      {"sprout.acp", "The catalogue has no entry master/sprout.acp"},
  };
  for (const Case& item : cases) {
    // Entries left from the pass before would make the good check below fail.
    _catalog.entryMap.erase("master/old/crop.acp");
    _catalog.entryMap.erase("master/old/sprout.acp");
    ASSERT_EQ(Check(), kSucceeded);
    const std::string bytes = TableOf(R"({"id": 9})");
    _served["old/" + item.name] = bytes;
    // The hash is right for this entry's own bytes, so a refusal can only come from the entry
    // master/ plus the name: crop has one with another hash, sprout has none.
    _catalog.entryMap["master/old/" + item.name] = {Md5Hex(bytes), "master/old/" + item.name, "old/" + item.name};
    EXPECT_EQ(Check(), item.outcome) << item.name;
  }
}

// Each file is put in its place as it comes, and the catalogue only once all have come: the next check repeats them.
TEST_F(MasterUpdate, AFailedDownloadKeepsTheOldCatalogueAndIsRepeated) {
  ASSERT_EQ(Check(), kSucceeded);
  const std::string catalogue = ReadFile(_assets + "/catalog/master-catalog.mct");
  Publish("crop", TableOf(R"({"id": 1, "name": "Radish"})"));
  Publish("seed", TableOf(""));
  // The entry for seed promises new bytes that the server no longer has, while crop can still be
  // fetched.
  _served.erase("seed.acp");
  EXPECT_EQ(Check(), "not found");
  EXPECT_EQ(ReadFile(_assets + "/master/crop.acp"), _served["crop.acp"]);
  EXPECT_EQ(ReadFile(_assets + "/catalog/master-catalog.mct"), catalogue);

  Publish("seed", TableOf(""));
  EXPECT_EQ(Check(), kSucceeded);
  // The crop table is fetched again although its new file is already in place, because the stored
  // catalogue still has its old hash.
  EXPECT_THAT(_fetched, ElementsAre("crop.acp", "seed.acp"));
}

// The dropped tables go before anything is fetched, and so also when a download then fails.
TEST_F(MasterUpdate, RemovesWhatWasDroppedBeforeItDownloads) {
  for (const bool downloadFails : {true, false}) {
    Publish("crop", TableOf(R"({"id": 1})"));
    Publish("seed", TableOf(R"({"id": 2})"));
    ASSERT_EQ(Check(), kSucceeded);
    std::vector<std::string> lines;
    // Keeps every line for the order test below, and hands it to the fixture's sink so that errors
    // still get through.
    const ScopedLogSink record{[&](LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      _sink.PassOn(level, line);
    }};
    // The two names differ from each other and from the row published above, so the crop table is
    // due for download in both passes.
    Publish("crop", TableOf(downloadFails ? R"({"id": 1, "name": "Radish"})" : R"({"id": 1, "name": "Leek"})"));
    if (downloadFails) _served.erase("crop.acp");
    _catalog.entryMap.erase("master/seed.acp");

    EXPECT_EQ(Check(), downloadFails ? "not found" : kSucceeded);
    EXPECT_FALSE(FileExists(_assets + "/master/seed.acp")) << downloadFails;
    const auto removed = std::ranges::find(lines, "1個アセットを削除:MSTR");
    // Compares only the part before the colon, so the file name that follows does not matter.
    const auto downloaded = std::ranges::find(lines, "Downloaded fileName",
                                              [](const std::string& line) { return line.substr(0, line.find(':')); });
    EXPECT_NE(removed, lines.end()) << downloadFails;
    // When the download fails there is no such line and the iterator is the end, which any line
    // found comes before; otherwise this proves the order.
    EXPECT_TRUE(removed < downloaded) << downloadFails;
    EXPECT_EQ(downloaded == lines.end(), downloadFails);
  }
}

TEST_F(MasterUpdate, RefusesACatalogueThatReachesOutsideTheAssetsFolder) {
  const std::string victim = _profile.path() + "/victim";
  WriteFileAtomically(victim, "mine");
  for (const bool hasLocalCatalog : {false, true}) {
    // An absolute path, one that climbs out at once, and one that starts inside master and climbs
    // out from there.
    for (const std::string& path : {victim, std::string("../victim"), std::string("master/../../victim")}) {
      Publish("crop", TableOf("")).localRelativePath = path;
      EXPECT_THAT(Check(), HasSubstr("outside its folder")) << path << " " << hasLocalCatalog;
      EXPECT_THAT(_fetched, IsEmpty());
    }
    Publish("crop", TableOf(""));
    // Stores a good catalogue, which gives the second pass its local one.
    ASSERT_EQ(Check(), kSucceeded);
  }

  // Nor does an entry of the stored catalogue have a file deleted when the server drops it.
  ContentAssetCatalog stored{.entryMap = {{"../victim", {.localRelativePath = "../victim"}}}, .hashSummary = "old"};
  WriteFileAtomically(_assets + "/catalog/master-catalog.mct", GzipCompress(ToJson(stored)));
  EXPECT_THAT(Check(), HasSubstr("outside its folder"));
  EXPECT_EQ(ReadFile(victim), "mine");
}

TEST_F(MasterUpdate, ABrokenCatalogueFailsTheCheckButNotTheNext) {
  // One fails in unpacking, the other unpacks to JSON that is cut off; both give the same message.
  for (const std::string& broken : {std::string("not gzip"), GzipCompress("{")}) {
    EXPECT_THAT(CheckAgainst(broken), HasSubstr("Cannot read the master catalogue"));
    ASSERT_EQ(Check(), kSucceeded);

    WriteFileAtomically(_assets + "/catalog/master-catalog.mct", broken);
    EXPECT_THAT(Check(), HasSubstr("Cannot read the master catalogue"));
    EXPECT_EQ(Check(), kSucceeded);
    // The tables on disk were never touched, so replacing the broken stored catalogue needs no
    // download.
    EXPECT_THAT(_fetched, IsEmpty());
  }
}

TEST_F(MasterUpdate, ABrokenTableFailsItsBatchAndIsFetchedAgain) {
  AllowError("/master/task.acp: ");
  ASSERT_EQ(Check(), kSucceeded);
  const std::string good = _served["task.acp"];
  // Half a packed file, a packed file with broken JSON, and a well-formed table that has the same
  // id twice.
  for (const std::string& broken :
       {good.substr(0, good.size() / 2), GzipCompress("{"), TableOf(R"({"id": 3}, {"id": 3})")}) {
    // Written past the update, so the stored catalogue still has the hash of the good file.
    WriteFileAtomically(_assets + "/master/task.acp", broken);
    EXPECT_THAT(Outcome(MasterRecord::LoadMasterDataFirst()), HasSubstr("task.acp"));
    // After a failed load the table throws and does not pass for an empty one.
    EXPECT_THROW(GetMasterOf<TaskMB>(), MasterDataError);

    ASSERT_EQ(Check(), kSucceeded);
    // The broken table is fetched again though the server's catalogue has not changed, and the
    // sound ones are left alone.
    EXPECT_THAT(_fetched, ElementsAre("task.acp"));
    EXPECT_NE(GetMasterOf<TaskMB>().Get(3), nullptr);
  }
}

TEST_F(MasterUpdate, RowsOutliveAReload) {
  // Before the first update there is no file, which counts as an empty table and not as an error.
  EXPECT_EQ(GetMasterOf<CropMB>().Count(), 0);
  ASSERT_EQ(Check(), kSucceeded);
  // Held as a reference across the reload below, as callers may hold rows.
  const CropMB& before = GetMasterOf<CropMB>().Require(1);
  // Loading a table whose file is unchanged gives the same row object.
  EXPECT_EQ(&MasterRecord::LoadMasterDataDirect<CropMB>().Require(1), &before);

  Publish("crop", TableOf(R"({"id": 1, "name": "Radish"})"));
  ASSERT_EQ(Check(), kSucceeded);
  ASSERT_EQ(Outcome(MasterRecord::LoadAllMasterData()), kSucceeded);
  EXPECT_EQ(GetMasterOf<CropMB>().Require(1).name(), "Radish");
  // The reload made a new row beside the old one, which keeps its address and its text.
  EXPECT_EQ(before.name(), "Turnip");
}

// What is read ahead is only made, never loaded: the loads that follow give the rows of the files as they are then,
// and a broken file is reported by its load alone.
TEST_F(MasterUpdate, ReadingAheadLoadsNothingAndLeavesEachFileToItsLoad) {
  ASSERT_EQ(Check(), kSucceeded);
  const auto readAhead = [] {
    MasterRecord::ReadAheadStoredBatches();
    while (Scheduler::HasBackgroundWork()) {
      Scheduler::RunPosted();
      std::this_thread::yield();
    }
  };
  // An empty table in place of the file's rows, so that a load by mistake would show as a count of
  // 1.
  MasterRecord::SetMasterOf<CropMB>({});
  readAhead();
  EXPECT_EQ(GetMasterOf<CropMB>().Count(), 0) << "The rows put in place of the file stay until the next load";

  Publish("crop", TableOf(R"({"id": 1, "name": "Radish"})"));
  // The new table is only on the server yet, so what is read ahead here is the old file with
  // Turnip. The check then replaces the file, and the load must not give the rows read before.
  readAhead();
  ASSERT_EQ(Check(), kSucceeded);
  EXPECT_EQ(MasterRecord::LoadMasterDataDirect<CropMB>().Require(1).name(), "Radish");

  AllowError("/master/task.acp: ");
  WriteFileAtomically(_assets + "/master/task.acp", GzipCompress("{"));
  readAhead();
  EXPECT_THAT(Outcome(MasterRecord::LoadMasterDataFirst()), HasSubstr("task.acp"));
  // One error in all: reading the broken file ahead logged none, and the load logged its own.
  EXPECT_EQ(TimesErrorsWereAllowed()["/master/task.acp: "], 1);
}

TEST_F(MasterUpdate, ReadersSeeWholeBooksWhileBothBatchesLoad) {
  // The constant names task 3, so one look of the reader depends on the constant, the task table
  // and the crop table.
  Publish("const", TableOf(R"({"id": 1, "name": "ShopOpenTaskId", "value": "3"})"));
  ASSERT_EQ(Check(), kSucceeded);
  std::atomic<int> misses = 0;
  {
    // Leaving the block asks the thread to stop and joins it, so the misses are final when they
    // are compared.
    std::jthread reader([&](std::stop_token stop) {
      while (!stop.stop_requested()) {
        misses += !GetMasterOf<CropMB>().Get(1) || !GetMasterOf<TaskMB>().Get(ConstShop::OpenTaskId());
      }
    });
    for (int round = 0; round < 30; ++round) {
      // Both caches are emptied so that each round loads anew while the reader goes on looking up
      // rows.
      MasterRecord::ClearMasterCache();
      ConstManager::ClearCache();
      EXPECT_EQ(Outcome(MasterRecord::LoadAllMasterData()), kSucceeded);
    }
  }
  EXPECT_EQ(misses, 0);
}

}  // namespace
}  // namespace velmora
