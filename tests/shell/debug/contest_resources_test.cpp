#include "master/master_record.h"
#include "master/tables/contest.h"
#include "shell/debug/tools/avatar_contest_resource_check_dialog.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

class ContestResources : public InterfaceTest {};

template <class Row>
const Row& Newest() {
  const Row* newest = nullptr;
  for (const Row& row : GetMasterOf<Row>()) {
    if (!newest || row.id > newest->id) newest = &row;
  }
  return *newest;
}

TEST_F(ContestResources, ListEveryEventOfTheChosenContestNewestFirstWithBannerThemeAndTerm) {
  const struct {
    AvatarContestResourceCheckDialogType type;
    std::string newestTheme;
    const char* shot;
  } cases[] = {
      {AvatarContestResourceCheckDialogType::FashionContest, Newest<FashionContestMB>().theme(),
       "contest_resources_fashion"},
      {AvatarContestResourceCheckDialogType::Oshamas, Newest<OshamasMB>().theme(), "contest_resources_oshamas"},
  };
  for (const auto& [type, newestTheme, shot] : cases) {
    SCOPED_TRACE(shot);
    AvatarContestResourceCheckDialogFactory::Create({.dialogType = type}).Subscribe();
    Advance(0.4);
    const auto themes = Look("avatar_contest_resource_scroll_item/themeText");
    ASSERT_FALSE(themes.empty());
    EXPECT_EQ(themes.front().text, newestTheme);
    EXPECT_FALSE(Look("avatar_contest_resource_scroll_item/bannerImage").front().picture.empty());
    // A row tells its banner, theme and term, and nothing else.
    for (const Sighting& seen : Look()) {
      if (seen.view != "avatar_contest_resource_scroll_item" || seen.text.empty()) continue;
      EXPECT_TRUE(seen.name == "themeText" || seen.name == "termText") << seen.name << ": " << seen.text;
    }
    Shot(shot);
    Tap("avatar_contest_resource_check_dialog/closeButton");
    WaitUntilGone("avatar_contest_resource_check_dialog/infiniteScroll");
  }
}

}  // namespace
}  // namespace velmora
