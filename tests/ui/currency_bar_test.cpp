/*
 * Checks which balances the currency bar shows, and in what order, for a given group, garden and
 * operating state. The fixture fills the user's data and gardens and then starts PropertyManager;
 * the cases change the group or the current garden and read the bar back through Amounts, which
 * first lets it come to rest. The expected numbers derive from the fixture's balances, so altering
 * one of those changes the results of several cases.
 */
#include "base/enum.h"
#include "records/qen_env.h"
#include "tests/support/interface_test.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/ui_hooks.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Group = PropertyGroupType;

class CurrencyBar : public InterfaceTest {
 protected:
  CurrencyBar() {
    UserDataInfo& user = ApplicationContext::UserData();
    user.userCurrency.emplace().free = 40;
    user.userCurrency->paid = 2;
    for (const auto& [type, num] :
         {std::pair{PropertyType::Coin, 1234567}, {PropertyType::Clover, 8}, {PropertyType::Heart1, 5}}) {
      user.userPropertyList.emplace_back().propertyId = type;
      user.userPropertyList.back().num = num;
    }
    // Tickets 1 and 2 end a day from now and ticket 3 ended a day ago, so the total shown is 3 + 4
    // = 7 and the 100 stays out of it.
    for (const auto& [id, num, days] : {std::tuple{1, 3, 1}, {2, 4, 1}, {3, 100, -1}}) {
      UserGachaTicketInfo& ticket = user.userGachaTicketList.emplace_back();
      ticket.id = id;
      ticket.num = num;
      ticket.endDate = QenEnv::Now() + TimeSpan::FromDays(days);
    }
    user.userGardenList.push_back({.id = 1, .gardenId = 1});
    user.userGardenList.push_back({.id = 2, .gardenId = 2, .shareUserId = 9, .color = GardenColorType::Blue});
    ApplicationContext::SetUserGardenId(1);
    ApplicationContext::SetCurrentUserGardenId(1);
    UIHooks().isMainCameraInLoveArea = [] { return true; };
    PropertyManager::Init();
  }

  // From left to right, once the bar is at rest.
  std::vector<std::string> Amounts() {
    Advance(0.6);
    std::vector<Sighting> labels = Look("propertyNumText");
    // Sorting by x frees the result from the order in which Look finds the labels. A bar without
    // labels gives an empty list.
    std::ranges::sort(labels, {}, [](const Sighting& label) { return label.rect.x; });
    std::vector<std::string> amounts;
    for (const Sighting& label : labels) amounts.push_back(label.text);
    return amounts;
  }
};

TEST_F(CurrencyBar, EachGroupShowsWhatThePlayerHolds) {
  EXPECT_THAT(Amounts(), ElementsAre("8", "1234567", "42"));
  Shot("currency_bar");
  // PaidOrb shows the paid 2 alone, while the 42 elsewhere is free and paid together, 40 + 2. A
  // property the player has no entry for reads 0, as the second one of CloverMoon.
  const std::pair<Group, std::vector<std::string>> cases[] = {
      {Group::PaidOrb, {"2"}},        {Group::CloverMoon, {"8", "0"}},      {Group::Heart, {}},
      {Group::SuperMatchingCard, {}}, {Group::GachaTicketOrb, {"7", "42"}},
  };
  for (const auto& [group, amounts] : cases) {
    PropertyManager::SetPropertyGroup(group);
    EXPECT_EQ(Amounts(), amounts) << EnumName(group);
  }
  // Narrows the tickets to id 2, so its 4 replace the total of 7.
  PropertyManager::Sync(2);
  EXPECT_THAT(Amounts(), ElementsAre("4", "42"));
}

TEST_F(CurrencyBar, EveryGroupHasItsIcons) {
  // There is no expectation in the loop: it takes the bar through each group for half a second,
  // and a failure can come only from the code this runs or from the fixture.
  for (const Group group : EnumValues<Group>()) {
    PropertyManager::SetPropertyGroup(group);
    Advance(0.5);
  }
}

TEST_F(CurrencyBar, InAPairsGardenTheHeartFollowsTheCameraUnlessAScreenOperatesIt) {
  ApplicationContext::SetCurrentUserGardenId(2);
  EXPECT_THAT(Amounts(), ElementsAre("5", "1234567", "42"));
  EXPECT_TRUE(Sees("&IconImage/Heart/7"));
  // Until here the fixture's camera hook, which answers true, puts the 5 hearts in the first slot
  // of the shared garden. With the operating status on, the false given next brings back the
  // clover's 8.
  PropertyManager::SetOperatingStatus(true);
  PropertyManager::SetPropertySubPanel(false);
  EXPECT_THAT(Amounts(), ElementsAre("8", "1234567", "42"));
}

TEST_F(CurrencyBar, AGardenBeyondTheHeartSlotsShowsTheCloverAndNoHeart) {
  ApplicationContext::UserData().userGardenList.push_back({.id = 3, .gardenId = 6, .shareUserId = 10});
  ApplicationContext::SetCurrentUserGardenId(3);
  EXPECT_THAT(Amounts(), ElementsAre("8", "1234567", "42"));
  PropertyManager::SetPropertyGroup(Group::Heart);
  EXPECT_THAT(Amounts(), ElementsAre());
}

TEST_F(CurrencyBar, ASlotOpensItsDialogAndTheBarComesBackAfterIt) {
  UIHooks().openCoinShop = [] { return CommonDialogFactory::CreateInformation("Coin shop").AsUnit(); };
  PropertyManager::SetPropertyGroup(Group::Coin);
  // The second visit is what proves the return: its first check runs after the dialog of the first
  // visit was closed.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_THAT(Amounts(), ElementsAre("1234567"));
    Tap("property_header_item");
    EXPECT_THAT(Amounts(), ElementsAre());
    Tap("okButton");
  }
}

}  // namespace
}  // namespace velmora
