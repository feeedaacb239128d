#include "features/animal/pet_battle_dialog.h"
#include "features/animal/scout_pet_dialog.h"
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
    bool isDone;
  } cases[] = {{5, 3, "3/5", 336, false}, {5, 7, "5/5", 560, true}, {0, 0, "-", 0, true}};
  for (const auto& [needed, held, text, width, isDone] : cases) {
    SCOPED_TRACE(text);
    UserPropertyInfo token;
    token.propertyId = PropertyType::PetToken;
    token.num = held;
    ApplicationContext::UserData().userPropertyList = {token};
    PetMB pet;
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

}  // namespace
}  // namespace velmora
