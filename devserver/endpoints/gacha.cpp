// The gacha boxes on sale.

#include "server/records/endpoints/gacha.h"

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "master/master_record.h"
#include "master/tables/gacha.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

bool IsOnSale(const GachaBoxMB& box) {
  const OpeningConditionMI& opening = box.openingCondition;
  return !box.isDisabled &&
         (!opening.hasDateCondition || DateTimeUtil::IsInSession(opening.startDate, opening.endDate));
}

GachaBoxInfo Describe(const GachaBoxMB& box, InAppLanguage language) {
  const OpeningConditionMI& opening = box.openingCondition;
  return {.id = box.id,
          .type = box.type,
          .name = box.name.In(language),
          .gachaBoxDetailIdList = box.gachaBoxDetailIdList,
          .pickupItemList = box.pickupItemList,
          .openingCondition = {.hasDateCondition = opening.hasDateCondition,
                               .startDate = opening.startDate,
                               .endDate = opening.endDate,
                               .hasMomentCondition = opening.hasMomentCondition,
                               .startMoment = opening.startMoment.ToString(),
                               .endMoment = opening.endMoment.ToString(),
                               .hasDayCondition = opening.hasDayCondition,
                               .openingDays = opening.openingDays},
          .conditionId = box.conditionId,
          .bannerId = box.bannerId,
          .displayOrder = box.displayOrder,
          .url = box.url,
          .isPermittedCoax = box.isPermittedCoax,
          .isPermittedGachaRevival = box.isPermittedGachaRevival,
          .mainBrandId = box.mainBrandId};
}

GachaBoxDetailInfo Describe(const GachaBoxDetailMB& detail, InAppLanguage language) {
  return {.id = detail.id,
          .display = detail.display.In(language),
          .count = detail.count,
          .requiredItem = detail.requiredItem,
          .permanentLimitCount = detail.permanentLimitCount,
          .dailyLimitCount = detail.dailyLimitCount,
          .dailyLimitResetTime = detail.dailyLimitResetTime.ToString(),
          .intervalSeconds = detail.intervalSeconds,
          .displayOrder = detail.displayOrder};
}

GachaGetGachaBoxListApiResponse GetBoxes(Call& call, const GachaGetGachaBoxListApiRequest&) {
  const InAppLanguage language = call.client().language;
  GachaGetGachaBoxListApiResponse response{.userGachaBoxDetailList =
                                               call.player().All<UserGachaBoxDetailInfo>().ToVector()};
  for (const GachaBoxMB* box : GetMasterOf<GachaBoxMB>().FindAll(IsOnSale)) {
    response.gachaBoxList.push_back(Describe(*box, language));
    for (const int64_t id : box->gachaBoxDetailIdList) {
      response.gachaBoxDetailList.push_back(Describe(GetMasterOf<GachaBoxDetailMB>().Require(id), language));
    }
  }
  response.gachaBoxDetailList = DistinctBy(response.gachaBoxDetailList, &GachaBoxDetailInfo::id);
  return response;
}

GachaGetGachaRevivalInformationApiResponse GetRevivalInformation(Call& call,
                                                                 const GachaGetGachaRevivalInformationApiRequest&) {
  return {.gachaBoxList = Filter(GetBoxes(call, {}).gachaBoxList, &GachaBoxInfo::isPermittedGachaRevival),
          .userGachaRevivalList = call.player().All<UserGachaRevivalInfo>().ToVector()};
}

const Endpoints kEndpoints{GetRevivalInformation, GetBoxes};

}  // namespace
}  // namespace velmora::devserver
