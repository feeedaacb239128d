// The fashion contest: entering an outfit, drawing pairs to vote on, voting, boosting, the ranking and the awards.
//
// An entry belongs to one garden. A pair's garden has one entry, kept by the partner who entered first; the other
// partner's outfit joins it. Each partner's outfit is stored on its own, per contest and garden.

#include "records/endpoints/fashion_contest.h"

#include "base/lists.h"
#include "base/random.h"
#include "base/strings.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/standings.h"
#include "devserver/endpoints/contest_bots.h"
#include "devserver/host/published_files.h"
#include "devserver/services/gardens.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "rules/avatar.h"
#include "rules/fashion_contest.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// A voter's day: how many votes were spent, and the two entries last offered. The pair outlives the day, as
// the app keeps a drawn pair open until it is voted on, however late that is.
struct FashionContestBallot {
  int64_t id = 0;
  int64_t fashionContestId = 0;
  DateTime day;
  int32_t usedVoteNum = 0;
  // Ids of entries, written by Extract. Vote accepts only a pair found here and then empties the
  // list, so one draw allows one vote.
  std::vector<int64_t> offeredCandidateIdList;
  VELMORA_FIELDS(id, fashionContestId, day, usedVoteNum, offeredCandidateIdList)
};

// The contests whose rewards a player has been paid.
struct FashionContestPayout {
  int64_t id = 0;
  int64_t fashionContestId = 0;
  VELMORA_FIELDS(id, fashionContestId)
};

// Whether the contest's stand-in entrants exist. Nobody's row.
struct FashionContestBots {
  int64_t id = 0;
  bool isSeeded = false;
  VELMORA_FIELDS(id, isSeeded)
};

// The start belongs to the contest and the end does not: at exactly endDate voting is already
// closed, while PayAwards waits until that moment has passed.
bool IsRunning(const FashionContestMB& contest) {
  const DateTime now = QenEnv::Now();
  return now >= contest.startDate && now < contest.endDate;
}

// An unknown contest and one outside its dates are refused alike, so callers can use the returned
// row without a check of their own.
const FashionContestMB& RequireRunning(int64_t fashionContestId) {
  const FashionContestMB* contest = GetMasterOf<FashionContestMB>().Get(fashionContestId);
  if (!contest || !IsRunning(*contest)) Refuse("The fashion contest is not running");
  return *contest;
}

// An entry with the player who keeps it.
struct Entry {
  // The row points into the owner's stored rows, so a change made through it, such as a vote's
  // points, changes the entry itself.
  Player owner;
  UserFashionContestInfo* row;
};

// Goes through every player who has entries, since an entry is stored with its keeper and there is
// no list by contest. The order is that of the players, not of the ranking.
std::vector<Entry> EntriesOf(Call& call, int64_t fashionContestId) {
  std::vector<Entry> entries;
  for (const Player player : call.PlayersWith<UserFashionContestInfo>()) {
    for (UserFashionContestInfo& row : player.All<UserFashionContestInfo>()) {
      if (row.fashionContestId == fashionContestId) entries.push_back({player, &row});
    }
  }
  return entries;
}

// The garden's entry, kept by the player or by the partner.
std::optional<Entry> EntryOfGarden(Garden garden, int64_t fashionContestId) {
  // Both partners have to be searched because only one of them holds the row. The match on the
  // garden's id keeps apart entries that the same keeper has made for other gardens.
  std::vector<Player> keepers{garden.player()};
  if (const auto partner = garden.partner()) keepers.push_back(*partner);
  for (const Player keeper : keepers) {
    for (UserFashionContestInfo& row : keeper.All<UserFashionContestInfo>()) {
      if (row.fashionContestId == fashionContestId && row.userGardenId == garden.id()) return Entry{keeper, &row};
    }
  }
  return std::nullopt;
}

// Gives a copy, so changing the result does not change the stored outfit. StoreOutfit looks up the
// row itself for that reason.
std::optional<UserFashionContestAvatarInfo> OutfitOf(Player player, int64_t fashionContestId, int64_t userGardenId) {
  for (const UserFashionContestAvatarInfo& outfit : player.All<UserFashionContestAvatarInfo>()) {
    if (outfit.fashionContestId == fashionContestId && outfit.userGardenId == userGardenId) return outfit;
  }
  return std::nullopt;
}

FashionContestCandidateInfo CandidateOf(const Entry& entry) {
  const UserFashionContestInfo& row = *entry.row;
  // A pair shares one garden id, so shareUserGardenId repeats it. An entry without a partner has
  // shareUserId 0 and gets 0 there as well.
  return {.id = row.id,
          .userId = row.userId,
          .shareUserId = row.shareUserId,
          .userGardenId = row.userGardenId,
          .shareUserGardenId = row.shareUserId > 0 ? row.userGardenId : 0,
          .point = row.point};
}

// The outfits of both partners of each candidate, where they were entered.
std::vector<UserFashionContestAvatarInfo> OutfitsOf(Call& call, int64_t fashionContestId,
                                                    const std::vector<FashionContestCandidateInfo>& candidates) {
  std::vector<UserFashionContestAvatarInfo> outfits;
  for (const FashionContestCandidateInfo& candidate : candidates) {
    // A candidate without a partner has 0 as its second id, which is skipped, as are unknown
    // players and missing outfits. The result can thus hold none, one or two outfits for a
    // candidate and must be matched by user id, not by position.
    for (const int64_t userId : {candidate.userId, candidate.shareUserId}) {
      if (userId <= 0) continue;
      const auto player = call.FindPlayer(userId);
      if (!player) continue;
      if (auto outfit = OutfitOf(*player, fashionContestId, candidate.userGardenId)) outfits.push_back(*outfit);
    }
  }
  return outfits;
}

// Finds the player's one ballot for the contest or starts it. Every reader of the vote count comes
// through here, so the change of day is applied on first use and needs no timer.
FashionContestBallot& BallotOf(Player player, const FashionContestMB& contest) {
  const DateTime today = DateTimeExtends::GetStartOfDay(QenEnv::Now());
  Rows<FashionContestBallot>& ballots = player.All<FashionContestBallot>();
  FashionContestBallot* ballot = ballots.Find(&FashionContestBallot::fashionContestId, contest.id);
  if (!ballot) ballot = &ballots.Add({.fashionContestId = contest.id, .day = today});
  // Only the count starts afresh. The offered ids are left alone, so a pair drawn late yesterday
  // can still be voted on, and that vote counts against today's number.
  if (ballot->day < today) {
    ballot->day = today;
    ballot->usedVoteNum = 0;
  }
  return *ballot;
}

int32_t RestVoteNum(Player player, const FashionContestMB& contest) {
  // The floor of 0 matters when the contest's daily number is below what was already used: 5
  // allowed and 7 used gives 0, not -2.
  return std::max(0, contest.voteNumPerDay - BallotOf(player, contest).usedVoteNum);
}

// The source of the contests' rankings, whose lines are ordered among equal points by the entries' ids.
constexpr char kRankedEntries[] = "fashionContest";

// A row without a partner has shareUserId 0, so asking about user 0 would match every such row.
// Callers must pass a real user id.
bool Involves(const UserFashionContestInfo& row, int64_t userId) {
  return row.userId == userId || row.shareUserId == userId;
}

}  // namespace

namespace {

// A stand-in's name, look and profile answers (purposes, hobbies, personality, day off), each its own.
struct ContestBot {
  const char* name;
  GenderType gender;
  AvatarOutfit look;
  std::vector<int32_t> purposes;
  std::vector<int32_t> hobbies;
  int64_t personality;
  int64_t dayOff;
};

// Starts from the default outfit of the gender, so parts that are not named here keep its values.
// The two accessories come last and default to 0. Leo passes 0 for the head in order to reach the
// neck, which gets 8002.
AvatarOutfit LookOf(GenderType gender, int64_t hairId, int64_t hairColor, int64_t topsId, int64_t bottomsId,
                    int64_t shoesId, int64_t backgroundId, int64_t headAccessoryId = 0, int64_t neckAccessoryId = 0) {
  AvatarOutfit look = AvatarUtil::CreateDefaultOutfit(gender);
  look.hairId = hairId;
  look.hairColorListIndex = hairColor;
  look.topsId = topsId;
  look.bottomsId = bottomsId;
  look.shoesId = shoesId;
  look.backgroundId = backgroundId;
  look.headAccessoryId = headAccessoryId;
  look.neckAccessoryId = neckAccessoryId;
  return look;
}

std::vector<ContestBot> ContestBots() {
  using enum GenderType;
  // The order matters: SeedContestBots joins the players at positions 4 and 5, Rin and Leo, and
  // those at 6 and 7, Emi and Taro, in shared gardens. Adding a row before them would change the
  // pairs.
  return {
      {"Hana", Female, LookOf(Female, 1006, 2, 2006, 3005, 4005, 5002, 7004), {0, 1}, {0, 7}, 0, 2},
      {"Sora", Male, LookOf(Male, 1009, 1, 2005, 3004, 4001, 5004), {1, 2}, {5, 4}, 1, 1},
      {"Yui", Female, LookOf(Female, 1004, 3, 2010, 3005, 4004, 5003, 7002), {3}, {2, 1}, 4, 0},
      {"Kai", Male, LookOf(Male, 1005, 4, 2004, 3007, 4006, 5006), {0, 6}, {6}, 2, 0},
      {"Rin", Female, LookOf(Female, 1003, 5, 2011, 3006, 4002, 5005, 7006), {4}, {3, 4}, 3, 3},
      {"Leo", Male, LookOf(Male, 1001, 2, 2008, 3001, 4004, 5005, 0, 8002), {4, 5}, {4, 2}, 1, 1},
      {"Emi", Female, LookOf(Female, 1007, 1, 2013, 3003, 4003, 5007, 7005), {1, 4}, {0, 7}, 1, 2},
      {"Taro", Male, LookOf(Male, 1001, 3, 2009, 3004, 4003, 5002, 7001), {4, 5}, {7, 0}, 0, 2},
  };
}

// Questions with several answers pass 0 as the value and fill the list; those with one answer pass
// the value and leave the list empty.
void Answer(Player player, int64_t profileId, int64_t value, std::vector<int32_t> values = {}) {
  player.All<UserProfileInfo>().Add({.profileId = profileId,
                                     .profileValue = value,
                                     .profileValueList = std::move(values),
                                     .answerTime = QenEnv::Now()});
}

}  // namespace

void SeedContestBots(Call& call) {
  FashionContestBots& bots = call.All<FashionContestBots>().Single();
  if (bots.isSeeded) return;
  bots.isSeeded = true;
  constexpr int64_t kPurposes = 1, kHobbies = 8, kPersonality = 11, kDayOff = 12;
  std::vector<Player> players;
  for (const ContestBot& bot : ContestBots()) {
    Player player = CreatePlayer(call);
    RegisterPlayer(player, bot.name, bot.gender);
    // The cast assigns only the outfit part of the avatar row; the row's other fields, such as its
    // id, stay as they were.
    static_cast<AvatarOutfit&>(player.One<UserAvatarInfo>()) = bot.look;
    Answer(player, kPurposes, 0, bot.purposes);
    Answer(player, kHobbies, 0, bot.hobbies);
    Answer(player, kPersonality, bot.personality);
    Answer(player, kDayOff, bot.dayOff);
    players.push_back(player);
  }
  const std::vector<Garden> shared{FoundSharedGarden(players[4], players[5]),
                                   FoundSharedGarden(players[6], players[7])};
  for (const FashionContestMB& contest : GetMasterOf<FashionContestMB>()) {
    // Enters one player for the contest of the current loop pass. Everyone gets an outfit row, but
    // only the keeper gets an entry, so that a pair has one entry and two outfits as it would
    // through Enter.
    const auto enter = [&](Player player, int64_t gardenId, int64_t shareUserId, bool isKeeper) {
      UserFashionContestAvatarInfo outfit;
      static_cast<AvatarOutfit&>(outfit) = player.One<UserAvatarInfo>();
      outfit.userId = player.id();
      outfit.userGardenId = gardenId;
      outfit.fashionContestId = contest.id;
      outfit.changedTime = QenEnv::Now();
      player.All<UserFashionContestAvatarInfo>().Add(outfit);
      if (!isKeeper) return;
      player.All<UserFashionContestInfo>().Add({.userId = player.id(),
                                                .userGardenId = gardenId,
                                                .fashionContestId = contest.id,
                                                .point = Random::Range(0, 40),
                                                .isParent = true,
                                                .shareUserId = shareUserId});
    };
    if (contest.type == FashionContestType::Single) {
      for (const Player player : players) enter(player, player.ownGarden().id(), 0, true);
      continue;
    }
    for (const Garden& garden : shared) {
      enter(garden.player(), garden.id(), garden.partner()->id(), true);
      enter(*garden.partner(), garden.id(), 0, false);
    }
  }
  // The same is done for each of these rows, with one difference: the outfit names its entry, so
  // the entry must be added first to have an id.
  for (const OshamasMB& oshamas : GetMasterOf<OshamasMB>()) {
    const auto enter = [&](Player player, int64_t gardenId, int64_t shareUserId, bool isKeeper) {
      // Stays 0 for the partner, who keeps no entry.
      int64_t entryId = 0;
      if (isKeeper) {
        entryId = player.All<UserOshamasInfo>()
                      .Add({.userId = player.id(),
                            .oshamasId = oshamas.id,
                            .userGardenId = gardenId,
                            .isJoined = 1,
                            .groupId = kOshamasGroupId,
                            .point = Random::Range(0, 40),
                            .isParent = true,
                            .shareUserId = shareUserId})
                      .id;
      }
      UserOshamasAvatarInfo outfit;
      static_cast<AvatarOutfit&>(outfit) = player.One<UserAvatarInfo>();
      outfit.userOshamasId = entryId;
      outfit.userId = player.id();
      outfit.oshamasId = oshamas.id;
      outfit.userGardenId = gardenId;
      outfit.slotNumber = 1;
      outfit.changedTime = QenEnv::Now();
      player.All<UserOshamasAvatarInfo>().Add(outfit);
    };
    if (oshamas.type == OshamasType::Single) {
      for (const Player player : players) enter(player, player.ownGarden().id(), 0, true);
      continue;
    }
    for (const Garden& garden : shared) {
      enter(garden.player(), garden.id(), garden.partner()->id(), true);
      enter(*garden.partner(), garden.id(), 0, false);
    }
  }
}

namespace {

// The entry may be the partner's row, but the two outfits are always told apart: the caller's own
// in one field, the partner's in the other. What has not been entered stays empty in the answer.
FashionContestGetDetailApiResponse GetDetail(Call& call, const FashionContestGetDetailApiRequest& request) {
  const Garden garden = call.player().RequireGarden(request.targetUserGardenId);
  FashionContestGetDetailApiResponse response;
  if (const auto entry = EntryOfGarden(garden, request.fashionContestId)) response.userFashionContest = *entry->row;
  response.userFashionContestAvatar = OutfitOf(call.player(), request.fashionContestId, garden.id());
  if (const auto partner = garden.partner())
    response.shareUserFashionContestAvatar = OutfitOf(*partner, request.fashionContestId, garden.id());
  return response;
}

// Stores the avatar that the player wears as their outfit in the garden's entry, in place of the one stored before.
void StoreOutfit(Player player, int64_t fashionContestId, int64_t userGardenId) {
  UserFashionContestAvatarInfo outfit;
  static_cast<AvatarOutfit&>(outfit) = player.One<UserAvatarInfo>();
  Rows<UserFashionContestAvatarInfo>& outfits = player.All<UserFashionContestAvatarInfo>();
  // A stored outfit hands its id to the new one before it is overwritten, so the row keeps its
  // identity. Otherwise a new row is added and its id taken from the result.
  if (auto* stored = outfits.Find([&](const UserFashionContestAvatarInfo& row) {
        return row.fashionContestId == fashionContestId && row.userGardenId == userGardenId;
      })) {
    outfit.id = stored->id;
    *stored = outfit;
  } else {
    outfit.id = outfits.Add(outfit).id;
  }
  // Both branches meet here with a valid id. The owner, garden, contest and time are set last,
  // because the overwrite above replaced the whole row with one that holds only a look.
  auto& saved = *outfits.Get(outfit.id);
  saved.userId = player.id();
  saved.userGardenId = userGardenId;
  saved.fashionContestId = fashionContestId;
  saved.changedTime = QenEnv::Now();
}

void Enter(Call& call, const FashionContestEntryApiRequest& request) {
  const auto& contests = GetMasterOf<FashionContestMB>();
  // The first refusal means that no contest can be entered at all, the second that the one asked
  // for cannot.
  if (!FashionContestUtil::FindEntryContest()) Refuse("Entryable fashionContest not found.");
  const FashionContestMB* contest = contests.Get(request.fashionContestId);
  if (!contest || !FashionContestUtil::IsInEntryWindow(*contest))
    Refuse("Unentryable fashionContest specified. fashionContestId");
  if (request.targetUserGardenIdList.empty()) Refuse("targetUserGardenIdList is not specified");
  const Player player = call.player();
  for (const int64_t gardenId : request.targetUserGardenIdList) {
    const Garden garden = player.RequireGarden(gardenId);
    const bool isSingle = contest->type == FashionContestType::Single;
    // Single contests take only unshared gardens, the other types only shared ones. For a single
    // contest and a shared garden this compares true with false, which differ, so the garden is
    // refused.
    if (isSingle != !garden.isShared()) Refuse("The garden cannot enter this fashion contest");
    if (contest->type == FashionContestType::Couple && !garden.info().isCouple)
      Refuse("Only a couple can enter this fashion contest");

    // This comes before the check for an existing entry, so entering again replaces the outfit
    // while the entry keeps its points.
    StoreOutfit(player, contest->id, garden.id());
    const auto partner = garden.partner();
    // A pair enters as the entry dialog showed it: a partner who has put no outfit in yet takes part in the one worn
    // now, until an entry of their own replaces it.
    if (partner && !OutfitOf(*partner, contest->id, garden.id())) StoreOutfit(*partner, contest->id, garden.id());

    // Whichever partner kept the entry first goes on keeping it. A second row would split the
    // garden's votes and rank it twice.
    if (EntryOfGarden(garden, contest->id)) continue;
    // The player who makes the call becomes the keeper. shareUserId is 0 without a partner, which
    // the other methods read as a single entrant.
    player.All<UserFashionContestInfo>().Add({.userId = player.id(),
                                              .userGardenId = garden.id(),
                                              .fashionContestId = contest->id,
                                              .gender = static_cast<uint8_t>(player.detail().gender),
                                              .isParent = garden.info().isParent,
                                              .vipLevel = player.detail().vipLevel,
                                              .shareUserId = partner ? partner->id() : 0});
  }
}

FashionContestExtractUserContestListApiResponse Extract(Call& call,
                                                        const FashionContestExtractUserContestListApiRequest& request) {
  const FashionContestMB& contest = RequireRunning(request.fashionContestId);
  SeedContestBots(call);
  const Player player = call.player();
  FashionContestBallot& ballot = BallotOf(player, contest);
  FashionContestExtractUserContestListApiResponse response{.restVoteNum = RestVoteNum(player, contest)};
  // A new draw takes back the previous offer, also when no votes are left and the answer holds no
  // candidates.
  ballot.offeredCandidateIdList.clear();
  if (response.restVoteNum < 1) return response;

  // Voters are not shown an entry they take part in, nor that of the garden being shown.
  std::vector<Entry> others = Filter(EntriesOf(call, contest.id), [&](const Entry& entry) {
    return !Involves(*entry.row, player.id()) && entry.row->userGardenId != call.garden().id();
  });
  std::vector<FashionContestCandidateInfo> drawn;
  // Keeps one player from standing on both sides of a draw, as happens when someone has entered
  // with more than one garden. The test for a partner above 0 is needed because two single entries
  // both hold 0 there and would seem to share a user.
  const auto sharesUser = [](const UserFashionContestInfo& a, const FashionContestCandidateInfo& b) {
    return Involves(a, b.userId) || (b.shareUserId > 0 && Involves(a, b.shareUserId));
  };
  // Each pass removes one entry from the pool, whether it is used or not, so the loop ends and no
  // entry is drawn twice. With too few fitting entries the answer holds fewer candidates than the
  // constant asks for.
  while (!others.empty() && std::ssize(drawn) < ConstFashionContest::ExtractCandidateCount()) {
    const int pick = Random::Range(0, static_cast<int>(others.size()));
    const Entry entry = others[pick];
    others.erase(others.begin() + pick);
    if (std::ranges::any_of(drawn, [&](const auto& shown) { return sharesUser(*entry.row, shown); })) continue;
    // Counts how often the entry was shown, not how often it was voted on. GoodRate divides by it,
    // so a draw that is never voted on still lowers the rate.
    entry.row->displayNum += 1;
    drawn.push_back(CandidateOf(entry));
  }
  ballot.offeredCandidateIdList = Map(drawn, &FashionContestCandidateInfo::id);
  response.userFashionContestAvatarList = OutfitsOf(call, contest.id, drawn);
  response.fashionContestCandidateList = std::move(drawn);
  return response;
}

// The entry's line in the contest's ranking names the player who keeps it.
std::optional<Entry> FindEntry(Call& call, int64_t candidateId) {
  // The ranking spares a search through every player. An id without a line, a keeper who cannot be
  // found and a row that is gone all give an empty result, which callers must handle.
  const std::vector<int64_t> keepers = OwnersOfLines(call, kRankedEntries, candidateId);
  const std::optional<Player> player = keepers.empty() ? std::nullopt : call.FindPlayer(keepers.front());
  if (!player) return std::nullopt;
  if (auto* row = player->All<UserFashionContestInfo>().Get(candidateId)) return Entry{*player, row};
  return std::nullopt;
}

// The share of showings that ended in a vote for the entry: 3 votes in 4 showings give 0.75. An
// entry never shown has 0, which also avoids dividing by zero.
float GoodRate(const UserFashionContestInfo& row) {
  return row.displayNum > 0 ? static_cast<float>(row.goodNum) / static_cast<float>(row.displayNum) : 0.f;
}

FashionContestVoteUserContestApiResponse Vote(Call& call, const FashionContestVoteUserContestApiRequest& request) {
  const auto selected = FindEntry(call, request.selectedFashionContestCandidateId);
  const auto other = FindEntry(call, request.notSelectedFashionContestCandidateId);
  // The request names no contest, so it is taken from the entries, and both must belong to the
  // same one. An entry cannot be set against itself.
  if (!selected || !other || selected->row->fashionContestId != other->row->fashionContestId ||
      selected->row->id == other->row->id)
    Refuse("These entries cannot be voted on");
  const FashionContestMB& contest = RequireRunning(selected->row->fashionContestId);
  const Player player = call.player();
  FashionContestBallot& ballot = BallotOf(player, contest);
  // Both ids must come from the last draw, so a voter cannot pick entries freely. The checks all
  // stand before the ballot is changed, and a refused vote uses nothing up.
  if (!Contains(ballot.offeredCandidateIdList, selected->row->id) ||
      !Contains(ballot.offeredCandidateIdList, other->row->id))
    Refuse("These entries were not offered");
  if (RestVoteNum(player, contest) < 1) Refuse("No votes are left today");
  ballot.usedVoteNum += 1;
  // With the offer gone, sending the same vote again is refused.
  ballot.offeredCandidateIdList.clear();

  // The majority so far: the entry that voters chose the more often when it was shown.
  const bool isMajority = GoodRate(*selected->row) >= GoodRate(*other->row);
  UserFashionContestInfo& chosen = *selected->row;
  const bool isBoosted = chosen.boostLimitTime > QenEnv::Now();
  // The lowest and highest points are both possible: with 3 and 5, Range(3, 6) gives 3, 4 or 5. If
  // the highest is set below the lowest, the result is the lowest.
  const int32_t good =
      Random::Range(contest.voteGoodPoint.min, std::max(contest.voteGoodPoint.min, contest.voteGoodPoint.max) + 1);
  // The contribution is in tenths and the division rounds down: 4 points at a contribution of 5
  // give 20 / 10 = 2 more. With 1 point it would give 0, which is raised to 1 so that a boost
  // always adds something.
  const int32_t boost = isBoosted ? std::max(1, good * contest.boostContribution / 10) : 0;
  // The majority has to be settled before this. With 2 of 5 against 2 of 4 the choice is in the
  // minority, 0.4 to 0.5; counting this vote first would make it 0.6 and let voters decide their
  // own reward.
  chosen.goodNum += 1;
  chosen.normalScore += good;
  chosen.boostScore += boost;
  chosen.point += good + boost;
  chosen.goodRate = GoodRate(chosen);
  // The other entry won nothing, but its displayNum rose when it was drawn, so its stored rate has
  // to be worked out again.
  other->row->goodRate = GoodRate(*other->row);
  // Stored with the voter. GetVoteHistory reads these rows both ways, for whom a player voted for
  // and for who voted for a garden.
  player.All<UserFashionContestVoteHistoryInfo>().Add(
      {.userId = player.id(), .userFashionContestId = chosen.id, .fashionContestId = contest.id});

  FashionContestVoteUserContestApiResponse response{.restVoteNum = RestVoteNum(player, contest)};
  const FashionContestVoteRewardMI& reward = contest.voteReward;
  // A tie counts as the majority, since the rates are compared with >=.
  if (isMajority && reward.num > 0) {
    const ItemMI item{.itemType = reward.itemType, .itemId = reward.itemId, .num = reward.num};
    Grant(player, item);
    response.rewardItemList.push_back(item);
  }
  return response;
}

// Every entry of the contest ranks in one board, by its points; equal points in the order of entry.
std::string BoardOf(int64_t fashionContestId) { return Format("fashionContest/{0}", fashionContestId); }

// Gives a player's entries as lines, each on its own contest's board. The body holds the candidate
// as JSON, which GetRanking reads back, so a change to the candidate's fields affects both.
void RankedEntries(Player player, std::vector<Standing>& lines) {
  for (UserFashionContestInfo& row : player.All<UserFashionContestInfo>()) {
    lines.push_back({.board = BoardOf(row.fashionContestId),
                     .score = row.point,
                     .order = row.id,
                     .userId = row.userId,
                     .shareUserId = row.shareUserId,
                     .body = ToJson(CandidateOf({player, &row}))});
  }
}

FashionContestGetRankingApiResponse GetRanking(Call& call, const FashionContestGetRankingApiRequest& request) {
  SeedContestBots(call);
  FashionContestGetRankingApiResponse response;
  // An index below 0 shortens the page instead of moving it: index -2 with count 5 starts at 0 and
  // takes 3 lines. The sum is made in 64 bits so that a large index and count do not overflow.
  const int64_t first = std::max(request.index, 0);
  const auto lines =
      Board(call, BoardOf(request.fashionContestId), 0).Slice(first, int64_t{request.index} + request.count - first);
  response.fashionContestCandidateList =
      Map(lines, [](const Board::Line& line) { return line.As<FashionContestCandidateInfo>(); });
  response.userFashionContestAvatarList =
      OutfitsOf(call, request.fashionContestId, response.fashionContestCandidateList);
  return response;
}

FashionContestGetVoteAndVotedUserListApiResponse GetVoteHistory(
    Call& call, const FashionContestGetVoteAndVotedUserListApiRequest& request) {
  const Player player = call.player();
  const Garden garden = player.RequireGarden(request.targetUserGardenId);
  FashionContestGetVoteAndVotedUserListApiResponse response;
  std::vector<int64_t> seen;
  for (const UserFashionContestVoteHistoryInfo& vote : player.All<UserFashionContestVoteHistoryInfo>()) {
    // A player may vote for the same entry on several draws; it is listed once, at its first vote.
    if (vote.fashionContestId != request.fashionContestId || Contains(seen, vote.userFashionContestId)) continue;
    seen.push_back(vote.userFashionContestId);
    if (const auto entry = FindEntry(call, vote.userFashionContestId))
      response.voteFashionContestCandidateList.push_back(CandidateOf(*entry));
  }
  response.voteUserFashionContestAvatarList =
      OutfitsOf(call, request.fashionContestId, response.voteFashionContestCandidateList);

  const auto own = EntryOfGarden(garden, request.fashionContestId);
  // Without an entry nobody can have voted for the garden, so the list of voters stays empty.
  if (!own) return response;
  std::vector<int64_t> voters;
  for (const Player voter : call.PlayersWith<UserFashionContestVoteHistoryInfo>()) {
    for (const UserFashionContestVoteHistoryInfo& vote : voter.All<UserFashionContestVoteHistoryInfo>()) {
      // Each voter is named once, however many votes they gave to the entry.
      if (vote.userFashionContestId != own->row->id || Contains(voters, voter.id())) continue;
      voters.push_back(voter.id());
      response.votedFashionContestCandidateList.push_back(
          {.userId = voter.id(), .userGardenId = voter.ownGarden().id()});
    }
  }
  return response;
}

FashionContestUseBoostTicketApiResponse UseBoostTicket(Call& call,
                                                       const FashionContestUseBoostTicketApiRequest& request) {
  // The contest, the garden and its entry are all checked before the ticket is spent, so a refusal
  // costs nothing.
  RequireRunning(request.fashionContestId);
  const Garden garden = call.player().RequireGarden(request.targetUserGardenId);
  // Either partner may boost the shared entry; the ticket comes from the one who makes the call.
  const auto entry = EntryOfGarden(garden, request.fashionContestId);
  if (!entry) Refuse("The garden has not entered the fashion contest");
  const ItemMI ticket = PropertyItem(PropertyType::BoostTicket, 1);
  Spend(call.player(), ticket, "No boost ticket is left");
  DateTime& limit = entry->row->boostLimitTime;
  // Time still left is kept and added to. If a boost lasted 2 hours, one used at 12:00 with a
  // limit of 14:00 would run until 16:00, and one with a limit long past until 14:00.
  limit = std::max(limit, QenEnv::Now()) + TimeSpan::FromHours(ConstFashionContest::BoostHours());
  return {.restBoostTicketNum = CountOf(call.player(), ticket), .boostLimitTime = limit};
}

// After a contest, each of its entrants is paid the band of the entry's points, once, and told where the awards are.
void PayAwards(const CallEnding& ending) {
  const Player player = ending.player;
  if (!player.IsRegistered()) return;
  Rows<FashionContestPayout>& paid = player.All<FashionContestPayout>();
  const DateTime now = QenEnv::Now();
  for (const FashionContestMB& contest : GetMasterOf<FashionContestMB>()) {
    if (contest.endDate >= now || paid.Find(&FashionContestPayout::fashionContestId, contest.id)) continue;
    // Empty means the player took part in no entry, which differs from an entry with 0 points, as
    // that may still fall in a band.
    std::optional<int32_t> point;
    for (const Garden& garden : player.gardens()) {
      // A player with entries in several gardens is paid once, for the best of them. As the
      // partner's entry is found too, both partners of a pair are paid, each with a payout row of
      // their own.
      if (const auto entry = EntryOfGarden(garden, contest.id)) point = std::max(point.value_or(0), entry->row->point);
    }
    if (!point) continue;
    // The row is added even if no band fits the points, so the contest is settled for this player
    // and is passed over from then on.
    paid.Add({.fashionContestId = contest.id});
    for (const FashionContestRewardMB& band : GetMasterOf<FashionContestRewardMB>()) {
      // Both ends belong to the band, so neighbouring bands must not share a number: with 0 to 40
      // and 40 to 80, an entry with 40 points would be paid both.
      if (band.fashionContestId == contest.id && *point >= band.targetPointStart && *point <= band.targetPointEnd)
        Grant(player, band.rewardItemList);
    }
    // The link in the notice leads to the web folder of the player's chosen language.
    const auto language = static_cast<InAppLanguage>(player.One<UserOptionSettingsInfo>().inAppLanguage);
    Notify(player, NotificationNoticeEventType::FashionContestAward, contest.id,
           Format("{0}{1}{2}/fashion-contest?award={3}", player.call().surroundings().baseUrl, Locations::kWeb,
                  Locations::WebFolderOf(language), contest.id));
  }
}

const StandingSources kStandings{
    {.name = kRankedEntries, .kinds = KindsOf<UserInfo, UserFashionContestInfo>(), .take = RankedEntries}};

const Endpoints kEndpoints{GetDetail, Enter, Extract, Vote, GetRanking, GetVoteHistory, UseBoostTicket};
const Listeners kListeners{PayAwards};

}  // namespace
}  // namespace velmora::devserver
