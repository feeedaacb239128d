/*
 * Checks how held objes and avatar equipment are exchanged for pipia and rainbow, from the bare
 * sums of the preview to the two dialogs the player goes through. The tests first put units into
 * the user data, then open a dialog through its factory, let its opening run with Advance and work
 * it by taps and widget names. Units chosen in the grid of the select dialog pass to the
 * confirming dialog, which shows what they pay. Closing that dialog leads back to the grid with
 * the choice kept.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "features/exchange/exchange_dialog.h"
#include "features/exchange/exchange_select_item_dialog.h"
#include "platform/device/settings_store.h"
#include "prefs/keys.h"
#include "prefs/sort.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr int64_t kGoldenHourglass = 300004;  // Mine, first of grade 2.
constexpr int64_t kDreamBalloon = 300006;     // Space, first of grade 3.
constexpr int64_t kGardenGnome = 300001;      // Farm, first of grade 1.
constexpr int64_t kTwinBuns = 1007;           // Hair of grade 3.

class Exchange : public InterfaceTest {
 protected:
  // The returned reference points into the user's list, so take it as good only until the next
  // unit is held.
  static UserObjeInfo& HoldObje(int64_t id, int64_t objeId, int num, bool isLocked = false) {
    UserObjeInfo obje;
    obje.id = id;
    obje.objeId = objeId;
    obje.num = num;
    obje.isLocked = isLocked;
    auto& list = ApplicationContext::UserData().userObjeList;
    list.push_back(obje);
    return list.back();
  }

  static void HoldEquipment(int64_t id, int64_t equipmentId, int num) {
    UserAvatarEquipmentInfo equipment;
    equipment.id = id;
    equipment.avatarEquipmentId = equipmentId;
    equipment.num = num;
    ApplicationContext::UserData().userAvatarEquipmentList.push_back(equipment);
  }

  // The grid's icons that would take a tap, top left first.
  std::vector<Sighting> FreeIcons() {
    std::vector<Sighting> icons = Look("iconButton");
    std::erase_if(icons, [](const Sighting& icon) { return !icon.isReachable; });
    return icons;
  }

  // The icons all share one name, so a tap by name could not pick one of them. The middle of the
  // recorded rectangle is tapped instead, which works as long as the grid keeps its places.
  void TapAt(const Sighting& icon) {
    Tap(Format("@{0},{1}", icon.rect.x + icon.rect.width / 2, icon.rect.y + icon.rect.height / 2));
  }
};

TEST_F(Exchange, ThePreviewPaysPipiaByCategoryAndFirstGradeAndRainbowByGrade) {
  HoldObje(1, kGoldenHourglass, 3);
  HoldObje(2, kGardenGnome, 2);
  HoldObje(3, kDreamBalloon, 4);
  HoldEquipment(4, kTwinBuns, 3);
  // The num asked for counts, not the number held. Three hourglasses pay 36 yellow, 12 each; one
  // gnome pays 3 green; two of the four balloons pay 100 red, 50 each. Nothing here pays blue.
  const ExchangePreview objes = PreviewExchange(
      {{.userItemId = 1, .num = 3}, {.userItemId = 2, .num = 1}, {.userItemId = 3, .ownerUserId = 7, .num = 2}}, true);
  EXPECT_EQ(objes.pipiaYellow, 36);
  EXPECT_EQ(objes.pipiaGreen, 3);
  EXPECT_EQ(objes.pipiaRed, 100);
  EXPECT_EQ(objes.pipiaBlue, 0);
  // With false as the second argument the id is looked up among the equipment, where two units of
  // grade 3 pay 30 rainbow each.
  EXPECT_EQ(PreviewExchange({{.userItemId = 4, .num = 2}}, false).rainbow, 60);
}

TEST_F(Exchange, UntickingEveryRowCoversOkAndZeroesTheTotals) {
  HoldObje(1, kGoldenHourglass, 3);
  const auto answers = Record(ExchangeDialogFactory::Create(
      {.isObjeExchange = true, .isEnabledSelection = true, .ownerItemDataSetList = {{.userItemId = 1, .num = 2}}}));
  Advance(0.4);
  EXPECT_EQ(TextOf("pipiaYellowText"), "24");
  // The only row is unticked, so nothing is left to exchange; ticking it again must bring back
  // both the button and the row in the answer.
  Tap("toggleButton");
  EXPECT_EQ(TextOf("pipiaYellowText"), "0");
  EXPECT_TRUE(Sees("okButtonGrayoutPanel"));
  Tap("toggleButton");
  EXPECT_FALSE(Sees("okButtonGrayoutPanel"));
  Tap("okButton");
  Advance(0.4);
  // This check must stop the test on failure, since front() on an empty list is undefined.
  ASSERT_EQ(answers->size(), 1);
  EXPECT_TRUE(answers->front().IsYes());
  EXPECT_EQ(answers->front().selectedOwnerItemDataSetList.size(), 1);
}

TEST_F(Exchange, AnObjeKeepsOneCopyInTheGridAndLockedOnesIgnoreTaps) {
  HoldObje(1, kGoldenHourglass, 3);
  HoldObje(2, kDreamBalloon, 2, /*isLocked=*/true);
  HoldObje(3, kGardenGnome, 1);
  ExchangeSelectItemDialogFactory::Create({.dialogType = ExchangeSelectItemDialogType::ObjeExchange}).Subscribe();
  Advance(0.4);
  // The gnome, held once, is not listed; the locked balloons are, under their lock.
  EXPECT_EQ(Look("lockedPanel").size(), 2);
  const std::vector<Sighting> grid = FreeIcons();
  ASSERT_EQ(grid.size(), 5);
  // The balloons sort after the hourglasses; a tap on a locked one chooses nothing.
  TapAt(grid.at(3));
  // The panel covers the button once a unit is chosen, as the next tap shows, so its absence here
  // proves that the locked balloon was not taken.
  EXPECT_FALSE(Sees("allExchangeButtonGrayoutPanel"));

  TapAt(grid.at(0));
  EXPECT_TRUE(Sees("allExchangeButtonGrayoutPanel"));
  TapAt(grid.at(1));
  // Two of three are chosen: the last one is blocked, and the chosen list holds two.
  EXPECT_EQ(Look("tapBlocker").size(), 1);
  Shot("exchange_select_two_chosen");
  // The confirming dialog opened from here pays 24 for the two hourglasses and offers no ticks, as
  // the choice was already made in the grid.
  Tap("exchangeButton");
  Advance(0.4);
  EXPECT_EQ(TextOf("pipiaYellowText"), "24");
  EXPECT_EQ(Look("toggleButton").size(), 0);
  // The path names the dialog because the select dialog underneath has a closeButton too. After
  // closing, the last hourglass is still blocked, so the choice of two has survived.
  Tap("exchange_dialog/closeButton");
  Advance(0.4);
  EXPECT_EQ(Look("tapBlocker").size(), 1);
}

// A chosen unit's icon is greyed, yet still takes the tap that gives it back; a locked one stays deaf.
TEST_F(Exchange, TappingAChosenUnitInTheGridReleasesIt) {
  HoldObje(1, kGoldenHourglass, 3);
  ExchangeSelectItemDialogFactory::Create({.dialogType = ExchangeSelectItemDialogType::ObjeExchange}).Subscribe();
  Advance(0.4);
  const std::vector<Sighting> grid = FreeIcons();
  ASSERT_EQ(grid.size(), 3);

  TapAt(grid.at(0));
  ASSERT_TRUE(Sees("allExchangeButtonGrayoutPanel"));
  // The same recorded place is tapped twice: the first tap chooses the unit and the second gives
  // it back, which leaves all three free again.
  TapAt(grid.at(0));
  EXPECT_FALSE(Sees("allExchangeButtonGrayoutPanel"));
  EXPECT_EQ(Look("grayOutPanel").size(), 0);
  EXPECT_EQ(FreeIcons().size(), 3);
}

// The direction toggle reports the direction it shows as soon as it is bound, so each kind's direction is written
// when the dialog opens, also when it had never been stored.
TEST_F(Exchange, OpeningWritesTheDirectionOfItsKind) {
  namespace Sort = LocalPrefsUtil::Sort;
  const struct {
    ExchangeSelectItemDialogType type;
    const LocalPrefsUtil::FlagKey& written;
    const LocalPrefsUtil::FlagKey& untouched;
  } cases[] = {
      {ExchangeSelectItemDialogType::ObjeExchange, Sort::ExchangeSelectItemObjeIsAscendingOrder,
       Sort::ExchangeSelectItemAvatarIsAscendingOrder},
      {ExchangeSelectItemDialogType::AvatarEquimentExchange, Sort::ExchangeSelectItemAvatarIsAscendingOrder,
       Sort::ExchangeSelectItemObjeIsAscendingOrder},
  };
  // Asks the store itself, because reading the flag would not tell a stored false from a value
  // that was never written.
  const auto isStored = [](const LocalPrefsUtil::Key& key) {
    return Device::Settings().HasKey(LocalPrefsUtil::FullKey(key.Name()));
  };
  HoldObje(1, kGoldenHourglass, 3);
  HoldEquipment(2, kTwinBuns, 2);
  for (const auto& test : cases) {
    // Both keys are cleared for each case. Otherwise the second case would find the obje direction
    // written by the first and fail its check on the untouched key.
    test.written.Delete();
    test.untouched.Delete();
    ExchangeSelectItemDialogFactory::Create({.dialogType = test.type}).Subscribe();
    Advance(0.4);
    EXPECT_TRUE(isStored(test.written)) << test.written.Name();
    EXPECT_FALSE(test.written.Get());
    EXPECT_FALSE(isStored(test.untouched)) << test.untouched.Name();
    // The grid shows one icon for each copy held: three hourglasses or two buns.
    EXPECT_EQ(Look("iconButton").size(), test.type == ExchangeSelectItemDialogType::ObjeExchange ? 3 : 2);
    Tap("closeButton");
    Advance(0.4);
  }
}

// Nothing chosen yet: the chosen list is empty, with no word over it.
TEST_F(Exchange, TheChosenListStaysEmptyAndSilentUntilAChoice) {
  HoldObje(1, kGoldenHourglass, 3);
  ExchangeSelectItemDialogFactory::Create({.dialogType = ExchangeSelectItemDialogType::ObjeExchange}).Subscribe();
  Advance(0.4);
  Shot("exchange_select_nothing_chosen");
  EXPECT_FALSE(Sees("~Tap below to choose"));
}

TEST_F(Exchange, FitsItsTextsInFourLanguages) {
  InEachLanguage([&](InAppLanguage language) {
    // The languages share one user, so without this each round would add the same units again.
    ApplicationContext::ClearUserData();
    HoldObje(1, kGoldenHourglass, 3);
    HoldObje(2, kDreamBalloon, 2, /*isLocked=*/true);
    HoldEquipment(4, kTwinBuns, 3);
    // The loop shows these one at a time and closes each before the next, so a clipped text is
    // reported under the dialog it belongs to. Each userItemId refers to a unit held just above.
    const std::pair<const char*, Observable<Unit>> dialogs[] = {
        {"select_obje",
         ExchangeSelectItemDialogFactory::Create({.dialogType = ExchangeSelectItemDialogType::ObjeExchange}).AsUnit()},
        {"select_avatar",
         ExchangeSelectItemDialogFactory::Create({.dialogType = ExchangeSelectItemDialogType::AvatarEquimentExchange})
             .AsUnit()},
        {"confirm_obje", ExchangeDialogFactory::Create({.isObjeExchange = true,
                                                        .isEnabledSelection = true,
                                                        .ownerItemDataSetList = {{.userItemId = 1, .num = 2}}})
                             .AsUnit()},
        {"confirm_avatar",
         ExchangeDialogFactory::Create({.ownerItemDataSetList = {{.userItemId = 4, .num = 2}}}).AsUnit()},
    };
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(0.4);
      Shot(Format("exchange_{0}_{1}", name, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
      UIManager::CloseDialog(true);
      Advance(0.4);
    }
  });
}

}  // namespace
}  // namespace velmora
