/*
 * Reports a player's milestones to the analytics and the attribution service. Report sends one
 * event under the same name to both; where the names differ, as for registration and the tutorial,
 * each service is called directly. The events carry the player's identity, either passed in or
 * read from the application context. The count of login days lives in the local preferences, so it
 * carries on after a restart.
 */
#include "services/core/analytics/milestones.h"

#include "base/format.h"
#include "platform/device/measurement.h"
#include "prefs/attribution.h"
#include "server/context/application_context.h"

namespace velmora::Milestones {
namespace {

constexpr int kLastCountedLoginDay = 30;

EventParameters Identity(int64_t userId, const std::string& playerId) {
  return {{"InAppUserID", playerId}, {"userID", ToString(userId)}};
}

EventParameters CurrentIdentity() {
  const auto& user = ApplicationContext::UserData().user;
  // With no user loaded the event still goes out, with an empty player id.
  return Identity(ApplicationContext::userId(), user ? user->playerId : "");
}

EventParameters CurrentIdentityAnd(std::string key, std::string value) {
  EventParameters parameters = CurrentIdentity();
  parameters.emplace_back(std::move(key), std::move(value));
  return parameters;
}

// The default argument is evaluated anew at each call, so the event carries the identity that
// holds at that moment.
void Report(const std::string& event, const EventParameters& parameters = CurrentIdentity()) {
  AnalyticsService::LogEvent(event, parameters);
  AttributionService::SendEvent(event, parameters);
}

void ReportLoginDay(const std::string& event, std::string dateKey) {
  Report(event, CurrentIdentityAnd(std::move(dateKey), QenEnv::Now().ToString("yyyy-MM-dd'T'HH:mm:ss")));
}

}  // namespace

void CompleteRegistration(int64_t userId, const std::string& playerId, GenderType genderType) {
  const EventParameters identity = Identity(userId, playerId);
  AnalyticsService::LogEvent("sign_up", identity);
  AnalyticsService::LogEvent(
      genderType == GenderType::Male ? "complete_registration_male" : "complete_registration_female", identity);

  constexpr std::pair<GenderType, const char*> kEventByGender[] = {
      {GenderType::Male, "af_complete_registration_male"},
      {GenderType::Female, "af_complete_registration_female"},
      {GenderType::NonBinary, "af_complete_registration_non_binary"},
  };
  AttributionService::SendEvent("af_complete_registration", identity);
  // Sends the general event above and then the one for the gender: Female gives
  // af_complete_registration and af_complete_registration_female. A gender missing from the table
  // gets the general event alone.
  for (const auto& [gender, event] : kEventByGender) {
    if (gender == genderType) AttributionService::SendEvent(event, identity);
  }
}

void CompleteMigration(int64_t userId, const std::string& playerId) {
  // Both services get the new user id before the event, so that the takeover is reported under the
  // account taken over.
  AnalyticsService::SetUserId(ToString(userId));
  AttributionService::SetCustomerUserId(ToString(userId));
  Report("account_take_over", Identity(userId, playerId));
}

void CompleteTutorial() {
  AnalyticsService::LogEvent("tutorial_complete", CurrentIdentity());
  AttributionService::SendEvent("af_tutorial_completion", CurrentIdentity());
}

// The area is part of the event's name, not a parameter: area 3 reports area_completion_3.
void CompleteArea(int64_t areaId) { Report(Format("area_completion_{0}", areaId)); }

void EstablishMatching() { Report("matching_establishment"); }

void EstablishCouple() { Report("couple_establishment"); }

void LuskenCollaborationRegister(int64_t luskenUserId) {
  Report("lusken_collaboration_registration", CurrentIdentityAnd("luskenUserID", ToString(luskenUserId)));
}

void LuskenCollaborationQuestReceive(int64_t questId, int64_t luskenUserId) {
  Report(Format("lusken_collaboration_quest_received_{0}", questId),
         CurrentIdentityAnd("luskenUserID", ToString(luskenUserId)));
}

void CountLoginDay() {
  using namespace LocalPrefsUtil::Attribution;
  const DateTime today = QenEnv::Now().Date();
  // Once the count has reached 30 it stays there, and later logins change nothing.
  if (LoginCount.Get() >= kLastCountedLoginDay || LastLoginDate.Get().Date() == today) return;

  // Throws when no user is loaded, so the user data must be in place before this is called.
  const UserInfo& user = ApplicationContext::UserData().user.value();
  const int count = LoginCount.Get() + 1;
  LoginCount.Set(count);
  // The second login day counts only on the day right after registration. Registered on May 1, a
  // second login day on May 2 is reported; on May 3 it is not, nor later, since the count has
  // moved past 2.
  if (count == 2 && user.registerTime.AddDays(1).Date() == today) ReportLoginDay("loginOnDay2", "loginOnDay2_date");
  // This and the next count login days, not days in a row: gaps between logins delay the report
  // but do not reset the count.
  if (count == 14) ReportLoginDay("login_14days", "loginDate_14th");
  if (count == kLastCountedLoginDay) ReportLoginDay("login_30days", "loginDate_30th");
  LastLoginDate.Set(user.lastAccess);
}

void TestEvent() { AttributionService::SendEvent("test_event_6_1_22", CurrentIdentity()); }

}  // namespace velmora::Milestones
