#include "features/account/age_verification_util.h"

#include <algorithm>

#include "base/observable_ops.h"
#include "features/account/birthday_dialog.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "master/tables/matching.h"
#include "platform/device/device_info.h"
#include "prefs/develop.h"
#include "records/user/couple_life.h"
#include "rules/game_calendar.h"
#include "server/api/endpoints/account.h"
#include "server/api/endpoints/settings.h"
#include "server/api/endpoints/tutorial.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {
namespace {

CountryMB BuiltInCountry(int64_t id, const char* japaneseName, const char* name, const char* code, bool isWaived) {
  CountryMB country;
  country.id = id;
  country.name.forms = {japaneseName, japaneseName, name, name, name};
  country.countryCode = code;
  country.ignoreAgeCertification = isWaived;
  return country;
}

// The master table, or the built-in countries before it has been downloaded.
std::vector<const CountryMB*> KnownCountries() {
  std::vector<const CountryMB*> countries;
  for (const CountryMB& country : GetMasterOf<CountryMB>().GetAll()) countries.push_back(&country);
  return countries.empty() ? CountryData::GetCountryList() : countries;
}

template <class Key, class Column>
bool IsNeededIn(const Key& key, Column column) {
  const auto countries = KnownCountries();
  const auto country = std::ranges::find(countries, key, column);
  return country == countries.end() || !(*country)->ignoreAgeCertification;
}

const UserDetailInfo& OwnDetail() { return ApplicationContext::UserData().userDetail.value(); }

Observable<BirthdayDialogResponse> AskBirthday() {
  return BirthdayDialogFactory::Create({.userOptionSettings = ApplicationContext::UserData().userOptionSettings.value(),
                                        .isJapaneseVersion = AgeVerificationUtil::IsJapaneseVersion()});
}

}  // namespace

std::vector<const CountryMB*> CountryData::GetCountryList() {
  static const CountryMB kJapan = BuiltInCountry(1, "日本", "JAPAN", "JP", false);
  static const CountryMB kUnitedStates = BuiltInCountry(998, "アメリカ合衆国", "USA", "US", true);
  return {&kJapan, &kUnitedStates};
}

namespace AgeVerificationUtil {

bool IsNeeded() { return IsJapaneseVersion() || IsNeededBasedOnApp() || IsNeededBasedOnDeviceSettings(); }

bool IsNeededBasedOnApp() { return IsNeededIn(OwnDetail().countryId, &CountryMB::id); }

bool IsNeededBasedOnDeviceSettings() { return IsNeededIn(Device::LocaleCountry(), &CountryMB::countryCode); }

bool IsShowMosaic(const UserCalendarEventInfo& entry, bool isShareUserAgeVerified) {
  if (entry.ownerUserId == 0 || entry.ownerUserId == ApplicationContext::userId()) return false;
  const CalendarEventMB* event = GetMasterOf<CalendarEventMB>().Get(entry.calendarEventId);
  if ((event && !event->isSpecial) || entry.shareUserId < 1 || !IsNeeded()) return false;
  if (OwnDetail().certImageStatusType == CertImageStatusType::DoneOK && isShareUserAgeVerified) return false;
  if (LocalPrefsUtil::Develop::AgeVerified.Get()) return false;
  return std::ranges::none_of(ApplicationContext::UserData().userGardenList, [&](const UserGardenInfo& garden) {
    return garden.shareUserId == entry.shareUserId && garden.isFurufuru;
  });
}

Observable<Unit> RegisterBirthdayIfNeededObservable() {
  if (!DateTimeExtends::IsDefaultBirthday(OwnDetail().birthday)) co_return {};
  const BirthdayDialogResponse answer = co_await AskBirthday();
  co_await WhenAll(APIConnection::TutorialRegisterBirthday(answer.birthday).AsUnit(),
                   APIConnection::OptionSettingsUpdate(answer.userOptionSettings).AsUnit());
  co_return {};
}

Observable<Unit> FixBirthdayIfNeededObservable() {
  if (!UserDetailExtends::CanChangeBirthday(OwnDetail())) co_return {};
  const DateTime birthday = OwnDetail().birthday;
  const CommonDialogRequest question{
      .type = CommonDialogInfo::DialogType::Confirm,
      .title = Text("[CONFIRM]"),
      .content = Text("[BIRTHDAY_CONFIRM_CORRECT_CONTENT]", birthday.Year(), birthday.Month(), birthday.Day()),
      .yesButtonText = Text("[BIRTHDAY_OK_BUTTON_TEXT]"),
      .noButtonText = Text("[BIRTHDAY_CHANGE_BUTTON_TEXT]")};
  if ((co_await CommonDialogFactory::Create(question)).IsYes()) co_return {};

  const BirthdayDialogResponse answer = co_await AskBirthday();
  co_await WhenAll(APIConnection::AccountChangeBirthday(answer.birthday).AsUnit(),
                   APIConnection::OptionSettingsUpdate(answer.userOptionSettings).AsUnit());
  co_await CommonDialogFactory::CreateInformation(Text("[BIRTHDAY_CHANGE_CONTENT]"));
  co_return {};
}

}  // namespace AgeVerificationUtil

}  // namespace velmora
