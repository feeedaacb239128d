// The Oshamas vote event: up to three outfits entered per garden, pairs drawn to vote on, votes from a daily
// allowance and bought tickets, milestones reached by votes with the majority, boosts, ranking and its rewards.
//
// An entry belongs to one garden and is kept by the partner who entered first; each partner's outfits are stored on
// their own, per slot. A candidate is one outfit of an entry: its id is the outfit's row.

#include "records/endpoints/oshamas.h"

#include <algorithm>

#include "base/lists.h"
#include "base/random.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/standings.h"
#include "devserver/endpoints/contest_bots.h"
#include "devserver/services/items.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "rules/avatar.h"
#include "rules/fashion_contest.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// A voter's day: the votes spent from the day's allowance, and the two outfits last offered. The pair outlives the
// day, as the app keeps a drawn pair open until it is voted on, however late that is.
struct OshamasBallot {
  int64_t id = 0;
  int64_t oshamasId = 0;
  // Start of the day that usedVoteNum belongs to; BallotOf compares it with today.
  DateTime day;
  // Counts votes from the daily allowance only. Votes paid with bought tickets lower the player's
  // ticket count instead.
  int32_t usedVoteNum = 0;
  // Holds two ids or none. Extract replaces them and Vote clears them, so one drawn pair is good
  // for one vote.
  std::vector<int64_t> offeredCandidateIdList;
  VELMORA_FIELDS(id, oshamasId, day, usedVoteNum, offeredCandidateIdList)
};

// When a vote was cast. The vote's record carries no time of its own, so the time is kept beside it, under its id.
struct OshamasVoteTime {
  // Same id as the vote's row in UserOshamasVoteHistoryInfo, which is how GetVotedResultHistory
  // finds the time.
  int64_t id = 0;
  DateTime voteDate;
  VELMORA_FIELDS(id, voteDate)
};

// For handlers whose request names the event. An unknown id is refused, so callers can use the
// reference without a check.
const OshamasMB& RequireOshamas(int64_t oshamasId) {
  const OshamasMB* oshamas = GetMasterOf<OshamasMB>().Get(oshamasId);
  if (!oshamas) Refuse("Illegal oshamasId was specified");
  return *oshamas;
}

bool IsVoting(const OshamasMB& oshamas) { return OshamasUtil::IsVotingPeriod(oshamas); }
bool IsResult(const OshamasMB& oshamas) { return OshamasUtil::IsResultPeriod(oshamas); }

// The row points into the keeper's stored rows, so changes through it are kept. The keeper may be
// the partner of the player who asked.
struct Entry {
  Player keeper;
  UserOshamasInfo* row;
};

// Finds the garden's entry from either partner's side by searching the garden's player first and
// then the partner. Enter looks here before it adds a row, which keeps a shared garden to one
// entry.
std::optional<Entry> EntryOfGarden(Garden garden, int64_t oshamasId) {
  std::vector<Player> keepers{garden.player()};
  if (const auto partner = garden.partner()) keepers.push_back(*partner);
  for (const Player keeper : keepers) {
    for (UserOshamasInfo& row : keeper.All<UserOshamasInfo>()) {
      if (row.oshamasId == oshamasId && row.userGardenId == garden.id()) return Entry{keeper, &row};
    }
  }
  return std::nullopt;
}

// Returns copies for use in responses; changing them does not touch the stored outfits.
// CandidatesOf gives pointers to the stored rows instead.
std::vector<UserOshamasAvatarInfo> OutfitsOf(Player player, int64_t oshamasId, int64_t userGardenId) {
  std::vector<UserOshamasAvatarInfo> outfits;
  for (const UserOshamasAvatarInfo& outfit : player.All<UserOshamasAvatarInfo>()) {
    if (outfit.oshamasId == oshamasId && outfit.userGardenId == userGardenId) outfits.push_back(outfit);
  }
  return outfits;
}

// The day's allowance by the day of the voting period; the last figure holds for the days after the list.
int32_t DailyAllowance(const OshamasMB& oshamas) {
  const std::vector<int32_t>& perDay = oshamas.voteTicketDistributionRule.dailyDistributionNumList;
  // Without a list there is no free vote, and the clamp below would have no valid range.
  if (perDay.empty()) return 0;
  // Both times are cut to the start of their day, so days change at the day boundary and not at
  // the hour the event began.
  const int day =
      (DateTimeExtends::GetStartOfDay(QenEnv::Now()) - DateTimeExtends::GetStartOfDay(oshamas.startDate)).Days();
  // With a list of 5 and 3, the first day gives 5, the second 3, and the seventh, index 6, is
  // clamped to 1 and gives 3 too. A day before the start is clamped to the first figure.
  return perDay[std::clamp(day, 0, static_cast<int>(perDay.size()) - 1)];
}

// Gives the player's one ballot for the event and adds it on first use, so even a request that
// only asks for the votes left may store a row. The reference is to the stored row.
OshamasBallot& BallotOf(Player player, const OshamasMB& oshamas) {
  const DateTime today = DateTimeExtends::GetStartOfDay(QenEnv::Now());
  Rows<OshamasBallot>& ballots = player.All<OshamasBallot>();
  OshamasBallot* ballot = ballots.Find(&OshamasBallot::oshamasId, oshamas.id);
  if (!ballot) ballot = &ballots.Add({.oshamasId = oshamas.id, .day = today});
  // A new day resets the count but leaves the offered pair alone, so a pair drawn yesterday can be
  // voted on today, at the cost of one of today's votes.
  if (ballot->day < today) {
    ballot->day = today;
    ballot->usedVoteNum = 0;
  }
  return *ballot;
}

// The day's allowance that is left, and then the vote tickets bought.
int32_t RestVoteNum(Player player, const OshamasMB& oshamas) {
  // With an allowance of 5, 2 votes used and 4 tickets, 3 + 4 = 7 votes are left. The max keeps an
  // allowance smaller than the votes used from eating into the tickets.
  const int32_t daily = std::max(0, DailyAllowance(oshamas) - BallotOf(player, oshamas).usedVoteNum);
  return daily + player.detail().fashionContestRestVoteNum;
}

// The entry is shared by the garden, but each partner's outfits lie in their own rows, so they are
// read separately and returned in two lists. A garden that has not entered gets a response without
// an entry.
OshamasGetDetailApiResponse GetDetail(Call& call, const OshamasGetDetailApiRequest& request) {
  const OshamasMB& oshamas = RequireOshamas(request.oshamasId);
  const Garden garden = call.player().RequireGarden(request.targetUserGardenId);
  OshamasGetDetailApiResponse response{.restVoteNum = RestVoteNum(call.player(), oshamas)};
  if (const auto entry = EntryOfGarden(garden, oshamas.id)) response.userOshamas = *entry->row;
  response.userOshamasAvatarList = OutfitsOf(call.player(), oshamas.id, garden.id());
  if (const auto partner = garden.partner())
    response.shareUserOshamasAvatarList = OutfitsOf(*partner, oshamas.id, garden.id());
  return response;
}

// Checks each set, finds or adds the garden's entry, and writes the chosen outfit into its slot. A
// slot that is already filled is overwritten in place, so the same call serves for entering and
// for changing.
void Enter(Call& call, const OshamasEntryApiRequest& request) {
  const OshamasMB& oshamas = RequireOshamas(request.oshamasId);
  if (!OshamasUtil::IsEntryPeriod(oshamas)) Refuse("Specified oshamasId is Unentryable");
  // A maximum slot number below 1 is read as 1, here and in the slot check, so such an event still
  // takes one outfit.
  if (request.entrySetList.empty() || std::ssize(request.entrySetList) > std::max(oshamas.maxSlotNumber, 1))
    Refuse("Invalid userGardenId was specified");
  const Player player = call.player();
  // The entry period can overlap the voting; this tells whether a change made now has to be paid
  // for.
  const bool isChangePeriod = IsVoting(oshamas);
  bool isReentry = false;
  for (const OshamasEntrySetMI& set : request.entrySetList) {
    const auto garden = player.FindGarden(set.userGardenId);
    const bool isSingle = oshamas.type == OshamasType::Single;
    // A Single event takes only unshared gardens and the other types only shared ones. For Single
    // and a shared garden, true != false refuses; for Single and an unshared one, true != true is
    // false and passes.
    if (!garden || isSingle != !garden->isShared()) Refuse("Invalid userGardenId was specified");
    if (oshamas.type == OshamasType::Couple && !garden->info().isCouple) Refuse("Invalid userGardenId was specified");
    // Slots are numbered from 1, as the decks that fill them.
    if (set.slotNumber < 1 || set.slotNumber > std::max(oshamas.maxSlotNumber, 1))
      Refuse("Invalid userGardenId was specified");
    const UserAvatarDeckInfo* deck = player.All<UserAvatarDeckInfo>().Find(&UserAvatarDeckInfo::deckNo, set.deckNo);
    // An unknown deck number is not refused: the outfit the player wears now is entered instead.
    const AvatarOutfit outfit = deck ? static_cast<const AvatarOutfit&>(*deck) : player.One<UserAvatarInfo>();

    auto entry = EntryOfGarden(*garden, oshamas.id);
    // Reached for the first outfit from either partner. From then on the other partner's outfits
    // join this same entry.
    if (!entry) {
      const auto partner = garden->partner();
      UserOshamasInfo& row = player.All<UserOshamasInfo>().Add({.userId = player.id(),
                                                                .oshamasId = oshamas.id,
                                                                .userGardenId = garden->id(),
                                                                .isJoined = 1,
                                                                .groupId = kOshamasGroupId,
                                                                .gender = uint8_t(player.detail().gender),
                                                                .isParent = garden->info().isParent,
                                                                .vipLevel = player.detail().vipLevel,
                                                                .shareUserId = partner ? partner->id() : 0});
      entry = Entry{player, &row};
    }
    // Searched among the caller's own rows only, so both partners can fill the same slot number
    // without overwriting each other.
    Rows<UserOshamasAvatarInfo>& outfits = player.All<UserOshamasAvatarInfo>();
    UserOshamasAvatarInfo* stored = outfits.Find([&](const UserOshamasAvatarInfo& row) {
      return row.oshamasId == oshamas.id && row.userGardenId == garden->id() && row.slotNumber == set.slotNumber;
    });
    // One set that hits a filled slot is enough to make the whole request a change.
    isReentry = isReentry || stored;
    if (!stored) stored = &outfits.Add({});
    // Read after Add, so that a new row keeps its own id through the assignment below.
    const int64_t id = stored->id;
    // The assignment replaces the whole outfit part of the row, so the earlier values are saved to
    // be put back. A changed outfit keeps its id, showings, votes and points, and a pair already
    // offered to a voter still finds it.
    const UserOshamasAvatarInfo before = *stored;
    static_cast<AvatarOutfit&>(*stored) = outfit;
    stored->id = id;
    // Ties the outfit to the garden's entry, which may be kept by the partner, while userId below
    // stays the outfit's own player.
    stored->userOshamasId = entry->row->id;
    stored->userId = player.id();
    stored->oshamasId = oshamas.id;
    stored->userGardenId = garden->id();
    stored->slotNumber = set.slotNumber;
    stored->displayNum = before.displayNum;
    stored->goodNum = before.goodNum;
    stored->point = before.point;
    stored->changedTime = QenEnv::Now();
  }
  // Changing an outfit while the votes are counted costs orbs.
  if (isReentry && isChangePeriod) {
    // Charged once per request, however many outfits it changes. Filling only empty slots during
    // the voting costs nothing.
    Spend(player, OrbItem(ConstOshamas::RequiredOrbChangeAvatar()), "No enough orb");
  }
}

// Every outfit of every entry, with the entry it belongs to.
struct Candidate {
  // The keeper holds the entry's row and the owner the outfit's; in a shared garden they can be
  // different players. Both pointers lead to stored rows, so Extract and Vote count directly
  // through them.
  Player keeper;
  UserOshamasInfo* entry;
  Player owner;
  UserOshamasAvatarInfo* outfit;
};

// Goes through the players with outfits and looks up the entry from the owner's garden. Two
// outfits of one entry therefore carry the same entry pointer, which Extract and
// GetVotedResultHistory compare.
std::vector<Candidate> CandidatesOf(Call& call, int64_t oshamasId) {
  std::vector<Candidate> candidates;
  for (const Player owner : call.PlayersWith<UserOshamasAvatarInfo>()) {
    for (UserOshamasAvatarInfo& outfit : owner.All<UserOshamasAvatarInfo>()) {
      if (outfit.oshamasId != oshamasId) continue;
      const auto garden = owner.FindGarden(outfit.userGardenId);
      // An outfit whose garden its owner can no longer find is left out of the draw and cannot be
      // voted for.
      if (!garden) continue;
      if (const auto entry = EntryOfGarden(*garden, oshamasId))
        candidates.push_back({entry->keeper, entry->row, owner, &outfit});
    }
  }
  return candidates;
}

// Mixes two levels: the id is the outfit's, while the users, the garden and the points are the
// entry's. The app sends this id back in Vote.
FashionContestCandidateInfo InfoOf(const Candidate& candidate) {
  return {.id = candidate.outfit->id,
          .userId = candidate.entry->userId,
          .shareUserId = candidate.entry->shareUserId,
          .userGardenId = candidate.entry->userGardenId,
          .shareUserGardenId = candidate.entry->shareUserId > 0 ? candidate.entry->userGardenId : 0,
          .point = candidate.entry->point};
}

// Draws two outfits of different entries and notes them on the ballot. Drawing spends no vote;
// Vote does that. It does count as a showing, which lowers the good rate of an outfit that is not
// chosen.
OshamasExtractApiResponse Extract(Call& call, const OshamasExtractApiRequest& request) {
  const OshamasMB& oshamas = RequireOshamas(request.oshamasId);
  if (!IsVoting(oshamas)) Refuse("The Oshamas is not voting");
  SeedContestBots(call);
  const Player player = call.player();
  OshamasBallot& ballot = BallotOf(player, oshamas);
  // The earlier pair is dropped before the checks below, so it can no longer be voted on even if
  // no new pair comes out.
  ballot.offeredCandidateIdList.clear();
  OshamasExtractApiResponse response{.restVoteNum = RestVoteNum(player, oshamas)};
  if (response.restVoteNum < 1) return response;
  // Leaves out entries in which the player is the entrant or the partner, so nobody is offered
  // their own.
  std::vector<Candidate> others = Filter(CandidatesOf(call, oshamas.id), [&](const Candidate& candidate) {
    return candidate.entry->userId != player.id() && candidate.entry->shareUserId != player.id();
  });
  std::vector<Candidate> drawn;
  while (!others.empty() && drawn.size() < 2) {
    // The upper bound is exclusive, so the pick is a valid index. The draw goes by outfit, so an
    // entry with three outfits has three chances.
    const int pick = Random::Range(0, static_cast<int>(others.size()));
    const Candidate candidate = others[pick];
    // Removing each pick, used or not, keeps an outfit from being drawn twice and makes the loop
    // end. With a1 and a2 of one entry and b1 of another, drawing a1 and a2 discards a2 and then
    // takes b1.
    others.erase(others.begin() + pick);
    if (!drawn.empty() && drawn.front().entry == candidate.entry) continue;  // Two outfits of one entry.
    drawn.push_back(candidate);
  }
  // With fewer than two entries to compare, nothing is counted as shown and the ballot stays
  // empty.
  if (drawn.size() < 2) return response;
  for (const Candidate& candidate : drawn) {
    // Counted before the outfit is copied into the response, so the copy includes this showing.
    // Outfit and entry keep separate counts, and both are raised.
    candidate.outfit->displayNum += 1;
    candidate.entry->displayNum += 1;
    ballot.offeredCandidateIdList.push_back(candidate.outfit->id);
    response.fashionContestCandidateList.push_back(InfoOf(candidate));
    response.userOshamasAvatarList.push_back(*candidate.outfit);
  }
  return response;
}

// Share of showings that won the vote: 1 of 4 gives 0.25. The casts avoid integer division, and an
// outfit never shown gets 0 instead of a division by zero.
float GoodRate(int goodNum, int displayNum) {
  return displayNum > 0 ? static_cast<float>(goodNum) / static_cast<float>(displayNum) : 0.f;
}

// The entry and outfit kept under a candidate id, wherever it lies.
std::optional<Candidate> FindCandidate(Call& call, int64_t oshamasId, int64_t candidateId) {
  for (const Candidate& candidate : CandidatesOf(call, oshamasId)) {
    // The candidate is copied out of a temporary list, but its pointers lead to the stored rows
    // and so outlive that list.
    if (candidate.outfit->id == candidateId) return candidate;
  }
  return std::nullopt;
}

// The vote request does not name its event, so the first event in its voting period is taken; null
// if there is none.
const OshamasMB* VotingOshamas() {
  return GetMasterOf<OshamasMB>().Find([](const OshamasMB& oshamas) { return IsVoting(oshamas); });
}

// Checks the pair against the ballot, spends one vote, judges the majority, and only then adds the
// points to the chosen outfit and its entry. The order matters: the majority must not include this
// vote, and the history stores the total after it.
OshamasVoteApiResponse Vote(Call& call, const OshamasVoteApiRequest& request) {
  const OshamasMB* oshamas = VotingOshamas();
  if (!oshamas) Refuse("The Oshamas is not voting");
  const Player player = call.player();
  OshamasBallot& ballot = BallotOf(player, *oshamas);
  // The ballot holds at most two ids, so two different ids that are both on it are exactly the
  // offered pair.
  if (!Contains(ballot.offeredCandidateIdList, request.selectedFashionContestCandidateId) ||
      !Contains(ballot.offeredCandidateIdList, request.notSelectedFashionContestCandidateId) ||
      request.selectedFashionContestCandidateId == request.notSelectedFashionContestCandidateId)
    Refuse("These entries were not offered");
  const auto selected = FindCandidate(call, oshamas->id, request.selectedFashionContestCandidateId);
  const auto other = FindCandidate(call, oshamas->id, request.notSelectedFashionContestCandidateId);
  // An offered pair can be old, so both outfits are looked up again; one may have dropped out
  // since the draw.
  if (!selected || !other) Refuse("These entries were not offered");
  if (RestVoteNum(player, *oshamas) < 1) Refuse("No votes are left today");
  // The free allowance goes first and tickets after it. With 5 of 5 used and 4 tickets, the
  // tickets fall to 3. The check above ensures that a ticket is there when the allowance is used
  // up.
  if (ballot.usedVoteNum < DailyAllowance(*oshamas)) {
    ballot.usedVoteNum += 1;
  } else {
    player.detail().fashionContestRestVoteNum -= 1;
  }
  // Clearing the pair stops the same request from being counted again; the next vote needs a new
  // draw.
  ballot.offeredCandidateIdList.clear();

  // Judged before this vote is added, as it could turn the result by itself: 2 of 10 against 2 of
  // 8 is 0.2 to 0.25 and fails, but 3 of 10 would pass. Equal rates count as success.
  const bool isMajority = GoodRate(selected->outfit->goodNum, selected->outfit->displayNum) >=
                          GoodRate(other->outfit->goodNum, other->outfit->displayNum);
  // The upper bound is exclusive, hence the + 1. A maximum below the minimum is raised to it: 10
  // and 0 draw from 10 to 11, which gives 10.
  const int good =
      Random::Range(oshamas->voteGoodPoint.min, std::max(oshamas->voteGoodPoint.min, oshamas->voteGoodPoint.max) + 1);
  UserOshamasInfo& chosen = *selected->entry;
  int boost = 0;
  // The boost belongs to the chosen entry, not to the voter. Each vote for the entry uses up one
  // activation, whichever of its outfits was chosen.
  if (chosen.boostEffectRestCount > 0) {
    using enum PropertyType;
    boost = chosen.boostPropertyType == OshamasBoostTicket1   ? ConstOshamas::BoostEffectTicket1Point()
            : chosen.boostPropertyType == OshamasBoostTicket2 ? ConstOshamas::BoostEffectTicket2Point()
                                                              : ConstOshamas::BoostEffectTicket3Point();
    chosen.boostEffectRestCount -= 1;
  }
  // Points go to both levels: the outfit's figures decide the majority, and the entry's points
  // decide the ranking. Showings were already counted in Extract, so only the good count rises
  // here.
  selected->outfit->goodNum += 1;
  selected->outfit->point += good + boost;
  selected->outfit->goodRate = GoodRate(selected->outfit->goodNum, selected->outfit->displayNum);
  chosen.goodNum += 1;
  chosen.point += good + boost;
  chosen.goodRate = GoodRate(chosen.goodNum, chosen.displayNum);

  // A vote with the majority counts towards the voter's own milestones, in each of the voter's entries.
  if (isMajority) {
    // These points are apart from the points an entry receives from other voters: they feed the
    // milestones and do not move the ranking.
    for (UserOshamasInfo& own : player.All<UserOshamasInfo>()) {
      if (own.oshamasId == oshamas->id) own.votingAdditionalPoint += 1;
    }
  }
  // The two UserOshamasId fields receive the outfits' ids, not the entries', and
  // GetVotedResultHistory matches them as such. The total points are the entries', and the
  // selected one already includes this vote.
  const UserOshamasVoteHistoryInfo& vote =
      player.All<UserOshamasVoteHistoryInfo>().Add({.userId = player.id(),
                                                    .oshamasId = oshamas->id,
                                                    .selectedUserOshamasId = selected->outfit->id,
                                                    .selectedSlotNumber = selected->outfit->slotNumber,
                                                    .selectedAdditionalPoint = good + boost,
                                                    .selectedTotalPoint = chosen.point,
                                                    .notSelectedUserOshamasId = other->outfit->id,
                                                    .notSelectedSlotNumber = other->outfit->slotNumber,
                                                    .notSelectedTotalPoint = other->entry->point});
  // Stored under the id the vote's row received, so it has to follow the Add above.
  player.All<OshamasVoteTime>().Add({.id = vote.id, .voteDate = QenEnv::Now()});
  // Worked out after the vote was spent, so the app gets the number that is really left.
  OshamasVoteApiResponse response{.restVoteNum = RestVoteNum(player, *oshamas), .isMajoritySuccess = isMajority};
  const FashionContestVoteRewardMI& reward = oshamas->voteReward;
  // A reward count of 0 means that the event gives nothing for a vote with the majority.
  if (isMajority && reward.num > 0) {
    const ItemMI item{.itemType = reward.itemType, .itemId = reward.itemId, .num = reward.num};
    Grant(player, item);
    response.rewardItemList.push_back(item);
  }
  return response;
}

// The player's own entries of the event, the count of majority votes of the best.
std::optional<Entry> OwnEntry(Player player, int64_t oshamasId) {
  // Looks through the player's gardens and so also finds entries kept by a partner. On equal
  // counts the garden that comes first wins.
  std::optional<Entry> best;
  for (const Garden& garden : player.gardens()) {
    const auto entry = EntryOfGarden(garden, oshamasId);
    if (entry && (!best || entry->row->votingAdditionalPoint > best->row->votingAdditionalPoint)) best = entry;
  }
  return best;
}

// The player's record of what was received, stored with the player whoever keeps the entry.
struct OshamasReceipts {
  int64_t id = 0;
  int64_t oshamasId = 0;
  // Milestones are remembered by their point value, not by position, so reordering the event's
  // list does not open them again.
  std::vector<int64_t> receivedMilestoneRewardPointList;
  bool isReceivedRankingReward = false;
  VELMORA_FIELDS(id, oshamasId, receivedMilestoneRewardPointList, isReceivedRankingReward)
};

// Finds the player's receipts for the event or adds an empty record. Both partners of one entry
// have their own, so one claiming a reward does not use up the other's.
OshamasReceipts& ReceiptsOf(Player player, int64_t oshamasId) {
  Rows<OshamasReceipts>& all = player.All<OshamasReceipts>();
  if (OshamasReceipts* found = all.Find(&OshamasReceipts::oshamasId, oshamasId)) return *found;
  return all.Add({.oshamasId = oshamasId});
}

// The best single entry counts, not the sum: entries with 3 and 5 votes with the majority give 5.
// Without an entry it is 0.
int64_t MilestonePointOf(Player player, int64_t oshamasId) {
  const auto entry = OwnEntry(player, oshamasId);
  return entry ? entry->row->votingAdditionalPoint : 0;
}

// Every entry of the event ranks in one board, by its points; equal points in the order of entry.
std::string BoardOf(int64_t oshamasId) { return Format("oshamas/{0}", oshamasId); }

// Turns one player's entries into lines for the boards. An entry is stored with its keeper only,
// so a shared one yields a single line that names both partners. The body is what GetRanking reads
// back for the app.
void RankedEntries(Player player, std::vector<Standing>& lines) {
  for (const UserOshamasInfo& row : player.All<UserOshamasInfo>()) {
    // The board comes from the row's own event, so entries in several events end up on separate
    // boards.
    lines.push_back({.board = BoardOf(row.oshamasId),
                     .score = row.point,
                     .order = row.id,
                     .userId = row.userId,
                     .shareUserId = row.shareUserId,
                     .body = ToJson(OshamasRankingInfo{.oshamasId = row.oshamasId,
                                                       .groupId = row.groupId,
                                                       .userId = row.userId,
                                                       .shareUserId = row.shareUserId,
                                                       .point = row.point})});
  }
}

const CollectionEventRankingRewardItemListForEachRankMI* RankingRewardOf(const OshamasMB& oshamas, int32_t rank) {
  // Both ends of a band belong to it: 11 to 50 covers 11 and 50. The result is null for a rank
  // outside the bands.
  return FindIf(oshamas.rankingRewardItemListForEachRankList,
                [rank](const auto& band) { return rank >= band.rankFrom && rank <= band.rankTo; });
}

// The first entry in the ranking that the player stands in, as the entrant or as the partner.
std::optional<Board::Line> OwnRank(Call& call, Player player, int64_t oshamasId) {
  return Board(call, BoardOf(oshamasId), 0).FirstOf(player.id());
}

// Answers with three views of one board: the top places, the last taken place of each reward band,
// and the caller's own line if there is one.
OshamasGetRankingApiResponse GetRanking(Call& call, const OshamasGetRankingApiRequest& request) {
  const OshamasMB& oshamas = RequireOshamas(request.oshamasId);
  SeedContestBots(call);
  OshamasGetRankingApiResponse response{.lastUpdateTime = QenEnv::Now()};
  Board board(call, BoardOf(oshamas.id), 0);
  const auto infoOf = [](const Board::Line& line) { return line.As<OshamasRankingInfo>(); };
  response.topRankingList = Map(board.Slice(0, ConstOshamas::TopRankingCount()), infoOf);
  // The last place of each reward band that is taken.
  for (const auto& band : oshamas.rankingRewardItemListForEachRankList) {
    // For a band from 11 to 50 with 30 entries on the board, the entry at rank 30 is given. A band
    // that nobody has reached is left out.
    if (const auto last = board.LastWithRankBetween(band.rankFrom, band.rankTo))
      response.thresholdRankingList.push_back(infoOf(*last));
  }
  if (const auto own = OwnRank(call, call.player(), oshamas.id)) response.userRanking = infoOf(*own);
  return response;
}

// Collects the entry's outfits first and then searches the voters' histories for votes in which
// one of them took part. A garden without an entry gets an empty list.
OshamasGetVotedResultHistoryApiResponse GetVotedResultHistory(Call& call,
                                                              const OshamasGetVotedResultHistoryApiRequest& request) {
  const OshamasMB& oshamas = RequireOshamas(request.oshamasId);
  const Garden garden = call.player().RequireGarden(request.targetUserGardenId);
  OshamasGetVotedResultHistoryApiResponse response;
  const auto own = EntryOfGarden(garden, oshamas.id);
  if (!own) return response;
  std::vector<int64_t> ownOutfits;
  for (const Candidate& candidate : CandidatesOf(call, oshamas.id)) {
    // Compared by entry and not by owner, so the partner's outfits are included and both partners
    // see the same votes.
    if (candidate.entry == own->row) ownOutfits.push_back(candidate.outfit->id);
  }
  // Shows the outfit as it is stored now, which may differ from the one voted on, as an outfit can
  // be changed during the voting. One that can no longer be found gives an empty value.
  const auto outfitOf = [&](int64_t id) -> std::optional<UserOshamasAvatarInfo> {
    const auto found = FindCandidate(call, oshamas.id, id);
    return found ? std::optional(*found->outfit) : std::nullopt;
  };
  for (const Player voter : call.PlayersWith<UserOshamasVoteHistoryInfo>()) {
    Rows<OshamasVoteTime>& times = voter.All<OshamasVoteTime>();
    for (const UserOshamasVoteHistoryInfo& vote : voter.All<UserOshamasVoteHistoryInfo>()) {
      if (vote.oshamasId != oshamas.id) continue;
      // Tells which side of the vote is the garden's own. Extract never pairs two outfits of one
      // entry, so the other side is an opponent.
      const bool isSelected = Contains(ownOutfits, vote.selectedUserOshamasId);
      if (!isSelected && !Contains(ownOutfits, vote.notSelectedUserOshamasId)) continue;
      const OshamasVoteTime* time = times.Get(vote.id);
      response.oshamasVotedResultList.push_back(
          {.userOshamasAvatar = outfitOf(isSelected ? vote.selectedUserOshamasId : vote.notSelectedUserOshamasId),
           .opponentOshamasAvatarInfo =
               outfitOf(isSelected ? vote.notSelectedUserOshamasId : vote.selectedUserOshamasId),
           .isSelected = isSelected,
           .additionalPoint = isSelected ? vote.selectedAdditionalPoint : 0,
           .voteDate = time ? time->voteDate : DateTime()});
      // Checked after each vote added, so the search ends as soon as the limit is reached, even in
      // the middle of a voter's history.
      if (std::ssize(response.oshamasVotedResultList) >= ConstOshamas::VotedResultHistoryGetCount()) return response;
    }
  }
  return response;
}

// Lists what could be claimed now without granting it. The tests for milestones and ranking match
// those of the two receiving handlers, so they have to be changed together.
OshamasGetReceivableRewardApiResponse GetReceivableReward(Call& call,
                                                          const OshamasGetReceivableRewardApiRequest& request) {
  const OshamasMB& oshamas = RequireOshamas(request.oshamasId);
  const Player player = call.player();
  const OshamasReceipts& receipts = ReceiptsOf(player, oshamas.id);
  const int64_t point = MilestonePointOf(player, oshamas.id);
  OshamasGetReceivableRewardApiResponse response{
      .receivedMilestoneRewardPointList = receipts.receivedMilestoneRewardPointList, .oshamasPoint = point};
  for (const auto& milestone : oshamas.milestoneRewardItemListForEachPointList) {
    // Taken over all milestones, including those out of reach or already received, to give the end
    // of the scale.
    response.maxOshamasPoint = std::max(response.maxOshamasPoint, milestone.point);
    if (milestone.point <= point && !Contains(receipts.receivedMilestoneRewardPointList, milestone.point))
      response.milestoneRewardList.push_back(milestone);
  }
  // Ranks can still move while votes come in, so the ranking reward appears only in the result
  // period.
  if (IsResult(oshamas) && !receipts.isReceivedRankingReward) {
    if (const auto own = OwnRank(call, player, oshamas.id)) {
      if (const auto* band = RankingRewardOf(oshamas, own->rank)) response.rankingRewardList.push_back(*band);
    }
  }
  return response;
}

// Claims one milestone by its point, or with point 0 all that are reached and not yet received. At
// 5 points with milestones 3, 5 and 10, a request for 0 grants 3 and 5.
OshamasReceiveMilestoneRewardApiResponse ReceiveMilestoneReward(
    Call& call, const OshamasReceiveMilestoneRewardApiRequest& request) {
  const OshamasMB& oshamas = RequireOshamas(request.oshamasId);
  const Player player = call.player();
  OshamasReceipts& receipts = ReceiptsOf(player, oshamas.id);
  const int64_t point = MilestonePointOf(player, oshamas.id);
  OshamasReceiveMilestoneRewardApiResponse response;
  for (const auto& milestone : oshamas.milestoneRewardItemListForEachPointList) {
    const bool isAsked = request.point == 0 || request.point == milestone.point;
    if (!isAsked || milestone.point > point || Contains(receipts.receivedMilestoneRewardPointList, milestone.point))
      continue;
    // Noted in the receipts within the loop, so a second milestone with the same point in the list
    // is skipped.
    receipts.receivedMilestoneRewardPointList.push_back(milestone.point);
    Grant(player, milestone.rewardItemList);
    for (const ItemMI& item : milestone.rewardItemList) AddReward(response.rewardItemList, item);
  }
  if (response.rewardItemList.empty()) Refuse("No milestone reward can be received");
  // The entry's row gets a copy of the list, which goes out to the app with the entry. Claims are
  // checked against the receipts, since partners share the row and each claim overwrites it.
  if (const auto own = OwnEntry(player, oshamas.id))
    own->row->receivedMilestoneRewardPointList = receipts.receivedMilestoneRewardPointList;
  return response;
}

OshamasReceiveRankingRewardApiResponse ReceiveRankingReward(Call& call,
                                                            const OshamasReceiveRankingRewardApiRequest& request) {
  const OshamasMB& oshamas = RequireOshamas(request.oshamasId);
  if (!IsResult(oshamas)) Refuse("The ranking is not settled yet");
  const Player player = call.player();
  OshamasReceipts& receipts = ReceiptsOf(player, oshamas.id);
  if (receipts.isReceivedRankingReward) Refuse("The ranking reward was received already");
  const auto own = OwnRank(call, player, oshamas.id);
  // Null covers both a player who is not on the board and a rank outside the reward bands.
  const auto* band = own ? RankingRewardOf(oshamas, own->rank) : nullptr;
  if (!band) Refuse("No ranking reward can be received");
  // One flag per player and event: a player with several entries is rewarded once, for the first
  // one in the ranking.
  receipts.isReceivedRankingReward = true;
  Grant(player, band->rewardItemList);
  return {.rewardItemList = band->rewardItemList};
}

// Spends one of the caller's tickets on the garden's entry. The entry may be kept by the partner,
// so either partner can boost a shared entry.
OshamasUseBoostTicketApiResponse UseBoostTicket(Call& call, const OshamasUseBoostTicketApiRequest& request) {
  using enum PropertyType;
  const OshamasMB& oshamas = RequireOshamas(request.oshamasId);
  if (!IsVoting(oshamas)) Refuse("The Oshamas is not voting");
  const Garden garden = call.player().RequireGarden(request.targetUserGardenId);
  const auto entry = EntryOfGarden(garden, oshamas.id);
  if (!entry) Refuse("Not joined yet");
  int activations = 0;
  // Sets how many votes one ticket covers. Other property types are refused here, before anything
  // is spent.
  switch (request.propertyType) {
    case OshamasBoostTicket1: activations = ConstOshamas::BoostEffectTicket1ActivationCount(); break;
    case OshamasBoostTicket2: activations = ConstOshamas::BoostEffectTicket2ActivationCount(); break;
    case OshamasBoostTicket3: activations = ConstOshamas::BoostEffectTicket3ActivationCount(); break;
    default: Refuse("This is no boost ticket of the Oshamas");
  }
  UserOshamasInfo& row = *entry->row;
  // Another kind of ticket replaces the running boost; the same kind adds to it, up to the cap.
  const int rest = row.boostPropertyType == request.propertyType ? row.boostEffectRestCount : 0;
  // Checked before the ticket is spent, so a full boost costs nothing.
  if (!OshamasUtil::IsWithinBoostCapacity(rest, activations)) Refuse("The boost is at its capacity");
  Spend(call.player(), PropertyItem(request.propertyType, 1), "No boost ticket is left");
  row.boostPropertyType = request.propertyType;
  row.boostEffectRestCount = rest + activations;
  return {.userOshamas = row};
}

// Owned ("stocked") and worn ("equipped") equipment that the event favours, for the player and the partner.
OshamasGetSpecialEffectApiResponse GetSpecialEffect(Call& call, const OshamasGetSpecialEffectApiRequest& request) {
  const OshamasMB& oshamas = RequireOshamas(request.oshamasId);
  const auto owns = [](Player player, int64_t equipmentId) {
    return player.All<UserAvatarEquipmentInfo>().Find(&UserAvatarEquipmentInfo::avatarEquipmentId, equipmentId);
  };
  // True if one of the player's outfits entered in this event includes the equipment, in whichever
  // garden or slot. What the player wears outside the event does not count.
  const auto wears = [&](Player player, int64_t equipmentId) {
    for (const UserOshamasAvatarInfo& outfit : player.All<UserOshamasAvatarInfo>()) {
      if (outfit.oshamasId == oshamas.id &&
          Contains(AvatarUtil::GetAvatarEquipmentIdListInProfile(outfit), equipmentId))
        return true;
    }
    return false;
  };
  // Builds the list for one player and adds up the coefficients that apply. The holds argument
  // decides what applies, owned or worn, and the sums go out through the two references, which
  // start at 0.
  const auto listOf = [&](Player player, const auto& coefficients, auto holds, int cap, int32_t& total,
                          float& totalFloat) {
    std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> infos;
    for (const auto& coefficient : coefficients) {
      // A coefficient without an equipment id never applies. It is still listed, marked as not
      // valid, as is equipment the player lacks.
      const bool isValid = coefficient.avatarEquipmentId > 0 && holds(player, coefficient.avatarEquipmentId);
      infos.push_back({.avatarEquipmentId = coefficient.avatarEquipmentId,
                       .brandId = coefficient.brandId,
                       .gachaBoxId = coefficient.gachaBoxId,
                       .grade = coefficient.grade,
                       .avatarEquipmentType = coefficient.avatarEquipmentType,
                       .coefficient = coefficient.coefficient,
                       .coefficientFloat = coefficient.coefficientFloat,
                       .isValid = isValid});
      if (isValid) {
        total += coefficient.coefficient;
        totalFloat += coefficient.coefficientFloat;
      }
    }
    // Capped after adding up, not per item: 20 and 15 under a cap of 30 give 30. The whole and
    // fractional sums are capped separately.
    total = std::min(total, cap);
    totalFloat = std::min(totalFloat, static_cast<float>(cap));
    return infos;
  };
  OshamasGetSpecialEffectApiResponse response;
  int32_t ownStocked = 0, ownEquipped = 0;
  float ownStockedFloat = 0, ownEquippedFloat = 0;
  // Turns the pointer that owns returns into a plain yes or no, like the answer of wears.
  const auto stockedHolds = [&](Player player, int64_t id) { return owns(player, id) != nullptr; };
  const Player player = call.player();
  response.stockedEffectAvatarEquipmentCoefficientList =
      listOf(player, oshamas.stockedEffectAvatarEquipmentCoefficientList, stockedHolds, oshamas.stockedEffectiveCap,
             ownStocked, ownStockedFloat);
  response.equippedEffectAvatarEquipmentCoefficientList =
      listOf(player, oshamas.equippedEffectAvatarEquipmentCoefficientList, wears, oshamas.equippedEffectiveCap,
             ownEquipped, ownEquippedFloat);
  // For the partner only the sums are returned and the lists are dropped. The partner comes from
  // the call's garden, as the request names none.
  if (const auto partner = call.garden().partner()) {
    listOf(*partner, oshamas.stockedEffectAvatarEquipmentCoefficientList, stockedHolds, oshamas.stockedEffectiveCap,
           response.shareStockedEffectAvatarEquipmentCoefficient,
           response.shareStockedEffectAvatarEquipmentCoefficientFloat);
    listOf(*partner, oshamas.equippedEffectAvatarEquipmentCoefficientList, wears, oshamas.equippedEffectiveCap,
           response.shareEquippedEffectAvatarEquipmentCoefficient,
           response.shareEquippedEffectAvatarEquipmentCoefficientFloat);
  }
  return response;
}

// RankedEntries supplies the lines that Board reads. The name is also the first part of the board
// names that BoardOf builds.
const StandingSources kStandings{
    {.name = "oshamas", .kinds = KindsOf<UserInfo, UserOshamasInfo>(), .take = RankedEntries}};

const Endpoints kEndpoints{GetDetail,
                           Enter,
                           Extract,
                           Vote,
                           GetRanking,
                           GetVotedResultHistory,
                           GetReceivableReward,
                           ReceiveMilestoneReward,
                           ReceiveRankingReward,
                           UseBoostTicket,
                           GetSpecialEffect};

}  // namespace
}  // namespace velmora::devserver
