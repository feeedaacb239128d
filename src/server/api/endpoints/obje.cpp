/*
 * Turns plain arguments into request records and hands each one to Send, whose observable brings
 * the response back to the caller. The five strengthening calls share one error table and pass the
 * caller's error action along with it, while the reward, placing, locking and reading calls attach
 * no error handler of their own. Nothing is kept here between calls, so no request depends on an
 * earlier one.
 */
#include "server/api/endpoints/obje.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

// Shared by the five calls that send a before value, so a row added here changes the error
// handling of all five. The first string of a row is the error text to recognise and must keep the
// server's wording, odd grammar included. The array has static storage and outlives the call that
// passes it to ErrorMap.
constexpr ApiErrorEntry kObjeUpErrors[] = {
    {"optimistic lock is occurred", "[OPTIMISTIC_LOCK_IS_OCCURRED]"},
    {"already enhanced", "[ALREADY_ENHANCED]"},
};

}  // namespace

Observable<ObjeLevelUpApiResponse> ObjeLevelUp(int64_t userObjeId, const std::vector<ItemMI>& dropItemList,
                                               int32_t beforeExp, ApiErrorAction onErrorAction) {
  ObjeLevelUpApiRequest request;
  request.userObjeId = userObjeId;
  request.dropItemList = dropItemList;
  request.beforeExp = beforeExp;
  // The action is a by-value parameter, so it can be moved into the handler; nothing may read it
  // after this point.
  return Send(request, {.errorHandler = ErrorMap(kObjeUpErrors, std::move(onErrorAction))});
}

Observable<ObjeRankUpApiResponse> ObjeRankUp(int64_t userObjeId, int32_t beforeRank, ApiErrorAction onErrorAction) {
  ObjeRankUpApiRequest request;
  request.userObjeId = userObjeId;
  request.beforeRank = beforeRank;
  return Send(request, {.errorHandler = ErrorMap(kObjeUpErrors, std::move(onErrorAction))});
}

Observable<ObjeSkillUpApiResponse> ObjeSkillUp(int64_t userObjeId, int64_t skillId, int32_t beforeSkillLevel,
                                               ApiErrorAction onErrorAction) {
  ObjeSkillUpApiRequest request;
  request.userObjeId = userObjeId;
  request.skillId = skillId;
  request.beforeSkillLevel = beforeSkillLevel;
  return Send(request, {.errorHandler = ErrorMap(kObjeUpErrors, std::move(onErrorAction))});
}

Observable<ObjeGradeUpApiResponse> ObjeGradeUp(int64_t userObjeId, int32_t beforeGrade, ApiErrorAction onErrorAction) {
  ObjeGradeUpApiRequest request;
  request.userObjeId = userObjeId;
  request.beforeGrade = beforeGrade;
  return Send(request, {.errorHandler = ErrorMap(kObjeUpErrors, std::move(onErrorAction))});
}

Observable<ObjeBuildUpApiResponse> ObjeBuildUp(int64_t userObjeId, int32_t beforeBuild, ApiErrorAction onErrorAction) {
  ObjeBuildUpApiRequest request;
  request.userObjeId = userObjeId;
  request.beforeBuild = beforeBuild;
  return Send(request, {.errorHandler = ErrorMap(kObjeUpErrors, std::move(onErrorAction))});
}

Observable<ObjeReceiveGradeUpRewardApiResponse> ObjeReceiveGradeUpReward(int64_t userObjeId, int32_t grade) {
  ObjeReceiveGradeUpRewardApiRequest request;
  request.userObjeId = userObjeId;
  request.grade = grade;
  return Send(request);
}

Observable<ObjeReceiveBuildUpRewardApiResponse> ObjeReceiveBuildUpReward(int64_t userObjeId, int32_t build) {
  ObjeReceiveBuildUpRewardApiRequest request;
  request.userObjeId = userObjeId;
  request.build = build;
  return Send(request);
}

// isShowGPToast is an option of Send and not a field of the request record.
Observable<ObjePlaceApiResponse> ObjePlace(int64_t userAreaId, int64_t userObjeId, int32_t slotNumber,
                                           bool isShowGPToast) {
  ObjePlaceApiRequest request;
  request.userAreaId = userAreaId;
  request.userObjeId = userObjeId;
  request.slotNumber = slotNumber;
  return Send(request, {.isShowGPToast = isShowGPToast});
}

Observable<ObjeUpdateLockStatusApiResponse> ObjeUpdateLockStatus(const std::vector<int64_t>& userObjeIdList,
                                                                 bool isLocked) {
  ObjeUpdateLockStatusApiRequest request;
  request.userObjeIdList = userObjeIdList;
  request.isLocked = isLocked;
  return Send(request);
}

// Switches the loading view off, as ObjeGetPlacedObje does; the other calls in this group leave
// that option at its default.
Observable<ObjeGetContainsPairsApiResponse> ObjeGetContainsPairs() {
  return Send(ObjeGetContainsPairsApiRequest{}, {.displayLoadingView = false});
}

Observable<ObjeGetPlacedObjeApiResponse> ObjeGetPlacedObje(int64_t userAreaId) {
  ObjeGetPlacedObjeApiRequest request;
  request.userAreaId = userAreaId;
  return Send(request, {.displayLoadingView = false});
}

}  // namespace velmora::APIConnection
