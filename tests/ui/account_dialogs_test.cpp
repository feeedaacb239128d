#include "base/format.h"
#include "base/json.h"
#include "features/account/account_delete_reason_selection_dialog.h"
#include "features/account/age_verification_util.h"
#include "features/account/birthday_dialog.h"
#include "features/account/country_dialog.h"
#include "features/account/service_terms_dialog.h"
#include "features/account/user_registration_dialog.h"
#include "features/account/warning_dialog.h"
#include "master/constants/const_manager.h"
#include "master/master_record.h"
#include "master/tables/matching.h"
#include "master/tables/system.h"
#include "platform/ui/controls.h"
#include "records/records_hooks.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "tests/support/scoped_value.h"
#include "tests/support/shipped_master.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class AccountDialogs : public InterfaceTest {
 protected:
  bool CanTapOk() { return Button(SceneObject::FindByName("okButton")).IsInteractable(); }

  void Choose(const std::string& row, const std::string& choice) {
    Tap(row);
    Tap("toggle_item/=" + choice);
    Tap("select_from_list_dialog/okButton");
  }

  // Opens the birthday dialog with the clock standing at `start`, and records its answers.
  void OpenBirthdayDialog(DateTime start) {
    now = start;
    clock.emplace(RecordsHooks().serverNow, [this] { return now; });
    birthdays = Record(BirthdayDialogFactory::Create({}));
  }
  // Confirms the birthday that is chosen, which is refused while its owner is underage; a minute later, as they come of
  // age, confirms it again.
  void ConfirmBirthdayOnComingOfAge() {
    Tap("okButton");
    Tap("[YES]");
    Tap("common_dialog/[OK]");
    EXPECT_THAT(*birthdays, testing::IsEmpty());
    now = now.AddMinutes(1);
    Tap("okButton");
    Tap("[YES]");
  }

  DateTime now;
  std::optional<ScopedValue<Hook<DateTime()>>> clock;
  std::shared_ptr<std::vector<BirthdayDialogResponse>> birthdays;
};

TEST_F(AccountDialogs, FitTheirTextsInFourLanguages) {
  using enum InAppLanguage;
  InEachLanguage([&](InAppLanguage language) {
    const std::pair<const char*, Observable<Unit>> dialogs[] = {
        {"birthday", BirthdayDialogFactory::Create({.isJapaneseVersion = language == Japanese}).AsUnit()},
        {"terms", ServiceTermsDialogFactory::Create({.isJapaneseVersion = language == Japanese}).AsUnit()},
        {"warning", WarningDialogFactory::Create({}).AsUnit()},
        {"delete_reason", AccountDeleteReasonSelectionDialogFactory::Create({}).AsUnit()},
        {"registration", UserRegistrationDialogFactory::Create({.isJapaneseVersion = language == Japanese}).AsUnit()},
        {"country", CountryDialogFactory::Create({.countryList = CountryData::GetCountryList()}).AsUnit()},
    };
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(0.4);
      Shot(Format("account_{0}_{1}", name, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
      UIManager::CloseDialog(true);
    }
  });
}

TEST_F(AccountDialogs, TheBirthdayIsTakenFromTheDayOfComingOfAge) {
  OpenBirthdayDialog(DateTime(2008, 2, 1, 23, 59));
  Choose("monthButton", "2mo");
  Choose("dayButton", "2d");
  Tap("unpublishAgeToggle");
  ConfirmBirthdayOnComingOfAge();
  ASSERT_EQ(birthdays->size(), 1);
  EXPECT_EQ(birthdays->front().birthday, DateTime(1990, 2, 2));
  EXPECT_TRUE(birthdays->front().userOptionSettings.enableAgeUnpublishingMode);
}

// Someone born on 29 February comes of age on 28 February of other years, as matching and profiles count it.
TEST_F(AccountDialogs, ALeapDayBirthdayComesOfAgeOnTheTwentyEighthOfFebruary) {
  OpenBirthdayDialog(DateTime(2010, 2, 27, 23, 59));
  Choose("yearButton", "1992y");
  Choose("monthButton", "2mo");
  // The list opens on the day chosen last, so the end of the month is reached in steps.
  for (const char* day : {"10d", "17d", "24d", "29d"}) Choose("dayButton", day);
  ConfirmBirthdayOnComingOfAge();
  ASSERT_EQ(birthdays->size(), 1);
  EXPECT_EQ(birthdays->front().birthday, DateTime(1992, 2, 29));
  UserDetailInfo detail;
  detail.birthday = birthdays->front().birthday;
  EXPECT_EQ(UserDetailExtends::Age(detail), 18);
}

// The date reads as each number with its unit, and a day that its new month lacks becomes the month's last.
TEST_F(AccountDialogs, TheBirthdayReadsWithItsUnitsAndKeepsItsDayInTheMonth) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  OpenBirthdayDialog(DateTime(2024, 5, 10));
  Advance(0.4);
  for (const char* text : {"1990年", "1月", "1日"}) EXPECT_TRUE(Sees(std::string("birthday_dialog/=") + text)) << text;
  UIManager::CloseDialog(true);
  Advance(0.4);

  LanguageUtil::SetTempInAppLanguage(InAppLanguage::CanadianEnglish);
  OpenBirthdayDialog(DateTime(2024, 5, 10));
  Choose("yearButton", "1992y");
  for (const char* day : {"10d", "17d", "24d", "31d"}) Choose("dayButton", day);
  EXPECT_TRUE(Sees("birthday_dialog/=31d"));
  Choose("monthButton", "2mo");
  EXPECT_TRUE(Sees("birthday_dialog/=29d"));
  Choose("yearButton", "1993y");
  for (const char* text : {"1993y", "2mo", "28d"}) EXPECT_TRUE(Sees(std::string("birthday_dialog/=") + text)) << text;
  Shot("account_birthday_date_with_units");
}

// A newcomer chooses from the two countries built in, whatever the downloaded table holds.
TEST_F(AccountDialogs, TheRegistrationOffersTheTwoBuiltInCountries) {
  ASSERT_GT(GetMasterOf<CountryMB>().GetAll().size(), 2u);
  const struct {
    InAppLanguage language;
    std::vector<std::string> names;
  } cases[] = {{InAppLanguage::Japanese, {"日本", "アメリカ合衆国"}},
               {InAppLanguage::CanadianEnglish, {"JAPAN", "USA"}},
               {InAppLanguage::Korean, {"JAPAN", "USA"}},
               {InAppLanguage::TraditionalChinese, {"JAPAN", "USA"}}};
  for (const auto& c : cases) {
    LanguageUtil::SetTempInAppLanguage(c.language);
    std::vector<std::string> names;
    std::vector<std::tuple<int64_t, std::string, bool, int64_t>> rows;
    for (const CountryMB* country : CountryData::GetCountryList()) {
      names.push_back(country->name());
      rows.emplace_back(country->id, country->countryCode, country->ignoreAgeCertification, country->initialGroupId);
    }
    EXPECT_EQ(names, c.names) << Format("{0}", c.language);
    EXPECT_THAT(rows, testing::ElementsAre(std::tuple(1, "JP", false, 0), std::tuple(998, "US", true, 0)));
  }
}

// The list opens over the dialog that asks for a country, which stays in view beneath it.
TEST_F(AccountDialogs, TheListOfCountriesOpensOverTheDialogThatAsks) {
  for (const InAppLanguage language : {InAppLanguage::CanadianEnglish, InAppLanguage::Japanese}) {
    LanguageUtil::SetTempInAppLanguage(language);
    const auto countries = CountryData::GetCountryList();
    ASSERT_FALSE(countries.empty());
    const auto answers = Record(CountryDialogFactory::Create({.countryList = countries}));
    Advance(0.4);
    Tap("editButton");
    WaitFor("select_from_list_dialog");
    Shot(Format("account_country_list_{0}", language));
    EXPECT_TRUE(Sees("country_dialog"));
    Tap("toggle_item/=" + countries.front()->name());
    Tap("select_from_list_dialog/okButton");
    EXPECT_TRUE(Sees("country_dialog"));
    Tap("okButton");
    ASSERT_EQ(answers->size(), 1);
    EXPECT_EQ(answers->front().countryId, countries.front()->id);
  }
}

// The country stands in a condition row: its label on the left, on the right the country chosen or "[UNSET]", and the
// row's edit button opens the list.
TEST_F(AccountDialogs, TheCountryIsShownInAConditionRowThatOpensTheList) {
  InEachLanguage([&](InAppLanguage language) {
    const auto countries = CountryData::GetCountryList();
    ASSERT_FALSE(countries.empty());
    const auto answers = Record(CountryDialogFactory::Create({.countryList = countries}));
    Advance(0.4);
    ASSERT_TRUE(Sees("country_dialog/countryConditionInfoPanel"));
    EXPECT_EQ(TextOf("country_dialog/leftText"), Text("[RESIDENCE_COUNTRY]"));
    EXPECT_EQ(TextOf("country_dialog/rightText"), Text("[UNSET]"));
    Choose("country_dialog/editButton", countries.back()->name());
    Advance(0.4);
    EXPECT_EQ(TextOf("country_dialog/rightText"), countries.back()->name());
    Shot(Format("account_country_row_{0}", language));
    Tap("okButton");
    ASSERT_EQ(answers->size(), 1);
    EXPECT_EQ(answers->front().countryId, countries.back()->id);
  });
}

// Each number of a birthday picker is followed by its unit; the picker opens on the number chosen, with the birthday
// dialog in view beneath.
TEST_F(AccountDialogs, TheBirthdayPickersNameTheirUnitsAndOpenOnTheChosenNumber) {
  struct Picker {
    InAppLanguage language;
    std::string button;
    std::string chosen;
  };
  using enum InAppLanguage;
  for (const auto& [language, button, chosen] :
       {Picker{Japanese, "yearButton", "1990年"}, Picker{CanadianEnglish, "yearButton", "1990y"},
        Picker{Korean, "yearButton", "1990년"}, Picker{TraditionalChinese, "yearButton", "1990年"},
        Picker{CanadianEnglish, "monthButton", "1mo"}, Picker{Korean, "dayButton", "1일"},
        Picker{CanadianEnglish, "dayButton", "1d"}, Picker{TraditionalChinese, "dayButton", "1日"}}) {
    SCOPED_TRACE(chosen);
    LanguageUtil::SetTempInAppLanguage(language);
    OpenBirthdayDialog(DateTime(2024, 5, 10));
    Advance(0.4);
    Tap(button);
    WaitFor("select_from_list_dialog");
    Shot(Format("account_birthday_{0}_{1}", button, language));
    EXPECT_TRUE(Sees("birthday_dialog/okButton"));
    const auto list = Look("select_from_list_dialog/choiceList").at(0).rect;
    const auto rows = Look("toggle_item/=" + chosen);
    ASSERT_EQ(rows.size(), 1u);
    // The first row in sight (the canvas counts upwards): the row before it, had it been left in sight, would push
    // it a row of 110 down.
    const float below = (list.y + list.height) - (rows.front().rect.y + rows.front().rect.height);
    EXPECT_GE(below, 0);
    EXPECT_LT(below, 80);
    UIManager::CloseDialog(true);
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

// The registration form and the terms stand in frames as tall as the edition and its unmarried box ask.
TEST_F(AccountDialogs, TheRegistrationTheTermsAndTheBirthdayAreAsTallAsTheirEdition) {
  struct Case {
    const char* dialog;
    bool isJapaneseVersion;
    bool isNeededToConfirmUnmarried;
    float height;
  };
  const Case cases[] = {
      {"registration", true, false, 1300}, {"registration", true, true, 1390}, {"registration", false, true, 1600},
      {"terms", true, false, 540},         {"terms", true, true, 630},         {"terms", false, true, 684},
      {"birthday", true, false, 1594},     {"birthday", false, false, 900},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(Format("{0} {1} {2}", test.dialog, test.isJapaneseVersion, test.isNeededToConfirmUnmarried));
    OverrideConstants({{"UserIsNeededToConfirmUnmarried", test.isNeededToConfirmUnmarried ? "1" : "0"}});
    const std::string_view dialog = test.dialog;
    (dialog == "terms" ? ServiceTermsDialogFactory::Create({.isJapaneseVersion = test.isJapaneseVersion}).AsUnit()
     : dialog == "birthday"
         ? BirthdayDialogFactory::Create({.isJapaneseVersion = test.isJapaneseVersion}).AsUnit()
         : UserRegistrationDialogFactory::Create({.isJapaneseVersion = test.isJapaneseVersion}).AsUnit())
        .Subscribe();
    Advance(0.4);
    EXPECT_FLOAT_EQ(Look("dialogFrame").at(0).rect.height, test.height);
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

TEST_F(AccountDialogs, TheTermsNeedEveryBoxTicked) {
  const auto answers = Record(ServiceTermsDialogFactory::Create({}));
  for (const char* box : {"[AGREE_TO_TERMS]", "[AGREE_TO_PRIVACY]", "[AGREE_ADULT]"}) {
    EXPECT_FALSE(CanTapOk());
    Tap(box);
  }
  Tap("okButton");
  EXPECT_EQ(answers->size(), 1);
}

// The form asks for a name and every box of its edition; a gender left unchosen does not hold it back, for the title
// is what turns away a form without one.
TEST_F(AccountDialogs, TheRegistrationNeedsANameAndTheBoxesButNoGender) {
  struct Case {
    const char* what;
    bool isJapaneseVersion;
    const char* name;
    std::vector<const char*> boxes;
    const char* gender;
    bool canTapOk;
  };
  const std::vector<const char*> abroad{"[AGREE_TO_TERMS]", "[AGREE_TO_PRIVACY]", "[AGREE_ADULT]"};
  const Case cases[] = {
      {"no name", false, "", abroad, "[GENDER_TYPE_NAME_MALE]", false},
      {"a box left", false, "Mio", {"[AGREE_TO_TERMS]", "[AGREE_ADULT]"}, "[GENDER_TYPE_NAME_FEMALE]", false},
      {"no gender abroad", false, "Mio", abroad, nullptr, true},
      {"no gender in Japan", true, "Mio", {"[AGREE_TO_TERMS_AND_PRIVACY]"}, nullptr, true},
      {"a gender chosen", false, "Mio", abroad, "[GENDER_TYPE_NAME_NON_BINARY]", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    UserRegistrationDialogFactory::Create({.isJapaneseVersion = test.isJapaneseVersion}).Subscribe();
    Advance(0.4);
    EXPECT_FALSE(CanTapOk()) << "nothing filled in";
    if (*test.name) Type("nameField", test.name);
    for (const char* box : test.boxes) Tap(box);
    if (test.gender) Tap(test.gender);
    EXPECT_EQ(CanTapOk(), test.canTapOk);
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

// A reason has one column only: a table that carries language columns beside it still shows that one, in every
// language.
TEST_F(AccountDialogs, LeavingReasonsShowTheirOneColumnInEveryLanguage) {
  MasterRecord::SetMasterOf(FromJson<std::vector<AccountDeleteReasonMB>>(
      R"([{"id": 7, "name": "Moving abroad", "nameJAJP": "引っ越し", "nameENCA": "Relocating",
           "nameKOKR": "이사", "nameZHTW": "搬家"}])"));
  InEachLanguage([&](InAppLanguage) {
    AccountDeleteReasonSelectionDialogFactory::Create({}).Subscribe();
    Advance(0.4);
    EXPECT_TRUE(Sees("account_delete_reason_selection_dialog/=Moving abroad"));
    UIManager::CloseDialog(true);
    Advance(0.4);
  });
}

TEST_F(AccountDialogs, LeavingTakesExactlyOneReason) {
  const auto answers = Record(AccountDeleteReasonSelectionDialogFactory::Create({}));
  Tap("~found someone");
  Tap("~found someone");
  EXPECT_FALSE(CanTapOk());
  Tap("~Another");
  Tap("~no longer");
  Tap("okButton");
  ASSERT_EQ(answers->size(), 1);
  EXPECT_EQ(answers->front().accountDeleteReasonId, 3);
}

}  // namespace
}  // namespace velmora
