/*
 * Opens the obje window for three obje ids, checks which of its two buttons appear, then taps one
 * and expects exactly one answer with the matching result. The list from Record is set up before
 * the tap and read after it.
 */
#include "features/obje/obje_window.h"

#include "tests/support/interface_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class ObjeWindow : public InterfaceTest {};

TEST_F(ObjeWindow, TheButtonsFollowTheSiteAndEachAnswersOnce) {
  const struct {
    int64_t objeId;
    bool hasChange, hasStrong;
  } cases[] = {{0, true, false}, {100001, false, true}, {300001, true, true}};
  for (const auto& [objeId, hasChange, hasStrong] : cases) {
    SCOPED_TRACE(objeId);
    UserObjeInfo obje;
    obje.objeId = objeId;
    const auto answers = Record(ObjeUIfactory::Create({.userObje = obje}));
    Advance(0.5);
    EXPECT_EQ(Sees("obje_window/changeButton"), hasChange) << objeId;
    EXPECT_EQ(Sees("obje_window/strongButton"), hasStrong) << objeId;
    if (objeId == 300001) Shot("obje_window");
    // Id 300001 shows both buttons and the strong one is tapped, so SelectedChange is answered in
    // the round of id 0.
    Tap(hasStrong ? "obje_window/strongButton" : "obje_window/changeButton");
    Advance(0.5);
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_EQ(answers->at(0).result, hasStrong ? ObjeUIResultType::SelectedStrong : ObjeUIResultType::SelectedChange);
    // Without a garden beneath, the window is the root one, which stays.
    UIManager::CloseAllWindow(true, WindowAnimationType::None);
    Advance(0.2);
  }
}

}  // namespace
}  // namespace velmora
