/*
 * Shows a rush event's ranking, either while points are gathered or as a result, with the player's
 * own row apart from the list. Init works out the event, its rewards and the player's record
 * first, because the own row, the texts and the list all read them. The own row and texts appear
 * at once, and the list is filled when the profiles have been fetched. The factory opens the
 * dialog directly or puts its result flow on the dialog stack, where one key identifies it.
 */
#include "features/rush_event/rush_event_dialog.h"

#include "features/matching/offer_flows.h"
#include "features/ranking/ranking_scroll_item.h"
#include "features/rush_event/rush_event_flows.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "prefs/rush_event.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/core/resource_manager.h"
#include "services/util/text_util.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

// Null means that no band starts at this rank or that the band is empty, so callers may take
// front() of a result that is not null. With bands starting at 1, 2 and 3, rank 4 gives null. The
// pointer reaches into bands and lasts no longer than they do.
const std::vector<ItemMI>* RushEventRewardOfRank(const std::vector<RushEventRankingRewardItemListForEachRankMI>& bands,
                                                 int rank) {
  // By the band's first place only, as the server gives each place a band of its own.
  const auto band = std::ranges::find(bands, rank, &RushEventRankingRewardItemListForEachRankMI::rankFrom);
  return band == bands.end() || band->rewardItemList.empty() ? nullptr : &band->rewardItemList;
}

namespace {

using ApplicationContext::UserData;

// Shared by PushResult and IsStacked; they have to use the same key for the check to find the
// pushed notice.
constexpr auto kNoticeKey = "RushEventDialogUIScript";

class RushEventDialogUIScript : public GenericDialogBase<RushEventDialogRequest, RushEventDialogResponse> {
 public:
  static constexpr auto kTemplate = "rush_event_dialog";

  void Init() override {
    const RushEventRankingInfo& ranking = param().rankingInfo;
    // The ranking carries only a group id; the event id belonging to it is read from the local
    // preferences.
    const int64_t eventId = LocalPrefsUtil::RushEvent::EventId(ranking.groupId).Get();
    rushEvent = GetMasterOf<RushEventMB>().Get(eventId);
    // Without a master row the reward list stays empty, and the rows then hide their reward icons.
    if (rushEvent) rankingRewardItemList = rushEvent->groupRankingRewardItemListForEachRankList;
    const auto own =
        std::ranges::find(ranking.rankingUserList, ApplicationContext::userId(), &RushEventRankingUserInfo::userId);
    if (own != ranking.rankingUserList.end()) myRanking = *own;
    std::vector<int64_t> ids;
    for (const RushEventRankingUserInfo& row : ranking.rankingUserList) {
      // Entries without a positive user id have no profile to ask for.
      if (row.userId > 0) ids.push_back(row.userId);
    }
    SetMyRanking();
    SetText();
    SetClickAction();
    // The ids are moved into the flow, so they stay available to it after Init has returned.
    LoadProfiles(std::move(ids)).Subscribe();
  }

 private:
  std::string MyName() const { return UserData().userDetail ? UserData().userDetail->name : std::string(); }

  void SetMyRanking() {
    RankingScrollItem& row = *_myScrollItem;
    row.SetNameAndDescriptionText(MyName(), myRanking);
    row.SetAvatarPanel(UserData(), std::nullopt, true);
    // Rank 0 stands for a player who is not in the ranking, which RankText writes as " - " with
    // the place word.
    row.SetRank(myRanking ? myRanking->rank : 0);
    row.ShowOfferButton(false);
    // The reward of the own place, as the same row in the list shows it.
    const std::vector<ItemMI>* reward =
        myRanking ? RushEventRewardOfRank(rankingRewardItemList, myRanking->rank) : nullptr;
    row.ShowIconItem(reward != nullptr);
    if (reward) row.iconItem().SetItem(reward->front());
  }

  // Chooses between the two panels and runs the countdown. The result message uses rank 0 when the
  // player has no record.
  void SetText() {
    const bool isResult = param().dialogType == RushEventDialogType::Result;
    _pointSpawnPanel.SetActive(!isResult);
    _resultPanel.SetActive(isResult);
    if (isResult) {
      _resultMessageText.SetText(
          Text("[COLLECTION_EVENT_RESULT_DIALOG_RESULT_MESSAGE]", MyName(), myRanking ? myRanking->rank : 0));
    }
    const DateTime endDate = param().rankingInfo.endDate;
    UpdateTimerText(endDate);
    // The time text has been written once by now. An unset or past end date needs no further
    // updates, so no timer starts.
    if (!DateTimeUtil::IsSet(endDate) || endDate <= QenEnv::Now()) return;
    _timer = Interval(1).Subscribe([this, endDate] {
      // The text is written before the end is checked, so the tick that stops the timer still
      // shows the final state.
      UpdateTimerText(endDate);
      if (endDate <= QenEnv::Now()) _timer.Dispose();
    });
    // Ties the timer to the dialog's bindings, since its callback uses members of the dialog.
    _timer.AddTo(bindings());
  }

  void UpdateTimerText(DateTime endDate) const {
    _remainingTimeText.SetText(TextUtil::GetRemindTimeText(endDate, true));
  }

  void SetClickAction() {
    OnTap(_playRuleButton, [this] {
      const std::string page = rushEvent ? rushEvent->playDescriptionUrl : std::string();
      // GetWebViewUrl is called only with a page name. Without a master row or a page the web view
      // receives an empty url.
      const std::string url = page.empty() ? page : ResourceManager::GetWebViewUrl(page);
      return WebViewDialogFactory::Create({.title = Text("[RUSH_EVENT]"), .url = url});
    });
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
  }

  Observable<Unit> LoadProfiles(std::vector<int64_t> ids) {
    // Stored before RefreshPanel runs, because the rows look up their profiles in this list.
    userDataProfileList = co_await ApplicationContext::FetchUserDataInfoListFromCache(UserDataView::Profile, ids);
    RefreshPanel();
    co_return {};
  }

  void RefreshPanel() {
    targetRankingUserList = param().rankingInfo.rankingUserList;
    // Clearing comes before the empty check, so an empty ranking leaves no old rows.
    _infiniteScroll->Clear();
    if (targetRankingUserList.empty()) return;
    _infiniteScroll.Show(static_cast<int>(targetRankingUserList.size()),
                         [this](RankingScrollItem& cell, int index) { OnUpdateItem(index, cell); });
    _infiniteScroll->ChangeScrollPositionEdge(true);
  }

  // Fills one row from three sources matched by user id and rank: the ranking entry, the fetched
  // profile and the reward band.
  void OnUpdateItem(int index, RankingScrollItem& cell) const {
    if (index < 0 || index >= std::ssize(targetRankingUserList)) return;
    const RushEventRankingUserInfo row = targetRankingUserList[index];
    const UserDataInfo* profile = FindProfile(userDataProfileList, row.userId);
    if (profile == nullptr) return;
    const std::vector<ItemMI>* reward = RushEventRewardOfRank(rankingRewardItemList, row.rank);
    cell.ShowIconItem(reward != nullptr);
    if (reward) cell.iconItem().SetItem(reward->front());
    cell.SetRank(row.rank);
    cell.SetNameAndDescriptionText(ProfileName(*profile), std::optional(row));
    cell.SetAvatarPanel(*profile, std::nullopt, true);
    cell.ShowFashionCheckButton(false);
    // Only a user who is neither the player nor a partner in one of the player's gardens can be
    // sent an offer.
    const bool isStranger = row.userId != ApplicationContext::userId() &&
                            GardenUtil::FindGardenSharedWith(UserData(), row.userId) == nullptr;
    cell.ShowOfferButton(isStranger);
    // The text takes the wide panel, 492 instead of 402, when no offer button is shown beside it.
    cell.ExpandTextPanel(!isStranger);
    if (isStranger) {
      // The detail is copied into the action, because profile points into a list that a later load
      // replaces.
      cell.SetOnOfferButtonClickAction([detail = profile->userDetail.value_or(UserDetailInfo{})] {
        return MatchingUtil::SendPairOfferObservable(detail, true);
      });
    }
  }

  // Points to the master row and stays null when the event is not found there.
  const RushEventMB* rushEvent = nullptr;
  std::vector<RushEventRankingRewardItemListForEachRankMI> rankingRewardItemList;
  // Empty when the player is not among the ranked users.
  std::optional<RushEventRankingUserInfo> myRanking;
  std::vector<UserDataInfo> userDataProfileList;
  std::vector<RushEventRankingUserInfo> targetRankingUserList;
  Subscription _timer;

  RecyclingList<RankingScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Child<RankingScrollItem> _myScrollItem{this, "myScrollItem"};
  Label _remainingTimeText{this, "remainingTimeText"};
  Widget _pointSpawnPanel{this, "pointSpawnPanel"};
  Widget _resultPanel{this, "resultPanel"};
  Label _resultMessageText{this, "resultMessageText"};
  Button _playRuleButton{this, "playRuleButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<RushEventDialogResponse> RushEventDialogFactory::Create(RushEventDialogRequest request) {
  return ShowDialog<RushEventDialogUIScript>(std::move(request));
}

Observable<Unit> RushEventDialogFactory::PushResult(int64_t groupId) {
  const Observable<Unit> flow = RushEventUtil::OpenDialogObservable(groupId, false).AsUnit();
  return StackableDialogManager::Push(flow, NoticePriority::RushEventResult, kNoticeKey);
}

bool RushEventDialogFactory::IsStacked() { return StackableDialogManager::IsStacked(kNoticeKey); }

}  // namespace velmora
