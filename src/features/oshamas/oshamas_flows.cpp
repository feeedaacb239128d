/*
 * Runs the talks with the server and strings them together with the dialogs. A flow fetches what a
 * dialog needs, copies counts and reward state to the device's store, opens the dialog and acts on
 * its answer. Because dialogs and badges read part of their data from that store, the fetches have
 * to finish before anything is shown. Entering asks the player between the fetches and the upload,
 * and the home claims a waiting ranking reward before it opens.
 */
#include "features/oshamas/oshamas_flows.h"

#include "avatar/avatar_thumbnail_manager.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/strings.h"
#include "features/fashion_contest/contest_entry.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/fashion_contest/oshamas_state.h"
#include "features/oshamas/equipped_effects.h"
#include "features/oshamas/oshamas_entry_dialog.h"
#include "features/oshamas/oshamas_home_dialog.h"
#include "features/oshamas/oshamas_result_dialog.h"
#include "features/oshamas/oshamas_vote_dialog.h"
#include "features/shop/open_shop.h"
#include "prefs/badge.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/oshamas.h"
#include "server/api/endpoints/thumbnail.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "server/context/user_cache.h"
#include "ui/framework/overlays.h"

namespace velmora::OshamasUtil {

using LocalPrefsUtil::Badge::OshamasEntriedUserGardenIdList;
namespace Stored = LocalPrefsUtil::Oshamas;
using Detail = OshamasGetDetailApiResponse;
using Rewards = OshamasGetReceivableRewardApiResponse;

namespace {

constexpr size_t kMaxEnteredDecks = 3;

// The remaining votes are stored on every call. The other two counts change only when the answer
// holds an entry; otherwise the store keeps their former values.
Observable<Detail> FetchCounts(int64_t oshamasId, int64_t gardenId) {
  const Detail detail = co_await APIConnection::OshamasGetDetail(oshamasId, gardenId);
  Stored::VoteRestNum().Set(detail.restVoteNum);
  if (detail.userOshamas) {
    Stored::MajorityCount().Set(detail.userOshamas->votingAdditionalPoint);
    Stored::BoostEffectRestCount().Set(detail.userOshamas->boostEffectRestCount);
  }
  co_return detail;
}

// Also learns of an entry that was made on another device.
Observable<Detail> FetchDetail(const OshamasMB* oshamas) {
  const int64_t gardenId = GetTargetUserGardenId(oshamas);
  const Detail detail = co_await FetchCounts(oshamas->id, gardenId);
  // An answer can hold a userOshamas without the garden having joined, so isJoined decides whether
  // the garden is recorded as entered.
  if (detail.userOshamas && detail.userOshamas->isJoined == 1)
    OshamasEntriedUserGardenIdList(oshamas->id).Add(gardenId);
  co_return detail;
}

// The received points are stored as the answer passes through, before the subscriber sees it. The
// home's refresh relies on this, because it reads those points from the store.
Observable<Rewards> FetchRewards(int64_t oshamasId) {
  return APIConnection::OshamasGetReceivableReward(oshamasId).Do([](const Rewards& rewards) {
    Stored::ReceivedMilestoneRewardPointList().Set(rewards.receivedMilestoneRewardPointList);
  });
}

// Narrows the gacha boxes to those for the equipped effect and stores their banners, which the
// entry dialog shows.
Observable<Unit> FetchEquippedEffectBanners(const OshamasMB* oshamas) {
  const auto gacha = co_await APIConnection::GachaGetGachaBoxList();
  StoreGachaBannerMap(GetEquippedEffectGachaBoxList(*oshamas, gacha.gachaBoxList));
  co_return {};
}

// The effects, counts and banners are awaited one after another before the question, so the dialog
// opens on fresh data. A request that fails on the way ends the flow before anything is entered.
Observable<Unit> AskAndEnter(const OshamasMB* oshamas) {
  const int64_t gardenId = GetTargetUserGardenId(oshamas);
  const auto& allDecks = ApplicationContext::UserData().userAvatarDeckList;
  // Takes the first decks, at most three. The smaller of the two sizes keeps the end inside the
  // list: five decks give three, two decks give two.
  const std::vector<UserAvatarInfo> decks(allDecks.begin(),
                                          allDecks.begin() + std::min(allDecks.size(), kMaxEnteredDecks));
  OshamasEntryDialogRequest request{.userAvatarList = decks};
  request.oshamasId = oshamas->id;
  // The period alone decides here; whether this garden has entered before is left to the dialog.
  const bool mayCostOrbs = GetCurrentPeriodType(oshamas) == CurrentPeriodType::AvatarChangeWithPointSpawn;
  request.propertyGroupType = mayCostOrbs ? PropertyGroupType::Orb : PropertyGroupType::None;

  co_await FetchEquippedEffectObservable(oshamas->id);
  const Detail detail = co_await FetchCounts(oshamas->id, gardenId);
  co_await FetchEquippedEffectBanners(oshamas);
  if (!(co_await OshamasEntryDialogFactory::Create(std::move(request))).IsYes()) co_return {};
  // The question may stand open past the end of the entry, so the clock is read again after the
  // Yes. At exactly settingEndDate the entry still goes through.
  if (QenEnv::Now() > oshamas->settingEndDate) co_return co_await ContestEntry::ShowRefusal(ContestEntry::kTooLate);

  // These decks are the copy taken before the question, so what is entered is what the player saw.
  co_await SubmitEntryObservable(oshamas->id, gardenId, decks, detail.userOshamasAvatarList);
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ENTRY_OSHAMAS_TITLE]"), Text("[ENTRY_OSHAMAS_TEXT]"));
  co_return {};
}

// The requests run one after another, and the home's request is put together only when all of them
// have answered.
Observable<OshamasHomeDialogRequest> PrepareHome(const OshamasMB* oshamas) {
  const Detail detail = co_await FetchDetail(oshamas);
  const auto effects = co_await APIConnection::OshamasGetSpecialEffect(oshamas->id);
  Stored::EquippedEffectAvatarEquipmentCoefficientList().Set(effects.equippedEffectAvatarEquipmentCoefficientList);
  const auto boxes = GetHomeGachaBoxList(*oshamas, (co_await APIConnection::GachaGetGachaBoxList()).gachaBoxList);
  // This uses the same store step as FetchEquippedEffectBanners, but with the home's choice of
  // boxes. AskAndEnter runs that fetch again before its own dialog.
  StoreGachaBannerMap(boxes);
  const auto ranking = co_await APIConnection::OshamasGetRanking(oshamas->id);
  const Rewards rewards = co_await FetchRewards(oshamas->id);

  // The ranking was fetched before the claim, so the result dialog can show the rank along with
  // the items. The flag is cleared after the claim and the dialog, so a claim that fails leaves it
  // set.
  if (!rewards.rankingRewardList.empty()) {
    OshamasResultDialogRequest result{.oshamasRanking = ranking.userRanking, .oshamasId = oshamas->id};
    result.userItemList =
        ItemUtil::CreateUserItemInfo((co_await APIConnection::OshamasReceiveRankingReward(oshamas->id)).rewardItemList);
    co_await OshamasResultDialogFactory::Create(std::move(result));
    Stored::IsReceivableRankingReward().Set(false);
  }
  OshamasHomeDialogRequest request{
      .topRankingList = ranking.topRankingList,
      .thresholdRankingList = ranking.thresholdRankingList,
      .selfRanking = ranking.userRanking,
      .rankingLastUpdateTime = ranking.lastUpdateTime,
      .userOshamas = detail.userOshamas,
      .receivableMilestoneRewardItemList = rewards.milestoneRewardList,
      .userOshamasAvatarList = detail.userOshamasAvatarList,
      .gachaBoxList = boxes,
      .stockedEffectAvatarEquipmentCoefficientList = effects.stockedEffectAvatarEquipmentCoefficientList,
      .equippedEffectAvatarEquipmentCoefficientList = effects.equippedEffectAvatarEquipmentCoefficientList,
      .shareStockedEffectAvatarEquipmentCoefficient = effects.shareStockedEffectAvatarEquipmentCoefficientFloat,
      .shareEquippedEffectAvatarEquipmentCoefficient = effects.shareEquippedEffectAvatarEquipmentCoefficientFloat,
  };
  request.oshamasId = oshamas->id;
  co_return request;
}

// Claims first, then shows the items. A point of 0 comes from the home's button that receives
// everything.
Observable<Unit> ReceiveMilestone(int64_t oshamasId, OshamasHomeDialogResponse wish) {
  const auto received =
      co_await APIConnection::OshamasReceiveMilestoneReward(oshamasId, wish.receivedMilestoneRewardPoint);
  co_await CommonReceiveDialogFactory::Create(received.rewardItemList);
  // Not awaited: the flow goes on while the remaining rewards are fetched, and the home is told
  // through its own callback.
  FetchRewards(oshamasId).Subscribe([refresh = wish.refreshReceivableMilestoneRewardListAction](const Rewards& left) {
    refresh(left.milestoneRewardList);
  });
  co_return {};
}

// Runs once for each answer of the home, so a milestone claim passes through here while the home
// is still open.
Observable<Unit> ServeHome(int64_t oshamasId, OshamasHomeDialogResponse response) {
  using enum OshamasHomeDialogResultType;
  switch (response.result) {
    case ReceiveMilestoneReward: co_await ReceiveMilestone(oshamasId, response); break;
    case Gacha: GardenManager::ActivateFooterTab(FooterTabType::Gacha); break;
    case Shop: co_await ShopUtil::GetHistoryAndOpenDialogObservable(ShopTabType::Orb); break;
    case Avatar:
      // Nothing is entered here; the avatar tab opens with the action that leads on to the entry.
      GardenManager::ActivateFooterTab(FooterTabType::Avatar, 0, 0, FooterCustomActionType::AvatarShowOshamasEntry);
      break;
    case Close: break;
  }
  // Reached after every kind of answer, since claims and votes in the home can change what these
  // badges show.
  GardenManager::ActivateLockableFieldObjectBadge();
  GardenManager::ActivateOshamaButtonBadge();
  co_return {};
}

Observable<OshamasVoteDialogResponse> Vote(int64_t oshamasId) {
  auto& cache = ApplicationContext::UserCache().lastOshamasExtractApiResponse;
  // A kept extract is used again only while it still has votes left; otherwise a new one is
  // requested. The first test guards the second, which reads the cached answer.
  const bool isCached = cache.GetIsCache() && cache.GetCache().restVoteNum > 0;
  const OshamasExtractApiResponse extract =
      isCached ? cache.GetCache() : co_await APIConnection::OshamasExtract(oshamasId);

  // The number of votes is taken from the store and not from the extract, so the store must be up
  // to date before the dialog opens.
  OshamasVoteDialogRequest request{.userOshamasAvatarList = extract.userOshamasAvatarList,
                                   .restVoteNum = Stored::VoteRestNum().Get()};
  request.oshamasId = oshamasId;
  request.propertyGroupType = PropertyGroupType::Orb;
  request.fashionContestUnitList =
      co_await FashionContestUtil::GetFashionContestUnitListObservable(extract.fashionContestCandidateList);
  co_return co_await OshamasVoteDialogFactory::Create(std::move(request));
}

}  // namespace

Observable<Unit> SubmitEntryObservable(int64_t oshamasId, int64_t gardenId, std::vector<UserAvatarInfo> decks,
                                       std::vector<UserOshamasAvatarInfo> enteredOutfits) {
  // Held until the coroutine ends, so taps stay blocked through all uploads and the entry itself.
  const Hold tapBlocker = UIManager::ShowTapBlocker();
  std::vector<OshamasEntrySetMI> entrySets;
  for (const UserAvatarInfo& deck : decks) {
    // Added before the comparison below, so an unchanged deck is still part of the entry and
    // merely skips its upload. If slot 2 already holds the same outfit as deck 2, no picture is
    // sent but slot 2 is entered again.
    entrySets.push_back({.userGardenId = gardenId, .slotNumber = deck.deckNo, .deckNo = deck.deckNo});
    const auto* entered = FindBy(enteredOutfits, &UserOshamasAvatarInfo::slotNumber, deck.deckNo);
    if (entered && deck.IsSameAvatar(entered->ToUserAvatarInfo())) continue;
    // Pictures are made and sent one at a time, all before the entry call.
    const auto picture = co_await AvatarThumbnailManager::CreateUserThumbnailTextureObservable(deck);
    co_await APIConnection::ThumbnailRegister(ToBase64(picture.png), ThumbnailRegistrationType::Oshamas, gardenId,
                                              oshamasId, deck.deckNo);
  }
  co_await APIConnection::OshamasEntry(oshamasId, entrySets,
                                       [] { LogWarning("APIConnection.OshamasEntry: OnErrorAction"); });
  // Records the entry on the device at once, without waiting for the next FetchDetail.
  OshamasEntriedUserGardenIdList(oshamasId).Add(gardenId);
  co_return {};
}

Observable<Unit> ConfirmToEntryOshamasObservable(const OshamasMB* oshamas, std::function<void()> completedAction) {
  // A null result means that nothing stands in the way; any other is the message of the refusal.
  const char* obstacle = FindEntryObstacle(oshamas);
  co_await (obstacle ? ContestEntry::ShowRefusal(obstacle) : AskAndEnter(oshamas));
  // Runs after a refusal or a No as well as after an entry. It is called without a check, so an
  // empty function must not be passed.
  completedAction();
  co_return {};
}

Observable<Unit> OpenDialogObservable() {
  const OshamasMB* oshamas = GetOpenedOshamas();
  // With no event open, the garden's objects are reloaded after the notice.
  if (!oshamas)
    return CommonDialogFactory::CreateConfirmOverPeriod().SelectMany(
        GardenManager::ReloadLockableFieldObjectObservable);
  // SelectMany serves each answer as it comes, so several milestones can be claimed from one
  // opening of the home.
  return PrepareHome(oshamas)
      .SelectMany(OshamasHomeDialogFactory::Create)
      .SelectMany([oshamas](const OshamasHomeDialogResponse& response) { return ServeHome(oshamas->id, response); });
}

Observable<Unit> OpenVoteDialogObservable(int64_t oshamasId) {
  return Vote(oshamasId).SelectMany([](const OshamasVoteDialogResponse& response) {
    return response.resultType == OshamasVoteDialogResultType::Contest ? OpenDialogObservable()
                                                                       : Observable<Unit>::Return();
  });
}

Observable<Unit> CheckAndFetchObservable() {
  const OshamasMB* oshamas = GetOpenedOshamas();
  if (!oshamas) co_return {};
  const CurrentPeriodType period = GetCurrentPeriodType(oshamas);
  if (IsVotingPeriod(*oshamas)) {
    co_await FetchDetail(oshamas);
  } else {
    // Zero keeps the vote badges off outside the voting period, since they show while the number
    // is above 0.
    Stored::VoteRestNum().Set(0);
  }
  co_await FetchEquippedEffectObservable(oshamas->id);
  // The banners are fetched only when the store has none; a map that is already there is kept.
  if (Stored::EquippedEffectGachaBannerIdToGachaBoxIdDictionary().Get().empty())
    co_await FetchEquippedEffectBanners(oshamas);
  // Only an entered garden in the Result period is asked about. The flag set here is cleared by
  // PrepareHome once the reward has been received.
  if (period == CurrentPeriodType::Result && IsEntried(oshamas->id)) {
    const Rewards rewards = co_await FetchRewards(oshamas->id);
    Stored::IsReceivableRankingReward().Set(!rewards.rankingRewardList.empty());
  }
  co_return {};
}

}  // namespace velmora::OshamasUtil
