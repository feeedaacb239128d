// The home of an Oshamas event: its banner, theme and term, the garden's entered outfits, and the ways to enter,
// vote, look back on the votes and boost. It reports each wish to receive a milestone reward and stays open for more.

#include "features/oshamas/oshamas_home_dialog.h"

#include <algorithm>
#include <set>

#include "avatar/ui/avatar_panel_scroll_item.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/string_util.h"
#include "features/collection_event/collection_event_gacha_banner_scroll_item.h"
#include "features/collection_event/collection_event_home_dialog.h"
#include "features/collection_event/partner_bonus_panel.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/matching/offer_flows.h"
#include "features/oshamas/equipped_effects.h"
#include "features/oshamas/oshamas_bonus_detail_dialog.h"
#include "features/oshamas/oshamas_boost_dialog.h"
#include "features/oshamas/oshamas_dialog_script.h"
#include "features/oshamas/oshamas_flows.h"
#include "features/oshamas/oshamas_voted_result_dialog.h"
#include "features/profile/fashion_check_dialog.h"
#include "features/ranking/ranking_reward_dialog.h"
#include "features/ranking/ranking_scroll_item.h"
#include "master/constants/event.h"
#include "master/constants/shop.h"
#include "master/constants/user.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "rules/item.h"
#include "server/api/endpoints/oshamas.h"
#include "server/context/locale/addressable_asset_util.h"
#include "services/core/other_users.h"
#include "services/core/resource_manager.h"
#include "ui/cells/quest_scroll_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

using Milestone = CollectionEventMilestoneRewardItemListForEachPointMI;

// Sorts by points first, then stably by state, so milestones of one state keep their ascending
// points. The states follow the numeric order of MilestoneRewardState, so renumbering that enum
// rearranges the list.
std::vector<Milestone> OshamasMilestoneOrder(const std::vector<Milestone>& track,
                                             const std::vector<Milestone>& receivable,
                                             const std::vector<int64_t>& receivedPoints) {
  std::vector<Milestone> ordered = OrderBy(track, &Milestone::point);
  std::ranges::stable_sort(ordered, {}, [&](const Milestone& milestone) {
    return static_cast<int>(GetMilestoneRewardState(milestone, receivable, receivedPoints));
  });
  return ordered;
}

// Finds the nearest threshold above the player. Walking from the best rank down, each threshold
// with more points replaces the one before. With ranks 10, 100 and 1000 at 900, 500 and 200
// points, a player with 300 gets rank 100. Equal points do not count, so 900 or more gives
// nothing.
std::optional<OshamasRankingInfo> OshamasMarkRanking(const std::vector<OshamasRankingInfo>& thresholds, int64_t point) {
  std::optional<OshamasRankingInfo> mark;
  for (const OshamasRankingInfo& threshold : OrderBy(thresholds, &OshamasRankingInfo::rank)) {
    if (threshold.point > point) mark = threshold;
  }
  return mark;
}

namespace {

namespace Stored = LocalPrefsUtil::Oshamas;
using ApplicationContext::UserData;
using Ranking = OshamasRankingInfo;
using Result = OshamasHomeDialogResultType;
using Coefficient = CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo;

constexpr auto kTag = "OshamasHomeDialog";

// An empty path stays empty instead of becoming an address without a page.
std::string PageUrl(const std::string& path) { return path.empty() ? path : ResourceManager::GetWebViewUrl(path); }

class OshamasHomeDialogUIScript
    : public OshamasDialogBaseDialogUIScript<OshamasHomeDialogRequest, OshamasHomeDialogResponse> {
  using Base = OshamasDialogBaseDialogUIScript<OshamasHomeDialogRequest, OshamasHomeDialogResponse>;

 public:
  static constexpr auto kTemplate = "oshamas_home_dialog";
  // These numbers serve both as positions in _tabList and as the values the toggles carry, so the
  // template's tabs must match them in order and in value.
  static constexpr int TAB_MAIN = 0;
  static constexpr int TAB_RANKING = 1;
  static constexpr int TAB_SELF_MILESTONE_REWARD = 2;
  static constexpr int TAB_POINT_BONUS = 3;

  // Copies the request into members, because the ranking is filtered and the rewards and the entry
  // are renewed while the dialog is open. The first tab, texts and banner appear at once; Prepare
  // then goes on by itself.
  void Init() override {
    Base::Init();
    const auto& request = param();
    targetRankingList = request.topRankingList;
    thresholdRankingList = request.thresholdRankingList;
    selfRanking = request.selfRanking;
    userOshamas = request.userOshamas;
    userAvatarList = request.userOshamasAvatarList;
    gachaBoxList = request.gachaBoxList;
    receivableMilestoneRewardItemList = request.receivableMilestoneRewardItemList;
    rankingLastUpdateTime = request.rankingLastUpdateTime;
    // A time at or before the epoch counts as no update, and the present takes its place.
    // Otherwise the ranking's caution would name a next update close to the epoch.
    if (rankingLastUpdateTime <= QenEnv::Epoch()) rankingLastUpdateTime = QenEnv::Now();
    // Boxes that share a banner stand for one, the first by id.
    for (const GachaBoxInfo& box : OrderBy(request.gachaBoxList, &GachaBoxInfo::id)) {
      if (!FindBy(targetGachaBoxList, &GachaBoxInfo::bannerId, box.bannerId)) targetGachaBoxList.push_back(box);
    }
    // try_emplace keeps the first box met for a banner; a later box with the same banner changes
    // nothing.
    for (const GachaBoxInfo& box : request.gachaBoxList)
      gachaBannerIdToGachaBoxIdDictionary.try_emplace(box.bannerId, box.id);
    // Done before SetTabAction subscribes, so switching the first tab on here does not start a
    // refresh.
    if (!_tabList.empty()) _tabList[TAB_MAIN].SetOn(true);
    ShowPanels();
    SetText();
    SetBannerImage(OshamasId());
    // Tied to the dialog's bindings, so the waiting steps do not outlive them.
    Prepare().Subscribe().AddTo(bindings());
  }

  // Leaves word in the store whether rewards are still to be claimed, before the dialog's state
  // goes away.
  void Close() override {
    Stored::IsReceivableMilestoneReward().Set(ReceivableCount() > 0);
    Base::Close();
  }

 private:
  // Having a userOshamas is not enough; isJoined has to be 1. Most of the home's panels and
  // buttons turn on this answer.
  bool IsAssignedEvent() const { return userOshamas && userOshamas->isJoined == 1; }

  // The pop-ups first, then the votes that wait, and only then do the buttons answer.
  Observable<Unit> Prepare() {
    co_await SpotPopupController::DisplaySpotPopupObservable(kTag);
    // The count comes from the store, so this check needs no request of its own.
    if (Stored::VoteRestNum().Get() >= 1) {
      co_await OshamasUtil::OpenVoteDialogObservable(OshamasId()).Maybe();
      // Voting can make milestones receivable, so the rewards are fetched again. The panel is left
      // alone because RefreshPanel follows below.
      co_await RefreshUserDataObservable(false, true, false);
    }
    // Only entered gardens see the ranking, so the profiles are not fetched for others.
    if (IsAssignedEvent()) co_await FilterRanking();
    // Not awaited, so the buttons need not wait for the partner's profile.
    SetMyScoreItem().Subscribe();
    SetButtonClickAction();
    SetTabAction();
    // Comes last, when the ranking is filtered and the badges have been given their conditions.
    RefreshPanel();
    co_return {};
  }

  // Rows whose user has no profile, or a deleted one, are left out.
  Observable<Unit> FilterRanking() {
    std::vector<int64_t> ids;
    for (const Ranking& row : targetRankingList) {
      // A row without points asks for no profile, so it drops out in the erase below unless
      // another row brings in the same user.
      if (row.point <= 0) continue;
      for (const int64_t id : {row.userId, row.shareUserId}) {
        // An id of 0 stands for no partner and is skipped, and an id found in several rows is
        // requested once.
        if (id > 0 && !Contains(ids, id)) ids.push_back(id);
      }
    }
    // With nobody to look up, the list is emptied without asking the server.
    if (ids.empty()) {
      targetRankingList.clear();
      co_return {};
    }
    const Hold loading = UIManager::ShowLoadingView();
    userDataProfileList = co_await ApplicationContext::FetchUserDataInfoListFromCache(UserDataView::Profile, ids);
    const std::string deleted = ConstUserProfile::DeletedUserName();
    std::erase_if(targetRankingList, [this, &deleted](const Ranking& row) {
      // Only the row's first user decides. A missing partner does not remove the row; the cell
      // then shows an empty name instead.
      const UserDataInfo* profile = FindProfile(userDataProfileList, row.userId);
      return profile == nullptr || ProfileName(*profile) == deleted;
    });
    co_return {};
  }

  const UserGardenInfo* CurrentGarden() const {
    return GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
  }
  // 0 means that there is no current garden or that nobody shares it.
  int64_t CurrentPartnerId() const {
    const UserGardenInfo* garden = CurrentGarden();
    return garden ? garden->shareUserId : 0;
  }
  // Without an event the type falls back to Single, so no partner is looked up.
  OshamasType Type() const { return oshamas ? oshamas->type : OshamasType::Single; }

  // Uses the server's row when there is one; otherwise makes one with no rank or points, in the
  // group of the first listed row, or group 0 if the list is empty. A partner is added for events
  // that are not Single.
  Ranking MyRow() const {
    Ranking own =
        selfRanking.value_or(Ranking{.groupId = targetRankingList.empty() ? 0 : targetRankingList.front().groupId,
                                     .rank = 0,
                                     .userId = ApplicationContext::userId(),
                                     .shareUserId = Type() == OshamasType::Single ? 0 : CurrentPartnerId(),
                                     .point = 0});
    // A row without points shows no rank: rank 57 with 0 points becomes rank 0.
    if (own.point == 0) own.rank = 0;
    return own;
  }

  Observable<Unit> SetMyScoreItem() {
    // The row made here is the home's own from now on: the header names its group.
    selfRanking = MyRow();
    RankingScrollItem& row = *_myScrollItem;
    // Either the row or the caution is visible, depending on whether the garden has entered.
    row.widget().SetActive(IsAssignedEvent());
    _myScrollCautionPanel.SetActive(!IsAssignedEvent());
    if (!IsAssignedEvent()) {
      // Indexed by the numeric value of OshamasType, so the messages must keep the order of that
      // enum. A value of 0 or one past the end leaves the label as it is.
      static constexpr const char* kKeys[] = {"", "[COLLECTION_EVENT_RANKING_NOT_ASSIGNED_SINGLE_MESSAGE]",
                                              "[COLLECTION_EVENT_RANKING_NOT_ASSIGNED_PAIR_MESSAGE]",
                                              "[COLLECTION_EVENT_RANKING_NOT_ASSIGNED_COUPLE_MESSAGE]"};
      const auto type = static_cast<size_t>(Type());
      if (type > 0 && type < std::size(kKeys)) _myScrollCautionText.SetText(Text(kKeys[type]));
      co_return {};
    }
    const Ranking own = MyRow();
    row.SetRank(own.rank);
    row.ShowOfferButton(false);
    row.ShowIconItem(false);
    row.ShowFashionCheckButton(false);
    // Gives the player the next threshold to reach; it is empty when none lies above their points.
    const std::optional<Ranking> mark = OshamasMarkRanking(thresholdRankingList, own.point);
    const UserDataInfo me = UserData();
    const std::string myName = me.userDetail ? me.userDetail->name : std::string();
    const int64_t partnerId = CurrentPartnerId();
    // A garden without a partner is shown like a Single entry, even in an event for two.
    if (Type() == OshamasType::Single || partnerId == 0) {
      row.SetNameAndDescriptionText(myName, std::optional(own), "", mark);
      row.SetAvatarPanel(me, std::nullopt, true);
      co_return {};
    }
    // Covers the wait for the partner's profile and is let go when the coroutine ends.
    const Hold loading = UIManager::ShowLoadingView();
    const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, partnerId);
    // A partner whose profile is gone leaves the player alone in the row: no name, heart or face beside them.
    row.SetNameAndDescriptionText(myName, std::optional(own), partner ? ProfileName(*partner) : "", mark);
    row.SetAvatarPanel(me, partner, true);
    row.button().SetActive(false);
    co_return {};
  }

  void SetBannerImage(int64_t id) const {
    _bannerImage.SetPicture(AddressableAssetUtil::GetSpriteAddress(
        Format("Image/Banner/{0}/Oshamas/{1}", AddressableAssetUtil::kLanguageFolderName, id)));
  }

  // Called from Init and again at the end of each RefreshPanel, so it must give the right texts
  // both before and after the data is renewed.
  void SetText() override {
    Base::SetText();
    // Everything below reads the event, directly or in SetPanelTexts, so the method stops here
    // without one.
    if (!oshamas) return;
    const DateTime now = QenEnv::Now();
    // A dash stands here until there is a row; SetMyScoreItem makes one when the server sent none,
    // and the next call shows its group.
    _groupIdText.SetText(selfRanking ? std::to_string(selfRanking->groupId) : "-");
    // The check starts at settingDate but the text names startDate, so the coming term can already
    // be read while entries are taken. After endDate the notice of the end replaces it.
    _holdingPeriodText.SetText(DateTimeUtil::IsInSession(oshamas->settingDate, oshamas->endDate, now)
                                   ? StringUtil::GetTermTextUpToMinutes(oshamas->startDate, oshamas->endDate, false)
                                   : Text("[END_2]"));
    switch (oshamas->type) {
      case OshamasType::Single: _subEventTypeText.SetText(Text("[PAIR_TYPE_SINGLE]")); break;
      case OshamasType::Pair: _subEventTypeText.SetText(Text("[PAIR_TYPE_PAIR]")); break;
      case OshamasType::Couple: _subEventTypeText.SetText(Text("[PAIR_TYPE_COUPLE]")); break;
      default: _subEventTypeText.SetText(""); break;
    }
    SetPanelTexts();
    if (IsAssignedEvent()) {
      _mainTabCautionText.SetText("");
    } else {
      _mainTabCautionText.SetText(Text(currentPeriodType == CurrentPeriodType::Entry
                                           ? "[OSHAMAS_MAIN_CAUTION_TEXT_1]"
                                           : "[COLLECTION_EVENT_RANKING_NOT_ASSIGNED_RANKING_MESSAGE]"));
    }
    _mainTabCautionText.SetActive(!IsAssignedEvent());
    _votingAdditionalPointText.SetText(Format("{0}", Stored::MajorityCount().Get()));
    // A garden that has not entered reads the late entry text if late entries are allowed. In all
    // other cases the button speaks of entering again.
    const bool isDelay = !IsAssignedEvent() && ConstOshamas::IsEnabledEntryAfterStartDate();
    _entryButtonText.SetText(Text(isDelay ? "[OSHAMAS_DELAY_ENTRY]" : "[OSHAMAS_RETRY_ENTRY]"));
  }

  void SetPanelTexts() {
    const DateTime now = QenEnv::Now();
    std::string caution;
    // The ranking's caution is for entered gardens after the Entry period. Between endDate and
    // expireDate it is a fixed text; otherwise it names the next update. With a last update at
    // 12:00 and a term of 600 seconds that is 12:10.
    if (IsAssignedEvent() && currentPeriodType != CurrentPeriodType::Entry) {
      caution =
          DateTimeUtil::IsInSession(oshamas->endDate, oshamas->expireDate, now)
              ? Text("[COLLECTION_EVENT_RANKING_CAUTIONS_3]")
              : Text("[COLLECTION_EVENT_RANKING_CAUTIONS_2]",
                     StringUtil::GetTimeText(rankingLastUpdateTime.AddSeconds(ConstOshamas::CacheChangeTermSeconds())));
    }
    // Placed before whatever caution was chosen above, so it is shown in the Entry period too.
    if (Type() == OshamasType::Pair && ConstCollectionEvent::IsEnabledUserAnonymization() > 0)
      caution = Text("[COLLECTION_EVENT_RANKING_CAUTIONS_PAIR]") + "\n" + caution;
    _rankingTabCautionText.SetText(caution);
    // The order of the tests matters: a missing entry is named before the Entry period, and only
    // after both does the text say that there is no data. RefreshRanking decides whether the label
    // is visible.
    _rankingListWarningText.SetText(Text(!IsAssignedEvent() ? "[COLLECTION_EVENT_RANKING_NOT_ASSIGNED_RANKING_MESSAGE]"
                                         : currentPeriodType == CurrentPeriodType::Entry
                                             ? "[OSHAMAS_RANKING_ENTRY_PERIOD_RANKING_MESSAGE]"
                                             : "[RANMKING_NO_DATA_MESSAGE]"));
    const auto& request = param();
    _equippedEffectDescriptionText.SetText(Text("[OSHAMAS_EQUIPMENT_BONUS_CONTENT]", oshamas->equippedEffectiveCap));
    _stockedEffectDescriptionText.SetText(Text("[OSHAMAS_POSSESSION_BONUS_CONTENT]", oshamas->stockedEffectiveCap));
    // Each bonus goes through its own cap before the two are added, and the sum is not capped
    // again. Results of 50 and 12.3 are shown as a total of 62.3%.
    const float equipped =
        OshamasUtil::CappedBonus(request.equippedEffectAvatarEquipmentCoefficientList, oshamas->equippedEffectiveCap);
    const float stocked =
        OshamasUtil::CappedBonus(request.stockedEffectAvatarEquipmentCoefficientList, oshamas->stockedEffectiveCap);
    _equippedEffectText.SetText(Format("{0:F1}%", equipped));
    _stockedEffectText.SetText(Format("{0:F1}%", stocked));
    _totalEffectText.SetText(Format("{0:F1}%", equipped + stocked));
    _equippedEffectNumText.SetText(
        Format("{0}", OshamasUtil::ValidItemCount(request.equippedEffectAvatarEquipmentCoefficientList)));
    // How many of the counted items are held, each item once.
    int held = 0;
    std::set<int64_t> counted;
    for (const Coefficient& entry : request.stockedEffectAvatarEquipmentCoefficientList) {
      // The insert fails for an item already met, which keeps its copies from being added twice.
      // If item 7 is listed twice with two held, and item 9 is listed as not valid, the result is
      // 2.
      if (!entry.isValid || !counted.insert(entry.avatarEquipmentId).second) continue;
      held += ItemUtil::GetPossessionNum(UserData(), ItemType::AvatarEquipment, entry.avatarEquipmentId);
    }
    _stockedEffectNumText.SetText(Format("{0}", held));
  }

  void ShowPanels() const {
    _mainTabContentPanel.SetActive(currentToggleValue == TAB_MAIN);
    _rankingPanel.SetActive(currentToggleValue == TAB_RANKING);
    _milestonePanel.SetActive(currentToggleValue == TAB_SELF_MILESTONE_REWARD);
    _bonusPanel.SetActive(currentToggleValue == TAB_POINT_BONUS);
    // The event's information stays beside every tab except the bonus tab, which takes its place.
    _informationPanel.SetActive(currentToggleValue != TAB_POINT_BONUS);
  }

  // Fills only the tab that is open. The others are filled when they are chosen, because a change
  // of tab comes through here as well.
  void RefreshPanel() {
    ShowPanels();
    ActivateBadges();
    if (currentToggleValue == TAB_RANKING) RefreshRanking();
    if (currentToggleValue == TAB_SELF_MILESTONE_REWARD) RefreshMilestones();
    if (currentToggleValue == TAB_POINT_BONUS) RefreshBonus();
    if (currentToggleValue == TAB_MAIN) {
      // Both ids are copied into the callback, so filling a cell does not reach back into the
      // dialog.
      const int64_t id = OshamasId();
      const int64_t gardenId = TargetUserGardenId();
      _avatarInfiniteScroll.Show(userAvatarList,
                                 [id, gardenId](AvatarPanelScrollItem& cell, const UserOshamasAvatarInfo& entry) {
                                   FillEntry(cell, entry, id, gardenId);
                                 });
    }
    SetText();
  }

  void RefreshRanking() {
    // Cleared before the check, so old rows are gone even when the warning takes the list's place.
    _rankingInfiniteScroll->Clear();
    const bool isShown = !targetRankingList.empty() && IsAssignedEvent();
    _rankingListWarningText.SetActive(!isShown);
    if (!isShown) return;
    _rankingInfiniteScroll.Show(static_cast<int>(targetRankingList.size()),
                                [this](RankingScrollItem& cell, int index) { OnUpdateRankingItem(index, cell); });
    _rankingInfiniteScroll->ChangeScrollPositionEdge(true);
  }

  void OnUpdateRankingItem(int index, RankingScrollItem& cell) const {
    // The list was shown with a count taken earlier, so an index that no longer fits leaves the
    // cell untouched.
    if (index < 0 || index >= std::ssize(targetRankingList)) return;
    const Ranking row = targetRankingList[index];
    const UserDataInfo profile = FindProfileOrEmpty(row.userId);
    cell.SetRank(row.rank);
    cell.ShowIconItem(false);
    if (Type() == OshamasType::Single) {
      // A pair offer makes sense only to someone who is neither the player nor already shares a
      // garden with them.
      const bool isStranger = row.userId != ApplicationContext::userId() &&
                              GardenUtil::FindGardenSharedWith(UserData(), row.userId) == nullptr;
      cell.ShowOfferButton(isStranger);
      if (isStranger) {
        // The detail is captured by value because the profile is a local that ends with this call,
        // while the button is tapped later.
        cell.SetOnOfferButtonClickAction([detail = profile.userDetail.value_or(UserDetailInfo{})] {
          return MatchingUtil::SendPairOfferObservable(detail, true);
        });
      }
      cell.SetNameAndDescriptionText(ProfileName(profile), std::optional(row), "");
      cell.SetAvatarPanel(profile, std::nullopt, true);
      return;
    }
    // A partner whose profile is missing shows an empty name and card.
    const UserDataInfo partner = FindProfileOrEmpty(row.shareUserId);
    cell.ExpandTextPanel(true);
    cell.ShowOfferButton(false);
    cell.SetNameAndDescriptionText(ProfileName(profile), std::optional(row), ProfileName(partner));
    cell.SetAvatarPanel(profile, partner, false);
    cell.ShowFashionCheckButton(false);
    // The pair's fashion check stands where a reward would.
    cell.SetButtonPosition(cell.GetIconItemPosition());
    // Only the two ids are kept for the tap; the row itself is a local copy.
    cell.SetOnClickAction([left = row.userId, right = row.shareUserId] {
      return FashionCheckDialogFactory::Create({.leftUserId = left, .rightUserId = right}).AsUnit();
    });
  }

  // Returns a copy, so callers need not test for null; a missing profile becomes an empty one.
  UserDataInfo FindProfileOrEmpty(int64_t userId) const {
    const UserDataInfo* profile = FindProfile(userDataProfileList, userId);
    return profile ? *profile : UserDataInfo{};
  }

  // The state depends on two lists, and both must be current: what the server says can be
  // received, and the points already received.
  MilestoneRewardState StateOf(const Milestone& milestone) const {
    return GetMilestoneRewardState(milestone, receivableMilestoneRewardItemList, receivedMilestoneRewardPointList);
  }
  // Counts by state and not by the list's length, so entries already marked as received are left
  // out.
  int ReceivableCount() const {
    return static_cast<int>(std::ranges::count_if(receivableMilestoneRewardItemList, [this](const Milestone& m) {
      return StateOf(m) == MilestoneRewardState::CanReceive;
    }));
  }

  void RefreshMilestones() {
    // Read again on each refresh, because a claim stores the new points before it calls
    // RenewSelfReward.
    receivedMilestoneRewardPointList = Stored::ReceivedMilestoneRewardPointList().Get();
    const int count = ReceivableCount();
    _receivableMilestoneRewardCountText.SetText(Text("[COUNT]", count));
    _receiveAllButtonGrayOutPanel.SetActive(count < 1);
    _milestoneRewardInfiniteScroll->Clear();
    // Ordered anew after each claim, as a milestone that changes its state also changes its place.
    // Without an event the track is empty and the list stays cleared.
    targetMilestoneRewardItemList =
        OshamasMilestoneOrder(oshamas ? oshamas->milestoneRewardItemListForEachPointList : std::vector<Milestone>{},
                              receivableMilestoneRewardItemList, receivedMilestoneRewardPointList);
    if (targetMilestoneRewardItemList.empty()) return;
    _milestoneRewardInfiniteScroll.Show(
        static_cast<int>(targetMilestoneRewardItemList.size()),
        [this](QuestScrollItem& cell, int index) { OnUpdateMilestoneRewardItem(index, cell); });
  }

  void OnUpdateMilestoneRewardItem(int index, QuestScrollItem& cell) {
    if (index < 0 || index >= std::ssize(targetMilestoneRewardItemList)) return;
    const Milestone milestone = targetMilestoneRewardItemList[index];
    const MilestoneRewardState state = StateOf(milestone);
    // The bar is either full or empty. A milestone that can be received gets 1, the stamp and no
    // gray; a received one gets 1, the stamp and gray; one not yet reached gets 0, no stamp and
    // gray.
    const bool isReached = state != MilestoneRewardState::NotReceived;
    cell.SetProgressBarAndText(1, isReached ? 1 : 0);
    cell.ShowHintButton(false);
    cell.SetQuestName(Text("[OSHAMAS_VOTE_REWARD_TEXT]", milestone.point));
    cell.SetButtonText(Text(state == MilestoneRewardState::Received ? "[ALREADY_RECEIVED]" : "[RECEIVE_2]"));
    cell.SetRewardItemList(milestone.rewardItemList);
    cell.ShowCompletedStamp(isReached);
    cell.ShowGrayOutImage(state != MilestoneRewardState::CanReceive);
    // The point is captured by itself since the milestone is a local copy.
    cell.SetOnClickAction([this, point = milestone.point] { AskToReceive(point); });
  }

  // Report sends the wish without closing the home. A point of 0 asks for everything that can be
  // received.
  void AskToReceive(int64_t point) {
    Report({.receivedMilestoneRewardPoint = point,
            .refreshReceivableMilestoneRewardListAction =
                [weak = weak_from_this()](std::vector<Milestone> receivable) {
                  if (const auto self = std::static_pointer_cast<OshamasHomeDialogUIScript>(weak.lock()))
                    self->RenewSelfReward(std::move(receivable));
                },
            .result = Result::ReceiveMilestoneReward});
  }

  // The new list must be in place before the badge is renewed, since the badge's condition looks
  // at whether that list is empty.
  void RenewSelfReward(std::vector<Milestone> receivable) {
    receivableMilestoneRewardItemList = std::move(receivable);
    if (_tabList.size() > TAB_SELF_MILESTONE_REWARD) _tabList[TAB_SELF_MILESTONE_REWARD].ActivateBadge();
    RefreshPanel();
  }

  void RefreshBonus() {
    // Both lists show the same boxes, so they share one way of filling; an empty list is not
    // scrolled.
    const auto fill = [this](const RecyclingList<CollectionEventGachaBannerScrollItem>& list) {
      list->Clear();
      list.Show(targetGachaBoxList, [](CollectionEventGachaBannerScrollItem& cell, const GachaBoxInfo& box) {
        cell.SetImage(box.bannerId);
        cell.ShowGrayoutButton(false, 0);
        cell.ShowSelectedMark(false);
      });
      if (!targetGachaBoxList.empty()) list->ChangeScrollPositionEdge(false);
    };
    fill(_equippedEffectInfiniteScroll);
    fill(_stockedEffectInfiniteScroll);
    // A partner id of 0 stands for nobody, as in a Single event or a garden without a partner.
    _shareUserPointBonusPanel->Show(Type() == OshamasType::Single ? 0 : CurrentPartnerId(),
                                    param().shareEquippedEffectAvatarEquipmentCoefficient,
                                    param().shareStockedEffectAvatarEquipmentCoefficient);
  }

  // Static, and given both ids, so that the list's callback can use it without the dialog.
  static void FillEntry(AvatarPanelScrollItem& cell, const UserOshamasAvatarInfo& entry, int64_t oshamasId,
                        int64_t gardenId) {
    const bool isUseRemoteCache = QenEnv::Now() > entry.changedTime.AddSeconds(ConstAvatar::ThumbnailImageTTLSeconds());
    cell.SetAvatarPanelOshamas(entry, oshamasId, gardenId, entry.slotNumber, isUseRemoteCache);
    cell.SetInfoText("");
    cell.ShowVoteButton(false);
    cell.ShowAvatarTag(true, entry.slotNumber);
    cell.ShowScore(true, static_cast<float>(entry.point));
    // The rate is passed as a percentage, so 0.625 becomes 62.5. The constant decides whether it
    // is visible at all.
    cell.ShowExtraInfo(ConstOshamas::IsVisibleHomeWinRate() > 0, AvatarPanelExtraInfoType::WinRate,
                       entry.goodRate * 100);
  }

  void ActivateBadges() const {
    _voteButton.ActivateBadge();
    _boostButton.ActivateBadge();
    // The size is tested before each access because the template may hold fewer tabs.
    if (!_tabList.empty()) _tabList[TAB_MAIN].ActivateBadge();
    if (_tabList.size() > TAB_SELF_MILESTONE_REWARD) _tabList[TAB_SELF_MILESTONE_REWARD].ActivateBadge();
  }

  // The flags choose what is fetched, so each caller asks only for what its dialog may have
  // changed. The panel is drawn last, after the new values are in place.
  Observable<Unit> RefreshUserDataObservable(bool isUserOshamas, bool isReceivableReward, bool isRefreshUI) {
    const int64_t id = OshamasId();
    if (isUserOshamas) {
      const auto detail = co_await APIConnection::OshamasGetDetail(id, TargetUserGardenId());
      // An answer without an entry leaves the known entry as it is, while the remaining votes are
      // stored in either case.
      if (detail.userOshamas) {
        userOshamas = detail.userOshamas;
        Stored::MajorityCount().Set(detail.userOshamas->votingAdditionalPoint);
        Stored::BoostEffectRestCount().Set(detail.userOshamas->boostEffectRestCount);
      }
      Stored::VoteRestNum().Set(detail.restVoteNum);
    }
    if (isReceivableReward) {
      const auto rewards = co_await APIConnection::OshamasGetReceivableReward(id);
      receivableMilestoneRewardItemList = rewards.milestoneRewardList;
    }
    if (isRefreshUI) RefreshPanel();
    co_return {};
  }

  // False without an event. The caller's dates are still read before this test runs, so the caller
  // must check the event first.
  bool IsInPeriod(DateTime start, DateTime end) const {
    return oshamas && DateTimeUtil::IsInSession(start, end, QenEnv::Now());
  }

  // Runs once, from Prepare. The conditions worked out here stay as they are while the home is
  // open, and they use the period read in Init.
  void SetButtonClickAction() {
    const bool isEntered = IsAssignedEvent();
    // Boosting needs an entry and one of the two periods in which points are spawned.
    const bool canBoost = isEntered && (currentPeriodType == CurrentPeriodType::AvatarChangeWithPointSpawn ||
                                        currentPeriodType == CurrentPeriodType::PointSpawn);
    // The outfits can be changed only in this one period. A garden that has not entered also needs
    // late entries to be allowed.
    const bool canEnter = (ConstOshamas::IsEnabledEntryAfterStartDate() || isEntered) &&
                          currentPeriodType == CurrentPeriodType::AvatarChangeWithPointSpawn;

    OnTap(_rankingRewardButton, [this] {
      return RankingRewardDialogFactory::Create(oshamas
                                                    ? oshamas->rankingRewardItemListForEachRankList
                                                    : std::vector<CollectionEventRankingRewardItemListForEachRankMI>{})
          .AsUnit();
    });
    OnTap(_detailButton, [this] {
      return WebViewDialogFactory::Create(
          {.title = Text("[COLLECTION_EVENT_RULE]"), .url = PageUrl(oshamas ? oshamas->playDescriptionUrl : "")});
    });

    // Offers the first entry between settingDate and startDate to a garden that has none; its
    // button is bound only in that case.
    const bool isEntryPanel = !isEntered && oshamas && IsInPeriod(oshamas->settingDate, oshamas->startDate);
    _entryPanel.SetActive(isEntryPanel);
    if (isEntryPanel) OnTapOnce(_entryPanelButton, [this] { CloseAndAnswer({.result = Result::Avatar}); });

    _entryButtonGrayoutPanel.SetActive(!canEnter);
    OnTap(_entryButton, [this] { return ConfirmEntry(); });

    _votedHistoryButtonGrayoutPanel.SetActive(!isEntered);
    OnTap(_votedHistoryButton, [this] { return OpenVotedHistory(); });

    _boostButtonGrayoutPanel.SetActive(!canBoost);
    // The badge asks this function again each time it is renewed, so it follows the stored state
    // without being bound anew.
    _boostButton.SubscribeShowFunc(std::function<bool()>([] { return OshamasUtil::GetIsEnableUsedBoostTicket(); }));
    // Bound only for an entered garden, since the boost dialog is given that garden's entry.
    if (isEntered) OnTap(_boostButton, [this] { return OpenBoost(); });

    // Voting is tested against the clock and the event's own dates, not against the period read
    // when the home opened.
    _voteButtonGrayoutPanel.SetActive(!(oshamas && IsInPeriod(oshamas->startDate, oshamas->endDate)));
    _voteButton.SubscribeShowFunc(std::function<bool()>([] { return Stored::VoteRestNum().Get() > 0; }));
    OnTap(_voteButton, [this] { return OpenVote(); });

    OnTap(_receiveAllButton, [this] { AskToReceive(0); });
    OnTap(_possessionBonusDetailButton, [this] {
      return OpenBonusDetail(OshamasBonusDetailDialogType::Possession,
                             param().stockedEffectAvatarEquipmentCoefficientList);
    });
    // The entries for this view are worked out from the entered outfits, while the possession view
    // above takes the request's list.
    OnTap(_equipmentBonusDetailButton, [this] {
      return OpenBonusDetail(OshamasBonusDetailDialogType::Equipment,
                             OshamasUtil::GetEquippedEffectAvatarEquipmentCoefficientList(userAvatarList));
    });
    OnTap(_bonusInformationButton, [this] {
      return WebViewDialogFactory::Create(
          {.title = Text("[COLLECTION_EVENT_BONUS]"), .url = PageUrl(oshamas ? oshamas->effectiveDescriptionUrl : "")});
    });
    // This tap and the next close the home, so each is taken once.
    OnTapOnce(_gachaButton, [this] { CloseAndAnswer({.result = Result::Gacha}); });
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.result = Result::Close}); });
  }

  // The map is passed whole to both views; only the type and the entries differ.
  Observable<Unit> OpenBonusDetail(OshamasBonusDetailDialogType type, std::vector<Coefficient> entries) const {
    OshamasBonusDetailDialogRequest request{.type = type,
                                            .mainEffectAvatarEquipmentCoefficientList = std::move(entries),
                                            .gachaBannerIdToGachaBoxIdDictionary = gachaBannerIdToGachaBoxIdDictionary};
    request.oshamasId = OshamasId();
    return OshamasBonusDetailDialogFactory::Create(std::move(request)).AsUnit();
  }

  void SetTabAction() {
    if (_tabList.empty()) return;
    for (const ToggleWithValueAndBadge& tab : _tabList) {
      ToggleExtension::OnValueChangedIntentAsObservable(tab, ToggleType::Single)
          .Skip(1)
          .Subscribe([this, value = tab.Value()](bool isOn) {
            // A change of tab switches one toggle off and another on. Only the one that goes on
            // counts, and choosing the open tab again does nothing.
            if (!isOn || value == currentToggleValue) return;
            currentToggleValue = value;
            RefreshPanel();
          })
          .AddTo(bindings());
    }
    if (_tabList.size() > TAB_SELF_MILESTONE_REWARD) {
      // Reads the member at each call, so the badge goes out once RenewSelfReward has put an empty
      // list in place.
      _tabList[TAB_SELF_MILESTONE_REWARD].SubscribeShowFunc(
          std::function<bool()>([this] { return !receivableMilestoneRewardItemList.empty(); }));
    }
    // The first tab's badge stands for both the vote and the boost button, so either reason is
    // enough.
    _tabList[TAB_MAIN].SubscribeShowFunc(std::function<bool()>(
        [] { return Stored::VoteRestNum().Get() > 0 || OshamasUtil::GetIsEnableUsedBoostTicket(); }));
    _tabList[TAB_MAIN].ActivateBadge();
  }

  Observable<Unit> ConfirmEntry() {
    if (!oshamas) co_return {};
    const std::string end = StringUtil::GetDateTextUpToMinutes(oshamas->settingEndDate);
    // An entered garden is told the orb cost of a change and the end date; one that enters late is
    // told only the date.
    const std::string content =
        IsAssignedEvent() ? Text("[OSHAMAS_RETRY_ENTRY_DIALOG_CONTENT]", ConstOshamas::RequiredOrbChangeAvatar(), end)
                          : Text("[OSHAMAS_DELAY_ENTRY_NO_CONST_DIALOG_CONTENT]", end);
    if (!(co_await CommonDialogFactory::CreateConfirm(content)).IsYes()) co_return {};
    // No orbs are spent here. The answer sends the player to the avatar tab, and the change itself
    // is confirmed later in the entry dialog.
    CloseAndAnswer({.result = Result::Avatar});
    co_return {};
  }

  Observable<Unit> OpenVotedHistory() {
    const auto history = co_await APIConnection::OshamasGetVotedResultHistory(OshamasId(), TargetUserGardenId());
    // The outfits are those the home was opened with, while the votes are fetched anew at each
    // tap.
    OshamasVotedResultDialogRequest request{.oshamasVotedResultList = history.oshamasVotedResultList,
                                            .userOshamasAvatarList = userAvatarList};
    request.oshamasId = OshamasId();
    co_await OshamasVotedResultDialogFactory::Create(std::move(request));
    co_return {};
  }

  Observable<Unit> OpenBoost() {
    // The entry is dereferenced below, so the method stops without one.
    if (!userOshamas) co_return {};
    OshamasBoostDialogRequest request{.userOshamas = *userOshamas};
    request.oshamasId = OshamasId();
    request.propertyGroupType = PropertyGroupType::Orb;
    co_await OshamasBoostDialogFactory::Create(std::move(request)).Maybe();
    // A boost changes the entry and its counts but not the rewards, so the rewards are not
    // fetched.
    co_await RefreshUserDataObservable(true, false, true);
    co_return {};
  }

  Observable<Unit> OpenVote() {
    co_await OshamasUtil::OpenVoteDialogObservable(OshamasId()).Maybe();
    // Votes can change the entry, the votes left and the rewards, so all of them are fetched and
    // the panel is drawn again.
    co_await RefreshUserDataObservable(true, true, true);
    _voteButton.ActivateBadge();
    co_return {};
  }

  // Holds the value of the chosen toggle, not its position in the list.
  int currentToggleValue = TAB_MAIN;
  std::optional<UserOshamasInfo> userOshamas;
  std::vector<UserOshamasAvatarInfo> userAvatarList;
  // Cut down by FilterRanking to rows that have a profile. The cells' indexes refer to this list,
  // so it must not change without the list being shown again.
  std::vector<OshamasRankingInfo> targetRankingList;
  // Kept apart from the top rows and never filtered; it serves to find the player's next
  // threshold.
  std::vector<OshamasRankingInfo> thresholdRankingList;
  std::optional<OshamasRankingInfo> selfRanking;
  std::vector<Milestone> receivableMilestoneRewardItemList;
  std::vector<GachaBoxInfo> gachaBoxList;
  std::vector<GachaBoxInfo> targetGachaBoxList;
  std::map<int64_t, int64_t> gachaBannerIdToGachaBoxIdDictionary;
  // Filled only for an entered garden whose ranking has users to look up; otherwise it stays
  // empty.
  std::vector<UserDataInfo> userDataProfileList;
  std::vector<int64_t> receivedMilestoneRewardPointList;
  // In display order, not in the order of the event's track; the milestone cells index into it.
  std::vector<Milestone> targetMilestoneRewardItemList;
  DateTime rankingLastUpdateTime;

  // Gathers every child named tab and may be empty, which is why each use tests the size first.
  std::vector<ToggleWithValueAndBadge> _tabList = All<ToggleWithValueAndBadge>(this, "tab");
  Button _closeButton{this, "closeButton"};
  Widget _informationPanel{this, "informationPanel"};
  Label _subEventTypeText{this, "subEventTypeText"};
  Label _groupIdText{this, "groupIdText"};
  Label _holdingPeriodText{this, "holdingPeriodText"};
  Image _bannerImage{this, "bannerImage"};
  ButtonWithBadge _boostButton{this, "boostButton"};
  Widget _boostButtonGrayoutPanel{this, "boostButtonGrayoutPanel"};
  Widget _mainTabContentPanel{this, "mainTabContentPanel"};
  RecyclingList<AvatarPanelScrollItem> _avatarInfiniteScroll{this, "avatarInfiniteScroll"};
  Button _votedHistoryButton{this, "votedHistoryButton"};
  Widget _votedHistoryButtonGrayoutPanel{this, "votedHistoryButtonGrayoutPanel"};
  ButtonWithBadge _voteButton{this, "voteButton"};
  Widget _voteButtonGrayoutPanel{this, "voteButtonGrayoutPanel"};
  Button _entryButton{this, "entryButton"};
  Label _entryButtonText{this, "entryButtonText"};
  Widget _entryButtonGrayoutPanel{this, "entryButtonGrayoutPanel"};
  Widget _entryPanel{this, "entryPanel"};
  Button _entryPanelButton{this, "entryPanelButton"};
  Label _mainTabCautionText{this, "mainTabCautionText"};
  Button _detailButton{this, "detailButton"};
  Button _rankingRewardButton{this, "rankingRewardButton"};
  Label _votingAdditionalPointText{this, "votingAdditionalPointText"};

  Widget _rankingPanel{this, "rankingPanel"};
  RecyclingList<RankingScrollItem> _rankingInfiniteScroll{this, "rankingInfiniteScroll"};
  Label _rankingListWarningText{this, "rankingListWarningText"};
  Label _rankingTabCautionText{this, "rankingTabCautionText"};
  Child<RankingScrollItem> _myScrollItem{this, "myScrollItem"};
  Widget _myScrollCautionPanel{this, "myScrollCautionPanel"};
  Label _myScrollCautionText{this, "myScrollCautionText"};

  Widget _milestonePanel{this, "milestonePanel"};
  RecyclingList<QuestScrollItem> _milestoneRewardInfiniteScroll{this, "milestoneRewardInfiniteScroll"};
  Label _receivableMilestoneRewardCountText{this, "receivableMilestoneRewardCountText"};
  Button _receiveAllButton{this, "receiveAllButton"};
  Widget _receiveAllButtonGrayOutPanel{this, "receiveAllButtonGrayOutPanel"};

  Widget _bonusPanel{this, "bonusPanel"};
  Button _possessionBonusDetailButton{this, "possessionBonusDetailButton"};
  Button _equipmentBonusDetailButton{this, "equipmentBonusDetailButton"};
  Button _bonusInformationButton{this, "bonusInformationButton"};
  Button _gachaButton{this, "gachaButton"};
  RecyclingList<CollectionEventGachaBannerScrollItem> _equippedEffectInfiniteScroll{this,
                                                                                    "equippedEffectInfiniteScroll"};
  RecyclingList<CollectionEventGachaBannerScrollItem> _stockedEffectInfiniteScroll{this, "stockedEffectInfiniteScroll"};
  Label _totalEffectText{this, "totalEffectText"};
  Label _equippedEffectText{this, "equippedEffectText"};
  Label _stockedEffectText{this, "stockedEffectText"};
  Label _equippedEffectNumText{this, "equippedEffectNumText"};
  Label _stockedEffectNumText{this, "stockedEffectNumText"};
  Label _equippedEffectDescriptionText{this, "equippedEffectDescriptionText"};
  Label _stockedEffectDescriptionText{this, "stockedEffectDescriptionText"};
  Child<PartnerBonusPanel> _shareUserPointBonusPanel{this, "shareUserPointBonusPanel"};
};

}  // namespace

// One opening can give many answers: one for each wish to receive a reward, and a last one when
// the home closes.
Observable<OshamasHomeDialogResponse> OshamasHomeDialogFactory::Create(OshamasHomeDialogRequest request) {
  return ShowDialog<OshamasHomeDialogUIScript>(std::move(request));
}

}  // namespace velmora
