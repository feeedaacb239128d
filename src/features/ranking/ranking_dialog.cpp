/*
 * Shows the garden, couples' and battle rankings as three tabs over one recycled list, together
 * with the player's own row. The request already holds the ranking rows, so opening the dialog
 * fetches profiles, after which RefreshPanel draws the current tab and runs again on each tab
 * change. The field currentToggleValue selects the list, texts, buttons and claims; flows that
 * wait on the server read it again at their end, because the tab may have changed. Badges and
 * grey-outs rest on the same checks, so claiming a daily bonus or ranking reward refreshes both
 * together.
 */
#include "features/ranking/ranking_dialog.h"

#include <unordered_set>

#include "base/lists.h"
#include "base/string_util.h"
#include "features/battle/battle_fast_reach_reward_crumb_list_dialog.h"
#include "features/battle/battle_receive_crumb_reward_dialog.h"
#include "features/matching/offer_flows.h"
#include "features/profile/fashion_check_dialog.h"
#include "features/ranking/gp_ranking_receive_daily_bonus_dialog.h"
#include "features/ranking/ranking_flows.h"
#include "features/ranking/ranking_receive_ranking_reward_dialog.h"
#include "features/ranking/ranking_scroll_item.h"
#include "master/constants/battle.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "prefs/badge.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "rules/item.h"
#include "rules/ranking_rewards.h"
#include "server/api/endpoints/battle.h"
#include "server/api/endpoints/garden_point.h"
#include "server/api/endpoints/quest.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/other_users.h"
#include "services/core/resource_manager.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {

using ApplicationContext::UserData;
namespace Stored = LocalPrefsUtil::Badge;

// Counts backwards from the start of the next day, so the number of steps is negative and rounding
// up moves it towards that day. With an interval of 600 and an opening 3700 seconds before it,
// -3700 / 600 is about -6.17, which rounds up to -6 and gives 3600 seconds before it. An opening
// exactly 3600 seconds before yields itself, and one 300 seconds before yields the start of the
// day.
DateTime RankingNextRefreshTime(DateTime opened, int intervalSeconds) {
  const DateTime dayRefresh = DateTimeExtends::GetStartOfNextDay(opened);
  // Guards the division below; a zero or negative interval has no steps to count.
  if (intervalSeconds <= 0) return dayRefresh;
  const double untilOpened = (opened - dayRefresh).TotalSeconds();
  const double steps = std::ceil(untilOpened / intervalSeconds);
  return dayRefresh.AddSeconds(steps * intervalSeconds);
}

// Keeps the order of first appearance: the lists, then the day's leaders, who may stand outside
// them. LoadProfiles asks for exactly these ids, so a user not added here could be found by
// Profile in the cache alone. The player's own rows are left out because SetMyScoreItem does not
// draw them from the fetched profiles.
std::vector<int64_t> RankingProfileIds(const RankingDialogRequest& request) {
  std::vector<int64_t> ids;
  std::unordered_set<int64_t> added;
  const auto add = [&ids, &added](int64_t id) {
    // Zero means that there is no user, as for a missing partner, and is dropped. insert reports
    // false for an id already seen, so 5, 0, 7, 5 gives 5, 7.
    if (id > 0 && added.insert(id).second) ids.push_back(id);
  };
  for (const GPRankingInfo& entry : request.gpRankingList) add(entry.userId);
  for (const GPRankingInfo& entry : request.hgpRankingList) {
    add(entry.userId);
    add(entry.shareUserId);
  }
  for (const BattleRankingInfo& entry : request.battleRankingList) add(entry.userId);
  if (request.dailyTopGPRanking) add(request.dailyTopGPRanking->userId);
  if (request.dailyTopHgpRanking) {
    add(request.dailyTopHgpRanking->userId);
    add(request.dailyTopHgpRanking->shareUserId);
  }
  if (request.dailyTopBattleRanking) add(request.dailyTopBattleRanking->userId);
  return ids;
}

namespace {

constexpr int GP_TAB_VALUE = 0;
constexpr int HGP_TAB_VALUE = 1;
constexpr int BATTLE_TAB_VALUE = 2;
constexpr auto kTag = "RankingDialog";

// What differs between the tabs when something is claimed: the spot bonus to ask for, the ranking
// whose rewards apply, and the kind of receipt to show.
struct TabTraits {
  SpotBonusType bonusType;
  RankingType rankingType;
  RankingReceiveRewardType receiptType;
};

TabTraits TraitsOf(int tab) {
  switch (tab) {
    case HGP_TAB_VALUE:
      return {SpotBonusType::HGPRankingBonusButtonTapped, RankingType::HgpWithIslandRanking,
              RankingReceiveRewardType::Hgp};
    // The battle tab takes its own branch wherever rankingType is read, so the garden value here
    // merely fills the field.
    case BATTLE_TAB_VALUE:
      return {SpotBonusType::BattleRankingBonusButtonTapped, RankingType::GPWithIslandRanking,
              RankingReceiveRewardType::Battle};
    default:
      return {SpotBonusType::GPRankingBonusButtonTapped, RankingType::GPWithIslandRanking,
              RankingReceiveRewardType::GP};
  }
}

// Used to withhold the pair offer from the player's own entry and from those who share a garden
// with the player.
bool IsMeOrPartner(int64_t userId) {
  return userId == ApplicationContext::userId() || GardenUtil::FindGardenSharedWith(UserData(), userId) != nullptr;
}

// Shows the first item of a reward, even when the reward holds several. A null pointer, passed for
// a rank without a reward, and an empty list both hide the icon. The hiding has to be explicit,
// because a recycled cell may still show the icon of another row.
void ShowReward(RankingScrollItem& cell, const std::vector<ItemMI>* rewards) {
  const bool hasReward = rewards != nullptr && !rewards->empty();
  cell.ShowIconItem(hasReward);
  if (hasReward) cell.iconItem().SetItem(rewards->front());
}

// Init wires the buttons at once, but the first drawing and the switching of tabs wait until
// LoadProfiles has its answer.
class RankingDialogUIScript : public GenericDialogBase<RankingDialogRequest, RankingDialogResponse> {
 public:
  static constexpr auto kTemplate = "ranking_dialog";

  void Init() override {
    const UserGardenInfo* own = GardenUtil::FindGarden(UserData(), ApplicationContext::userGardenId());
    // Group 0 stands for a player whose own garden is not found.
    groupId = own ? own->groupId : 0;
    isCouple = GardenUtil::FindCoupleGarden(UserData()) != nullptr;
    opendDialogDate = QenEnv::Now();
    // Brings the requested tab into range, so 5 opens the battles and -1 the gardens. The value
    // also indexes _tabList, which therefore has to hold the toggles in the order of their values.
    currentToggleValue = std::clamp(param().firstTabValue, GP_TAB_VALUE, BATTLE_TAB_VALUE);
    _tabList[currentToggleValue].SetOn(true);
    // Registered before the profiles are requested, because RefreshPanel, which follows their
    // arrival, ends by activating the badges.
    SubscribeShowBadgeFunc();
    LoadProfiles(RankingProfileIds(param())).Subscribe();

    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    OnTap(_dailyBonusButton, [this] { return ReceiveDailyBonus(); });
    OnTap(_rankingRewardButton, [this] { return ReceiveRankingReward(); });
    OnTap(_rewardButton, [] {
      return WebViewDialogFactory::Create(
          {.title = Text("[RANKING_REWARD_DETAIL_2]"),
           .url = ResourceManager::GetWebViewUrl(ConfigData::Instance().velmoraGPRankingRewardURL)});
    });
    OnTap(_battleCrumbRewardButton, [this] { return OpenCrumbRewards(); });
    SpotPopupController::DisplaySpotPopupObservable(kTag).Subscribe();
  }

 private:
  // Tab changes are wired last, so a switch cannot redraw the rows before fetchedProfiles is
  // filled.
  Observable<Unit> LoadProfiles(std::vector<int64_t> ids) {
    fetchedProfiles = co_await ApplicationContext::FetchUncachedUserDataInfoList(UserDataView::Profile, ids);
    RefreshPanel();
    SetTabChangeAction();
    co_return {};
  }

  void SetTabChangeAction() {
    for (const ToggleWithValueAndBadge& tab : _tabList) {
      // The first value of a toggle is skipped, so subscribing does not count as a change. A
      // toggle being turned off is ignored, and so is one that is already current, which leaves
      // one redraw per switch.
      ToggleExtension::OnValueChangedIntentAsObservable(tab, ToggleType::Single)
          .Skip(1)
          .Subscribe([this, value = tab.Value()](bool isOn) {
            if (!isOn || value == currentToggleValue) return;
            currentToggleValue = value;
            RefreshPanel();
          })
          .AddTo(bindings());
    }
  }

  // A ranking may hold a thousand players: their records are copied out of the cache as their rows are shown.
  std::optional<UserDataInfo> Profile(int64_t userId) const {
    if (userId == 0) return std::nullopt;
    // The cache goes first and fetchedProfiles fills its gaps. A user found in neither gives
    // nullopt, which the callers have to handle.
    if (auto cached = ApplicationContext::FindCachedUserDataInfo(UserDataView::Profile, userId)) return cached;
    const UserDataInfo* fetched = FindProfile(fetchedProfiles, userId);
    return fetched ? std::optional(*fetched) : std::nullopt;
  }

  // Gives the garden list for the battle tab too, so that tab must be dealt with before the call,
  // as IsListEmpty does.
  const std::vector<GPRankingInfo>& GPListOf(int tab) const {
    return tab == HGP_TAB_VALUE ? param().hgpRankingList : param().gpRankingList;
  }
  bool IsListEmpty(int tab) const {
    return tab == BATTLE_TAB_VALUE ? param().battleRankingList.empty() : GPListOf(tab).empty();
  }

  // Redraws what depends on the current tab out of the request, without asking for the rankings
  // again. The player's own row is started and not awaited, since a couple's row may still have to
  // fetch the partner.
  void RefreshPanel() {
    // The rows of the previous tab must go first, because an empty ranking shows no new list that
    // would replace them.
    _infiniteScroll->Clear();
    const int tab = currentToggleValue;
    const bool isEmpty = IsListEmpty(tab);
    _warningTextPanel.SetActive(isEmpty);
    // A pair that is no couple yet is told what the couples' ranking waits for, not that nobody has entered it.
    _warningTextPanel.Set(
        "key", std::string(tab == HGP_TAB_VALUE && !isCouple ? "[RANKING_HGP_FOR_COUPLES]" : "[RANKING_EMPTY]"));
    if (!isEmpty) {
      if (tab == BATTLE_TAB_VALUE) {
        _infiniteScroll.Show(static_cast<int>(param().battleRankingList.size()),
                             [this](RankingScrollItem& cell, int index) { OnUpdateBattleItem(index, cell); });
      } else {
        // The tab is captured by value, so these rows keep reading the list whose size was passed
        // here.
        _infiniteScroll.Show(static_cast<int>(GPListOf(tab).size()),
                             [this, tab](RankingScrollItem& cell, int index) { OnUpdateGPItem(tab, index, cell); });
      }
      _infiniteScroll->ChangeScrollPositionEdge(true);
    }
    const bool isBattle = tab == BATTLE_TAB_VALUE;
    // On the garden and couples' tabs the claim button stays; on the battle tab it appears while a
    // battle ranking reward is current.
    _rankingRewardButtonBase.SetActive(!isBattle || RankingRewardUtil::IsAnyBattleRankingRewardCurrent());
    _rewardButtonBase.SetActive(!isBattle);
    _battleCrumbRewardButton.SetActive(isBattle && ConstBattle::IsEnabledBattleFastReachReward() > 0);
    SetCautionText();
    SetGroupNoText();
    SetMyScoreItem().Subscribe();
    SetDailyBonusButtonGrayOutPanel(tab);
    SetRankingRewardButtonGrayOutPanel(tab);
    ActivateBadge();
  }

  // The couples' tab takes the group from the pair's own ranking row, which can differ from the
  // group of the player's garden held in groupId. Without such a row a dash stands in for the
  // number.
  void SetGroupNoText() const {
    if (currentToggleValue != HGP_TAB_VALUE) return _groupNo.SetText(std::to_string(groupId));
    _groupNo.SetText(param().hgpRanking ? std::to_string(param().hgpRanking->groupId) : " - ");
  }

  // The text receives two times, the next refresh and the daily one. In real-time mode the next
  // refresh is counted from the opening of the dialog and not from the present, so switching tabs
  // does not move it. Otherwise both are the daily time.
  void SetCautionText() const {
    const bool isRealTime = ConstGPRanking::IsEnableRedisCache();
    const bool isBattle = currentToggleValue == BATTLE_TAB_VALUE;
    const char* key = isBattle ? (isRealTime ? "[BATTLE_RANKING_REALTIME_CAUTIONS]" : "[BATTLE_RANKING_CAUTIONS]")
                               : (isRealTime ? "[GP_RANKING_REALTIME_CAUTIONS]" : "[GP_RANKING_CAUTIONS]");
    const DateTime dayRefresh = ForeignVersionUtil::GetLocalRefreshTime();
    // The interval of the battle ranking serves all three tabs. The computed moment is in server
    // time and is converted here, while dayRefresh is used as it comes.
    const DateTime first = isRealTime ? ForeignVersionUtil::ConvertDateToLocalIfNeeded(RankingNextRefreshTime(
                                            opendDialogDate, ConstBattleRanking::CacheChangeTermSeconds()))
                                      : dayRefresh;
    _cautionText.SetText(Text(key, StringUtil::GetTimeText(first), StringUtil::GetTimeText(dayRefresh)));
  }

  // Fills the player's own row. The garden and battle tabs finish without waiting, but a couple's
  // row waits for the partner's profile, so the tab and the player's record are copied before
  // that.
  Observable<Unit> SetMyScoreItem() {
    const int tab = currentToggleValue;
    RankingScrollItem& row = *_myScrollItem;
    const UserDataInfo me = UserData();
    const std::string myName = me.userDetail ? me.userDetail->name : std::string();
    row.ShowOfferButton(false);
    row.ShowIconItem(false);
    // Undoes the hiding further down, so the row comes back after a couples' tab that had no pair
    // to show.
    row.widget().SetActive(true);
    if (tab == GP_TAB_VALUE) {
      // Rank 0 stands for a player without a ranking row.
      row.SetRank(param().gpRanking ? param().gpRanking->rank : 0);
      row.SetNameAndDescriptionText(myName, param().gpRanking);
      row.SetAvatarPanel(me, std::nullopt, true);
      co_return {};
    }
    if (tab == BATTLE_TAB_VALUE) {
      row.SetRank(param().battleRanking ? param().battleRanking->rank : 0);
      row.SetNameAndDescriptionText(myName, param().battleRanking);
      row.SetAvatarPanel(me, std::nullopt, true);
      co_return {};
    }
    row.SetRank(param().hgpRanking ? param().hgpRanking->rank : 0);
    // From one's own garden the pair is the couple's; without a couple there is no pair to show.
    const UserGardenInfo* garden = HgpRankingGarden(me);
    const int64_t partnerId = garden ? garden->shareUserId : 0;
    if (!isCouple || partnerId == 0) {
      row.widget().SetActive(false);
      co_return {};
    }
    const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, partnerId);
    // The tab may have changed while the partner was fetched. The row then belongs to another
    // ranking, and writing the pair into it would overwrite that.
    if (!partner || currentToggleValue != HGP_TAB_VALUE) co_return {};
    row.SetNameAndDescriptionText(myName, param().hgpRanking, ProfileName(*partner));
    row.SetAvatarPanel(me, *partner, true);
    row.button().SetActive(false);
    co_return {};
  }

  // Draws one row of the garden or couples' list. Cells are recycled, so a filled row sets the
  // offer button, the fashion button and the text panel either way instead of relying on their
  // previous state.
  void OnUpdateGPItem(int tab, int index, RankingScrollItem& cell) {
    const auto& list = GPListOf(tab);
    if (index < 0 || index >= std::ssize(list)) return;
    const GPRankingInfo entry = list[index];
    const std::optional<UserDataInfo> profile = Profile(entry.userId);
    const GPRankingRewardMB* reward =
        RankingRewardUtil::FindGPRankingReward(TraitsOf(tab).rankingType, entry.rank, QenEnv::Now());
    ShowReward(cell, reward ? &reward->rewardItemList : nullptr);
    cell.SetRank(entry.rank);
    const std::optional<UserDataInfo> partner = tab == HGP_TAB_VALUE ? Profile(entry.shareUserId) : std::nullopt;
    // A couples' row needs both profiles; with one missing it is left unfilled and nothing more is
    // set on it.
    if (!profile || (tab == HGP_TAB_VALUE && !partner)) {
      cell.LeaveUnfilled();
      return;
    }
    // Offers belong to the garden tab here, since a couples' row stands for two people who are
    // already a pair.
    const bool isOfferable = tab == GP_TAB_VALUE && !IsMeOrPartner(entry.userId);
    cell.ShowOfferButton(isOfferable);
    if (isOfferable) BindOffer(cell, *profile);
    if (tab == HGP_TAB_VALUE) {
      cell.SetNameAndDescriptionText(ProfileName(*profile), std::optional(entry), ProfileName(*partner));
      cell.SetAvatarPanel(*profile, partner, true);
      cell.ShowFashionCheckButton(true);
      cell.ExpandTextPanel(true);
      // Takes the ids by value, because the action runs after this call has ended and entry is
      // local to it.
      cell.SetOnClickAction([left = entry.userId, right = entry.shareUserId] {
        return FashionCheckDialogFactory::Create({.leftUserId = left, .rightUserId = right}).AsUnit();
      });
      return;
    }
    // The text panel is expanded exactly when the row has no offer button.
    cell.ExpandTextPanel(!isOfferable);
    cell.ShowFashionCheckButton(false);
    cell.SetNameAndDescriptionText(ProfileName(*profile), std::optional(entry));
    cell.SetAvatarPanel(*profile, std::nullopt, true);
  }

  // Follows the same steps as a garden row, but with the battle rewards and with a single profile
  // deciding whether the row can be filled.
  void OnUpdateBattleItem(int index, RankingScrollItem& cell) {
    const auto& list = param().battleRankingList;
    if (index < 0 || index >= std::ssize(list)) return;
    const BattleRankingInfo entry = list[index];
    const BattleRankingRewardMB* reward = RankingRewardUtil::FindBattleRankingReward(entry.rank, QenEnv::Now());
    ShowReward(cell, reward ? &reward->rewardItemList : nullptr);
    cell.SetRank(entry.rank);
    const std::optional<UserDataInfo> profile = Profile(entry.userId);
    if (!profile) {
      cell.LeaveUnfilled();
      return;
    }
    const bool isOfferable = !IsMeOrPartner(entry.userId);
    cell.ShowOfferButton(isOfferable);
    cell.ShowFashionCheckButton(false);
    cell.ExpandTextPanel(!isOfferable);
    if (isOfferable) BindOffer(cell, *profile);
    cell.SetNameAndDescriptionText(ProfileName(*profile), std::optional(entry));
    cell.SetAvatarPanel(*profile, std::nullopt, true);
  }

  // The action keeps its own copy of the detail, because the profile passed in belongs to the
  // caller and may be gone when the button is tapped. A profile without a detail is given a
  // default one.
  static void BindOffer(RankingScrollItem& cell, const UserDataInfo& profile) {
    cell.SetOnOfferButtonClickAction([detail = profile.userDetail.value_or(UserDetailInfo{})] {
      return MatchingUtil::SendPairOfferObservable(detail, true);
    });
  }

  // Badges.
  void SubscribeShowBadgeFunc() {
    // A tab wears a badge when one of its three buttons would. The value comes from ActivateBadge,
    // so a tab is judged by its own value and a button by the tab now shown.
    for (ToggleWithValueAndBadge& tab : _tabList) {
      tab.SubscribeShowFunc(std::function<bool(int64_t)>([this](int64_t value) {
        const int tabValue = static_cast<int>(value);
        return IsShowDailyBonusButtonBadge(tabValue) || IsShowRankingRewardButtonBadge(tabValue) ||
               IsShowBattleCrumbRewardButtonBadge(tabValue);
      }));
    }
    _dailyBonusButton.SubscribeShowFunc(std::function<bool(int64_t)>(
        [this](int64_t value) { return IsShowDailyBonusButtonBadge(static_cast<int>(value)); }));
    _rankingRewardButton.SubscribeShowFunc(std::function<bool(int64_t)>(
        [this](int64_t value) { return IsShowRankingRewardButtonBadge(static_cast<int>(value)); }));
    _battleCrumbRewardButton.SubscribeShowFunc(
        std::function<bool()>([] { return Stored::ReceivableBattleCrumbRewardExists.Get(); }));
  }

  // Has to be called after a change to the received ids, the stored preferences or the current
  // tab, since the badge functions read them at that moment.
  void ActivateBadge() const {
    for (const ToggleWithValueAndBadge& tab : _tabList) tab.ActivateBadge(static_cast<int64_t>(tab.Value()));
    _dailyBonusButton.ActivateBadge(static_cast<int64_t>(currentToggleValue));
    _rankingRewardButton.ActivateBadge(static_cast<int64_t>(currentToggleValue));
    _battleCrumbRewardButton.ActivateBadge();
  }

  // True while a spot bonus of the tab's type is in session and its id has not been received. An
  // empty ranking has no bonus to give, whatever the master data says.
  bool IsShowDailyBonusButtonBadge(int tab) const {
    if (IsListEmpty(tab)) return false;
    // value_or returns a temporary. Binding the reference directly to its member keeps the whole
    // temporary alive until the function ends, which a reference returned by a further function
    // call would not do.
    const auto& received = UserData().userDetail.value_or(UserDetailInfo{}).receivedSpotBonusIdList;
    const SpotBonusType type = TraitsOf(tab).bonusType;
    return std::ranges::any_of(GetMasterOf<SpotBonusMB>(), [&](const SpotBonusMB& row) {
      return row.type == type && DateTimeUtil::IsInSession(row.startDate, row.endDate) && !Contains(received, row.id);
    });
  }

  // Tells whether an unclaimed reward waits for the player's rank. For battles the reward of that
  // rank alone is checked. For gardens and couples, one received id among the current rewards is
  // enough to refuse, so a claim at one rank also rules out the rewards of the others.
  bool IsShowRankingRewardButtonBadge(int tab) const {
    if (IsListEmpty(tab)) return false;
    const UserDetailInfo detail = UserData().userDetail.value_or(UserDetailInfo{});
    if (tab == BATTLE_TAB_VALUE) {
      if (!param().battleRanking) return false;
      const BattleRankingRewardMB* row = RankingRewardUtil::FindBattleRankingReward(param().battleRanking->rank);
      return row != nullptr && !Contains(detail.receivedBattleRankingRewardIdList, row->id);
    }
    // For the couples' tab a ranking row is not enough; the player must also have a couple garden.
    if (tab == GP_TAB_VALUE ? !param().gpRanking : (!param().hgpRanking || !isCouple)) return false;
    const RankingType type = TraitsOf(tab).rankingType;
    const auto& received = detail.receivedGPRankingRewardIdList;
    for (const GPRankingRewardMB* row : RankingRewardUtil::CurrentGPRankingRewards(type)) {
      if (Contains(received, row->id)) return false;
    }
    // The stored rank is that of the daily row, while the row in the request may be the real-time
    // one. With a daily rank of 12 and a real-time rank of 3, the reward for 12 decides. It is
    // written before the dialog opens, and 0 means that there was no daily row.
    const int storedRank = tab == GP_TAB_VALUE ? Stored::GPRankingRank.Get() : Stored::HgpRankingRank.Get();
    const GPRankingRewardMB* row = RankingRewardUtil::FindGPRankingReward(type, storedRank);
    return row != nullptr && !Contains(received, row->id);
  }

  static bool IsShowBattleCrumbRewardButtonBadge(int tab) {
    return tab == BATTLE_TAB_VALUE && Stored::ReceivableBattleCrumbRewardExists.Get();
  }

  // The exact opposite of the badge check, so panel and badge agree as long as they are refreshed
  // together.
  void SetDailyBonusButtonGrayOutPanel(int tab) const {
    _dailyBonusButtonGrayOutPanel.SetActive(!IsShowDailyBonusButtonBadge(tab));
  }
  void SetRankingRewardButtonGrayOutPanel(int tab) const {
    _rankingRewardButtonGrayOutPanel.SetActive(!IsShowRankingRewardButtonBadge(tab));
  }

  // The flows behind the buttons; a grey-out never keeps a tap from the server, which decides.
  std::optional<GPRankingInfo> DailyTopOf(int tab) const {
    // The leader supplied with the request goes first. Otherwise the lowest rank in the list
    // stands in, and the earlier entry wins a tie. An empty list has to be caught before, because
    // min_element would return its end, which cannot be dereferenced.
    const auto& top = tab == HGP_TAB_VALUE ? param().dailyTopHgpRanking : param().dailyTopGPRanking;
    if (top) return top;
    const auto& list = GPListOf(tab);
    if (list.empty()) return std::nullopt;
    return *std::ranges::min_element(list, {}, &GPRankingInfo::rank);
  }

  // Claims the bonus of the tab that was current at the tap and presents it with the leader of
  // that ranking. Without a leader, which happens when the ranking is empty too, no claim is sent
  // and just the button and the badges are refreshed.
  Observable<Unit> ReceiveDailyBonus() {
    const int tab = currentToggleValue;
    std::optional<GPRankingInfo> top;
    if (tab == BATTLE_TAB_VALUE) {
      std::optional<BattleRankingInfo> battleTop = param().dailyTopBattleRanking;
      if (!battleTop && !param().battleRankingList.empty())
        battleTop = *std::ranges::min_element(param().battleRankingList, {}, &BattleRankingInfo::rank);
      // Carries over the user and the rank, so the rest of the flow can treat the leader of the
      // battles like that of the gardens.
      if (battleTop) top = GPRankingInfo{.userId = battleTop->userId, .rank = battleTop->rank};
    } else {
      top = DailyTopOf(tab);
    }
    if (top) {
      // No offer is made by a player who is already in a couple, to a leading couple, or to the
      // player or a garden partner.
      const bool isOffer = tab != HGP_TAB_VALUE && !IsMeOrPartner(top->userId) && !isCouple;
      // The records are copied before the answer is awaited: the cache that holds them may change meanwhile.
      GPRankingReceiveDailyBonusDialogRequest request;
      request.rank = top->rank;
      std::optional<UserDataInfo> profile = Profile(top->userId);
      std::optional<UserDataInfo> partner = tab == HGP_TAB_VALUE ? Profile(top->shareUserId) : std::nullopt;
      request.isShowOfferButton = isOffer && profile.has_value();
      if (profile) request.userDataProfile = std::move(*profile);
      if (partner) request.shareUserDataProfile = std::move(*partner);
      const auto answer = co_await APIConnection::SpotBonusReceive(TraitsOf(tab).bonusType);
      request.userItemList = ItemUtil::CreateUserItemInfo(ItemUtil::PutTogetherItemMI(answer.rewardItemList));
      co_await GPRankingReceiveDailyBonusDialogFactory::Create(std::move(request));
    }
    // Reads the current tab and not the claimed one, because the panel may show another tab by the
    // time the bonus dialog closes.
    SetDailyBonusButtonGrayOutPanel(currentToggleValue);
    ActivateBadge();
    co_return {};
  }

  // The tab is fixed at the tap, so the claim and its receipt agree even if the tab changes during
  // the wait. The refresh comes after the receipt is closed.
  Observable<Unit> ReceiveRankingReward() {
    const int tab = currentToggleValue;
    std::vector<ItemMI> rewards;
    if (tab == BATTLE_TAB_VALUE) {
      rewards = (co_await APIConnection::BattleReceiveRankingReward()).rewardItemList;
    } else {
      // From one's own garden, the couples' reward is that of the couple garden.
      const UserGardenInfo* couple = HgpRankingGarden(UserData());
      const int64_t gardenId = tab == GP_TAB_VALUE ? ApplicationContext::userGardenId()
                                                   : (couple ? couple->id : ApplicationContext::currentUserGardenId());
      rewards =
          (co_await APIConnection::GardenPointReceiveRankingReward(gardenId, TraitsOf(tab).rankingType)).rewardItemList;
    }
    RankingReceiveRankingRewardDialogRequest request;
    request.rankingReceiveRewardType = TraitsOf(tab).receiptType;
    request.userItemList = ItemUtil::CreateUserItemInfo(rewards);
    // The receipt takes the daily row, not the real-time row that the dialog may show as the
    // player's own. For battles it is left empty.
    if (tab != BATTLE_TAB_VALUE)
      request.gpRanking = tab == GP_TAB_VALUE ? param().dailyGPRanking : param().dailyHgpRanking;
    co_await RankingReceiveRankingRewardDialogFactory::Create(std::move(request));
    SetRankingRewardButtonGrayOutPanel(currentToggleValue);
    ActivateBadge();
    co_return {};
  }

  Observable<Unit> OpenCrumbRewards() {
    const auto information = co_await APIConnection::BattleGetFastReachRewardInformation(groupId);
    // The list is subscribed to and not awaited, so it can stay open while ReceiveCrumb runs and
    // be updated through refreshListAction. An answer other than Receive needs no work here.
    BattleFastReachRewardCrumbListDialogFactory::Create(
        {.userBattleFastReachRewardInfoList = information.userBattleFastReachRewardInfoList,
         .receivedCrumpBattleFastReachRewardIdList = information.receivedCrumpBattleFastReachRewardIdList})
        .Subscribe([this](const BattleFastReachRewardCrumbListDialogResponse& answer) {
          if (answer.result == BattleFastReachRewardCrumbListDialogResultType::Receive)
            ReceiveCrumb(answer).Subscribe();
        })
        .AddTo(bindings());
    co_return {};
  }

  // Takes the answer by value, because the coroutine goes on after the callback that held the
  // reference has returned.
  Observable<Unit> ReceiveCrumb(BattleFastReachRewardCrumbListDialogResponse answer) {
    const auto received =
        co_await APIConnection::BattleReceiveFastReachRewardCrumb({answer.targetBattleFastReachRewardId});
    const int64_t reacher = ProfileUserId(answer.fastReachUserProfile);
    co_await BattleReceiveCrumbRewardDialogFactory::Create(
        {.userDataProfile = answer.fastReachUserProfile,
         .userItemList = ItemUtil::CreateUserItemInfo(received.rewardItemList),
         .isShowOfferButton = !IsMeOrPartner(reacher) && !isCouple});
    // Asked again after the claim, so that the preference and the open list follow what the server
    // now counts as received.
    const auto information = co_await APIConnection::BattleGetFastReachRewardInformation(groupId);
    // Must precede ActivateBadge, because the badge of the crumb button reads the preference
    // written here.
    RankingUtil::UpdateReceivableBattleCrumbRewardExistsPrefsWithRefreshBadge(
        information.userBattleFastReachRewardInfoList, information.receivedCrumpBattleFastReachRewardIdList);
    if (answer.refreshListAction) answer.refreshListAction(information.receivedCrumpBattleFastReachRewardIdList);
    ActivateBadge();
    co_return {};
  }

  int currentToggleValue = GP_TAB_VALUE;
  bool isCouple = false;
  // Group of the player's own garden, shown on the garden and battle tabs and sent with the
  // requests for crumb rewards.
  int64_t groupId = 0;
  DateTime opendDialogDate;
  std::vector<UserDataInfo> fetchedProfiles;  // Those that the cache did not hold on opening.

  // Indexed by tab value in Init, so the order of the toggles matters.
  std::vector<ToggleWithValueAndBadge> _tabList = All<ToggleWithValueAndBadge>(this, "tab");
  RecyclingList<RankingScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Child<RankingScrollItem> _myScrollItem{this, "myScrollItem"};
  Label _groupNo{this, "groupNo"};
  Label _cautionText{this, "cautionText"};
  Widget _warningTextPanel{this, "warningTextPanel"};
  Button _closeButton{this, "closeButton"};
  Button _rewardButton{this, "rewardButton"};
  Widget _rewardButtonBase{this, "rewardButtonBase"};
  ButtonWithBadge _rankingRewardButton{this, "rankingRewardButton"};
  Widget _rankingRewardButtonBase{this, "rankingRewardButtonBase"};
  Widget _rankingRewardButtonGrayOutPanel{this, "rankingRewardButtonGrayOutPanel"};
  ButtonWithBadge _dailyBonusButton{this, "dailyBonusButton"};
  Widget _dailyBonusButtonGrayOutPanel{this, "dailyBonusButtonGrayOutPanel"};
  ButtonWithBadge _battleCrumbRewardButton{this, "battleCrumbRewardButton"};
};

}  // namespace

Observable<RankingDialogResponse> RankingDialogFactory::Create(RankingDialogRequest request) {
  return ShowDialog<RankingDialogUIScript>(std::move(request));
}

}  // namespace velmora
