// The card of a possible partner as a row of the received offers, filled again for another user.
#include <gmock/gmock.h>

#include "features/matching/matching_card_item.h"
#include "platform/ui/widget.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using MatchingCard = InterfaceTest;

// A recycled row shows the emblem of the user it now holds, alone, or none for a user without one.
TEST_F(MatchingCard, ARowFilledAgainShowsOnlyTheEmblemOfItsNewUser) {
  ApplicationContext::UserData() = ProfileOf(7, "Ren");
  const struct {
    int before, after;
    std::vector<std::string> pictures;
  } cases[] = {
      {5, 0, {}},
      {5, 3, {"IconImage/Property/29"}},
      {0, 3, {"IconImage/Property/29"}},
  };
  for (const auto& c : cases) {
    const auto row = UIManager::CreateContent<MatchingListDisplayScrollItem>();
    for (const int level : {c.before, c.after}) {
      UserDataInfo profile = ProfileOf(40 + level, "Fumi");
      profile.userDetail->emblemLevel = level;
      row->SetProfile(profile);
      Advance(0.1);
    }
    std::vector<std::string> shown;
    for (const Widget& emblem : Widget(row.get(), "emblemPanel").Children()) {
      if (emblem.Name() != "emblemDetailButton" && emblem.IsActive()) shown.push_back(Image(emblem).Address());
    }
    EXPECT_THAT(shown, testing::ElementsAreArray(c.pictures)) << c.before << " then " << c.after;
    EXPECT_EQ(Widget(row.get(), "emblemDetailButton").IsActive(), !c.pictures.empty())
        << c.before << " then " << c.after;
    row->widget().Destroy();
    Advance(0.1);
  }
}

}  // namespace
}  // namespace velmora
