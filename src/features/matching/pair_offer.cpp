/*
 * Runs the pair offer from the first check to the log entry. SendPairOfferObservable first needs a
 * location outside the Japanese edition, then looks for an obstacle, then for a matching card, and
 * only then lets SendOffer call the server. Without a card it leads to the shop instead. The
 * location check and the judge log are also open to other callers, and the log's region and
 * distance depend on the edition.
 */
#include "features/matching/offer_flows.h"

#include "base/json.h"
#include "base/lists.h"
#include "features/shop/open_shop.h"
#include "master/constants/user.h"
#include "master/tables/matching.h"
#include "rules/condition.h"
#include "rules/geo_coordinate.h"
#include "rules/item.h"
#include "server/api/endpoints/pair.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "server/context/velmora_logger.h"
#include "services/core/location/gps_manager.h"
#include "services/core/other_users.h"
#include "services/util/texts/row_name.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/overlays.h"

namespace velmora::MatchingUtil {

using ApplicationContext::UserData;

namespace {

// The text key of what stands in the way of an offer, or null.
const char* FindObstacle(const UserDetailInfo& target) {
  // The player's own status comes first; the target is tested only when that status is Available.
  // A status without a case of its own falls through to reason 5.
  switch (ConditionUtil::GetMatchingStatus(UserData())) {
    case MatchingStatus::Underage: return "[PAIR_OFFER_FAILURE_REASON_1]";
    case MatchingStatus::HasCouple: return "[PAIR_OFFER_FAILURE_REASON_2]";
    case MatchingStatus::NoBlankHeartplot: return "[PAIR_OFFER_FAILURE_REASON_3]";
    case MatchingStatus::ExclusiveMode: return "[PAIR_OFFER_FAILURE_REASON_4]";
    case MatchingStatus::Available:
      return UserDetailExtends::CanMatching(target) ? nullptr : "[PAIR_OFFER_FAILURE_REASON_6]";
  }
  return "[PAIR_OFFER_FAILURE_REASON_5]";
}

Observable<Unit> SendOffer(int64_t userId, bool isConfirm) {
  if (isConfirm) {
    const auto answer = co_await CommonDialogFactory::CreateConfirm(
        Text("[PAIR_OFFER_CONFIRM_CONTENT]"), Text("[PAIR_OFFER]"), PropertyGroupType::MatchingCard);
    if (!answer.IsYes()) co_return {};
  }
  // The request precedes the log because the entry records the number of cards left, which comes
  // from the response.
  const auto offer = co_await APIConnection::PairOffer(userId, std::nullopt);
  // Without a profile the log entry is skipped, but the player is still told that the offer was
  // made.
  if (const auto profile = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, userId)) {
    AddMatchingJudgeLog(*profile, MatchingDialogType::GPRanking, JudgeType::Offer, offer.restMatchingCardNum, 0);
  }
  co_await CommonDialogFactory::CreateInformation(Text("[PAIR_OFFERED]"));
  co_return {};
}

// The Japanese edition names the residence by its id, with ids below 1 shown as unset. Elsewhere
// the region is the user's own profile answer, and an absent answer or value gives an empty
// string.
std::string RegionOf(const UserDataInfo& profile) {
  if (AgeVerificationUtil::IsJapaneseVersion()) {
    const int64_t residenceId = profile.userDetail->residenceId;
    return residenceId < 1 ? Text("[UNSET]") : RowName<ResidenceMB>(residenceId);
  }
  const auto* answer = FindBy(profile.userProfileList, &UserProfileInfo::profileId, ConstProfile::ResidenceId());
  return answer ? answer->profileValueString.value_or("") : "";
}

// Whole meters, with any fraction dropped: 1234.9 would become 1234. The Japanese edition logs 0
// without reading coordinates; elsewhere the player's own detail must be present, as it is
// dereferenced.
int DistanceMetersTo(const UserDetailInfo& target) {
  if (AgeVerificationUtil::IsJapaneseVersion()) return 0;
  const UserDetailInfo& own = *UserData().userDetail;
  return static_cast<int>(
      GeoCoordinateUtil::GetDistanceMeters({own.latitude, own.longitude}, {target.latitude, target.longitude}));
}

}  // namespace

Observable<Unit> SendPairOfferObservable(UserDetailInfo userDetail, bool isConfirm) {
  // Remembered before any dialog opens, because the confirmation in SendOffer is given the
  // matching card group; the last step puts this one back.
  const PropertyGroupType shownGroup = PropertyManager::GetCurrentPropertyGroupType();
  if (!AgeVerificationUtil::IsJapaneseVersion() && !co_await RequestGpsPermissionIfNeededObservable()) {
    // The empty observable yields no value, so the flow ends here and no offer is made. The player
    // has already been told why.
    co_await Observable<Unit>::Empty();
  }

  // One branch runs per call. A visit to the shop is not followed by an offer, so the player has
  // to start again after buying a card.
  if (const char* obstacle = FindObstacle(userDetail)) {
    co_await CommonDialogFactory::CreateNotice(Text(obstacle));
  } else if (ItemUtil::HasProperty(UserData(), PropertyType::MatchingCard)) {
    co_await SendOffer(userDetail.userId, isConfirm);
  } else if ((co_await CommonDialogFactory::CreateConfirm(Text("[MATCHING_FAILURE_REASON]"))).IsYes()) {
    co_await ShopUtil::OpenMatchingCardShopDialogObservable();
  }
  PropertyManager::SetPropertyGroup(shownGroup);
  co_return {};
}

Observable<bool> RequestGpsPermissionIfNeededObservable() {
  Hold loadingView = UIManager::ShowLoadingView();
  const UserGpsInfo fix = co_await VelmoraGpsManager::GetGpsObservable();
  // Released before the dialogs below, so that the loading view does not stay up while the player
  // answers.
  loadingView.Release();

  // A fix dated at the epoch counts as a failed reading, whatever its coordinates, so this test
  // comes before theirs.
  if (fix.dateTime == QenEnv::Epoch()) {
    co_await CommonDialogFactory::CreateInformation(Text("[GPS_REGISTRATION_FAILURE_REASON_1]"));
    co_return false;
  }
  // Only latitude and longitude both at exactly 0 count as no location; a fix at 0, 30 on the
  // equator passes.
  if (fix.latitude != 0 || fix.longitude != 0) co_return true;

  const auto answer = co_await CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Confirm,
                                                            .title = Text("[CONFIRM]"),
                                                            .content = Text("[NOT_GPS_ACTIVE]"),
                                                            .yesButtonText = Text("[TO_SETTINGS]"),
                                                            .noButtonText = Text("[CANCEL]")});
  // Opening the settings still answers false: the flow does not wait for the change, and the
  // caller has to ask again.
  if (answer.IsYes()) VelmoraGpsManager::OpenDeviceSettings();
  co_return false;
}

void AddMatchingJudgeLog(const UserDataInfo& userDataProfile, MatchingDialogType matchingDialogType,
                         JudgeType judgeType, int afterMatchingNum, int64_t conditionMatchId) {
  // The profile must carry its userDetail, which is dereferenced here and again in RegionOf for
  // the Japanese edition.
  const UserDetailInfo& target = *userDataProfile.userDetail;
  MatchingJudgeLog record{.targetUserId = target.userId,
                          .matchingDialogType = matchingDialogType,
                          .judgeType = judgeType,
                          .targetUserAvatarJson = ToJson(userDataProfile.userAvatar),
                          .targetGender = target.gender,
                          .targetAge = UserDetailExtends::Age(target),
                          .targetRegion = RegionOf(userDataProfile),
                          .afterMatchingNum = afterMatchingNum,
                          .conditionMatchId = conditionMatchId,
                          .countryId = target.countryId,
                          .distanceMeters = DistanceMetersTo(target)};
  // userId is the player who judged, while targetUserId above is the candidate.
  record.userId = ApplicationContext::userId();
  VelmoraLogger::AddUserActivityLog(record);
}

}  // namespace velmora::MatchingUtil
