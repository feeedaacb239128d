// Visiting animals. While there is feed, one comes at each of the feed's checks, to a decoration that it likes.

#include "records/endpoints/animal.h"

#include "base/lists.h"
#include "base/random.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/picturebook.h"
#include "devserver/services/tasks.h"
#include "master/constants/garden.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "records/endpoints/develop.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// Plays the feed's checks late: CatchUp starts from each bowl's lastUpdateTime and replays the
// checks that have fallen due since. A Check gathers the candidates for its moment, picks one by
// weight, seats it in the row of its decoration, takes its food from the bowl and writes a history
// entry for each partner. Later guests reuse the row, so animalId 0 marks an empty seat, while the
// history keeps past visits and their gifts. Captures work on the rows, the collection of gifts on
// the history.
constexpr int kSecondsPerDay = 86400;

struct Candidate {
  const AnimalMB* animal = nullptr;
  const UserDecorationInfo* decoration = nullptr;
  float appearRate = 0;
};

// The end is exclusive: a visit from 10:00:00 that lasts 600 seconds is there at 10:09:59 and gone
// at 10:10:00. A caught animal still counts as there until then, so it keeps its seat.
bool IsThereAt(const UserAnimalInfo& visit, DateTime time) {
  return visit.animalId != 0 && time < visit.appearTime.AddSeconds(static_cast<double>(visit.durationTime));
}

// The result is a floor, not an exact match: CandidatesAt drops what lies below it, so a feed that
// guarantees SR still lets rarer animals come.
RarityType LowestRarity(const FeedMB& feed) {
  switch (feed.effect) {
    case FeedEffectType::GuaranteedAnimalRarityR: return RarityType::R;
    case FeedEffectType::GuaranteedAnimalRaritySR: return RarityType::SR;
    case FeedEffectType::GuaranteedAnimalRarityUR: return RarityType::UR;
    default: return RarityType::N;
  }
}

// A window may run past midnight. Its start is then the larger number, and being after the start
// or before the end is enough. For 79200 to 14400 (22:00 to 04:00), 01:00 is second 3600 and
// passes as before the end, while noon, 43200, fails both tests.
bool IsAwake(const AnimalMB& animal, const FeedMB& feed, DateTime time) {
  const bool isReversed = feed.effect == FeedEffectType::DayNightReversal;
  const int shift = isReversed ? ConstAnimal::FeedEffectDayNightReversalAppearTimeAddSeconds() : 0;
  // The reversal moves the clock, not the window, and the remainder brings the shifted time back
  // into one day: with a shift of 43200, 20:00 is 72000 + 43200 = 115200, which becomes 28800, or
  // 08:00.
  const int second = (static_cast<int>((time - time.Date()).TotalSeconds()) + shift) % kSecondsPerDay;
  const bool hasBegun = second >= animal.appearTimeStart;
  const bool hasEnded = second >= animal.appearTimeEnd;
  return animal.appearTimeStart <= animal.appearTimeEnd ? hasBegun && !hasEnded : hasBegun || !hasEnded;
}

// Yields one entry for each pair of a fitting animal and a free decoration placed in the garden,
// so an animal with two such targets enters the draw twice, each time with that target's rate.
std::vector<Candidate> CandidatesAt(Garden garden, const FeedMB& feed, DateTime time) {
  const UserGardenInfo& info = garden.info();
  const auto isTaken = [&](auto key, int64_t id) {
    return garden.All<UserAnimalInfo>().Find([&](const auto& it) { return it.*key == id && IsThereAt(it, time); });
  };
  std::vector<Candidate> candidates;
  for (const AnimalMB& animal : GetMasterOf<AnimalMB>()) {
    if (time < animal.startDate || time >= animal.endDate || animal.rarity < LowestRarity(feed)) continue;
    // A couple passes both limits. Any other garden never gets the couple-only animals, and gets
    // the buddy-only ones just while its buddy time has not run out at the moment of the check.
    if (!info.isCouple && (animal.isCoupleOnly || (animal.isBuddyOnly && info.buddyExpirationTime <= time))) continue;
    if (!IsAwake(animal, feed, time) || isTaken(&UserAnimalInfo::animalId, animal.id)) continue;
    for (const AnimalTargetDecorationMI& target : animal.targetDecorationList) {
      const auto* decoration =
          garden.All<UserDecorationInfo>().Find(&UserDecorationInfo::decorationId, target.decorationId);
      if (!decoration || !garden.All<UserElementInfo>().Find(&UserElementInfo::userDecorationId, decoration->id))
        continue;
      if (!isTaken(&UserAnimalInfo::userDecorationId, decoration->id))
        candidates.push_back({&animal, decoration, target.appearRate});
    }
  }
  return candidates;
}

// A rare guest, or one that the player has never caught, is announced.
PushNotificationType AnnouncementFor(Player player, const AnimalMB& animal) {
  if (animal.rarity >= RarityType::SR) return PushNotificationType::AnimalHighRarityAppearedNotice;
  if (!HasCollected(player, PicturebookCategoryType::Animal, animal.id))
    return PushNotificationType::AnimalUnknownAppearedNotice;
  return PushNotificationType::None;
}

// Each partner finds the visit, with its gift, in a history of their own, and is told of it if it is worth telling.
void NoteVisit(Garden garden, const UserAnimalInfo& visit, const Candidate& guest, int64_t feedId) {
  // Just the gifts meant for the feed in the bowl take part. The draw is made once, before the
  // loop, so each partner's entry carries the same gift, while the announcements can differ.
  const auto gifts =
      Filter(guest.animal->rewardItemList, [=](const auto& it) { return Contains(it.targetFeedIdList, feedId); });
  const AnimalRewardItemMI gift = Random::PickWeighted(gifts, &AnimalRewardItemMI::rate);
  for (const Garden side : garden.sides()) {
    const PushNotificationType announcement = AnnouncementFor(side.player(), *guest.animal);
    if (announcement != PushNotificationType::None)
      Notify(side.player(), NotificationNoticeEventType::AnimalUpdatePrediction, garden.id());
    side.player().All<UserAnimalAppearanceHistoryInfo>().Add({.userGardenId = garden.id(),
                                                              .animalId = visit.animalId,
                                                              .decorationId = guest.decoration->decorationId,
                                                              .lastAppearTime = visit.appearTime,
                                                              .itemType = gift.itemType,
                                                              .itemId = gift.itemId,
                                                              .num = gift.num,
                                                              .appearTime = visit.appearTime,
                                                              .durationTime = visit.durationTime,
                                                              .pushNotificationType = announcement});
  }
}

// The caller must have set lastUpdateTime to the moment of this check, since it is read as the
// time at which the animal is chosen and arrives. That lets CatchUp date a visit in the past.
void Check(Garden garden, UserFeedInfo& bowl, const FeedMB& feed) {
  const DateTime time = bowl.lastUpdateTime;
  const Candidate guest = Random::PickWeighted(CandidatesAt(garden, feed, time), &Candidate::appearRate);
  if (!guest.animal) return;
  Rows<UserAnimalInfo>& visits = garden.All<UserAnimalInfo>();
  UserAnimalInfo* visit = visits.Find(&UserAnimalInfo::userDecorationId, guest.decoration->id);
  if (!visit) visit = &visits.Add({.userDecorationId = guest.decoration->id});
  visit->animalId = guest.animal->id;
  visit->appearTime = time;
  visit->durationTime = Random::Range(guest.animal->appearDurationStart, guest.animal->appearDurationEnd + 1);
  // The row may still hold the capture of the decoration's last guest; without this reset the new
  // one would count as caught.
  visit->captureTime = QenEnv::Epoch();
  // A bowl with less feed than the animal costs still serves it: 3 left against a cost of 5 ends
  // at 0, not -2.
  bowl.num = std::max(bowl.num - guest.animal->foodCost, 0);
  NoteVisit(garden, *visit, guest, feed.id);
}

// Plays the checks that are due, and sends away the animals whose stay is over or whose decoration was taken down.
void CatchUp(Garden garden) {
  const DateTime now = QenEnv::Now();
  for (UserFeedInfo& bowl : garden.All<UserFeedInfo>()) {
    const FeedMB* feed = GetMasterOf<FeedMB>().Get(bowl.feedId);
    // A judgeDuration of 0 would leave the time where it is and the loop would not end, hence the
    // test. With 30 minutes between checks, a last update at 10:00 and now at 11:10, checks run
    // for 10:30 and 11:00, and the remaining 10 minutes count towards the next.
    while (feed && feed->judgeDuration > 0 && bowl.lastUpdateTime.AddMinutes(feed->judgeDuration) <= now) {
      // An empty bowl jumps to now, which ends the loop, so time without feed is not made up
      // later. The amount is read again on each turn, because Check may have used up the last of
      // it.
      bowl.lastUpdateTime = bowl.num > 0 ? bowl.lastUpdateTime.AddMinutes(feed->judgeDuration) : now;
      if (bowl.num > 0) Check(garden, bowl, *feed);
    }
  }
  for (UserAnimalInfo& visit : garden.All<UserAnimalInfo>()) {
    const bool hasSeat = garden.All<UserElementInfo>().Find(&UserElementInfo::userDecorationId, visit.userDecorationId);
    if (!hasSeat || !IsThereAt(visit, now)) visit.animalId = 0;
  }
}

std::vector<UserAnimalAppearanceHistoryInfo> HistoryOf(Garden garden) {
  return Filter(garden.player().All<UserAnimalAppearanceHistoryInfo>().ToVector(),
                [&](const auto& visit) { return visit.userGardenId == garden.id(); });
}

AnimalUpdateApiResponse Update(Call& call, const AnimalUpdateApiRequest&) {
  // The count is taken before CatchUp, so the entries behind it are the ones that CatchUp added.
  // This relies on new history rows standing after the old ones.
  const auto known = std::ssize(HistoryOf(call.garden()));
  CatchUp(call.garden());
  const auto history = HistoryOf(call.garden());
  // The app reads the animals and the feed from the answer itself, changed or not.
  call.outcome.sendsWholeUserData = true;
  return {.addedAnimalAppearanceHistoryList = {history.begin() + known, history.end()}};
}

// The visits of the garden that have not ended: the app looks in again when each is due to leave.
AnimalGetPredictionApiResponse GetPrediction(Call& call, const AnimalGetPredictionApiRequest&) {
  CatchUp(call.garden());
  const DateTime now = QenEnv::Now();
  AnimalGetPredictionApiResponse answer;
  answer.addedAnimalAppearanceHistoryList = Filter(HistoryOf(call.garden()), [&](const auto& visit) {
    return visit.appearTime.AddSeconds(static_cast<double>(visit.durationTime)) > now;
  });
  return answer;
}

// An animal that has left is no error: the answer shows that it is gone.
void Capture(Call& call, const AnimalCaptureApiRequest& request) {
  const Garden garden = call.garden();
  call.outcome.sendsWholeUserData = true;
  UserAnimalInfo* visit =
      garden.All<UserAnimalInfo>().Find(&UserAnimalInfo::userDecorationId, request.userDecolationId);
  if (!visit) return;
  if (!IsThereAt(*visit, QenEnv::Now())) visit->animalId = 0;
  // A second capture of the same visit ends here, before the picture book and the quest progress
  // would count it again.
  if (visit->animalId == 0 || DateTimeUtil::IsSet(visit->captureTime)) return;
  visit->captureTime = QenEnv::Now();
  const UserDecorationInfo* decoration = garden.All<UserDecorationInfo>().Get(visit->userDecorationId);
  for (const Garden side : garden.sides()) {
    RecordInPicturebook(side.player(), PicturebookCategoryType::Animal, visit->animalId, 1);
    if (decoration) RecordCatchAt(side.player(), visit->animalId, decoration->decorationId);
  }
  Announce(Progress{.garden = garden, .type = QuestType::ANIMAL_EXTRACT_X_TIMES, .targetId = visit->animalId});
}

// Newest first; a count of 0 asks for all.
AnimalGetHistoryApiResponse GetHistory(Call& call, const AnimalGetHistoryApiRequest& request) {
  auto history = HistoryOf(call.garden());
  if (request.isNotReceived)
    std::erase_if(history, [](const auto& visit) { return DateTimeUtil::IsSet(visit.receivedTime); });
  std::ranges::reverse(history);
  // The index skips that many of the newest visits and is held between 0 and the size, so that the
  // iterator stays within the list. Of 10 visits, index 3 and count 4 leave the fourth to the
  // seventh newest.
  history.erase(history.begin(), history.begin() + std::clamp<ptrdiff_t>(request.index, 0, std::ssize(history)));
  if (request.count > 0 && request.count < std::ssize(history)) history.resize(request.count);
  return {.userAnimalAppearanceHistoryList = history};
}

AnimalFeedApiResponse Feed(Call& call, const AnimalFeedApiRequest& request) {
  const Garden garden = call.garden();
  UserFeedInfo& bowl = garden.All<UserFeedInfo>().Require(request.userFeedId);
  const FeedMB* feed = GetMasterOf<FeedMB>().Get(request.feedId);
  if (!feed || !HasCompleted(garden, ConstAnimal::FeedEffectOpenTaskId(feed->effect)))
    Refuse("The feed is not on sale");
  const bool isForCoins = feed->currencyType == ShopItemCurrencyType::Coin;
  Spend(call.player(), isForCoins ? PropertyItem(PropertyType::Coin, feed->price) : OrbItem(feed->price));

  // The old feed has to be settled before the bowl is overwritten: its due checks depend on the
  // old feed, amount and time, which the next lines replace.
  CatchUp(garden);
  bowl.feedId = feed->id;
  // The bowl is set to the maximum, not topped up, so what was left in it adds nothing.
  bowl.num = ConstAnimal::MaxFeedNum();
  bowl.lastUpdateTime = QenEnv::Now();
  return {.orb = isForCoins ? 0 : feed->price, .coin = isForCoins ? feed->price : 0, .userFeed = bowl};
}

void OpenFeedingPlace(const TaskCompleted& completed) {
  if (completed.task.taskId != ConstAnimal::OpenTaskId()) return;
  // Feed refills an existing row and adds none, so it is here that a garden gets its feeding
  // place.
  completed.garden.All<UserFeedInfo>().Add({.lastUpdateTime = QenEnv::Now()});
}

// The material lab: every animal of the shown garden that is there and not yet caught, for coins. The answer
// carries all of them, so that the app can take away those that have gone meanwhile.
void CaptureAll(Call& call, const AnimalCaptureAllApiRequest&) {
  const Garden garden = call.garden();
  call.outcome.sendsWholeUserData = true;
  bool isCaught = false;
  for (UserAnimalInfo& visit : garden.All<UserAnimalInfo>()) {
    // Animals already caught keep their seats until their time is up and are passed over, so the
    // quest progress counts each visit once.
    if (!IsThereAt(visit, QenEnv::Now()) || DateTimeUtil::IsSet(visit.captureTime)) continue;
    visit.captureTime = QenEnv::Now();
    const UserDecorationInfo* decoration = garden.All<UserDecorationInfo>().Get(visit.userDecorationId);
    for (const Garden side : garden.sides()) {
      RecordInPicturebook(side.player(), PicturebookCategoryType::Animal, visit.animalId, 1);
      if (decoration) RecordCatchAt(side.player(), visit.animalId, decoration->decorationId);
    }
    Announce(Progress{.garden = garden, .type = QuestType::ANIMAL_EXTRACT_X_TIMES, .targetId = visit.animalId});
    isCaught = true;
  }
  // None left to find is answered, for nothing, with none found: the lab then says so.
  if (!isCaught) return;
  Spend(call.player(), PropertyItem(PropertyType::Coin, ConstAnimal::CaptureAllConsumeCoinNum()), "No enough coin");
}

// The gifts that visiting animals left, each once, and only the player's own.
AnimalReceiveAppearanceRewardApiResponse ReceiveAppearanceReward(
    Call& call, const AnimalReceiveAppearanceRewardApiRequest& request) {
  const Player player = call.player();
  AnimalReceiveAppearanceRewardApiResponse response;
  for (const int64_t id : request.userAnimalAppearanceHistoryIdList) {
    UserAnimalAppearanceHistoryInfo& visit = player.All<UserAnimalAppearanceHistoryInfo>().Require(id);
    if (DateTimeUtil::IsSet(visit.receivedTime)) Refuse("Already received");
    visit.receivedTime = QenEnv::Now();
    // A visit without a gift is still marked as received, so it no longer shows up when GetHistory
    // is asked for those not received.
    if (visit.num < 1) continue;
    const ItemMI gift{.itemType = visit.itemType, .itemId = visit.itemId, .num = visit.num};
    Grant(player, gift);
    AddReward(response.rewardItemList, gift);
  }
  return response;
}

// Every bowl with feed has its check now, as if its time had come; the answer says how long it had waited.
DevelopAnimalForceToAppearApiResponse DevelopForceToAppear(Call& call, const DevelopAnimalForceToAppearApiRequest&) {
  const Garden garden = call.garden();
  CatchUp(garden);
  // Counted after CatchUp, so that visits which were due anyway stay out of the answer and just
  // the forced ones are listed.
  const auto known = std::ssize(HistoryOf(garden));
  const DateTime now = QenEnv::Now();
  double waited = 0;
  for (UserFeedInfo& bowl : garden.All<UserFeedInfo>()) {
    const FeedMB* feed = GetMasterOf<FeedMB>().Get(bowl.feedId);
    if (!feed || bowl.num <= 0) continue;
    waited = std::max(waited, (now - bowl.lastUpdateTime).TotalSeconds());
    // Check dates the visit by this time, and the next regular check comes a full interval from
    // now. The wait has to be read before it is overwritten.
    bowl.lastUpdateTime = now;
    Check(garden, bowl, *feed);
  }
  const auto history = HistoryOf(garden);
  call.outcome.sendsWholeUserData = true;
  return {.elapsedMinutes = static_cast<int32_t>(waited / 60),
          .addedAnimalAppearanceHistoryList = {history.begin() + known, history.end()}};
}

const Endpoints kEndpoints{
    Update, GetPrediction, Capture, GetHistory, Feed, CaptureAll, ReceiveAppearanceReward, DevelopForceToAppear};
const Listeners kListeners{OpenFeedingPlace};

}  // namespace
}  // namespace velmora::devserver
