// The obje box by taps: an obje levelled up, ranked up, built up with a spare copy and locked; the filter "locked
// only"; and after a restart the obje is as it was left.
#include "base/lists.h"
#include "master/enums/item_extends.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

// Runs one player through a single long test in which each stage builds on the one before. The
// server is stocked first, then the app restarts and everything else happens by taps. Results are
// read from the server through Sprout and kept as a snapshot, and after a second restart the app's
// own user data must match that snapshot.
constexpr int64_t kObjeBoxOpenTask = 10010004;
constexpr int64_t kSprout = 300001;

// The user must already hold the obje, because the search result is dereferenced unchecked.
// Returning by value keeps the obje usable after the local data is gone.
UserObjeInfo Sprout(DevServer& server, int64_t userId) {
  const UserDataInfo data = server.UserData(userId);
  return *FindBy(data.userObjeList, &UserObjeInfo::objeId, kSprout);
}

TEST(ObjesJourney, AnObjeIsStrengthenedLockedFilteredAndKeptAcrossARestart) {
  DevServer server;
  Player mio{server};
  Register(mio, "Mio");
  const int64_t mioId = mio.UserData().user->id;
  server.CompleteTask(mioId, kObjeBoxOpenTask);
  // Two copies, so that one is left to spend when the other is built up.
  std::vector<ItemMI> items = {
      {.itemType = ItemType::Obje, .itemId = kSprout, .num = 2},
      {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Exp), .num = 200'000},
      {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 100'000},
      {.itemType = ItemType::Property,
       .itemId = static_cast<int64_t>(PropertyTypeExtends::Drop(ObjeCategoryType::Farm, DropSizeType::S)),
       .num = 300}};
  for (int64_t material = 1; material <= 7; ++material)
    items.push_back({.itemType = ItemType::Material, .itemId = material, .num = 20});
  server.Grant(mioId, items);
  // The task and the items were given on the server, past the running app, so it starts again
  // before they are used.
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);

  mio.Tap("objeBoxTab");
  mio.WaitFor("obje_box_window/objeList");
  mio.Tap(Format("&IconImage/Obje/{0}/Card/first", kSprout));
  mio.WaitFor("obje_detail_window/levelUpButton");
  mio.Tap("obje_detail_window/levelUpButton");
  mio.Advance(1);
  mio.Tap("obje_detail_window/levelUpAllButton");
  mio.WaitFor("common_receive_dialog/okButton");
  mio.Tap("common_receive_dialog/okButton");
  mio.Advance(1);
  mio.Tap("[OBJE_DETAIL_RANK]");
  mio.Tap("obje_detail_window/rankUpButton");
  mio.Advance(1);
  mio.Tap("[OBJE_DETAIL_BUILD]");
  mio.Tap("obje_detail_window/buildUpButton");
  mio.Advance(14);
  mio.Tap("obje_detail_window/lockToggle");
  mio.Advance(1);
  // If the obje starts at level 1, the single level-up reaches only 2, so a level above 2 shows
  // that the second button worked too.
  const UserObjeInfo strengthened = Sprout(server, mioId);
  EXPECT_GT(strengthened.level, 2);
  EXPECT_EQ(strengthened.rank, 2);
  EXPECT_EQ(strengthened.build, 2);
  EXPECT_TRUE(strengthened.isLocked);
  mio.Shot("journey_obje_detail");
  mio.Tap("obje_detail_window/closeButton");
  mio.WaitFor("obje_box_window/objeList");

  // Locked only: the one locked obje, and none of the objes not owned.
  mio.Tap("obje_box_window/objeFilterButton");
  mio.Tap("[OBJE_FILTER_LOCKED]");
  mio.Tap("obje_filter_dialog/okButton");
  mio.Advance(1);
  EXPECT_EQ(mio.Look("#objeIconItem").size(), 1u);
  // The level ties the icon to this obje: at level 10 the text looked for is "=Lv.10".
  EXPECT_TRUE(mio.Sees(Format("=Lv.{0}", strengthened.level)));
  mio.Shot("journey_obje_box_locked");

  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  // This reads the app's copy, not the server's. An empty list gives a default obje, so nothing
  // missing is dereferenced.
  const UserObjeInfo after = mio.UserData().userObjeList.empty() ? UserObjeInfo{} : [&] {
    const UserDataInfo data = mio.UserData();
    return *FindBy(data.userObjeList, &UserObjeInfo::objeId, kSprout);
  }();
  EXPECT_EQ(after.level, strengthened.level);
  EXPECT_EQ(after.rank, strengthened.rank);
  EXPECT_EQ(after.build, strengthened.build);
  EXPECT_TRUE(after.isLocked);
}

}  // namespace
}  // namespace velmora
