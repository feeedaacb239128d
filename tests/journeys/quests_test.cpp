#include "tests/journeys/steps.h"

namespace velmora {
namespace {

// The quest button's list, its plant shortcut, and the picturebook button, as a new player finds them.
TEST(Quests, APlantShortcutLeadsToTheSeedDialogAndTheBooksOpenAndClose) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  // The quests open at the next sign-in.
  mio.Restart();
  EnterGarden(mio);

  mio.Tap("questButton");
  mio.WaitFor("quest_dialog");
  mio.Shot("journey_quests");
  mio.Tap("quest_scroll_item/[PLANT]", "=Harvest 10 turnips");
  mio.WaitFor("seed_dialog");
  EXPECT_FALSE(mio.Sees("quest_dialog"));
  mio.Tap("seed_dialog/closeButton");
  mio.WaitUntilGone("seed_dialog");

  mio.Tap("pictureBookButton");
  mio.WaitFor("picturebook_dialog");
  EXPECT_TRUE(mio.Sees("[NO_PICTUREBOOK]"));
  mio.Tap("picturebook_dialog/closeButton");
  mio.WaitUntilGone("picturebook_dialog");
  mio.Tap("questButton");
  mio.WaitFor("quest_dialog");
}

}  // namespace
}  // namespace velmora
