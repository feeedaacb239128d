// Where a player stands in a collection event. In an event for two, the partner's points in that garden count as well.

#include "records/endpoints/collection_event.h"

#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "base/strings.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/standings.h"
#include "devserver/services/collection_events.h"
#include "devserver/services/items.h"
#include "devserver/services/ranking_bots.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/event.h"
#include "rules/avatar.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// One row per milestone paid. A milestone is known by its point and its track, so the same point
// can be received once on the plain track and once on the royal one. ReceiveMilestoneReward adds
// the rows and GetReceivableReward filters by them.
struct ReceivedMilestone {
  int64_t id = 0;
  int64_t collectionEventId = 0;
  int64_t point = 0;
  bool isRoyal = false;
  VELMORA_FIELDS(id, collectionEventId, point, isRoyal)
};

// A player's ranking reward of an event, paid once.
struct ReceivedCollectionRankingReward {
  int64_t id = 0;
  int64_t collectionEventId = 0;
  // The place held when the reward was paid. Whether a reward was paid is judged by the event
  // alone, so a later change of rank opens no second payment.
  int32_t rank = 0;
  VELMORA_FIELDS(id, collectionEventId, rank)
};

// Sums the history rows on each call. An event for one takes the player's gains from every garden;
// otherwise both sides are read, but only gains made in this garden. With 30 points gained here
// and 20 elsewhere, and 50 by the partner here, an event for one gives 50 and an event for two 80.
int64_t PointsIn(Garden garden, const CollectionEventMB& event) {
  const bool isSingle = event.subType == CollectionEventSubType::Single;
  int64_t points = 0;
  for (const Garden side : isSingle ? std::vector{garden} : garden.sides()) {
    for (const auto& gain : side.player().All<UserCollectionEventPointHistoryInfo>()) {
      if (gain.collectionEventId == event.id && (isSingle || gain.userGardenId == garden.id()))
        points += gain.additionalPoint;
    }
  }
  return points;
}

// The reference is to the master row itself. The last line relies on Refuse not returning, as the
// pointer would be null there.
const CollectionEventMB& RequireEvent(int64_t id) {
  const CollectionEventMB* event = GetMasterOf<CollectionEventMB>().Get(id);
  if (!event) Refuse("CollectionEvent not found");
  return *event;
}

// Whether the pair of the garden plays the event together: a shared garden in an event for two, and a couple's in a
// couple event.
bool IsPlayedTogether(Garden garden, const CollectionEventMB& event) {
  if (event.subType == CollectionEventSubType::Single || !garden.isShared()) return false;
  // Only the couple sub type asks for a couple; for other events for two, any shared garden will
  // do.
  return event.subType != CollectionEventSubType::Couple || garden.info().isCouple;
}

// The garden whose points rank the player: the own garden in an event for one; in an event for two the garden being
// shown, when its pair plays it together.
std::optional<Garden> RankedGardenOf(Call& call, const CollectionEventMB& event) {
  if (event.subType == CollectionEventSubType::Single) return call.player().ownGarden();
  // No garden is given here instead of the own one, so that OwnRow shows no row while GroupBoard
  // can still fall back to the own garden's group.
  if (!IsPlayedTogether(call.garden(), event)) return std::nullopt;
  return call.garden();
}

using Coefficient = CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo;

// What a player's worn pieces add to an event's points, in percent: the event's own pieces give the main bonus, any
// piece of its brands the sub bonus, each up to its cap. Pieces that are only owned count for nothing.
struct WornBonus {
  // Holds every main piece of the event, worn or not, with isValid telling which are worn. The sub
  // list holds worn pieces only.
  std::vector<Coefficient> main;
  std::vector<Coefficient> sub;
  float mainPercent = 0;
  float subPercent = 0;
};

// The two bonuses are gathered independently: a worn piece that is on the main list and also of an
// effective brand adds to both.
WornBonus WornBonusOf(Player player, const CollectionEventMB& event) {
  const std::vector<int64_t> worn = AvatarUtil::GetAvatarEquipmentIdListInProfile(player.One<UserAvatarInfo>());
  WornBonus bonus;
  for (const auto& entry : event.mainEffectAvatarEquipmentCoefficientList) {
    // An entry whose id is 0 never counts as worn, even if the list of worn pieces were to hold a
    // 0.
    const bool isWorn = entry.avatarEquipmentId > 0 && Contains(worn, entry.avatarEquipmentId);
    bonus.main.push_back({.avatarEquipmentId = entry.avatarEquipmentId,
                          .brandId = entry.brandId,
                          .gachaBoxId = entry.gachaBoxId,
                          .grade = entry.grade,
                          .avatarEquipmentType = entry.avatarEquipmentType,
                          .coefficient = entry.coefficient,
                          .coefficientFloat = entry.coefficientFloat,
                          .isValid = isWorn});
    if (isWorn) bonus.mainPercent += entry.coefficientFloat;
  }
  for (const int64_t id : worn) {
    const AvatarEquipmentMB* piece = GetMasterOf<AvatarEquipmentMB>().Get(id);
    // Worn ids without a master row are skipped. The brand is widened to the element type of the
    // event's list for the comparison.
    if (!piece || !Contains(event.subEffectiveBrandIdList, static_cast<int64_t>(piece->brandId))) continue;
    bonus.sub.push_back({.avatarEquipmentId = id,
                         .brandId = piece->brandId,
                         .gachaBoxId = piece->gachaBoxId,
                         .grade = piece->grade,
                         .avatarEquipmentType = piece->type,
                         .coefficient = event.subEffectiveCoefficient,
                         .coefficientFloat = event.subEffectiveCoefficientFloat,
                         .isValid = true});
    // Each matching piece adds the same flat rate: three pieces at 5 percent make 15, which a cap
    // of 10 then cuts to 10.
    bonus.subPercent += event.subEffectiveCoefficientFloat;
  }
  // The upper bound is kept at 0 or more because std::clamp is undefined when it lies below the
  // lower one. A cap of 0 or less therefore leaves no bonus at all, unlike the crop caps further
  // down, where 0 means no cap.
  bonus.mainPercent = std::clamp(bonus.mainPercent, 0.0f, static_cast<float>(std::max(event.mainEffectiveCap, 0)));
  bonus.subPercent = std::clamp(bonus.subPercent, 0.0f, static_cast<float>(std::max(event.subEffectiveCap, 0)));
  return bonus;
}

// The bonus of a harvest in the garden: the harvester's own, and in an event played together the partner's, which the
// app is told in whole percents and adds as they are, beyond the caps.
struct EventBonus {
  // The part sent to the app by GetSpecialEffect; EarnHarvestPoints uses only the percent. Both
  // come from one calculation, so the bonus shown is the bonus counted.
  CollectionEventGetSpecialEffectApiResponse answer;
  float percent = 0;
};

EventBonus BonusIn(Garden garden, const CollectionEventMB& event) {
  WornBonus own = WornBonusOf(garden.player(), event);
  EventBonus bonus{.percent = own.mainPercent + own.subPercent};
  CollectionEventGetSpecialEffectApiResponse& answer = bonus.answer;
  answer.mainEffectAvatarEquipmentCoefficientList = std::move(own.main);
  answer.subEffectAvatarEquipmentCoefficientList = std::move(own.sub);
  // Having a partner is not enough: in a couple event the partner's pieces add nothing until the
  // two are a couple.
  if (const std::optional<Player> partner = garden.partner(); partner && IsPlayedTogether(garden, event)) {
    const WornBonus shared = WornBonusOf(*partner, event);
    answer.shareMainEffectAvatarEquipmentCoefficient = static_cast<int32_t>(std::lround(shared.mainPercent));
    answer.shareMainEffectAvatarEquipmentCoefficientFloat = shared.mainPercent;
    answer.shareSubEffectAvatarEquipmentCoefficient = static_cast<int32_t>(std::lround(shared.subPercent));
    answer.shareSubEffectAvatarEquipmentCoefficientFloat = shared.subPercent;
    // Adds the rounded figures, not the exact ones. With 20 and 7.5 of one's own and 12.5 and 4.4
    // from the partner, the partner's become 13 and 4, and the total is 27.5 + 17 = 44.5.
    bonus.percent += static_cast<float>(answer.shareMainEffectAvatarEquipmentCoefficient +
                                        answer.shareSubEffectAvatarEquipmentCoefficient);
  }
  return bonus;
}

// Decides which gardens get a line on the board: unshared ones in an event for one, shared ones
// otherwise. Only a side marked isParent passes. PointsIn already sums both sides, so a line from
// each would enter the same total twice.
bool IsRanked(Garden garden, const CollectionEventMB& event) {
  const bool isSingle = event.subType == CollectionEventSubType::Single;
  const bool isCoupleEvent = event.subType == CollectionEventSubType::Couple;
  return garden.player().IsRegistered() && garden.isShared() != isSingle && garden.info().isParent &&
         (!isCoupleEvent || garden.info().isCouple);
}

// RankedGardens files its lines under this key and GroupBoard reads by it, so both must go through
// here. Event 12 gives "collectionEvent/12".
std::string BoardOf(const CollectionEventMB& event) { return Format("collectionEvent/{0}", event.id); }

// The player's gardens that rank in each event, by the points gained in them.
void RankedGardens(Player player, std::vector<Standing>& lines) {
  for (const Garden garden : player.gardens()) {
    for (const CollectionEventMB& event : GetMasterOf<CollectionEventMB>()) {
      // Tested before the points are summed, since PointsIn walks the whole history of each side.
      if (!IsRanked(garden, event)) continue;
      const int64_t point = PointsIn(garden, event);
      // A garden without points has no line, so its player has no rank and falls in no reward
      // band.
      if (point <= 0) continue;
      const UserGardenInfo& info = garden.info();
      // The order and subOrder settle equal scores, and isLater in OwnRow compares the same two.
      // The body is what readers get back as a CollectionEventRankingInfo; the rank is not set in
      // it, as it depends on the other lines.
      lines.push_back({.board = BoardOf(event),
                       .groupId = info.groupId,
                       .score = point,
                       .order = player.id(),
                       .subOrder = garden.id(),
                       .userId = player.id(),
                       .shareUserId = info.shareUserId,
                       .body = ToJson(CollectionEventRankingInfo{.collectionEventId = event.id,
                                                                 .groupId = info.groupId,
                                                                 .userId = player.id(),
                                                                 .shareUserId = info.shareUserId,
                                                                 .point = point})});
    }
  }
}

// The ranking of the player's group: that of the garden that ranks the player, else that of the own garden.
Board GroupBoard(Call& call, const CollectionEventMB& event, const std::optional<Garden>& ranked) {
  // Done before the board is built, so that the bots can already be on it.
  SeedRankingBots(call);
  const int64_t groupId = (ranked ? *ranked : call.player().ownGarden()).info().groupId;
  return Board(call, BoardOf(event), groupId);
}

// The row of the garden that ranks the player: the player's own, or the partner's of a garden played together.
std::optional<CollectionEventRankingInfo> OwnRow(Call& call, const CollectionEventMB& event) {
  // Finds the player's line among those of both partners, because a shared garden's line stands
  // under the side that RankedGardens took it from, which may be the partner's.
  const std::optional<Garden> ranked = RankedGardenOf(call, event);
  Board board = GroupBoard(call, event, ranked);
  if (!ranked) return std::nullopt;
  const int64_t self = call.player().id();
  const int64_t partner = ranked->info().shareUserId;
  // Of the rows that pair the two, the last in the ranking's order.
  std::optional<Board::Line> own;
  // Matches the pair in either direction. In an event for one the partner is 0, and the line must
  // then carry 0 as its shareUserId too.
  const auto isOwn = [&](const Board::Line& line) {
    return (line.userId == self && line.shareUserId == partner) || (line.userId == partner && line.shareUserId == self);
  };
  // A lower score is later; on equal scores the higher player id is later, then the higher garden
  // id. Of lines with 90 and 80 points, the one with 80 is later.
  const auto isLater = [](const Board::Line& a, const Board::Line& b) {
    return a.score != b.score ? a.score < b.score : std::pair(a.order, a.subOrder) > std::pair(b.order, b.subOrder);
  };
  for (const int64_t userId : {self, partner}) {
    // Partner 0 means there is no second player whose lines could be read.
    if (userId == 0) continue;
    for (const Board::Line& line : board.LinesOf(userId)) {
      if (isOwn(line) && (!own || isLater(line, *own))) own = line;
    }
  }
  return own ? std::optional(own->As<CollectionEventRankingInfo>()) : std::nullopt;
}

bool HasReceivedRankingReward(Player player, int64_t eventId) {
  for (const auto& received : player.All<ReceivedCollectionRankingReward>()) {
    if (received.collectionEventId == eventId) return true;
  }
  return false;
}

// The band of the player's final place, while the result is shown.
std::optional<CollectionEventRankingRewardItemListForEachRankMI> RankingBandOf(Call& call,
                                                                               const CollectionEventMB& event) {
  // The band exists only between the event's end and its expiry. Outside that time nothing is
  // listed as receivable, and ReceiveRankingReward refuses, whatever the place.
  if (!DateTimeUtil::IsInSession(event.endDate, event.expireDate, QenEnv::Now())) return std::nullopt;
  const auto own = OwnRow(call, event);
  if (!own) return std::nullopt;
  for (const auto& band : event.rankingRewardItemListForEachRankList) {
    // Both ends belong to the band: a band from 4 to 10 holds rank 10 but not 11. If bands
    // overlap, the first in the list wins.
    if (band.rankFrom <= own->rank && own->rank <= band.rankTo) return band;
  }
  return std::nullopt;
}

// The top of the ranking, and the rows whose ranks close a reward band.
CollectionEventGetRankingApiResponse GetRanking(Call& call, const CollectionEventGetRankingApiRequest& request) {
  const CollectionEventMB& event = RequireEvent(request.collectionEventId);
  Board board = GroupBoard(call, event, RankedGardenOf(call, event));
  const auto rowsOf = [](const std::vector<Board::Line>& lines) {
    return Map(lines, [](const Board::Line& line) { return line.As<CollectionEventRankingInfo>(); });
  };
  CollectionEventGetRankingApiResponse response{
      .topRankingList = rowsOf(board.RanksBetween(1, ConstCollectionEvent::TopRankingCount())),
      .userRanking = OwnRow(call, event),
      .lastUpdateTime = QenEnv::Now()};
  // Bands of 1 to 3, 4 to 10 and 11 to 50 give the rows at ranks 3, 10 and 50.
  std::vector<int32_t> closing =
      Map(event.rankingRewardItemListForEachRankList, &CollectionEventRankingRewardItemListForEachRankMI::rankTo);
  // Puts the threshold rows in ascending rank, whatever the order of the bands in the master data.
  std::ranges::sort(closing);
  for (const int32_t rank : DistinctBy(closing)) {
    // Read as a list, so a closing rank that nobody holds yet simply adds no row.
    for (auto& row : rowsOf(board.RanksBetween(rank, rank))) response.thresholdRankingList.push_back(std::move(row));
  }
  return response;
}

// The bonus of the player's harvests in the garden being shown.
CollectionEventGetSpecialEffectApiResponse GetSpecialEffect(Call& call,
                                                            const CollectionEventGetSpecialEffectApiRequest& request) {
  return BonusIn(call.garden(), RequireEvent(request.collectionEventId)).answer;
}

// Gathers what is due without paying or marking anything. ReceiveMilestoneReward pays from this
// same answer, so what is listed and what can be received follow one rule.
CollectionEventGetReceivableRewardApiResponse GetReceivableReward(
    Call& call, const CollectionEventGetReceivableRewardApiRequest& request) {
  const CollectionEventMB* event = &RequireEvent(request.collectionEventId);

  CollectionEventGetReceivableRewardApiResponse response;
  response.collectionEventPoint = PointsIn(call.garden(), *event);
  for (const Garden garden : call.player().gardens()) {
    // Milestones are measured against the best single garden, not the sum of them: gardens with
    // 300 and 500 points do not reach a milestone at 600. The garden being shown only sets
    // collectionEventPoint.
    response.maxCollectionEventPoint = std::max(response.maxCollectionEventPoint, PointsIn(garden, *event));
  }
  for (const ReceivedMilestone& received : call.player().All<ReceivedMilestone>()) {
    if (received.collectionEventId != event->id) continue;
    (received.isRoyal ? response.receivedRoyalMilestoneRewardPointList : response.receivedMilestoneRewardPointList)
        .push_back(received.point);
  }
  // Reads the highest points from the response, so it may be called only after the loops above
  // have filled it. A milestone is due from exactly its point on: with 500 points and 100 already
  // received, a track of 100, 300, 500 and 600 leaves 300 and 500.
  const auto due = [&](const std::vector<CollectionEventMilestoneRewardItemListForEachPointMI>& track,
                       const std::vector<int64_t>& received) {
    return Filter(track, [&](const auto& milestone) {
      return milestone.point <= response.maxCollectionEventPoint && !Contains(received, milestone.point);
    });
  };
  response.milestoneRewardList =
      due(event->milestoneRewardItemListForEachPointList, response.receivedMilestoneRewardPointList);
  response.royalMilestoneRewardList =
      due(event->royalMilestoneRewardItemListForEachPointList, response.receivedRoyalMilestoneRewardPointList);
  // The band is left out once the player's reward is paid. Each partner has a record of their own,
  // so one receiving it does not use up the other's.
  if (const auto band = RankingBandOf(call, *event); band && !HasReceivedRankingReward(call.player(), event->id))
    response.rankingRewardList.push_back(*band);
  return response;
}

// Point 0 takes every milestone of the track that is due; a point takes that one, if it is due.
CollectionEventReceiveMilestoneRewardApiResponse ReceiveMilestoneReward(
    Call& call, const CollectionEventReceiveMilestoneRewardApiRequest& request) {
  const CollectionEventMB& event = RequireEvent(request.collectionEventId);
  // Received milestones are already filtered out here, so asking for one a second time ends in a
  // refusal.
  const auto due = GetReceivableReward(call, {.collectionEventId = event.id});
  const auto& track = request.isRoyal ? due.royalMilestoneRewardList : due.milestoneRewardList;
  std::vector<CollectionEventMilestoneRewardItemListForEachPointMI> paid;
  if (request.point == 0) {
    paid = track;
  } else if (const auto* one =
                 FindBy(track, &CollectionEventMilestoneRewardItemListForEachPointMI::point, request.point)) {
    paid.push_back(*one);
  } else {
    Refuse("Milestone not receivable");
  }
  // Reached with nothing to pay only when point 0 was asked and no milestone is due.
  if (paid.empty()) Refuse("Milestone not receivable");
  CollectionEventReceiveMilestoneRewardApiResponse response;
  for (const auto& milestone : paid) {
    // This row is what takes the milestone off the list of the next call, so each one granted
    // needs it, also when all are taken at once.
    call.player().All<ReceivedMilestone>().Add(
        {.collectionEventId = event.id, .point = milestone.point, .isRoyal = request.isRoyal});
    Grant(call.player(), milestone.rewardItemList);
    // The rewards are joined milestone by milestone and not merged, so the same item can appear
    // more than once in the answer.
    response.rewardItemList.insert(response.rewardItemList.end(), milestone.rewardItemList.begin(),
                                   milestone.rewardItemList.end());
  }
  return response;
}

// Checks the place first and an earlier payment second, so a player outside the bands, or outside
// the time when the result is shown, is told of that and not of the payment.
CollectionEventReceiveRankingRewardApiResponse ReceiveRankingReward(
    Call& call, const CollectionEventReceiveRankingRewardApiRequest& request) {
  const CollectionEventMB& event = RequireEvent(request.collectionEventId);
  const auto band = RankingBandOf(call, event);
  if (!band) Refuse("Not ranked for a reward");
  if (HasReceivedRankingReward(call.player(), event.id)) Refuse("Already received");
  // Read again because the band does not carry the exact rank. There is a row, since RankingBandOf
  // gives no band without one.
  const auto own = OwnRow(call, event);
  call.player().All<ReceivedCollectionRankingReward>().Add({.collectionEventId = event.id, .rank = own->rank});
  Grant(call.player(), band->rewardItemList);
  return {.rewardItemList = band->rewardItemList};
}

// Lists the caller's own gains from all gardens; a partner's are not included, though PointsIn may
// count them. An event id that matches nothing gives an empty list and no refusal.
CollectionEventGetPointHistoryApiResponse GetPointHistory(Call& call,
                                                          const CollectionEventGetPointHistoryApiRequest& request) {
  CollectionEventGetPointHistoryApiResponse response;
  for (const auto& gain : call.player().All<UserCollectionEventPointHistoryInfo>()) {
    if (gain.collectionEventId == request.collectionEventId)
      response.userCollectionEventPointHistoryList.push_back(gain);
  }
  return response;
}

// Names the kinds of record behind the lines that RankedGardens builds. The point history is also
// named for the partner, because PointsIn reads the partner's gains for a shared garden.
const StandingSources kStandings{
    {.name = "collectionEvent",
     .kinds = KindsOf<UserInfo, UserDetailInfo, Account, UserGardenInfo, UserCollectionEventPointHistoryInfo>(),
     .partnerKinds = KindsOf<UserCollectionEventPointHistoryInfo>(),
     .take = RankedGardens}};

const Endpoints kEndpoints{GetRanking,           GetSpecialEffect, GetReceivableReward, ReceiveMilestoneReward,
                           ReceiveRankingReward, GetPointHistory};

}  // namespace

namespace {

// The crops that count: past the graduated cap each further step of crops counts at the next rate of its list, the
// last rate holding for the rest; past the plain cap the crops count at its rate. A cap of 0 is none.
float CountedCrops(int32_t count) {
  using namespace ConstCollectionEvent;
  // When a graduated step is set, the plain cap is not looked at.
  if (const int32_t step = HarvestPointCropNumGraduatedCap(); step > 0) {
    std::vector<float> rates;
    for (const std::string& rate : Split(HarvestPointCropNumGraduatedCapConversionRateList(), ","))
      rates.push_back(ParseFloat(rate).value_or(1));
    // Without a rate the index below would start from a size of 0 and wrap around. A list with no
    // rates thus counts every crop in full.
    if (rates.empty()) rates.push_back(1);
    float counted = 0;
    // The first step already takes the first rate. With a step of 100 and rates of 1, 0.5 and 0.1,
    // 250 crops count as 100 + 50 + 5 = 155.
    for (int32_t crop = 0; crop < count; ++crop)
      counted += rates[std::min<size_t>(static_cast<size_t>(crop / step), rates.size() - 1)];
    return counted;
  }
  const int32_t cap = HarvestPointCropNumCap();
  if (cap <= 0 || count <= cap) return static_cast<float>(count);
  // With a cap of 100 and a rate of 0.2, 150 crops count as 100 + 10 = 110. Exactly 100 still
  // count in full.
  return static_cast<float>(cap) + static_cast<float>(count - cap) * HarvestPointCropNumCapConversionRate();
}

}  // namespace

int32_t HarvestPointsOf(const CropMB& crop, QualityType quality, int32_t count, float bonusPercent) {
  if (count < 1) return 0;
  using namespace ConstCollectionEvent;
  const double points = static_cast<double>(crop.collectionEventBasePoint) * CountedCrops(count) *
                        HarvestPointRarityCoefficient(crop.rarity, crop.harvestDuration) *
                        HarvestPointQualityCoefficient(quality, crop.harvestDuration) * (1 + bonusPercent / 100);
  return static_cast<int32_t>(std::lround(points));
}

// Credits one harvest to each harvest event now in session, so events that overlap each give their
// points in full.
std::vector<ItemMI> EarnHarvestPoints(Garden garden, const CropMB& crop, QualityType quality, int32_t count) {
  if (count < 1) return {};
  const Player player = garden.player();
  const DateTime now = QenEnv::Now();
  std::vector<ItemMI> earned;
  for (const CollectionEventMB& event : GetMasterOf<CollectionEventMB>()) {
    if (event.type != CollectionEventType::Harvest || !DateTimeUtil::IsInSession(event.startDate, event.endDate, now))
      continue;
    // In an event for two this includes the partner's points, so the pair shares one maximum for
    // the garden; in an event for one it spans all of the player's gardens.
    const int64_t before = PointsIn(garden, event);
    // Never below 0, even if the maximum is lower than what was already gained. With a maximum of
    // 10000 and 9900 gained, a harvest worth 250 gives 100.
    const int64_t room = std::max<int64_t>(0, ConstCollectionEvent::HarvestPointTotalMax() - before);
    const auto gained = static_cast<int32_t>(
        std::min<int64_t>(HarvestPointsOf(crop, quality, count, BonusIn(garden, event).percent), room));
    // A full total, or a harvest that rounds to 0, leaves neither a history row nor an item.
    if (gained < 1) continue;
    // This row is the credit itself: PointsIn adds up additionalPoint, while totalPoint only
    // records the sum reached at this moment.
    player.All<UserCollectionEventPointHistoryInfo>().Add(
        {.userId = player.id(),
         .collectionEventId = event.id,
         .userGardenId = garden.id(),
         .additionalPoint = gained,
         .totalPoint = static_cast<int32_t>(before + gained),
         .collectionEventPointAdditionType = CollectionEventPointAdditionType::Self});
    // Only reported to the caller; nothing is granted here, as the points already lie in the
    // history row.
    earned.push_back(PropertyItem(PropertyType::CollectionEventHarvestPoint, gained));
  }
  return earned;
}

}  // namespace velmora::devserver
