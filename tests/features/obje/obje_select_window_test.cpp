/*
 * Opens the window that chooses an obje for a garden site and follows two channels out of it: the
 * previews sent through `changeObjeAction` while the user taps, and the single answer when the
 * window is left. The fixture sets up the objes and the garden, and `Open` always starts from obje
 * 10 as the one on the site.
 */
#include "features/obje/obje_select_window.h"

#include "master/master_record.h"
#include "master/tables/obje.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

UserObjeInfo Obje(int64_t id, int64_t objeId) {
  UserObjeInfo obje;
  obje.id = id;
  obje.objeId = objeId;
  obje.num = obje.level = obje.rank = obje.build = obje.grade = 1;
  obje.natureSet = GetMasterOf<ObjeMB>().Require(objeId).initialNatureSet;
  return obje;
}

// Garden 1 holds objes 10 and 12. Since the window is opened for 10, it is 12 that counts as
// standing elsewhere, and 11 is free to choose.
class ObjeSelect : public InterfaceTest {
 protected:
  ObjeSelect() {
    UserDataInfo& data = ApplicationContext::UserData();
    // A default obje is never offered; 12 stands on another site.
    data.userObjeList = {Obje(10, 300001), Obje(11, 300005), Obje(12, 300007), Obje(13, 100001)};
    UserGardenInfo garden;
    garden.id = 1;
    garden.placedUserObjeIdList = {10, 12};
    data.userGardenList = {garden};
  }

  std::shared_ptr<std::vector<ObjeSelectUIResponse>> Open() {
    ObjeSelectUIRequest request;
    request.userObje = Obje(10, 300001);
    // The callback receives the master id, such as 300005, not the id of the user's obje. It
    // writes into the fixture, which outlives the windows a case opens.
    request.changeObjeAction = [this](int64_t objeId) { previews.push_back(objeId); };
    const auto answers = Record(ObjeSelectUIFactory::Create(std::move(request)));
    Advance(0.6);
    return answers;
  }

  // Previews in the order they came, so the last one is what the site shows now; 0 means that the
  // site is empty.
  std::vector<int64_t> previews;
};

TEST_F(ObjeSelect, TheRemoveEntryAndTheSitesObjeLeadAndAnObjeElsewhereCannotBeChosen) {
  // Index 1 is obje 11. Its level of 1200 is high enough to show the thousands separator.
  ApplicationContext::UserData().userObjeList.at(1).level = 1200;
  Open();
  // Remove, the site's own obje, then the two candidates; the default obje is not offered.
  EXPECT_EQ(std::ssize(Look("#objeIconItem")), 3);
  EXPECT_TRUE(Sees("[OBJE_REMOVE]"));
  Shot("obje_select");
  // This is obje 12, taken by another site, so the tap must not reach the callback.
  Tap("&IconImage/Obje/300007/Card/first");
  EXPECT_TRUE(previews.empty());
  Tap("&IconImage/Obje/300005/Card/first");
  EXPECT_EQ(previews, std::vector<int64_t>{300005});
  EXPECT_EQ(TextOf("obje_select_window/nameText"), GetMasterOf<ObjeMB>().Require(300005).name());
  // The level stands as a number beside its own label.
  EXPECT_EQ(TextOf("obje_select_window/levelText"), "1,200");
  Shot("obje_select_status");
  Tap("[OBJE_REMOVE]");
  EXPECT_EQ(previews.back(), 0);
}

TEST_F(ObjeSelect, OkAnswersYesAndCancelPutsTheSitesObjeBack) {
  const auto chosen = Open();
  Tap("&IconImage/Obje/300005/Card/first");
  Tap("obje_select_window/okButton");
  ASSERT_EQ(chosen->size(), 1u);
  EXPECT_TRUE(chosen->at(0).IsYes());
  // The first window has to be gone before the next opens, or taps could land on the old one.
  UIManager::CloseAllWindow(true, WindowAnimationType::None);
  Advance(0.2);

  const auto left = Open();
  Tap("@760,90");
  ASSERT_EQ(left->size(), 1u);
  EXPECT_FALSE(left->at(0).IsYes());
  EXPECT_EQ(left->at(0).selectedTabValue, 4);
  // A preview had changed nothing for good: on leaving, the site's own 300001 is sent once more.
  EXPECT_EQ(previews.back(), 300001);
}

// A new order, or the other direction, lists the objes again from the top, where the remove entry stands.
TEST_F(ObjeSelect, EachNewOrderStartsAtTheTop) {
  // Thirty more candidates make the list long enough to scroll the remove entry out of sight.
  for (int64_t id = 100; id < 130; ++id) ApplicationContext::UserData().userObjeList.push_back(Obje(id, 300005));
  Open();
  for (const char* control : {"obje_select_window/objeSortButton", "obje_select_window/isAscendingOrderToggle"}) {
    Wheel("obje_select_window/objeList", -30);
    Advance(1);
    // If the entry were still visible here, seeing it after the tap would prove nothing.
    ASSERT_FALSE(Sees("[OBJE_REMOVE]")) << control;
    Tap(control);
    Advance(0.6);
    EXPECT_TRUE(Sees("[OBJE_REMOVE]")) << control;
  }
}

}  // namespace
}  // namespace velmora
