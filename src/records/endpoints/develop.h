// Shortcuts that set up test situations. Only development servers serve them, and only to debug users.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/enums/notification.h"
#include "master/item.h"
#include "master/tables/nature.h"
#include "records/api_base.h"
#include "records/endpoints/invite.h"
#include "records/endpoints/mine.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/tutorial.h"
#include "records/mq_message.h"

namespace velmora {

struct DevelopIncreaseItemApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

// Each flag grants a preset amount of one kind.
struct DevelopIncreaseItemApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/increaseItem";
  using Response = DevelopIncreaseItemApiResponse;

  bool isCoinPropertyRequire = false;
  bool isRubyPropertyRequire = false;
  bool isSapphirePropertyRequire = false;
  bool isExpPropertyRequire = false;
  bool isCloverAndHeartPropertyRequire = false;
  bool isRainbowPropertyRequire = false;
  bool isDropPropertyRequire = false;
  bool isManaPropertyRequire = false;
  bool isMatchingCardPropertyRequire = false;
  bool isBuildingMaterialPropertyRequire = false;
  bool isBoostTicketPropertyRequire = false;
  bool isPipiaPropertyRequire = false;
  bool isScrollPropertyRequire = false;
  bool isPetTokenPropertyRequire = false;
  bool isGachaTicketPlusPropertyRequire = false;
  bool isSeedRequire = false;
  bool isCropRequire = false;
  bool isCropLightRequire = false;
  bool isFertilizerRequire = false;
  bool isObjeRequire = false;
  bool isMaterialRequire = false;
  bool isAvatarEquipmentRequire = false;
  bool isAvatarEquipmentLightRequire = false;
  bool isGachaTicketEquipmentRequire = false;
  bool isStampEquipmentRequire = false;
  bool isRibbonRequire = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, isCoinPropertyRequire, isRubyPropertyRequire, isSapphirePropertyRequire,
                       isExpPropertyRequire, isCloverAndHeartPropertyRequire, isRainbowPropertyRequire,
                       isDropPropertyRequire, isManaPropertyRequire, isMatchingCardPropertyRequire,
                       isBuildingMaterialPropertyRequire, isBoostTicketPropertyRequire, isPipiaPropertyRequire,
                       isScrollPropertyRequire, isPetTokenPropertyRequire, isGachaTicketPlusPropertyRequire,
                       isSeedRequire, isCropRequire, isCropLightRequire, isFertilizerRequire, isObjeRequire,
                       isMaterialRequire, isAvatarEquipmentRequire, isAvatarEquipmentLightRequire,
                       isGachaTicketEquipmentRequire, isStampEquipmentRequire, isRibbonRequire)
};

struct DevelopIncreaseSelectedItemListApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct DevelopIncreaseSelectedItemListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/increaseSelectedItemList";
  using Response = DevelopIncreaseSelectedItemListApiResponse;

  std::vector<ItemMI> itemList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, itemList)
};

struct DevelopDistributePresentApiResponse : VelmoraApiResponse {};

// Puts items into the user's present box, as a campaign of the operators would.
struct DevelopDistributePresentApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/distributePresent";
  using Response = DevelopDistributePresentApiResponse;

  std::vector<ItemMI> itemList;
  std::string display;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, itemList, display)
};

struct DevelopAccountHackMailAndPasswordApiResponse : VelmoraApiResponse {
  std::string uuid;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, uuid)
};

// Overwrites another account's mail address and password, so that a tester can take it over.
struct DevelopAccountHackMailAndPasswordApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/accountHackMailAndPassword";
  using Response = DevelopAccountHackMailAndPasswordApiResponse;

  int64_t targetUserId = 0;
  std::string mail;
  std::string pass;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserId, mail, pass)
};

struct DevelopPairFindApiResponse : PairFindApiResponse {};

struct DevelopPairFindApiRequest : PairFindApiRequest {
  static constexpr std::string_view kEndpoint = "develop/pairFind";
  using Response = DevelopPairFindApiResponse;
};

struct DevelopPairOfferAndAcceptApiResponse : VelmoraApiResponse {};

struct DevelopPairOfferAndAcceptApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/pairOfferAndAccept";
  using Response = DevelopPairOfferAndAcceptApiResponse;

  int64_t shareUserId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId)
};

struct DevelopCoupleOfferAndAcceptApiResponse : VelmoraApiResponse {};

struct DevelopCoupleOfferAndAcceptApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/coupleOfferAndAccept";
  using Response = DevelopCoupleOfferAndAcceptApiResponse;

  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId)
};

struct DevelopBuddyOfferAndAcceptApiResponse : VelmoraApiResponse {};

struct DevelopBuddyOfferAndAcceptApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/buddyOfferAndAccept";
  using Response = DevelopBuddyOfferAndAcceptApiResponse;

  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId)
};

struct DevelopReceiveTestMQMessageApiResponse : VelmoraApiResponse {
  MQMessageInfo mqMessage;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, mqMessage)
};

struct DevelopReceiveTestMQMessageApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/receiveTestMQMessage";
  using Response = DevelopReceiveTestMQMessageApiResponse;

  MQMessageType type{};
  int64_t value = 0;
  std::optional<std::string> message;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, type, value, message)
  VELMORA_OMIT_DEFAULT(value, message)
};

struct DevelopStageSkipApiResponse : VelmoraApiResponse {};

struct DevelopStageSkipApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/stageSkip";
  using Response = DevelopStageSkipApiResponse;

  int64_t targetTaskId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetTaskId)
};

struct DevelopGetNextStageApiResponse : VelmoraApiResponse {
  int64_t nextTaskId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, nextTaskId)
};

struct DevelopGetNextStageApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/getNextStage";
  using Response = DevelopGetNextStageApiResponse;

  int64_t targetTaskId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetTaskId)
};

struct DevelopGetRepeatFarmHarvestApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct DevelopGetRepeatFarmHarvestApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/getRepeatFarmHarvest";
  using Response = DevelopGetRepeatFarmHarvestApiResponse;

  int64_t seedId = 0;
  int32_t num = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, seedId, num)
};

struct DevelopAppearMaterialsFromAllMineResponse : MineUpdateApiResponse {};

struct DevelopAppearMaterialsFromAllMineRequest : MineUpdateApiRequest {
  static constexpr std::string_view kEndpoint = "develop/appearMaterialsFromAllMine";
  using Response = DevelopAppearMaterialsFromAllMineResponse;
};

struct DevelopMineForceGenerateApiResponse : VelmoraApiResponse {};

struct DevelopMineForceGenerateApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/mineForceGenerate";
  using Response = DevelopMineForceGenerateApiResponse;
};

struct DevelopQuestForceToCompleteApiResponse : VelmoraApiResponse {
  UserQuestInfo userQuest;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userQuest)
};

struct DevelopQuestForceToCompleteApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/questForceToComplete";
  using Response = DevelopQuestForceToCompleteApiResponse;

  int64_t questId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, questId)
};

struct DevelopAnimalForceToAppearApiResponse : VelmoraApiResponse {
  int32_t elapsedMinutes = 0;
  std::vector<UserAnimalAppearanceHistoryInfo> addedAnimalAppearanceHistoryList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, elapsedMinutes, addedAnimalAppearanceHistoryList)
};

struct DevelopAnimalForceToAppearApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/animalForceToAppear";
  using Response = DevelopAnimalForceToAppearApiResponse;
};

struct DevelopPretendGardenPointApiResponse : VelmoraApiResponse {
  NatureSetMI natureSet;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, natureSet)
};

struct DevelopPretendGardenPointApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/pretendGardenPoint";
  using Response = DevelopPretendGardenPointApiResponse;

  NatureSetMI natureSet;
  bool isHgp = false;  // For the pair's garden, not the own.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, natureSet, isHgp)
};

struct DevelopPretendVipLevelApiResponse : VelmoraApiResponse {
  int32_t vipLevel = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, vipLevel)
};

struct DevelopPretendVipLevelApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/pretendVipLevel";
  using Response = DevelopPretendVipLevelApiResponse;

  int32_t vipLevel = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, vipLevel)
};

struct DevelopResetLoginApiResponse : VelmoraApiResponse {
  bool isReset = false;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, isReset)
};

struct DevelopResetLoginApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/resetLogin";
  using Response = DevelopResetLoginApiResponse;
};

struct DevelopResetMatchingApiResponse : VelmoraApiResponse {
  bool isReset = false;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, isReset)
};

struct DevelopResetMatchingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/resetMatching";
  using Response = DevelopResetMatchingApiResponse;
};

struct DevelopBattleForceToCompleteApiResponse : VelmoraApiResponse {};

struct DevelopBattleForceToCompleteApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/battleForceToComplete";
  using Response = DevelopBattleForceToCompleteApiResponse;

  int64_t targetBattleStageId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetBattleStageId)
};

struct DevelopObjeForceToUpApiResponse : VelmoraApiResponse {};

struct DevelopObjeForceToUpApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/objeForceToUp";
  using Response = DevelopObjeForceToUpApiResponse;

  bool isAllObje = false;
  int64_t targetObjeId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, isAllObje, targetObjeId)
};

struct DevelopInviteCompleteApiResponse : InviteCompleteApiResponse {};

struct DevelopInviteCompleteApiRequest : InviteCompleteApiRequest {
  static constexpr std::string_view kEndpoint = "develop/inviteComplete";
  using Response = DevelopInviteCompleteApiResponse;
};

struct DevelopRegisterCountryApiResponse : TutorialRegisterCountryApiResponse {};

struct DevelopRegisterCountryApiRequest : TutorialRegisterCountryApiRequest {
  static constexpr std::string_view kEndpoint = "develop/registerCountry";
  using Response = DevelopRegisterCountryApiResponse;
};

struct DevelopCreateAnyTimeConnectionApiResponse : VornApiResponse {};

// Makes the server hold its answer back, to exercise time-outs.
struct DevelopCreateAnyTimeConnectionApiRequest : VornApiRequest {
  static constexpr std::string_view kEndpoint = "develop/createAnyTimeConnection";
  using Response = DevelopCreateAnyTimeConnectionApiResponse;

  TimeSpan waitTime;
  bool raiseTimeoutError = false;
  VELMORA_FIELDS(waitTime, raiseTimeoutError)
};

struct DevelopWaitSlaveReplicationApiResponse : VornApiResponse {
  TimeSpan waitTime;  // Not on the wire.
};

struct DevelopWaitSlaveReplicationApiRequest : VornApiRequest {
  static constexpr std::string_view kEndpoint = "develop/waitSlaveReplication";
  using Response = DevelopWaitSlaveReplicationApiResponse;
};

struct DevelopAdjustValueForTestApiResponse : VelmoraApiResponse {
  std::vector<std::string> resultList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, resultList)
};

struct DevelopAdjustValueForTestApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/getParameter";
  using Response = DevelopAdjustValueForTestApiResponse;

  std::vector<std::string> operationList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, operationList)
};

struct DevelopGrantOfferWallRewardApiResponse : VelmoraApiResponse {};

// Pays items as the offer wall's outside party would, with the notification that tells the app.
struct DevelopGrantOfferWallRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "develop/grantOfferWallReward";
  using Response = DevelopGrantOfferWallRewardApiResponse;

  std::vector<ItemMI> itemList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, itemList)
};

}  // namespace velmora
