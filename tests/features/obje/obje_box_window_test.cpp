/*
 * Opens the obje box on two owned objes and drives it by taps on tabs, filter, sort and view
 * switch, reading the visible cards and the stored preferences after each step. The fixture fills
 * the user data first, then `Open` hands a copy of that list to the window and returns the vector
 * in which its answers are recorded.
 */
#include "features/obje/obje_box_window.h"

#include "features/obje/obje_sort.h"
#include "master/master_record.h"
#include "prefs/sort.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

// Require looks the master row up by `objeId`, so the id has to exist in the master data; the row
// supplies the natures the obje starts with.
UserObjeInfo Obje(int64_t id, int64_t objeId, int level, bool isLocked = false) {
  UserObjeInfo obje;
  obje.id = id;
  obje.objeId = objeId;
  obje.num = 1;
  obje.level = level;
  obje.rank = 1;
  obje.grade = 1;
  obje.build = 1;
  obje.isLocked = isLocked;
  obje.natureSet = GetMasterOf<ObjeMB>().Require(objeId).initialNatureSet;
  return obje;
}

class ObjeBox : public InterfaceTest {
 protected:
  // The two objes differ in kind, level and lock, so a single level text tells which is listed:
  // Lv.4 is the unlocked default one, Lv.7 the locked original.
  ObjeBox() {
    UserDataInfo& data = ApplicationContext::UserData();
    data.userDetail = UserDetailInfo{};
    data.userDetail->level = 10;
    data.userObjeList = {Obje(1, 100001, 4), Obje(2, 300002, 7, true)};
  }

  // The window is given 0.6 seconds to appear before the first look or tap. The returned vector
  // stays empty until the window answers.
  std::shared_ptr<std::vector<ObjeBoxUIResponse>> Open() {
    ObjeBoxUIRequest request;
    request.userObjeList = ApplicationContext::UserData().userObjeList;
    const auto answers = Record(ObjeBoxUIFactory::Create(std::move(request)));
    Advance(0.6);
    return answers;
  }

  int Cards() { return std::ssize(Look("#objeIconItem")); }
};

TEST_F(ObjeBox, OwnedObjesLeadTheAllTabAndTheLockFilterKeepsOnlyTheLockedOne) {
  Open();
  EXPECT_EQ(Cards(), 2);
  EXPECT_TRUE(Sees("=Lv.7") && Sees("=Lv.4"));
  Shot("obje_box");

  // Only originals: the default obje is gone.
  Tap("[OBJE_TAB_ORIGINAL]");
  EXPECT_EQ(Cards(), 1);

  Tap("[OBJE_TAB_ALL]");
  Tap("objeFilterButton");
  Tap("[OBJE_FILTER_LOCKED]");
  Tap("obje_filter_dialog/okButton");
  // The stored 2 stands for locked objes only, the same value that the sorting takes as its lock
  // state.
  EXPECT_EQ(LocalPrefsUtil::Sort::ObjeBoxFilteredLockState.Get(), 2);
  EXPECT_EQ(Cards(), 1);
  EXPECT_TRUE(Sees("=Lv.7"));
  EXPECT_FALSE(Sees("=Lv.4"));
  EXPECT_TRUE(Sees("[FILTER_ON]"));
}

TEST_F(ObjeBox, AnEmptyGardenTabSaysSoAndHidesTheSort) {
  Open();
  Tap("[OBJE_TAB_MY_GARDEN]");
  EXPECT_TRUE(Sees("[NO_OBJE_CURRENTLY_SET_UP]"));
  EXPECT_FALSE(Sees("objeSortButton"));
  Tap("[OBJE_TAB_ALL]");
  EXPECT_TRUE(Sees("objeSortButton"));
}

TEST_F(ObjeBox, TheSortCyclesAndIsKeptPerTabAndTheViewSwitches) {
  Open();
  Tap("objeSortButton");
  // One tap moves the All tab to its next order, while the Original tab's own setting keeps its 0.
  EXPECT_EQ(LocalPrefsUtil::Sort::ObjeBoxAllObjeOrderByType.Get(), static_cast<int>(OrderByType::getTime));
  EXPECT_EQ(LocalPrefsUtil::Sort::ObjeBoxOriginalObjeOrderByType.Get(), 0);
  Tap("scrollItemSwitchButton");
  EXPECT_TRUE(Sees("~" + Text("[ICON]")));
  EXPECT_EQ(Cards(), 2);
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("obje_box_icons");
}

TEST_F(ObjeBox, ReadsInJapanese) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  Open();
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("obje_box_ja");
}

TEST_F(ObjeBox, AFooterTabLeavesWithItsValue) {
  const auto answers = Open();
  // The tap goes to a screen position, so moving the footer tabs would make this case miss its
  // target.
  Tap("@760,90");
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->at(0).selectedTabValue, 4);
}

}  // namespace
}  // namespace velmora
