// Making and ending pairs from outside the swipe cards: pair offers, couple offers and withdrawal.
#pragma once

#include "base/observable.h"
#include "master/enums/pair.h"
#include "prefs/couple_offer_effect_type.h"
#include "records/user/user_data.h"

namespace velmora::MatchingUtil {

// Says why, if no offer can be made. Abroad it ends without a value when the player's location is not known.
Observable<Unit> SendPairOfferObservable(UserDetailInfo userDetail, bool isConfirm);
// A blank message sends nothing.
Observable<Unit> CoupleOfferObservable(std::string message, UserGardenInfo targetUserGarden);
Observable<Unit> PlayCoupleOfferEffectObservable(CoupleOfferEffectType type, int64_t shareUserId,
                                                 std::string offerMessage);
Observable<Unit> PlayReplayCoupleEffectObservable(int64_t targetUserId, std::string shareUserName);
// Leaves the garden at once if it is being shown, whether or not the flow is run.
Observable<Unit> ExecutePairWithdrawObservable(const UserGardenInfo& targetUserGarden, std::string withdrawMessage,
                                               bool isIgnorePenalty);

// Back to the own garden's home, after the server has refused an offer, a withdrawal or a wish: the garden is gone
// or is no pair's any more.
void OnErrorAction();
// Whether a usable location is known. If not, the player has been told.
Observable<bool> RequestGpsPermissionIfNeededObservable();
// Records in the client log that a candidate was made an offer or passed over.
void AddMatchingJudgeLog(const UserDataInfo& userDataProfile, MatchingDialogType matchingDialogType,
                         JudgeType judgeType, int afterMatchingNum, int64_t conditionMatchId);

}  // namespace velmora::MatchingUtil
