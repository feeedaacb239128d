// Pays the login bonuses with the first login of each game day, to the players whom their condition admits. The day of
// registration has the starter items instead.

#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/user_data.h"
#include "devserver/services/items.h"
#include "devserver/services/players.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/user.h"
#include "rules/condition.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// The start of the last game day whose login bonuses the player has had, or of the day of
// registration.
struct LoginDay {
  int64_t id = 0;
  DateTime start;
  VELMORA_FIELDS(id, start)
};

// A player's progress through one special login bonus. receivedCount is both the number of rewards
// paid and the index of the next one. It moves on with each paid login day, so a missed day delays
// the series without skipping a reward.
struct BonusSeries {
  int64_t id = 0;
  int64_t specialLoginBonusId = 0;
  int32_t receivedCount = 0;
  VELMORA_FIELDS(id, specialLoginBonusId, receivedCount)
};

template <class Bonus>
std::vector<const Bonus*> Running() {
  return GetMasterOf<Bonus>().FindAll(
      [](const Bonus& bonus) { return DateTimeUtil::IsInSession(bonus.startDate, bonus.endDate); });
}

bool Admits(const UserDataInfo& player, int64_t conditionId) {
  return ConditionUtil::ValidateUserCondition({player}, conditionId);
}

// Marks today as already paid, so that PayBonuses returns early until the next game day begins.
void BeginFirstDay(const PlayerRegistered& event) {
  event.player.One<LoginDay>().start = DateTimeExtends::GetStartOfDay(QenEnv::Now());
}

void PayBonuses(const LoggedIn& login) {
  const DateTime today = DateTimeExtends::GetStartOfDay(QenEnv::Now());
  DateTime& lastDay = login.player.One<LoginDay>().start;
  if (lastDay >= today) return;
  // Noted before the rewards are granted, so a second login on the same day stops at the check
  // above.
  lastDay = today;

  // Read once before any grant and used for the conditions of both kinds of bonus.
  const UserDataInfo player = WholeUserData(login.player.ownGarden());
  for (const DailyLoginBonusMB* bonus : Running<DailyLoginBonusMB>()) {
    if (!Admits(player, bonus->conditionId)) continue;
    Grant(login.player, bonus->rewardItemList);
    login.response.dailyLoginBonusInfoList.push_back({bonus->id, today});
  }
  Rows<BonusSeries>& begun = login.player.All<BonusSeries>();
  for (const SpecialLoginBonusMB* bonus : Running<SpecialLoginBonusMB>()) {
    BonusSeries* series = begun.Find(&BonusSeries::specialLoginBonusId, bonus->id);
    // A series that has paid at least one reward may go on although its condition no longer holds,
    // if the bonus allows it. One that has not started must meet the condition.
    const bool isExempt = series && series->receivedCount > 0 && bonus->isIgnoreConditionWhileContinuing;
    if (!isExempt && !Admits(player, bonus->conditionId)) continue;
    if (!series) series = &begun.Add({.specialLoginBonusId = bonus->id});
    // After the last reward the record stays with a full count, so the series does not start over
    // while the bonus runs.
    if (series->receivedCount >= std::ssize(bonus->loginBonusItemList)) continue;
    // Pays by the old count and then raises it: with 2 received, the item at index 2 is granted,
    // and the response below reports 3.
    Grant(login.player, bonus->loginBonusItemList[series->receivedCount++]);
    login.response.specialLoginBonusInfoList.push_back({bonus->id, series->receivedCount, today});
  }
}

// Today's first login, with its bonuses, comes again at the next start.
DevelopResetLoginApiResponse DevelopResetLogin(Call& call, const DevelopResetLoginApiRequest&) {
  // The epoch lies before any current day, so the next login pays again. The BonusSeries records
  // are left alone, so special bonuses go on with their next reward.
  call.player().One<LoginDay>().start = QenEnv::Epoch();
  return {.isReset = true};
}

const Listeners kListeners{BeginFirstDay, PayBonuses};
const Endpoints kEndpoints{DevelopResetLogin};

}  // namespace
}  // namespace velmora::devserver
