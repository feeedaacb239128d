// The calls for strengthening, placing and locking objes.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/obje.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

// The before value here and in the next four calls is the state the caller starts from, not the
// one it wants: to go from rank 3 to rank 4, ObjeRankUp gets 3. Leaving out onErrorAction does not
// switch off the error table.
Observable<ObjeLevelUpApiResponse> ObjeLevelUp(int64_t userObjeId, const std::vector<ItemMI>& dropItemList,
                                               int32_t beforeExp, ApiErrorAction onErrorAction = {});
Observable<ObjeRankUpApiResponse> ObjeRankUp(int64_t userObjeId, int32_t beforeRank, ApiErrorAction onErrorAction = {});
Observable<ObjeSkillUpApiResponse> ObjeSkillUp(int64_t userObjeId, int64_t skillId, int32_t beforeSkillLevel,
                                               ApiErrorAction onErrorAction = {});
Observable<ObjeGradeUpApiResponse> ObjeGradeUp(int64_t userObjeId, int32_t beforeGrade,
                                               ApiErrorAction onErrorAction = {});
Observable<ObjeBuildUpApiResponse> ObjeBuildUp(int64_t userObjeId, int32_t beforeBuild,
                                               ApiErrorAction onErrorAction = {});
// Takes no error action, as does ObjeReceiveBuildUpReward, so a caller reacts to a failure through
// the returned observable.
Observable<ObjeReceiveGradeUpRewardApiResponse> ObjeReceiveGradeUpReward(int64_t userObjeId, int32_t grade);
Observable<ObjeReceiveBuildUpRewardApiResponse> ObjeReceiveBuildUpReward(int64_t userObjeId, int32_t build);
// The toast option is on unless the caller passes false.
Observable<ObjePlaceApiResponse> ObjePlace(int64_t userAreaId, int64_t userObjeId, int32_t slotNumber,
                                           bool isShowGPToast = true);
// One flag covers the whole list, so locking some objes and unlocking others takes two calls.
Observable<ObjeUpdateLockStatusApiResponse> ObjeUpdateLockStatus(const std::vector<int64_t>& userObjeIdList,
                                                                 bool isLocked);
Observable<ObjeGetContainsPairsApiResponse> ObjeGetContainsPairs();
Observable<ObjeGetPlacedObjeApiResponse> ObjeGetPlacedObje(int64_t userAreaId);

}  // namespace velmora::APIConnection
