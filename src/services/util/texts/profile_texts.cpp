/*
 * Words a user's profile: age, location, gender, age verification results and matching answers.
 * `GetProfileText` combines the age and location texts, which settle the unset and private states
 * before they compute anything. Age is measured against `QenEnv::Now()`, and distance from the
 * player's own stored coordinates. Age ranges and distances are then worded by bands from master
 * tables.
 */
#include <cmath>

#include "base/lists.h"
#include "base/strings.h"
#include "master/enums/user_extends.h"
#include "master/tables/matching.h"
#include "rules/game_calendar.h"
#include "rules/geo_coordinate.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "services/util/texts/row_name.h"

namespace velmora::TextUtil {

namespace {

constexpr double kMetersPerKilometer = 1000;
constexpr int kFilterAnswerLength = 16;

// Unlike DateTimeExtends::GetAge, this has someone born on a leap day age on 28 February of other years.
int DisplayedAge(DateTime birthday) {
  const DateTime now = QenEnv::Now();
  const int years = now.Year() - birthday.Year();
  // For a birthday on 10 June 2000, seen on 9 June 2024, the 24 years lead to 10 June 2024, which
  // is still ahead, so the age is 23; a day later it is 24.
  return birthday.AddYears(years) > now ? years - 1 : years;
}

std::string DistanceText(const UserDetailInfo& other) {
  const UserDetailInfo& own = ApplicationContext::UserData().userDetail.value();
  const double meters =
      GeoCoordinateUtil::GetDistanceMeters({own.latitude, own.longitude}, {other.latitude, other.longitude});
  // With bands starting at 0, 5 and 10 km, a distance of 7,900 m becomes 7 and takes the band from
  // 5. A distance below every start gives an empty text.
  const double kilometers = std::trunc(meters / kMetersPerKilometer);
  const auto reached = GetMasterOf<DistanceDisplayMB>().FindAll(
      [kilometers](const DistanceDisplayMB& band) { return band.minDistanceKilometer <= kilometers; });
  const auto* farthest = MaxElement(reached, &DistanceDisplayMB::minDistanceKilometer);
  return farthest ? (*farthest)->name() : "";
}

}  // namespace

// Any value but `Female` gives "Female".
std::string GetOppositeGender(GenderType gender) { return gender == GenderType::Female ? "Male" : "Female"; }

std::string GetAgeText(DateTime birthday, bool enableAgeUnpublishingMode, bool isAgeRange) {
  // Comes before the privacy check, so a user without a birthday reads as unset even when the age
  // is hidden.
  if (DateTimeExtends::IsDefaultBirthday(birthday)) return Text("[UNSET]");
  if (enableAgeUnpublishingMode) return Text("[PRIVATE]");

  const int age = DisplayedAge(birthday);
  if (!isAgeRange) return Text("[AGE_NUM]", age);
  // Both ends belong to the range, so a row of 20 to 24 covers 24. An age in no row gives an empty
  // text.
  const AgeMB* range =
      GetMasterOf<AgeMB>().Find([age](const AgeMB& row) { return row.minAge <= age && age <= row.maxAge; });
  return range ? range->name() : "";
}

std::string GetLocationText(const UserDetailInfo& userDetail, bool enableDistanceUnpublishingMode) {
  if (AgeVerificationUtil::IsJapaneseVersion()) {
    return userDetail.residenceId > 0 ? RowName<ResidenceMB>(userDetail.residenceId) : Text("[UNSET]");
  }
  return enableDistanceUnpublishingMode ? Text("[PRIVATE]") : DistanceText(userDetail);
}

std::string GetProfileText(const UserDetailInfo& userDetail, const UserOptionSettingsInfo& options, bool isAgeRange,
                           bool isHideLocation) {
  const std::string age = GetAgeText(userDetail.birthday, options.enableAgeUnpublishingMode, isAgeRange);
  const std::string gender = GenderTypeExtends::Name(userDetail.gender);
  // Abroad the location is a distance, which says nothing in the player's own profile, so it is
  // left out there.
  const bool isDistanceToSelf =
      userDetail.userId == ApplicationContext::userId() && !AgeVerificationUtil::IsJapaneseVersion();
  if (isHideLocation || isDistanceToSelf) return Format("({0}/{1})", age, gender);
  return Format("({0}/{1}/{2})", age, GetLocationText(userDetail, options.enableDistanceUnpublishingMode), gender);
}

std::string GetAgeVerificationNGReason(int ngReason) {
  switch (ngReason) {
    case 1: return Text("[AGE_VERIFICATION_RESULT_CONTENT_3]");
    case 2: return Text("[AGE_VERIFICATION_RESULT_CONTENT_4]");
    case 3: return Text("[AGE_VERIFICATION_RESULT_CONTENT_5]");
    case 4: return Text("[AGE_VERIFICATION_RESULT_CONTENT_6]");
    case 5: return Text("[AGE_VERIFICATION_RESULT_CONTENT_7]");
    // Reasons 1 to 5 map to texts 3 to 7, two ahead of their number; every other number lands on
    // text 2.
    default: return Text("[AGE_VERIFICATION_RESULT_CONTENT_2]");
  }
}

std::string GetMatchingFilterAnswerText(const std::vector<std::string>& choicesList,
                                        const std::vector<int32_t>& targetIndexList) {
  if (targetIndexList.empty()) return Text("[NO_MATCHING_CONDITION_SPECIFIED]");
  std::vector<std::string> answers;
  for (const int index : targetIndexList) {
    // Indexes count from 0, and one outside the choices is skipped. If none remains, the result is
    // empty, not the text for an unspecified condition.
    if (index >= 0 && index < std::ssize(choicesList)) answers.push_back(choicesList[index]);
  }
  return GetJoinedText(answers, kFilterAnswerLength);
}

std::string GetJoinedText(const std::vector<std::string>& textList, int maxTextCount) {
  const std::string joined = Join(",", textList);
  // The dots come on top of the limit: at 16, a longer text shows up to 19 units.
  return maxTextCount > 0 && Utf16Length(joined) > maxTextCount ? Utf16Left(joined, maxTextCount) + "..." : joined;
}

}  // namespace velmora::TextUtil
