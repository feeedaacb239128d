#include "server/api/endpoints/develop.h"

#include <algorithm>

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kPairOfferAndAcceptErrors[] = {
    {"UserPairOffer not found", "[PAIR_ACCEPT_API_ERROR_REASON_1]"},
    {"No enough Heartplot", "[PAIR_ACCEPT_API_ERROR_REASON_2]"},
    {"Target user has no enough Heartplot", "[PAIR_ACCEPT_API_ERROR_REASON_3]"},
    {"User has couple user", "[PAIR_ACCEPT_API_ERROR_REASON_2]"},
    {"Target user has couple user", "[PAIR_ACCEPT_API_ERROR_REASON_3]"},
};

constexpr ApiErrorEntry kRelationshipErrors[] = {
    {"userGardenId is unavailable", "[COUPLE_DENY_API_ERROR_REASON_1]"},
    {"ShareUserGarden not found", "[COUPLE_DENY_API_ERROR_REASON_2]"},
};

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

Observable<DevelopPairFindApiResponse> DevelopPairFind(int32_t count, int32_t index, bool ignoreCache,
                                                       int64_t conditionMatchId) {
  DevelopPairFindApiRequest request;
  request.count = count;
  request.index = index;
  request.ignoreCache = ignoreCache;
  request.conditionMatchId = conditionMatchId;
  return Send(request);
}

Observable<DevelopPairOfferAndAcceptApiResponse> DevelopPairOfferAndAccept(int64_t shareUserId) {
  DevelopPairOfferAndAcceptApiRequest request;
  request.shareUserId = shareUserId;
  return Send(request, {.errorHandler = ErrorMap(kPairOfferAndAcceptErrors)});
}

Observable<DevelopBuddyOfferAndAcceptApiResponse> DevelopBuddyOfferAndAccept(int64_t targetUserGardenId) {
  DevelopBuddyOfferAndAcceptApiRequest request;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request, {.errorHandler = ErrorMap(kRelationshipErrors)});
}

Observable<DevelopCoupleOfferAndAcceptApiResponse> DevelopCoupleOfferAndAccept(int64_t targetUserGardenId) {
  DevelopCoupleOfferAndAcceptApiRequest request;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request, {.errorHandler = ErrorMap(kRelationshipErrors)});
}

Observable<DevelopResetMatchingApiResponse> DevelopResetMatching() {
  return Send(DevelopResetMatchingApiRequest{}, {.displayLoadingView = false});
}

Observable<DevelopResetLoginApiResponse> DevelopResetLogin() {
  return Send(DevelopResetLoginApiRequest{}, {.displayLoadingView = false});
}

Observable<DevelopAccountHackMailAndPasswordApiResponse> DevelopAccountHackMailAndPassword(int64_t targetUserId,
                                                                                           const std::string& mail,
                                                                                           const std::string& pass) {
  DevelopAccountHackMailAndPasswordApiRequest request;
  request.targetUserId = targetUserId;
  request.mail = mail;
  request.pass = pass;
  return Send(request);
}

Observable<DevelopRegisterCountryApiResponse> DevelopRegisterCountry(int64_t countryId) {
  DevelopRegisterCountryApiRequest request;
  request.countryId = countryId;
  return Send(request);
}

Observable<DevelopInviteCompleteApiResponse> DevelopInviteComplete(int64_t inviteEventId, int64_t invitingUserId) {
  DevelopInviteCompleteApiRequest request;
  request.inviteEventId = inviteEventId;
  request.invitingUserId = invitingUserId;
  return Send(request);
}

Observable<DevelopIncreaseItemApiResponse> DevelopIncreaseItem(
    const std::vector<ItemType>& requestedItemTypeList, const std::vector<PropertyType>& requestedPropertyTypeList,
    const std::vector<std::string>& otherStringList) {
  const auto hasItem = [&](ItemType type) { return Holds(requestedItemTypeList, type); };
  const auto hasProperty = [&](PropertyType type) { return Holds(requestedPropertyTypeList, type); };
  DevelopIncreaseItemApiRequest request;
  request.isSeedRequire = hasItem(ItemType::Seed);
  request.isCropRequire = hasItem(ItemType::Crop);
  request.isCropLightRequire = Holds(otherStringList, "CropLight");
  request.isFertilizerRequire = hasItem(ItemType::Fertilizer);
  request.isObjeRequire = hasItem(ItemType::Obje);
  request.isMaterialRequire = hasItem(ItemType::Material);
  request.isAvatarEquipmentRequire = hasItem(ItemType::AvatarEquipment);
  request.isAvatarEquipmentLightRequire = Holds(otherStringList, "AvatarEquipmentLight");
  request.isGachaTicketEquipmentRequire = hasItem(ItemType::GachaTicket);
  request.isStampEquipmentRequire = hasItem(ItemType::Stamp);
  request.isCoinPropertyRequire = hasProperty(PropertyType::Coin);
  request.isRubyPropertyRequire = hasProperty(PropertyType::Ruby);
  request.isSapphirePropertyRequire = hasProperty(PropertyType::Sapphire);
  request.isExpPropertyRequire = hasProperty(PropertyType::Exp);
  request.isCloverAndHeartPropertyRequire = hasProperty(PropertyType::Clover);
  request.isRainbowPropertyRequire = hasProperty(PropertyType::Rainbow);
  request.isDropPropertyRequire = hasProperty(PropertyType::DropGreenS);
  request.isManaPropertyRequire = hasProperty(PropertyType::Mana);
  request.isMatchingCardPropertyRequire = hasProperty(PropertyType::MatchingCard);
  request.isBuildingMaterialPropertyRequire = hasProperty(PropertyType::BuildingMaterial);
  request.isBoostTicketPropertyRequire = hasProperty(PropertyType::BoostTicket);
  request.isPipiaPropertyRequire = hasProperty(PropertyType::PipiaGreen);
  request.isScrollPropertyRequire = hasProperty(PropertyType::ShilverScroll);
  request.isPetTokenPropertyRequire = hasProperty(PropertyType::PetToken);
  request.isGachaTicketPlusPropertyRequire = hasProperty(PropertyType::GachaTicketPlus);
  return Send(request, {.displayLoadingView = false});
}

Observable<DevelopIncreaseItemApiResponse> DevelopIncreaseItem(const std::vector<ItemType>& requestedItemTypeList) {
  return DevelopIncreaseItem(requestedItemTypeList, {}, {});
}

Observable<DevelopIncreaseItemApiResponse> DevelopIncreaseItem(
    const std::vector<PropertyType>& requestedPropertyTypeList) {
  return DevelopIncreaseItem({}, requestedPropertyTypeList, {});
}

Observable<DevelopIncreaseItemApiResponse> DevelopIncreaseItem(const std::vector<std::string>& otherStringList) {
  return DevelopIncreaseItem({}, {}, otherStringList);
}

Observable<DevelopIncreaseSelectedItemListApiResponse> DevelopIncreaseSetecledItemList(
    const std::vector<ItemMI>& itemList) {
  DevelopIncreaseSelectedItemListApiRequest request;
  request.itemList = itemList;
  return Send(request, {.displayLoadingView = false});
}

Observable<DevelopPretendGardenPointApiResponse> DevelopPretendGardenPoint(const NatureSetMI& natureSet, bool isHgp) {
  DevelopPretendGardenPointApiRequest request;
  request.natureSet = natureSet;
  request.isHgp = isHgp;
  return Send(request, {.displayLoadingView = false});
}

Observable<DevelopPretendVipLevelApiResponse> DevelopPretendVipLevel(int32_t vipLevel) {
  DevelopPretendVipLevelApiRequest request;
  request.vipLevel = vipLevel;
  return Send(request, {.displayLoadingView = false});
}

Observable<DevelopStageSkipApiResponse> DevelopStageSkip(int64_t targetTaskId) {
  DevelopStageSkipApiRequest request;
  request.targetTaskId = targetTaskId;
  return Send(request);
}

Observable<DevelopQuestForceToCompleteApiResponse> DevelopQuestForceToComplete(int64_t questId) {
  DevelopQuestForceToCompleteApiRequest request;
  request.questId = questId;
  return Send(request);
}

Observable<DevelopBattleForceToCompleteApiResponse> DevelopBattleForceToComplete(int64_t targetBattleStageId) {
  DevelopBattleForceToCompleteApiRequest request;
  request.targetBattleStageId = targetBattleStageId;
  return Send(request, {.displayLoadingView = false});
}

Observable<DevelopObjeForceToUpApiResponse> DevelopObjeForceToUp(bool isAllObje, int64_t targetObjeId) {
  DevelopObjeForceToUpApiRequest request;
  request.isAllObje = isAllObje;
  request.targetObjeId = targetObjeId;
  return Send(request, {.displayLoadingView = false});
}

Observable<DevelopGetRepeatFarmHarvestApiResponse> DevelopGetRepeatFarmHarvest(int64_t seedId, int32_t num) {
  DevelopGetRepeatFarmHarvestApiRequest request;
  request.seedId = seedId;
  request.num = num;
  return Send(request);
}

Observable<DevelopAppearMaterialsFromAllMineResponse> DevelopAppearMaterialsFromAllMine() {
  return Send(DevelopAppearMaterialsFromAllMineRequest{});
}

Observable<DevelopMineForceGenerateApiResponse> DevelopMineForceGenerate() {
  return Send(DevelopMineForceGenerateApiRequest{}, {.displayLoadingView = false});
}

Observable<DevelopAnimalForceToAppearApiResponse> DevelopAnimalForceToAppear() {
  return Send(DevelopAnimalForceToAppearApiRequest{});
}

Observable<DevelopReceiveTestMQMessageApiResponse> DevelopReceiveTestMQMessage(MQMessageType type, int64_t value,
                                                                               const std::string& message) {
  DevelopReceiveTestMQMessageApiRequest request;
  request.type = type;
  request.value = value;
  request.message = message;
  return Send(request);
}

Observable<DevelopCreateAnyTimeConnectionApiResponse> DevelopCreateAnyTimeConnection(TimeSpan waitTime,
                                                                                     bool raiseTimeoutError,
                                                                                     bool displayLoadingView) {
  DevelopCreateAnyTimeConnectionApiRequest request;
  request.waitTime = waitTime;
  request.raiseTimeoutError = raiseTimeoutError;
  return Send(request, {.displayLoadingView = displayLoadingView});
}

}  // namespace velmora::APIConnection
