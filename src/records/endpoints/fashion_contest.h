// The fashion contest: entering, voting, boosting and ranking.
#pragma once

#include <optional>
#include <vector>

#include "master/item.h"
#include "records/api_base.h"
#include "records/user/contest.h"

namespace velmora {

// An entrant, as shown for voting and ranking.
struct FashionContestCandidateInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t shareUserId = 0;  // 0 unless a pair entered together.
  int64_t userGardenId = 0;
  // Belongs to shareUserId as userGardenId belongs to userId. Test shareUserId against 0 before
  // relying on it.
  int64_t shareUserGardenId = 0;
  int64_t point = 0;
  VELMORA_FIELDS(id, userId, shareUserId, userGardenId, shareUserGardenId, point)
};

// Holds its three records by value, so they are present even when nothing has filled them; compare
// the optionals of FashionContestGetDetailApiResponse, which can be absent.
struct FashionContestMiscellaneousInfo {
  int32_t rank = 0;
  UserDetailInfo userDetail;
  UserFashionContestInfo userFashionContest;
  UserFashionContestAvatarInfo userFashionContestAvatar;
  VELMORA_FIELDS(rank, userDetail, userFashionContest, userFashionContestAvatar)
};

// Adds nothing to the base reply, and so needs no field list, but gives the entry request a
// Response type of its own.
struct FashionContestEntryApiResponse : VelmoraApiResponse {};

struct FashionContestEntryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "fashionContest/entry";
  using Response = FashionContestEntryApiResponse;

  int64_t fashionContestId = 0;
  // A list, so one call can name more than one garden. It starts empty and has to be filled to
  // name any.
  std::vector<int64_t> targetUserGardenIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, fashionContestId, targetUserGardenIdList)
};

// Candidates and avatars travel as two separate lists. Nothing in this struct promises that they
// have the same length or order, so match them by what the records hold and not by index.
struct FashionContestExtractUserContestListApiResponse : VelmoraApiResponse {
  std::vector<FashionContestCandidateInfo> fashionContestCandidateList;
  std::vector<UserFashionContestAvatarInfo> userFashionContestAvatarList;
  // The vote reply carries the same count, so a client can take the remaining votes from whichever
  // of the two replies came last.
  int32_t restVoteNum = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, fashionContestCandidateList, userFashionContestAvatarList, restVoteNum)
};

// Draws the candidates of the next votes.
struct FashionContestExtractUserContestListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "fashionContest/extractUserContestList";
  using Response = FashionContestExtractUserContestListApiResponse;

  int64_t fashionContestId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, fashionContestId)
};

struct FashionContestVoteUserContestApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  int32_t restVoteNum = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList, restVoteNum)
};

struct FashionContestVoteUserContestApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "fashionContest/voteUserContest";
  using Response = FashionContestVoteUserContestApiResponse;

  int64_t selectedFashionContestCandidateId = 0;
  // A vote sends both sides of the comparison. If candidates 7 and 9 are shown and the user picks
  // 9, the selected id is 9 and this one is 7. Both fields are int64_t, so swapping them reverses
  // the vote without any compile error.
  int64_t notSelectedFashionContestCandidateId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, selectedFashionContestCandidateId, notSelectedFashionContestCandidateId)
};

struct FashionContestGetDetailApiResponse : VelmoraApiResponse {
  // Optional, so a missing record differs from one full of zeros; test for a value before reading
  // it.
  std::optional<UserFashionContestInfo> userFashionContest;
  std::optional<UserFashionContestAvatarInfo> userFashionContestAvatar;
  // Optional apart from the two above: the user's own avatar being present says nothing about the
  // partner's.
  std::optional<UserFashionContestAvatarInfo> shareUserFashionContestAvatar;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userFashionContest, userFashionContestAvatar, shareUserFashionContestAvatar)
};

struct FashionContestGetDetailApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "fashionContest/getDetail";
  using Response = FashionContestGetDetailApiResponse;

  int64_t fashionContestId = 0;
  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, fashionContestId, targetUserGardenId)
};

// Random entrants have no list of their own and arrive with the ranked ones.
// FashionContestCandidateInfo has neither a rank nor a mark for a random pick, so a reader can't
// tell the two kinds apart from a candidate's fields alone.
struct FashionContestGetRankingApiResponse : VelmoraApiResponse {
  std::vector<FashionContestCandidateInfo> fashionContestCandidateList;
  std::vector<UserFashionContestAvatarInfo> userFashionContestAvatarList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, fashionContestCandidateList, userFashionContestAvatarList)
};

struct FashionContestGetRankingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "fashionContest/getRanking";
  using Response = FashionContestGetRankingApiResponse;

  int64_t fashionContestId = 0;
  int32_t index = 0;
  // With the defaults, a request asks for 100 entrants from index 0 and 10 more at random, so a
  // full reply would hold 100 + 10 = 110 candidates.
  int32_t count = 100;
  int32_t getRandomNum = 10;  // How many entrants to add at random.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, fashionContestId, index, count, getRandomNum)
};

struct FashionContestGetVoteAndVotedUserListApiResponse : VelmoraApiResponse {
  std::vector<FashionContestCandidateInfo> voteFashionContestCandidateList;  // Whom the user voted for.
  std::vector<UserFashionContestAvatarInfo> voteUserFashionContestAvatarList;
  // No avatar list goes with these candidates; the one above is for those the user voted for.
  std::vector<FashionContestCandidateInfo> votedFashionContestCandidateList;  // Who voted for the user.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, voteFashionContestCandidateList, voteUserFashionContestAvatarList,
                       votedFashionContestCandidateList)
};

struct FashionContestGetVoteAndVotedUserListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "fashionContest/getVoteAndVotedUserList";
  using Response = FashionContestGetVoteAndVotedUserListApiResponse;

  int64_t fashionContestId = 0;
  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, fashionContestId, targetUserGardenId)
};

struct FashionContestUseBoostTicketApiResponse : VelmoraApiResponse {
  int32_t restBoostTicketNum = 0;
  // A point in time and not a length, so a client compares it with the current time to see whether
  // the boost still runs.
  DateTime boostLimitTime;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, restBoostTicketNum, boostLimitTime)
};

struct FashionContestUseBoostTicketApiRequest : VelmoraApiRequest {
  // The method part begins with a capital here, unlike the other paths in this header, so don't
  // build it from a naming rule.
  static constexpr std::string_view kEndpoint = "fashionContest/UseBoostTicket";
  using Response = FashionContestUseBoostTicketApiResponse;

  int64_t fashionContestId = 0;
  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, fashionContestId, targetUserGardenId)
};

struct FashionContestInitializeApiResponse : VelmoraApiResponse {};

struct FashionContestInitializeApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "fashionContest/initialize";
  using Response = FashionContestInitializeApiResponse;

  // Users, where the entry request lists gardens. The ids are plain int64_t in both, so the
  // compiler won't catch a mix-up.
  std::vector<int64_t> userIdList;
  int64_t fashionContestId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userIdList, fashionContestId)
};

struct FashionContestUpdateAvatarApiResponse : VelmoraApiResponse {};

struct FashionContestUpdateAvatarApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "fashionContest/updateAvatar";
  using Response = FashionContestUpdateAvatarApiResponse;

  // Says only whose avatars are meant; the fields declared here carry no avatar data.
  std::vector<int64_t> userIdList;
  int64_t fashionContestId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userIdList, fashionContestId)
};

}  // namespace velmora
