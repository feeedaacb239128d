/*
 * Checks where an avatar's picture comes from, be it memory, disk or a new render, by asking the
 * manager for pictures and counting the lines it logs. The fixture fixes the avatar's change time,
 * which is part of the cache key, so the tests know file names in advance. A test asks for an
 * observable, Await moves the clock so that the work can be done, and the test then looks at the
 * picture, the files and the counts.
 */
#include <algorithm>

#include "avatar/avatar_thumbnail_manager.h"
#include "base/log.h"
#include "platform/graphics/bitmap.h"
#include "server/api/server_config.h"
#include "tests/avatar/avatar_test.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

using namespace AvatarThumbnailManager;

class Thumbnails : public AvatarTest {
 protected:
  Thumbnails() {
    ServerConfig::Current().thumbnailLocationRoot = "http://127.0.0.1:1/";
    avatar.changedTime = DateTime(2024, 1, 5, 10, 30, 7);
  }

  // Gives the address that arrived within the half second advanced here, or an empty string when
  // none did.
  std::string Await(const Observable<std::string>& sprite) {
    std::string address;
    sprite.Subscribe([&](const std::string& result) { address = result; });
    Advance(0.5);
    return address;
  }

  // Counts lines, not occurrences, from the start of the test, so a later expectation includes
  // what earlier steps logged.
  int Logged(std::string_view part) const {
    return std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(part) != line.npos; });
  }
  int Renders() const { return Logged("AddToDiskCache"); }

  UserAvatarInfo avatar = Wearing();

 private:
  const ScopedLogSink _sink{[this](LogLevel level, std::string_view line) {
    _lines.emplace_back(line);
    _sink.PassOn(level, line);
  }};
  std::vector<std::string> _lines;
};

TEST_F(Thumbnails, AreRenderedOnceThenCachedAndRenderedAnewAfterAChange) {
  // Nothing has been drawn yet when the second request is made: the face and the whole picture
  // must share one render.
  CreateUserThumbnailSpriteObservable(avatar, true).Subscribe();
  const std::string first = Await(CreateUserThumbnailSpriteObservable(avatar, false));
  EXPECT_EQ(Pictures::SizeOf(first), (Vec2{450, 820}));
  EXPECT_EQ(Renders(), 1);
  // The key joins user id, size and change time: user 12, 450 by 820, 5 January 2024 at 10:30:07.
  const std::string firstFile = ReadFile(DiskCacheFilePath("default", "12_450_820_20240105103007"));
  EXPECT_EQ(Bitmap::Decode(firstFile)->Pixel(0, 0).a, 0);
  EXPECT_EQ(Bitmap::Decode(firstFile)->Pixel(225, 500).a, 1);

  EXPECT_EQ(Await(CreateUserThumbnailSpriteObservable(avatar, false)), first);
  // This drops the pictures in memory but leaves the files, so the next request is served from
  // disk without a render.
  DisposeAllCache();
  EXPECT_FALSE(Pictures::Exists(first));
  EXPECT_EQ(Pictures::SizeOf(Await(CreateUserThumbnailSpriteObservable(avatar, true))), (Vec2{370, 370}));
  EXPECT_EQ(Logged("from Disk"), 1);
  // The picture decoded as the file was read served the face; the whole one is decoded anew.
  EXPECT_EQ(Pictures::SizeOf(Await(CreateUserThumbnailSpriteObservable(avatar, false))), (Vec2{450, 820}));
  EXPECT_EQ(Renders(), 1);

  avatar.hairId = 1004;
  // The later change time gives a new key, so the picture stored under the old one is no longer
  // found.
  avatar.changedTime = avatar.changedTime + TimeSpan::FromSeconds(1);
  EXPECT_NE(Await(CreateUserThumbnailSpriteObservable(avatar, false)), first);
  EXPECT_EQ(Renders(), 2);
  EXPECT_NE(GetFromCache("default", GetUserThumbnailUniqueKey(avatar))->png, firstFile);
}

TEST_F(Thumbnails, GivingUpARenderHarmsNoOtherEntry) {
  const std::string shown = Await(CreateUserThumbnailSpriteObservable(avatar, false));
  std::vector<Subscription> renders;
  for (const int64_t userId : {13, 14, 15}) {
    avatar.userId = userId;
    renders.push_back(CreateUserThumbnailTextureObservable(avatar).Subscribe());
  }
  // Users 14 and 13 are given up, in that order, before the clock moves. They leave no file, while
  // user 15 behind them is still drawn.
  renders[1].Dispose();
  renders[0].Dispose();
  Advance(0.5);
  EXPECT_TRUE(Pictures::Exists(shown));
  EXPECT_THAT(ListFiles(DiskCacheDirectoryPath("default")),
              testing::ElementsAre("12_450_820_20240105103007.png", "15_450_820_20240105103007.png"));
}

TEST_F(Thumbnails, AskTheServerAtThePathOfTheirTypeAndAreDisposedByType) {
  const std::string deck = Await(CreateUserThumbnailSpriteObservable(avatar, false, AvatarDeckQueueKey(12, 3)));
  const std::string entry =
      Await(CreateUserThumbnailSpriteObservable(avatar, false, FashionContestQueueKey(7, 40), 7, 40));
  Await(CreateUserThumbnailSpriteObservable(avatar, false, OshamasQueueKey(5, 12, 40, 2), 0, 0, false));
  // The contest key holds only 7 and 40; the user id 12 goes between them in the path.
  for (const std::string path :
       {"avatarDeck/12/3.png", "fashionContest/7/12/40.png", "oshamas/5/12/40/2.png?version=2"}) {
    EXPECT_EQ(Logged("Texture not found: http://127.0.0.1:1/" + path), 1) << path;
  }
  // Disposing by key removes that type's folder on disk as well as its pictures in memory.
  DisposeCache(FashionContestQueueKey(7, 40));
  EXPECT_TRUE(Pictures::Exists(deck));
  EXPECT_FALSE(Pictures::Exists(entry));
  EXPECT_FALSE(FolderExists(DiskCacheDirectoryPath("fashionContest_7_40")));
}

// A screen about to be made finds in memory what was read ahead for it, and a second read ahead reads nothing.
TEST_F(Thumbnails, ReadAheadFromTheDiskOnceAndOnlyWhatIsThere) {
  const std::string key = GetUserThumbnailUniqueKey(avatar);
  Await(CreateUserThumbnailSpriteObservable(avatar, false));
  DisposeAllCache();
  ReadAheadFromDisk("default", key);
  // No file has this key, so the call must not add to the disk reads counted below.
  ReadAheadFromDisk("default", GetUserThumbnailUniqueKey(Wearing()) + "_never_drawn");
  Advance(0.5);
  ReadAheadFromDisk("default", key);
  Advance(0.5);
  EXPECT_EQ(Logged("from Disk"), 1);

  EXPECT_TRUE(GetFromCache("default", key));
  EXPECT_EQ(Logged("from Memory"), 1);
  EXPECT_EQ(Renders(), 1);
}

TEST_F(Thumbnails, ADamagedFileIsAMissAndAnAvatarWithoutAUserIsNeverStored) {
  WriteFileAtomically(DiskCacheFilePath("default", GetUserThumbnailUniqueKey(avatar)), "torn");
  EXPECT_FALSE(GetFromCache("default", GetUserThumbnailUniqueKey(avatar)));

  // A picture is still made and shown for user id 0. Renders stays at 0 because it counts stores
  // to disk, not drawings.
  avatar.userId = 0;
  EXPECT_TRUE(Pictures::Exists(Await(CreateUserThumbnailSpriteObservable(avatar, false))));
  EXPECT_EQ(Renders(), 0);
}

}  // namespace
}  // namespace velmora
