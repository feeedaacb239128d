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

}  // namespace
}  // namespace velmora
