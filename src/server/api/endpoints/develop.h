// The calls that set up test situations on a development server.
#pragma once

#include <string>
#include <vector>

#include "base/observable.h"
#include "records/endpoints/develop.h"

namespace velmora::APIConnection {

Observable<DevelopPairFindApiResponse> DevelopPairFind(int32_t count, int32_t index, bool ignoreCache,
                                                       int64_t conditionMatchId);
Observable<DevelopPairOfferAndAcceptApiResponse> DevelopPairOfferAndAccept(int64_t shareUserId);
Observable<DevelopBuddyOfferAndAcceptApiResponse> DevelopBuddyOfferAndAccept(int64_t targetUserGardenId);
Observable<DevelopCoupleOfferAndAcceptApiResponse> DevelopCoupleOfferAndAccept(int64_t targetUserGardenId);
Observable<DevelopResetMatchingApiResponse> DevelopResetMatching();
Observable<DevelopResetLoginApiResponse> DevelopResetLogin();
Observable<DevelopAccountHackMailAndPasswordApiResponse> DevelopAccountHackMailAndPassword(int64_t targetUserId,
                                                                                           const std::string& mail,
                                                                                           const std::string& pass);
Observable<DevelopRegisterCountryApiResponse> DevelopRegisterCountry(int64_t countryId);
Observable<DevelopInviteCompleteApiResponse> DevelopInviteComplete(int64_t inviteEventId, int64_t invitingUserId);

// One property stands for its family, such as DropGreenS for all drops. The words are "CropLight" and
// "AvatarEquipmentLight", each for a small set.
Observable<DevelopIncreaseItemApiResponse> DevelopIncreaseItem(
    const std::vector<ItemType>& requestedItemTypeList, const std::vector<PropertyType>& requestedPropertyTypeList,
    const std::vector<std::string>& otherStringList);

Observable<DevelopIncreaseItemApiResponse> DevelopIncreaseItem(const std::vector<ItemType>& requestedItemTypeList);
Observable<DevelopIncreaseItemApiResponse> DevelopIncreaseItem(
    const std::vector<PropertyType>& requestedPropertyTypeList);
Observable<DevelopIncreaseItemApiResponse> DevelopIncreaseItem(const std::vector<std::string>& otherStringList);
Observable<DevelopIncreaseSelectedItemListApiResponse> DevelopIncreaseSetecledItemList(
    const std::vector<ItemMI>& itemList);
Observable<DevelopPretendGardenPointApiResponse> DevelopPretendGardenPoint(const NatureSetMI& natureSet, bool isHgp);
Observable<DevelopPretendVipLevelApiResponse> DevelopPretendVipLevel(int32_t vipLevel);
Observable<DevelopStageSkipApiResponse> DevelopStageSkip(int64_t targetTaskId);
Observable<DevelopQuestForceToCompleteApiResponse> DevelopQuestForceToComplete(int64_t questId);
Observable<DevelopBattleForceToCompleteApiResponse> DevelopBattleForceToComplete(int64_t targetBattleStageId);
Observable<DevelopObjeForceToUpApiResponse> DevelopObjeForceToUp(bool isAllObje, int64_t targetObjeId);
Observable<DevelopGetRepeatFarmHarvestApiResponse> DevelopGetRepeatFarmHarvest(int64_t seedId, int32_t num);
Observable<DevelopAppearMaterialsFromAllMineResponse> DevelopAppearMaterialsFromAllMine();
Observable<DevelopMineForceGenerateApiResponse> DevelopMineForceGenerate();
Observable<DevelopAnimalForceToAppearApiResponse> DevelopAnimalForceToAppear();
Observable<DevelopReceiveTestMQMessageApiResponse> DevelopReceiveTestMQMessage(MQMessageType type, int64_t value,
                                                                               const std::string& message);
Observable<DevelopCreateAnyTimeConnectionApiResponse> DevelopCreateAnyTimeConnection(TimeSpan waitTime,
                                                                                     bool raiseTimeoutError,
                                                                                     bool displayLoadingView = true);

}  // namespace velmora::APIConnection
