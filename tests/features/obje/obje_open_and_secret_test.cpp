#include "base/format.h"
#include "features/obje/obje_open_dialog.h"
#include "features/obje/secret_obje_box_dialog.h"
#include "features/obje/secret_obje_confirm_dialog.h"
#include "master/master_record.h"
#include "master/tables/obje.h"
#include "rules/obje_nature.h"
#include "rules/obje_power.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

constexpr int64_t kFrog = 300002;

class ObjeNotices : public InterfaceTest {};

// The total is the one the obje's own window shows: its own skills count, those of another obje of the same kind do
// not.
TEST_F(ObjeNotices, TheOpenDialogCountsOnlyTheSkillsOfTheNewObje) {
  const ObjeMB& frog = GetMasterOf<ObjeMB>().Require(kFrog);
  UserObjeInfo held;
  held.id = 3;
  held.objeId = kFrog;
  held.level = held.rank = held.build = held.grade = 1;
  UserObjeInfo other = held;
  other.id = 9;
  ApplicationContext::UserData().userObjeList = {held, other};
  const int64_t skillId = frog.skillList.at(0).skillId;
  const UserObjeSkillInfo own{.userObjeId = held.id, .skillId = skillId, .level = 1};
  const UserObjeSkillInfo others{.userObjeId = other.id, .skillId = skillId, .level = 4};
  const struct {
    std::vector<UserObjeSkillInfo> skills;
    std::vector<UserObjeSkillInfo> counted;
  } cases[] = {{{}, {}}, {{others}, {}}, {{own, others}, {own}}};
  // The natures that the obje's own window counts: those its level grows, which leave out a crop's taste.
  const NatureSetMI natures = ObjeUtil::CalculateNatureSet(held);
  ASSERT_EQ(natures.taste, 0);
  for (const auto& c : cases) {
    ApplicationContext::UserData().userObjeSkillList = c.skills;
    const auto answers = Record(ObjeOpenDialogFactory::Create({.objeId = kFrog}));
    Advance(0.5);
    EXPECT_EQ(TextOf("totalText"), Format("{0:#,0}", ObjeUtil::CalculateTotalPower(natures, c.counted)))
        << c.skills.size();
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Shot(Format("obje_open_{0}", c.skills.size()));
    Tap("okButton");
    Advance(0.4);
    EXPECT_EQ(answers->size(), 1u);
  }
}

TEST_F(ObjeNotices, TheConfirmLeadsToTheSecretBoxAndBack) {
  const auto answers = Record(SecretObjeConfirmDialogFactory::Create({.isShowOKButton = false}));
  Advance(0.5);
  EXPECT_FALSE(Sees("secret_obje_confirm_dialog/okButton"));
  Tap("secretObjeBoxButton");
  // The one secret obje is not owned yet.
  EXPECT_TRUE(Sees("=???"));
  EXPECT_FALSE(Look("grayOutPanel").empty());
  Shot("secret_obje_box");
  Tap("secret_obje_box_dialog/closeButton");
  Tap("secret_obje_confirm_dialog/closeButton");
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_FALSE(answers->at(0).IsYes());
}

}  // namespace
}  // namespace velmora
