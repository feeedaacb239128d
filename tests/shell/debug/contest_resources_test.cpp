#include "shell/debug/tools/avatar_contest_resource_check_dialog.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

class ContestResources : public InterfaceTest {};

TEST_F(ContestResources, ListEveryEventOfTheChosenContestWithItsBanner) {
  for (const auto type :
       {AvatarContestResourceCheckDialogType::FashionContest, AvatarContestResourceCheckDialogType::Oshamas}) {
    AvatarContestResourceCheckDialogFactory::Create({.dialogType = type}).Subscribe();
    Advance(0.4);
    // Newest first.
    EXPECT_TRUE(Sees(type == AvatarContestResourceCheckDialogType::Oshamas ? "=ID:1" : "=ID:3"));
    EXPECT_FALSE(Look("avatar_contest_resource_scroll_item/bannerImage").front().picture.empty());
    Shot(type == AvatarContestResourceCheckDialogType::Oshamas ? "contest_resources_oshamas"
                                                               : "contest_resources_fashion");
    Tap("avatar_contest_resource_check_dialog/closeButton");
    WaitUntilGone("avatar_contest_resource_check_dialog/infiniteScroll");
  }
}

}  // namespace
}  // namespace velmora
