/*
 * Takes a player from an open session to an account that can enter the game, as coroutine steps
 * that the caller awaits in turn. A newcomer's answers are collected first and handed on as one
 * value; registration then sends them to the server and follows up with the matching filter and
 * the device's settings. Progress is kept in the local preferences and in the user data of
 * ApplicationContext, which later steps read to decide what can be passed over.
 */
#include "features/title/sign_in.h"

#include "base/log.h"
#include "features/account/age_verification_util.h"
#include "features/account/country_dialog.h"
#include "features/account/service_terms_dialog.h"
#include "features/account/user_registration_dialog.h"
#include "master/constants/user.h"
#include "platform/device/device_info.h"
#include "prefs/config.h"
#include "prefs/system.h"
#include "server/api/endpoints/pair.h"
#include "server/api/endpoints/tutorial.h"
#include "server/api/endpoints/user.h"
#include "server/api/login.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/text.h"
#include "services/core/analytics/advertising_manager.h"
#include "services/core/analytics/milestones.h"
#include "services/util/notification_util.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::SignIn {
namespace {

using AgeVerificationUtil::IsJapaneseVersion;

constexpr int kTermsOfUseAgreementVersion = 1;

bool AnnounceStatus(const APIResponseException& refusal) {
  // A refusal may carry no details; the empty ApiErrorInfo keeps the reads below valid.
  const ApiErrorInfo error = refusal.error.value_or(ApiErrorInfo());
  const auto show = [](const char* titleKey, const std::string& text) {
    // Subscribed, not awaited, so the status is returned without waiting for the player to close
    // the dialog.
    CommonDialogFactory::CreateWithTitleAndContent(Text(titleKey), text).Subscribe();
  };
  switch (refusal.responseStatusCode) {
    case WebApiStatusCode::InvalidClientVersion: show("[VERSION_UPDATE]", error.errorInfo); break;
    case WebApiStatusCode::Maintenance: show("[MAINTENANCE]", error.errorInfo); break;
    default: show("[ERROR]", error.message);
  }
  return true;
}

Observable<Unit> RegisterMatchingFilter(GenderType gender) {
  // The whole filter is fetched and sent back, so that its other fields keep the server's values.
  // A female player's filter is set to Male and a male player's to Female; for another gender it
  // goes back as it came.
  UserMatchingFilterInfo filter = (co_await APIConnection::PairGetMatchingFilter()).userMatchingFilter.value();
  if (gender == GenderType::Female) filter.gender = GenderType::Male;
  if (gender == GenderType::Male) filter.gender = GenderType::Female;
  co_await APIConnection::PairUpdateMatchingFilter(filter);
  co_return {};
}

}  // namespace

Observable<Unit> SendDeviceSpecificSetting() {
  // The clock is read once, so that the log line and the request carry the same moment.
  const DateTime now = Device::LocalNow();
  const TimeSpan utcOffset = Device::UtcOffset();
  Log(Format("System Language: {0}, Device DateTime: {1}, Device DateTimeOffset: {2}, Time Zone ID: {3}",
             Device::SystemLanguage(), now, Format("{0} {1}", now, ZoneDesignator(utcOffset)), Device::TimeZoneId()));
  return APIConnection::UserSetDeviceSpecificSetting(Device::SystemLanguage(), now, utcOffset, Device::TimeZoneId())
      .AsUnit();
}

Observable<Unit> RequestServerStatusObservable() { return APIConnection::RequestServerStatus(AnnounceStatus).AsUnit(); }

Observable<bool> ValidateRegistrationConditionObservable() {
  // The Japanese version passes without a look at the device's settings.
  if (IsJapaneseVersion() || !AgeVerificationUtil::IsNeededBasedOnDeviceSettings()) co_return true;
  co_await CommonDialogFactory::CreateInformation(Text("[NOT_PLAYABLE_AREA]"));
  co_return false;
}

Observable<std::optional<Newcomer>> AskNewcomerObservable() {
  if (!co_await ValidateRegistrationConditionObservable()) co_return std::nullopt;
  // Stays 0 in the Japanese version, which asks for no country.
  int64_t countryId = 0;
  if (!IsJapaneseVersion()) {
    countryId = (co_await CountryDialogFactory::Create({.countryList = CountryData::GetCountryList()})).countryId;
    // An id below 1 means that no country was chosen, which counts as backing out.
    if (countryId < 1) co_return std::nullopt;
  }
  const auto form = co_await UserRegistrationDialogFactory::Create({.isJapaneseVersion = IsJapaneseVersion()});
  // Both answers are needed: a form with a name but no gender is dropped just like an empty one.
  if (form.name.empty() || form.gender == GenderType::None) co_return std::nullopt;
  co_return Newcomer{form.name, form.gender, countryId};
}

Observable<bool> RegisterObservable(Newcomer newcomer, std::function<void()> onRefusedName) {
  const UserDataInfo& data = ApplicationContext::UserData();
  // Stored before the first request, so even if registration then fails,
  // AcceptTermsIfNeededObservable finds the terms accepted on this device.
  LocalPrefsUtil::System::TermsOfUseAgreement.Set(kTermsOfUseAgreementVersion);
  // A second try after a later step has failed finds the user registered.
  if (data.userDetail.value().name.empty()) {
    const auto registered = co_await APIConnection::TutorialRegisterUser(newcomer.name, newcomer.gender,
                                                                         LanguageUtil::GetTempInAppLanguage(),
                                                                         newcomer.countryId, std::move(onRefusedName))
                                .Maybe();
    // Maybe turns an end without a value into an empty optional, so a refused name stops here and
    // none of the later steps runs.
    if (!registered) co_return false;
    Milestones::CompleteRegistration(ApplicationContext::userId(), data.user->playerId, data.userDetail->gender);
  }
  // Abroad the calendar counts the player's own days, and the server must count them alike.
  if (!IsJapaneseVersion()) {
    // Awaited in sequence, like the steps below: if one throws, those after it are not reached,
    // and a new call runs them again from here because the name is already set.
    co_await APIConnection::TutorialRegisterDateSwitchReferenceMinute(
        ForeignVersionUtil::GetDateSwitchReferenceMinute());
  }
  // The gender comes from the user data and not from the form, so a second try uses what was
  // registered even if the form was filled in differently.
  co_await RegisterMatchingFilter(data.userDetail->gender);
  co_await RegisterDeviceObservable();
  if (ConstAccount::IsEnabledSendDeviceInfoAtRegister() >= 1) co_await SendDeviceSpecificSetting();
  LocalPrefsUtil::Config::EnableVibration.Set(true);
  co_return true;
}

Observable<Unit> AcceptTermsIfNeededObservable() {
  // Any positive stored version counts as accepted, so raising kTermsOfUseAgreementVersion does
  // not by itself bring the dialog back.
  if (LocalPrefsUtil::System::TermsOfUseAgreement.Get() > 0) co_return {};
  co_await ServiceTermsDialogFactory::Create({.isJapaneseVersion = IsJapaneseVersion()});
  LocalPrefsUtil::System::TermsOfUseAgreement.Set(kTermsOfUseAgreementVersion);
  co_return {};
}

Observable<Unit> RegisterPushNotificationObservable() {
  return NotificationUtil::SyncUserPushNotificationSettingObservable();
}

Observable<Unit> CheckAdvertisingObservable() {
  // An id that is already stored skips the request; while it is empty, each call asks again.
  if (LocalPrefsUtil::System::AdvertisingId.Get().empty())
    co_await AdvertisingManager::RequestTrackingAuthorizationObservable();
  co_return {};
}

Observable<Unit> RegisterDeviceObservable() {
  co_await RegisterPushNotificationObservable();
  co_await CheckAdvertisingObservable();
  co_return {};
}

}  // namespace velmora::SignIn
