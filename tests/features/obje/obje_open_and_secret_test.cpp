#include "base/format.h"
#include "context/application_context.h"
#include "features/obje/obje_open_dialog.h"
#include "features/obje/secret_obje_box_dialog.h"
#include "features/obje/secret_obje_confirm_dialog.h"
#include "master/master_record.h"
#include "master/tables/obje.h"
#include "rules/obje_power.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

constexpr int64_t kFrog = 300002;

class ObjeNotices : public InterfaceTest {};

TEST_F(ObjeNotices, TheOpenDialogCountsTheSkillsThePlayerAlreadyHas) {
  const ObjeMB& frog = GetMasterOf<ObjeMB>().Require(kFrog);
  UserObjeInfo held;
  held.id = 3;
  held.objeId = kFrog;
  held.level = held.rank = held.build = 1;
  ApplicationContext::UserData().userObjeList = {held};
  ObjeOpenDialogFactory::Create({.objeId = kFrog}).Subscribe();
  Advance(0.5);
  EXPECT_EQ(TextOf("totalText"), Format("{0:#,0}", frog.initialNatureSet.Sum()));
  Tap("okButton");

  const UserObjeSkillInfo skill{.userObjeId = 9, .skillId = frog.skillList.at(0).skillId, .level = 4};
  ApplicationContext::UserData().userObjeSkillList = {skill};
  const auto answers = Record(ObjeOpenDialogFactory::Create({.objeId = kFrog}));
  Advance(0.5);
  EXPECT_EQ(TextOf("totalText"), Format("{0:#,0}", ObjeUtil::CalculateTotalPower(frog.initialNatureSet, {skill})));
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("obje_open");
  Tap("okButton");
  EXPECT_EQ(answers->size(), 1u);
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
