/*
 * Opens the settings, account and age verification dialogs for a signed-in player and checks their
 * layout, texts, stored switches and answers. The fixture fills the shared user data first; a test
 * then changes that data, the constants or the device traits, and only after that opens its
 * dialog, which reads them. Subscribe opens a dialog whose answer doesn't matter, while Record
 * also collects the answers, so an empty list means that the dialog has not answered yet. Advance
 * lets an opening or closing run before anything is measured or photographed. Loops close each
 * dialog before they open the next.
 */
#include "base/format.h"
#include "features/account/login_to_continue_dialog.h"
#include "features/account/user_name_change_dialog.h"
#include "features/age_verification/age_verification_dialog.h"
#include "features/settings/animal_push_notification_settings_dialog.h"
#include "features/settings/option_settings_box_dialog.h"
#include "features/settings/option_settings_dialog.h"
#include "features/settings/unpublish_age_dialog.h"
#include "master/constants/const_manager.h"
#include "master/constants/garden.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/system.h"
#include "platform/ui/controls.h"
#include "prefs/config.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "tests/support/log_sink.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class SettingsDialogs : public InterfaceTest {
 protected:
  // Each emplace gives an optional record a value. Tests reach into the detail, currency and
  // option settings without asking whether they are there, which would be undefined on an empty
  // optional.
  SettingsDialogs() {
    UserDataInfo& data = ApplicationContext::UserData();
    data.user.emplace().playerId = "P1234567";
    data.userDetail.emplace().name = "Mio";
    data.userCurrency.emplace();
    data.userOptionSettings.emplace();
  }

  // Appends an entry without looking for one of the same type, so call it once for each type.
  static void HoldProperty(PropertyType type, int num) {
    UserPropertyInfo property;
    property.propertyId = type;
    property.num = num;
    ApplicationContext::UserData().userPropertyList.push_back(property);
  }
};

TEST_F(SettingsDialogs, FitTheirTextsInFourLanguages) {
  using enum InAppLanguage;
  using enum OptionSettingsDialogType;
  InEachLanguage([&](InAppLanguage language) {
    // The signed-in player's own choice of language is the one the texts follow.
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(language);
    // AsUnit drops the differing answer types so that all the dialogs fit one array. They are all
    // created before the first is subscribed to, so the loop counts on a dialog opening at
    // Subscribe and not at Create.
    const std::pair<const char*, Observable<Unit>> dialogs[] = {
        {"box",
         OptionSettingsBoxDialogFactory::Create(
             {.isShowAgeVerificationButton = true, .isShowLanguageButton = true, .isShowAccountDeleteButton = true})
             .AsUnit()},
        {"system", OptionSettingsDialogFactory::Create({.dialogType = System}).AsUnit()},
        {"chat",
         OptionSettingsDialogFactory::Create({.dialogType = System, .displayTypeList = {DisplayType::Chat}}).AsUnit()},
        {"notification", OptionSettingsDialogFactory::Create({.dialogType = Notification}).AsUnit()},
        {"account", OptionSettingsDialogFactory::Create({.dialogType = AccountResister}).AsUnit()},
        {"status", OptionSettingsDialogFactory::Create({.dialogType = Status}).AsUnit()},
        {"matching", OptionSettingsDialogFactory::Create({.dialogType = MatchingSetting}).AsUnit()},
        {"animal", AnimalPushNotificationSettingsDialogFactory::Create({}).AsUnit()},
        {"unpublish_age", UnpublishAgeDialogFactory::Create({}).AsUnit()},
        {"name", UserNameChangeDialogFactory::Create({}).AsUnit()},
        {"take_over", LoginToContinueDialogFactory::Create({}).AsUnit()},
        {"age_upload", AgeVerificationDialogFactory::Create({}).AsUnit()},
    };
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(0.4);
      Shot(Format("settings_{0}_{1}", name, language));
      // Checked after the picture is taken, so a text that doesn't fit can be looked up in the
      // shot of that name and language.
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
      // The next dialog would otherwise open over this one, and its clipped texts would be counted
      // together with these.
      UIManager::CloseDialog(true);
    }
  });
}

// The terms open over the settings as a page of their own, whose one close button is the way back: the settings' own
// gives way while the page covers it, and comes back with the settings.
TEST_F(SettingsDialogs, ThePageOverTheSettingsShowsOneCloseButton) {
  const auto visibleCloseButtons = [this] { return Look("closeButton").size(); };
  OptionSettingsBoxDialogFactory::Create({}).Subscribe();
  Advance(0.6);
  // The count before the page opens; without exactly one button here, the two checks below would
  // prove nothing.
  ASSERT_EQ(visibleCloseButtons(), 1u);
  // Has to come before the tap, which starts the load whose error is expected.
  AllowError("page could not be loaded");
  Tap("termsOfServiceButton");
  Advance(0.8);
  ASSERT_TRUE(Sees("web_view_dialog"));
  Shot("settings_terms_page");
  EXPECT_EQ(visibleCloseButtons(), 1u) << "the settings' close button stands by the page's";
  Tap("web_view_dialog/closeButton");
  Advance(0.6);
  EXPECT_EQ(visibleCloseButtons(), 1u) << "the settings lost their close button";
}

// A page logs the whole address it loads, with who and what asks for it, before it is shown.
TEST_F(SettingsDialogs, APageLogsTheAddressThatItLoads) {
  // Collects from here on, so it must exist before the tap that makes the page log.
  const LoggedLines logged("【WebView】");
  OptionSettingsBoxDialogFactory::Create({}).Subscribe();
  Advance(0.6);
  AllowError("page could not be loaded");
  Tap("termsOfServiceButton");
  Advance(0.8);
  const std::vector<std::string> told = logged.lines();
  // Stops the test before told[0] and told[1] are read from a shorter list.
  ASSERT_GE(told.size(), 2u);
  // First where the page lies on the screen, then the address.
  EXPECT_THAT(told[0], testing::MatchesRegex("【WebView】ScreenWidth: 1080, ScreenHeight: 1920, \\+ Left: [0-9]+, "
                                             "Top: [0-9]+, Right: [0-9]+, Bottom: [0-9]+"));
  EXPECT_THAT(told[1], testing::StartsWith("【WebView】terms?userName="));
  // MatchesRegex has to match the whole line, hence the leading wildcard. The parameters must come
  // in this order, with the timestamp's digits and dots ending the line.
  EXPECT_THAT(told[1], testing::MatchesRegex(".*[?&]userName=.*&playerId=.*&terminal=.*&os=.*&version=.*&"
                                             "timestamp=[0-9.]+"));
}

// The question before the fertilizer that ripens a crop at once is set under the name that the shop sells it by.
TEST_F(SettingsDialogs, TheFertilizerQuestionNamesTheFertilizerByItsOwnName) {
  // The record is fetched once, but its name is asked for inside the loop, under the language then
  // in force.
  const FertilizerMB& fertilizer = GetMasterOf<FertilizerMB>().Require(ConstFertilizer::MachFertilizerId());
  InEachLanguage([&](InAppLanguage) {
    EXPECT_THAT(Text("[CONFIRMED_MACH_FERTILIZER_USE]"), testing::HasSubstr(fertilizer.name()));
  });
}

// The two volume sliders stand one under the other, starting and ending at one edge, whatever their captions say.
TEST_F(SettingsDialogs, TheVolumeSlidersLineUpInEachLanguage) {
  InEachLanguage([&](InAppLanguage) {
    OptionSettingsDialogFactory::Create({.dialogType = OptionSettingsDialogType::System}).Subscribe();
    Advance(0.4);
    // A slider that isn't on screen makes at(0) throw, so the test fails instead of comparing
    // empty rectangles.
    const Rect music = Look("bgmSlider").at(0).rect;
    const Rect effects = Look("seSlider").at(0).rect;
    // Equal left edges and equal widths together put the right edges in line too, to within one
    // unit.
    EXPECT_NEAR(music.x, effects.x, 0.5);
    EXPECT_NEAR(music.width, effects.width, 0.5);
    UIManager::CloseDialog(true);
  });
}

// The height is a base of 1215.6 plus 98.3 for each optional button: four of them give 1215.6 +
// 393.2 = 1608.8.
TEST_F(SettingsDialogs, TheMenuGrowsByASlotForEachOptionalButton) {
  EXPECT_FLOAT_EQ(OptionSettingsBoxRowHeight(0), 1215.6f);
  EXPECT_FLOAT_EQ(OptionSettingsBoxRowHeight(1), 1215.6f + 98.3f);
  EXPECT_FLOAT_EQ(OptionSettingsBoxRowHeight(4), 1215.6f + 4 * 98.3f);

  OptionSettingsBoxDialogFactory::Create({.isShowResidenceAreaButton = true}).Subscribe();
  Advance(0.4);
  EXPECT_TRUE(Sees("residenceAreaButton"));
  // Only the residence button was asked for, so the other three options must be off by default.
  for (const char* hidden : {"ageVerificationButton", "languageButton", "accountDeleteButton"})
    EXPECT_FALSE(Sees(hidden)) << hidden;
}

// No button confirms the choice: the flags are read straight after the taps, with the dialog still
// open. The midnight notice isn't touched and must keep its value of true.
TEST_F(SettingsDialogs, SwitchesAreStoredTheMomentTheyAreChosen) {
  OptionSettingsDialogFactory::Create({.dialogType = OptionSettingsDialogType::Notification}).Subscribe();
  Tap("[OFF]", "[FARM_HARVEST_NOTICE]");
  Tap("[ON]", "[MINE_PICK_NOTICE]");
  EXPECT_FALSE(LocalPrefsUtil::Config::FarmHarvestNotice.Get());
  EXPECT_TRUE(LocalPrefsUtil::Config::MinePickNotice.Get());
  EXPECT_TRUE(LocalPrefsUtil::Config::MidnightNotice.Get());
}

TEST_F(SettingsDialogs, TheStatusSheetGroupsDigitsAndHidesWhatIsNotEnabled) {
  // The coins show as 12,345, with a separator, while the VIP level of 1234 shows without one.
  HoldProperty(PropertyType::Coin, 12345);
  ApplicationContext::UserData().userDetail->vipLevel = 1234;
  OptionSettingsDialogFactory::Create({.dialogType = OptionSettingsDialogType::Status}).Subscribe();
  Advance(0.4);
  const auto text = [](const char* name) { return Label(SceneObject::FindByName(name)).GetText(); };
  EXPECT_EQ(text("coinText"), "12,345");
  EXPECT_EQ(text("vipRankText"), "1234");
  EXPECT_EQ(text("playerIdText"), "P1234567");
  EXPECT_EQ(text("emblemText"), "-");
  // The content enables the read check and leaves the revival item and the royal tokens off.
  EXPECT_TRUE(SceneObject::FindByName("messageReadCheckTicketRow").IsActive());
  // Looked up by name because a hidden row still exists: it is found, but inactive.
  for (const char* hidden : {"gachaRevivalRow", "royalToken2Row"})
    EXPECT_FALSE(SceneObject::FindByName(hidden).IsActive()) << hidden;
}

// The rows take the heights that the constants give them, and their contents come to just that height.
TEST_F(SettingsDialogs, TheStatusAndSystemRowsTakeTheHeightsOfWhatIsEnabled) {
  using enum OptionSettingsDialogType;
  // One row to measure: the constants to set as name and value, the height expected of it, and the
  // edition, which is Foreign unless a case says otherwise.
  struct Case {
    OptionSettingsDialogType type;
    const char* row;
    std::vector<std::pair<const char*, const char*>> constants;
    float height;
    AppEdition edition = AppEdition::Foreign;
  };
  // The sums show what each part adds. The read check brings 2674 to 2742, so it takes 68; the
  // three further switches add 68 + 204 + 136 = 408, which makes 3150. Without the vibration panel
  // the system settings lose 324 and come to 1962. The matching settings are 464 shorter in the
  // Japanese edition.
  const Case cases[] = {
      {Status, "statusSheet", {{"MatchingIsEnabledMessageReadCheck", "0"}}, 2674},
      {Status, "statusSheet", {{"MatchingIsEnabledMessageReadCheck", "1"}}, 2742},
      {Status,
       "statusSheet",
       {{"MatchingIsEnabledMessageReadCheck", "1"},
        {"SettingsIsEnabledGachaRevivalItem", "1"},
        {"OshamasIsEnabled", "1"},
        {"RoyalTokenIsEnabled", "1"}},
       2742 + 68 + 204 + 136},
      {System, "systemSettings", {{"SettingsShowVibrationPanelConditionId", "0"}}, 2286},
      {System, "systemSettings", {{"SettingsShowVibrationPanelConditionId", "999999999"}}, 2286 - 324},
      {MatchingSetting, "matchingSettings", {}, 1082},
      {MatchingSetting, "matchingSettings", {}, 618, AppEdition::Japanese},
  };
  for (const Case& c : cases) {
    std::vector<ConstMB> constants;
    for (const auto& [name, value] : c.constants)
      constants.push_back({.id = static_cast<int64_t>(constants.size() + 1), .name = name, .value = value});
    // Replaces the whole table, even with an empty one, so no constant is carried over from the
    // case before. The ids above count from 1, as the size is read before the entry is added.
    MasterRecord::SetMasterOf<ConstMB>(constants);
    ConstManager::ClearCache();
    Device::Traits().edition = c.edition;
    OptionSettingsDialogFactory::Create({.dialogType = c.type}).Subscribe();
    Advance(0.4);
    const Widget row(SceneObject::FindByName(c.row));
    EXPECT_FLOAT_EQ(row.Size().y, c.height) << c.row << " " << c.height;
    // The sections reach from its top to its bottom.
    float top = c.height, bottom = 0;
    for (const Widget& section : row.Children()) {
      // An inactive section takes no part in the layout, and its position could falsely stretch
      // the span.
      if (!section.IsActive()) continue;
      top = std::min(top, section.GetFloat("y"));
      bottom = std::max(bottom, section.GetFloat("y") + section.Size().y);
    }
    // Together these two checks show that the sections fill the row from edge to edge, with
    // nothing left over at the top or sticking out below.
    EXPECT_FLOAT_EQ(top, 0) << c.row << " " << c.height;
    EXPECT_FLOAT_EQ(bottom, c.height) << c.row << " " << c.height;
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << c.row << " " << c.height;
    Shot(Format("settings_{0}_{1}", c.row, c.height));
    const Widget list(SceneObject::FindByName("list"));
    // The furthest scroll position is the content's height less the view's: 3000 in a view of 1200
    // would scroll to 1800. The second shot then shows the end of the list.
    list.Set("contentY", static_cast<double>(list.GetFloat("contentHeight") - list.Size().y));
    Advance(0.1);
    Shot(Format("settings_{0}_{1}_end", c.row, c.height));
    UIManager::CloseDialog(true);
    // Lets the dialog finish closing, since the next case looks up objects by the same names.
    Advance(0.4);
    // The traits are shared by the whole process, and the last case would otherwise leave the
    // Japanese edition set.
    Device::Traits().edition = AppEdition::Foreign;
  }
}

TEST_F(SettingsDialogs, ARenameNeedsMoreOrbsThanItCosts) {
  UserCurrencyInfo& orbs = *ApplicationContext::UserData().userCurrency;
  orbs.free = 500;
  const auto answers = Record(UserNameChangeDialogFactory::Create({}));
  Type("nameInputField", "Rio");
  Tap("okButton");
  WaitFor("~You don't have enough");
  // The message lies over the rename dialog and both have an okButton, so the path picks the
  // message's. Closing it must leave the rename open and unanswered.
  Tap("common_dialog/okButton");
  EXPECT_THAT(*answers, testing::IsEmpty());
  EXPECT_TRUE(Sees("user_name_change_dialog/okButton"));
}

// Korean has no list of drawable characters, yet a name must still show as it was typed.
TEST_F(SettingsDialogs, ARenameToANameThatTurnsTheTextAroundIsRefusedInEveryLanguage) {
  ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(InAppLanguage::Korean);
  // More than the 500 orbs refused in the test above, so that the name is what stands in the way.
  ApplicationContext::UserData().userCurrency->free = 1000;
  const auto answers = Record(UserNameChangeDialogFactory::Create({}));
  // U+202E is the right-to-left override: it has no shape of its own but reverses the order in
  // which the letters after it are shown.
  Type("nameInputField", "\u202E오미");
  Tap("okButton");
  WaitFor("~사용할 수 없는 문자");
  Shot("settings_rename_unusable_character");
  Tap("common_dialog/okButton");
  EXPECT_THAT(*answers, testing::IsEmpty());
  EXPECT_TRUE(Sees("user_name_change_dialog/okButton"));
}

// Each refused case has just one bad field, so its refusal has one cause. Passwords of 6 and 16
// characters pass, while 5 and 17 are refused.
TEST_F(SettingsDialogs, TheTakeOverNeedsAWellFormedAddressAndPassword) {
  struct Case {
    const char* mail;
    const char* password;
    bool isAccepted;
  };
  const Case cases[] = {
      {"mio@garden.com", "secret", true},  // three-letter top level, six characters
      {"mio@garden.info", "0123456789abcdef", true},
      {"mio@garden.com", "short", false},  // five characters
      {"mio@garden.com", "0123456789abcdefg", false},
      {"mio.garden.com", "secret", false},     // no at sign
      {"mio@garden.longer", "secret", false},  // five letters at the end
  };
  LoginToContinueDialogFactory::Create({}).Subscribe();
  // All cases share one dialog, so typing must replace what the field held, and the button must
  // turn grey again after an accepted pair.
  for (const Case& c : cases) {
    Type("mailField", c.mail);
    Type("passwordField", c.password);
    // The grey cover lies over the next button while the input is refused, so not seeing it means
    // accepted.
    EXPECT_EQ(!Sees("nextGrayOut"), c.isAccepted) << c.mail << " " << c.password;
  }
}

TEST_F(SettingsDialogs, NothingIsUploadedBeforeAPictureIsChosen) {
  const auto answers = Record(AgeVerificationDialogFactory::Create({}));
  Advance(0.4);
  EXPECT_TRUE(Sees("uploadGrayOut"));
  EXPECT_TRUE(Sees("[AGE_VERIFICATION_PREVIEW_PLACEHOLDER]"));
  Tap("closeButton");
  // Calling front() on an empty list would be undefined, so the test stops here if closing gave no
  // answer.
  ASSERT_EQ(answers->size(), 1);
  EXPECT_FALSE(answers->front().IsYes());
}

TEST_F(SettingsDialogs, APictureThatIsGoneByTheUploadLeavesTheDialogUsable) {
  // The path leads to no file. Choosing it still works, and the failure shows only when the upload
  // reads the picture.
  Device::Traits().pickedImage = "/nowhere/document.png";
  const auto answers = Record(AgeVerificationDialogFactory::Create({}));
  Tap("albumButton");
  Tap("uploadButton");
  WaitFor("[IMAGE_READ_FAILURE_REASON]");
  Tap("common_dialog/okButton");
  // The failed upload must lift the tap blocker, or the close button below could not be reached.
  EXPECT_FALSE(UIManager::IsTapBlockerShown());
  EXPECT_THAT(*answers, testing::IsEmpty());
  Tap("closeButton");
  EXPECT_EQ(answers->size(), 1);
  // Clears the shared trait so that no later dialog is handed the missing picture.
  Device::Traits().pickedImage.clear();
}

// Switches one notice on and off again. The high rarity flag is read while the other is on, which
// would show a switch that wrote to both.
TEST_F(SettingsDialogs, EachAnimalNoticeSwitchStoresOnlyItsOwnFlag) {
  using namespace LocalPrefsUtil::Config;
  AnimalPushNotificationSettingsDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  Tap("[ON]", "[ANIMAL_UNKNOWN_APPEARED_NOTICE]");
  EXPECT_TRUE(AnimalUnknownAppearedNotice.Get());
  EXPECT_FALSE(AnimalHighRarityAppearedNotice.Get());
  Tap("[OFF]", "[ANIMAL_UNKNOWN_APPEARED_NOTICE]");
  EXPECT_FALSE(AnimalUnknownAppearedNotice.Get());
}

}  // namespace
}  // namespace velmora
