// Where the icon of each kind of thing is drawn from.
#include "services/util/item_icon.h"

#include "base/enum.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using ItemIcon = InterfaceTest;

// The player's own gender chooses no picture but the rival's of a battle.
TEST_F(ItemIcon, EachKindHasItsFolderWhoeverLooks) {
  const struct {
    IconItemType type;
    int64_t id;
    const char* address;
  } cases[] = {
      {IconItemType::AvatarAction, 3, "IconImage/AvatarAction/3"},
      {IconItemType::AvatarEquipment, 2004, "IconImage/Avatar/2004"},
      {IconItemType::Obje, 7, "IconImage/7"},
      {IconItemType::Currency, 9, "IconImage/Currency/1"},
      {IconItemType::Pet, 2, "IconImage/Pet/2"},
  };
  for (const GenderType gender : {GenderType::Female, GenderType::Male}) {
    ApplicationContext::UserData().userDetail.emplace().gender = gender;
    for (const auto& c : cases)
      EXPECT_EQ(ItemUtil::GetIconImagePath(c.type, c.id), c.address) << EnumName(c.type) << " " << EnumName(gender);
  }
}

}  // namespace
}  // namespace velmora
