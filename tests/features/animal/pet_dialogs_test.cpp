/*
 * Drives two pet dialogs through their factories: the scout dialog, which compares the tokens held
 * with those a pet needs, and the list of pet battles. Each test first puts its data where the
 * dialog reads it, in the user data, the request or the master table, then opens the dialog, lets
 * time pass and reads the canvas. The order matters, since the rows and texts are checked against
 * what was set before the opening.
 */
#include <gmock/gmock.h>

#include "features/animal/pet_battle_dialog.h"
#include "features/animal/scout_pet_dialog.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

constexpr int64_t kToken = static_cast<int64_t>(PropertyType::PetToken);

class PetDialogs : public InterfaceTest {};

TEST_F(PetDialogs, TheScoutShowsHowMuchOfTheTokenIsHeld) {
  const struct {
    int needed, held;
    const char* text;
    float width;
    // The bar is 560 wide when full, so 3 of 5 gives 560 * 3 / 5 = 336. Holding 7 of 5 is capped
    // in both text and bar, and a pet that needs nothing shows a dash and an empty bar yet counts
    // as done.
    bool isDone;
  } cases[] = {{5, 3, "3/5", 336, false}, {5, 7, "5/5", 560, true}, {0, 0, "-", 0, true}};
  for (const auto& [needed, held, text, width, isDone] : cases) {
    SCOPED_TRACE(text);
    UserPropertyInfo token;
    token.propertyId = PropertyType::PetToken;
    token.num = held;
    ApplicationContext::UserData().userPropertyList = {token};
    PetMB pet;
    // The dialog is given the address of this local, so each round closes its dialog before the
    // pet goes out of scope.
    pet.requiredItemList = {{.itemType = ItemType::Property, .itemId = kToken, .num = needed}};
    const auto answers = Record(ScoutPetDialogFactory::Create({.pet = &pet}));
    Advance(0.5);
    EXPECT_EQ(TextOf("scout_pet_dialog/progressRateText"), text);
    EXPECT_NEAR(UIManager::DialogParent().Find("progressBar").Size().x, width, 0.5);
    EXPECT_EQ(Sees("scout_pet_dialog/completeStamp"), isDone);
    EXPECT_EQ(Sees("scout_pet_dialog/okButtonGrayOut"), held < needed);
    Tap("scout_pet_dialog/closeButton");
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_FALSE(answers->at(0).IsYes());
  }
}

// No screen opens the list of running pet battles; its factory alone shows it, and its close answers once.
TEST_F(PetDialogs, ThePetBattleListOpensFromItsFactoryAndClosesWithOneAnswer) {
  const auto answers = Record(PetBattleDialogFactory::Create({}));
  Advance(0.6);
  EXPECT_TRUE(Sees("pet_battle_dialog/petBattleList"));
  Shot("pet_battles");
  Tap("pet_battle_dialog/closeButton");
  Advance(0.6);
  EXPECT_EQ(answers->size(), 1u);
  EXPECT_FALSE(Sees("pet_battle_dialog"));
}

// The list holds the battles under way, in the order of the file: begun at or before now, and ending after now.
TEST_F(PetDialogs, ThePetBattleListHoldsTheBattlesUnderWayInFileOrder) {
  // One reading of the clock serves all four battles, so the edges are exact: the one that ends at
  // this moment is already out, the one that begins at it is in.
  const DateTime now = QenEnv::Now();
  const auto battle = [](int64_t id, std::string name, DateTime startDate, DateTime endDate) {
    return PetBattleMB{
        .id = id, .name = std::move(name), .type = PetBattleType::Single, .startDate = startDate, .endDate = endDate};
  };
  // The ids run against the file order on purpose of the check: sorting by id would put 3 before 4
  // and swap the two rows expected below.
  MasterRecord::SetMasterOf<PetBattleMB>({
      battle(4, "Later begun", now.AddHours(-1), now.AddDays(1)),
      battle(1, "Just ended", now.AddDays(-1), now),
      battle(2, "Begins later", now.AddMinutes(5), now.AddDays(1)),
      battle(3, "Just begun", now, now.AddDays(1)),
  });
  const auto answers = Record(PetBattleDialogFactory::Create({}));
  Advance(0.6);
  std::vector<Sighting> rows = Look("pet_battle_scroll_item/itemName");
  // The canvas counts y upwards, so the greatest y is the top row and sorting downwards gives the
  // order a reader sees.
  std::ranges::sort(rows, std::greater{}, [](const Sighting& row) { return row.rect.y; });
  std::vector<std::string> names;
  for (const Sighting& row : rows) names.push_back(row.text);
  EXPECT_THAT(names, testing::ElementsAre("Later begun", "Just begun"));
  Shot("pet_battles_under_way");
  Tap("pet_battle_dialog/closeButton");
  Advance(0.6);
}

}  // namespace
}  // namespace velmora
