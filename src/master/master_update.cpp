/*
 * Brings the master files in the assets folder into step with the server's catalogue, and turns
 * stored files into books. A check is one coroutine: it reads the stored catalogue, fetches the
 * server's, compares them, deletes what was dropped, downloads what is needed, verifies it and
 * stores the new catalogue last. File work runs through RunInBackground. The stored catalogue
 * vouches for the files beside it, so a damaged catalogue or table, or a wrong digest, leads to
 * its removal, and the next check then examines the files themselves. Loading and reading ahead
 * are separate calls that walk the two batches table by table.
 */
#include "master/master_update.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "master/all_tables.h"
#include "master/json_zip.h"
#include "master/local_catalog.h"

namespace velmora::MasterRecord {
namespace {

using FirstBatch = TableList<AnimalMB, AppleInReviewVersionMB, AreaMB, AvatarEquipmentMB, ConstMB, DecorationMB,
                             ElementMB, GardenMB, LevelUpTableMB, LockableUIMB, ObjeMB, ObjeBuildUpTableMB,
                             ObjeGradeUpTableMB, ObjeLevelUpTableMB, ObjeRankUpItemMB, TaskMB, TutorialMB>;

using SecondBatch =
    TableList<ActionMB, ActionChainMB, AgeMB, AppReviewMB, AvatarDeckMB, BattleAreaMB, BattleAvatarDeckMB,
              BattleStageMB, CropMB, CropFamilyMB, DailyLoginBonusMB, DistanceFilterMB, EmblemMB, FashionContestMB,
              FashionContestRewardMB, FertilizerMB, GPRankingRewardMB, GpsChallengeRewardMB, HouseLevelUpTableMB,
              HouseLimitedObjeCategoryMB, InitialItemMB, InviteEventMB, MaterialMB, MineMB, PicturebookMB,
              PicturebookSheetMB, PopupQuestionnaireMB, PrivateQuestionMB, ProfileMB, PropertyMB, QuestMB, RefineMB,
              ResidenceMB, RisingPurchaseTableMB, ShopItemMB, SkillMB, SkillLevelUpTableMB, SeedMB,
              SeedConditionToEvolutionMB, SpecialLoginBonusMB, SpotBonusMB, SpotPopupMB, TaskAnimationMB, VipBonusMB,
              CollectionEventMB, OshamasMB, RushEventMB>;

VELMORA_ENUM(CheckType, uint8_t, None = 0, FirstDownload = 1, VersionUp = 2);

// The folder is looked up afresh at each call, so it must not change during a check, or the files
// would be split between two folders.
std::string AssetPath(const std::string& relativePath) {
  const std::string folder = AssetsFolder();
  // Without this an empty folder would give paths from the root of the file system, and ClearCache
  // would be asked to remove "/".
  if (folder.empty()) throw std::logic_error("The master store has no assets folder");
  return folder + "/" + relativePath;
}

std::string CatalogPath() { return AssetPath("catalog/master-catalog.mct"); }

// Without its catalogue the next check compares every file's digest, and so replaces whatever is damaged.
void DistrustLocalFiles() { RemovePath(CatalogPath()); }

// Turns every standard exception of the reader into MasterDataError, the type by which
// LoadLocalCatalog recognises a damaged catalogue.
ContentAssetCatalog ParseCatalog(std::string_view bytes) try {
  return JsonZipUtil::ReadObject<ContentAssetCatalog>(bytes);
} catch (const std::exception& error) {
  throw MasterDataError(fmt::format("Cannot read the master catalogue: {}", error.what()));
}

// A missing catalogue is no error and gives an empty LocalCatalog. An unreadable one still fails
// this check, but it is deleted first, so the next check starts as a first download instead of
// failing on the same bytes.
LocalCatalog LoadLocalCatalog() try {
  const std::optional<std::string> bytes = TryReadFile(CatalogPath());
  return bytes ? LocalCatalog(ParseCatalog(*bytes)) : LocalCatalog();
} catch (const MasterDataError&) {
  DistrustLocalFiles();
  throw;
}

// Only equality counts, not which side is newer: a server that goes back to an earlier catalogue
// also gives VersionUp.
CheckType CheckVersion(const LocalCatalog& local, const ContentAssetCatalog& remote) {
  if (!local.Hash()) return CheckType::FirstDownload;
  Log("[CatalogData(before)] hash: " + *local.Hash());
  return local.Hash() == remote.hashSummary ? CheckType::None : CheckType::VersionUp;
}

// Gives the catalogue whose states say what to download and what to remove.
LocalCatalog Compare(LocalCatalog local, const std::string& remoteBytes) {
  const ContentAssetCatalog remote = ParseCatalog(remoteBytes);
  // Built in every case, so that a catalogue that must be refused is never stored.
  LocalCatalog published(remote);
  const CheckType checkType = CheckVersion(local, remote);
  Log(fmt::format("CheckType is {}MSTR", EnumName(checkType)));
  if (checkType == CheckType::FirstDownload) {
    // With no stored catalogue to compare against, the folder itself is examined, so files that
    // are already right need no second download.
    published.ReflectLocalState(AssetsFolder());
    Log("Update ReflectLocalState:MSTR");
    return published;
  }
  // This compares catalogue with catalogue and is not given the folder, so damage on the disk goes
  // unnoticed here. That is why damage found elsewhere deletes the catalogue.
  if (checkType == CheckType::VersionUp) local.ReflectUpdate(remote);
  return local;
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Observable<Unit> DownloadFiles(std::vector<ContentAssetCatalogEntry> entries, MasterHost host,
                               UpdateProgress onUpdateProgress) {
  // Five files give 4, while one file or none gives 1, so a caller can divide by it.
  const int maxCount = std::max(static_cast<int>(entries.size()) - 1, 1);
  // Shared by the callbacks of all the downloads, which thus advance a single count. It counts
  // reports and not finished files, so it can pass maxCount.
  const auto count = std::make_shared<int>(0);
  const auto onProgress = [=] {
    if (onUpdateProgress) onUpdateProgress(++*count, maxCount);
  };
  std::vector<Observable<Unit>> downloads;
  for (const ContentAssetCatalogEntry& entry : entries) {
    downloads.push_back(host.downloadFile(entry.remotePath, AssetPath(entry.localRelativePath), onProgress));
  }
  co_await WhenAll(downloads);
  co_return {};
}

// Reads the file where it was put, and judges it by the catalogue's entry for its name among the master tables.
bool Validate(const LocalCatalog& catalog, const ContentAssetCatalogEntry& downloaded) {
  const std::string name = std::filesystem::path(downloaded.localRelativePath).filename();
  // A file that is missing reads as empty, and an empty file is refused below even if its digest
  // matches.
  const std::string bytes = TryReadFile(AssetPath(downloaded.localRelativePath)).value_or("");
  const std::string digest = Md5Hex(bytes);
  Log(fmt::format("Downloaded fileName: {}, size: {}, hash: {}", name, bytes.size(), digest));
  const LocalEntry* entry = catalog.GetFileInfo("master/" + name);
  if (!entry) throw MasterRecordFileInfoNotFoundException("The catalogue has no entry master/" + name);
  const std::string& expected = entry->entry.hash;
  if (bytes.empty()) LogError("empty file. fileName: " + name);
  if (digest != expected) {
    LogError(fmt::format("Invalid hash. fileName: {}, master: {}, catalog: {}", name, digest, expected));
  }
  return !bytes.empty() && digest == expected;
}

// Runs before the downloads. The folder of a removed file goes too once nothing is listed in it.
void DeleteObsoleteFiles(const LocalCatalog& catalog) {
  const auto obsolete = catalog.GetAllEntryOfState(ContentAssetLocalState::NeedRemoval);
  for (const ContentAssetCatalogEntry& entry : obsolete) {
    const std::filesystem::path file = AssetPath(entry.localRelativePath);
    RemovePath(file);
    if (ListFiles(file.parent_path()).empty()) RemovePath(file.parent_path());
  }
  Log(fmt::format("{}個アセットを削除:MSTR", obsolete.size()));
}

// Stores the server's own bytes, so that the next check finds the same hash and has nothing to do.
void Install(const LocalCatalog& catalog, const std::vector<ContentAssetCatalogEntry>& downloaded,
             const std::string& catalogBytes) {
  // Stops at the first bad file. Clearing the folder takes the old catalogue and the good files
  // with it, so the next check is a first download.
  if (!std::ranges::all_of(downloaded, [&](const ContentAssetCatalogEntry& file) { return Validate(catalog, file); })) {
    ClearCache();
    throw MasterDataError("contains any Invalid hash.");
  }
  // Written atomically, so that a crash leaves either the old catalogue or the new one, never half
  // of one.
  WriteFileAtomically(CatalogPath(), catalogBytes);
}

// Stops at the first broken table and passes the error on; a table without a file only loads as
// empty. The completion line is held as a view until the background work ends, so it must be a
// literal or live as long.
template <class Batch>
Observable<Unit> LoadBatch(std::string_view completionLine) {
  return RunInBackground([completionLine] {
    try {
      Batch::ForEach([]<class Row> { LoadMasterDataDirect<Row>(); });
    } catch (const MasterDataError& error) {
      LogError(error.what());
      DistrustLocalFiles();
      throw;
    }
    Log(completionLine);
  });
}

}  // namespace

Observable<Unit> PrepareAndUpdateLocalAssets(MasterHost host, UpdateProgress onUpdateProgress) {
  const LocalCatalog local = co_await RunInBackground(&LoadLocalCatalog);
  Log("Loaded Local Master Catalog:MSTR");
  const std::string remoteBytes = co_await host.fetchCatalog();
  Log("Checked Local Master Files:MSTR");

  // Comparing comes first and throws on a catalogue that must be refused, so nothing is deleted on
  // the word of a bad one.
  const LocalCatalog catalog = co_await RunInBackground([=] {
    LocalCatalog compared = Compare(local, remoteBytes);
    DeleteObsoleteFiles(compared);
    return compared;
  });
  const auto required = catalog.GetAllEntryOfState(ContentAssetLocalState::NeedDownload);
  co_await DownloadFiles(required, host, onUpdateProgress);
  co_await RunInBackground([=] { Install(catalog, required, remoteBytes); });
  Log("Complete VersionCheck And Download:MSTR");
  Log(fmt::format("[CatalogData(after)] size: {}, hash: {}", remoteBytes.size(), *catalog.Hash()));
  co_return {};
}

// Touches only the disk: books already loaded stay in use until ClearMasterCache or another load.
void ClearCache() {
  const std::string folder = AssetPath("");
  if (FolderExists(folder)) RemoveReadonlyAttribute(folder);
  RemovePath(folder);
}

Observable<Unit> LoadMasterDataFirst() {
  return LoadBatch<FirstBatch>("Complete Load MasterBook Required For Initialization MSTR");
}

Observable<Unit> LoadMasterDataSecond() { return LoadBatch<SecondBatch>("Complete Load Rest MasterBook MSTR"); }

// Starts both batches without making the second wait for the first, and completes when both have.
Observable<Unit> LoadAllMasterData() { return WhenAll(LoadMasterDataFirst(), LoadMasterDataSecond()).AsUnit(); }

// Nobody waits for this or hears of its errors. A load that meets it at the same table waits for
// the table's lock and then finds the book by its digest.
void ReadAheadStoredBatches() {
  RunInBackground([] {
    FirstBatch::ForEach([]<class Row> { detail::ReadAhead(detail::TableOf<Row>()); });
    SecondBatch::ForEach([]<class Row> { detail::ReadAhead(detail::TableOf<Row>()); });
  }).Subscribe();
}

}  // namespace velmora::MasterRecord
