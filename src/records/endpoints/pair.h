// Finding partners, offering, accepting and leaving a pair.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/item.h"
#include "records/api_base.h"
#include "records/qen_env.h"

namespace velmora {

struct PairFindApiResponse : VelmoraApiResponse {
  std::vector<UserDataInfo> userDataProfileList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userDataProfileList)
};

struct PairFindApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/find";
  using Response = PairFindApiResponse;

  int32_t index = 0;
  int32_t count = 0;
  bool ignoreCache = false;      // Search afresh, not among the candidates that the server has kept.
  int64_t conditionMatchId = 0;  // 0 for none.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, index, count, ignoreCache, conditionMatchId)
};

struct PairOfferApiResponse : VelmoraApiResponse {
  int32_t restMatchingCardNum = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, restMatchingCardNum)
};

struct PairOfferApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/offer";
  using Response = PairOfferApiResponse;

  int64_t shareUserId = 0;
  std::optional<std::string> message;  // Absent for an offer without words.
  bool isPairOfferSuper = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId, message, isPairOfferSuper)
};

struct PairIgnoreApiResponse : VelmoraApiResponse {
  int32_t restMatchingCardNum = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, restMatchingCardNum)
};

struct PairIgnoreApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/ignore";
  using Response = PairIgnoreApiResponse;

  int64_t shareUserId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId)
};

struct PairViewOfferListApiResponse : VelmoraApiResponse {
  std::vector<UserDataInfo> userDataProfileList;  // Whose offers await an answer.
  DateTime lastUpdateTime;
  std::vector<int64_t> shadowbannedUserIdList;
  std::vector<UserDataInfo> pairOfferSuperUserDataProfileList;
  std::vector<UserPairOfferSuperInfo> sentUserPairOfferSuperList;
  std::vector<int64_t> offeredAsMatchingBoostUserIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userDataProfileList, lastUpdateTime, shadowbannedUserIdList,
                       pairOfferSuperUserDataProfileList, sentUserPairOfferSuperList, offeredAsMatchingBoostUserIdList)
};

struct PairViewOfferListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/viewOfferList";
  using Response = PairViewOfferListApiResponse;
};

struct PairAcceptApiResponse : VelmoraApiResponse {};

struct PairAcceptApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/accept";
  using Response = PairAcceptApiResponse;

  int64_t shareUserId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId)
};

struct PairDenyApiResponse : VelmoraApiResponse {};

struct PairDenyApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/deny";
  using Response = PairDenyApiResponse;

  int64_t shareUserId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId)
};

struct PairGetMatchingFilterApiResponse : VelmoraApiResponse {
  std::optional<UserMatchingFilterInfo> userMatchingFilter;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userMatchingFilter)
};

struct PairGetMatchingFilterApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/getMatchingFilter";
  using Response = PairGetMatchingFilterApiResponse;
};

struct PairUpdateMatchingFilterApiResponse : VelmoraApiResponse {};

struct PairUpdateMatchingFilterApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/updateMatchingFilter";
  using Response = PairUpdateMatchingFilterApiResponse;

  UserMatchingFilterInfo userMatchingFilter;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userMatchingFilter)
};

struct PairGetOfferFilterApiResponse : VelmoraApiResponse {
  std::optional<UserMatchingFilterInfo> userOfferFilter;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userOfferFilter)
};

struct PairGetOfferFilterApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/getOfferFilter";
  using Response = PairGetOfferFilterApiResponse;
};

struct PairUpdateOfferFilterApiResponse : VelmoraApiResponse {};

struct PairUpdateOfferFilterApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/updateOfferFilter";
  using Response = PairUpdateOfferFilterApiResponse;

  UserMatchingFilterInfo userOfferFilter;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userOfferFilter)
};

struct PairUseMatchingBoostTicketApiResponse : VelmoraApiResponse {
  int32_t restBoostTicketNum = 0;
  DateTime boostExpirationTime;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, restBoostTicketNum, boostExpirationTime)
};

struct PairUseMatchingBoostTicketApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/useMatchingBoostTicket";
  using Response = PairUseMatchingBoostTicketApiResponse;
};

struct PairViewIgnoreListApiResponse : VelmoraApiResponse {
  std::vector<UserInfo> userList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userList)
};

struct PairViewIgnoreListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/viewIgnoreList";
  using Response = PairViewIgnoreListApiResponse;
};

struct PairWithdrawApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  std::vector<ItemMI> ignorePenaltyRewardItemList;  // An apology, when the penalty was waived.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList, ignorePenaltyRewardItemList)
};

struct PairWithdrawApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/withdraw";
  using Response = PairWithdrawApiResponse;

  int64_t shareUserId = 0;
  std::string message;
  bool canIgnorePenalty = false;
  DateTime validationTime = QenEnv::Epoch();  // When the app checked whether the penalty is waived.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId, message, canIgnorePenalty, validationTime)
};

struct PairCheckWithdrawPenaltyApiResponse : VelmoraApiResponse {
  std::vector<int64_t> userGardenIdList;  // Those that can be left without penalty.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userGardenIdList)
};

struct PairCheckWithdrawPenaltyApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/checkWithdrawPenalty";
  using Response = PairCheckWithdrawPenaltyApiResponse;

  std::vector<int64_t> userGardenIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userGardenIdList)
};

struct PairAchieveActionChainApiResponse : VelmoraApiResponse {};

struct PairAchieveActionChainApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pair/achieveActionChain";
  using Response = PairAchieveActionChainApiResponse;

  int64_t targetUserId = 0;
  int64_t actionChainId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserId, actionChainId)
};

}  // namespace velmora
