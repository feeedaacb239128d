// The ribbon box: the owned copies to choose from, at most three.
#include <gmock/gmock.h>

#include "features/profile/ribbon_box_dialog.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"

namespace velmora {
namespace {

using RibbonBoxDialog = InterfaceTest;

// A row tells what the ribbon was given for; its name is not written beside the icon.
TEST_F(RibbonBoxDialog, ARowShowsTheRibbonsDescription) {
  ApplicationContext::UserData() = ProfileOf(7, "Mio");
  UserDataCacheManager::Set(ProfileOf(7, "Mio"));
  UserRibbonInfo owned;
  owned.ribbonId = 101;
  owned.num = 1;
  RibbonBoxDialogRequest request;
  request.userRibbonList = {owned};
  RibbonBoxDialogFactory::Create(request).Subscribe();
  Advance(0.5);
  Shot("ribbon_box_row");
  const RibbonMB& ribbon = GetMasterOf<RibbonMB>().Require(101);
  EXPECT_EQ(TextOf("ribbon_box_scroll_item/itemDescription"), ribbon.description());
  EXPECT_FALSE(Sees("=" + ribbon.name()));
}

}  // namespace
}  // namespace velmora
