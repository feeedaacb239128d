// The home of an Oshamas event: its banner, theme and term, the garden's entered outfits, and the ways to enter,
// vote, look back on the votes and boost. It reports each wish to receive a milestone reward and stays open for more.

#include "features/oshamas/oshamas_home_dialog.h"

#include "avatar/ui/avatar_panel_scroll_item.h"
#include "base/format.h"
#include "base/string_util.h"
#include "context/locale/addressable_asset_util.h"
#include "core/resource_manager.h"
#include "features/oshamas/oshamas_boost_dialog.h"
#include "features/oshamas/oshamas_dialog_script.h"
#include "features/oshamas/oshamas_flows.h"
#include "features/oshamas/oshamas_prefs.h"
#include "features/oshamas/oshamas_voted_result_dialog.h"
#include "features/ranking/ranking_reward_dialog.h"
#include "master/constants/event.h"
#include "master/constants/shop.h"
#include "rules/game_calendar.h"
#include "server/api/endpoints/oshamas.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

namespace Stored = LocalPrefsUtil::Oshamas;
using Milestone = CollectionEventMilestoneRewardItemListForEachPointMI;
using Result = OshamasHomeDialogResultType;

constexpr auto kTag = "OshamasHomeDialog";

std::string PageUrl(const std::string& path) { return path.empty() ? path : ResourceManager::GetWebViewUrl(path); }

class OshamasHomeDialogUIScript
    : public OshamasDialogBaseDialogUIScript<OshamasHomeDialogRequest, OshamasHomeDialogResponse> {
  using Base = OshamasDialogBaseDialogUIScript<OshamasHomeDialogRequest, OshamasHomeDialogResponse>;

 public:
  static constexpr auto kTemplate = "oshamas_home_dialog";
  static constexpr int TAB_MAIN = 0;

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
    if (rankingLastUpdateTime <= DateTime{}) rankingLastUpdateTime = QenEnv::Now();
    ShowPanels();
    SetText();
    SetBannerImage(OshamasId());
    Prepare().Subscribe().AddTo(bindings());
  }

  void Close() override {
    Stored::IsReceivableMilestoneReward().Set(!receivableMilestoneRewardItemList.empty());
    Base::Close();
  }

 private:
  bool IsAssignedEvent() const { return userOshamas && userOshamas->isJoined == 1; }

  // The pop-ups first, then the votes that wait, and only then do the buttons answer.
  Observable<Unit> Prepare() {
    co_await SpotPopupController::DisplaySpotPopupObservable(kTag);
    if (Stored::VoteRestNum().Get() >= 1) {
      co_await OshamasUtil::OpenVoteDialogObservable(OshamasId()).Maybe();
      co_await RefreshUserDataObservable(false, true, false);
    }
    SetButtonClickAction();
    SetTabAction();
    RefreshPanel();
    co_return {};
  }

  void SetBannerImage(int64_t id) const {
    _bannerImage.SetPicture(AddressableAssetUtil::GetValidAddress(
        Format("Image/Banner/{0}/Oshamas/{1}", AddressableAssetUtil::kLanguageFolderName, id)));
  }

  void SetText() override {
    Base::SetText();
    if (!oshamas) return;
    const DateTime now = QenEnv::Now();
    _groupIdText.SetText(selfRanking ? std::to_string(selfRanking->groupId) : "-");
    _holdingPeriodText.SetText(DateTimeUtil::IsInSession(oshamas->settingDate, oshamas->endDate, now)
                                   ? StringUtil::GetTermTextUpToMinutes(oshamas->startDate, oshamas->endDate, false)
                                   : Text("[END_2]"));
    switch (oshamas->type) {
      case OshamasType::Single: _subEventTypeText.SetText(Text("[PAIR_TYPE_SINGLE]")); break;
      case OshamasType::Pair: _subEventTypeText.SetText(Text("[PAIR_TYPE_PAIR]")); break;
      case OshamasType::Couple: _subEventTypeText.SetText(Text("[PAIR_TYPE_COUPLE]")); break;
      default: _subEventTypeText.SetText(""); break;
    }
    if (IsAssignedEvent()) {
      _mainTabCautionText.SetText("");
    } else {
      _mainTabCautionText.SetText(Text(currentPeriodType == CurrentPeriodType::Entry
                                           ? "[OSHAMAS_MAIN_CAUTION_TEXT_1]"
                                           : "[COLLECTION_EVENT_RANKING_NOT_ASSIGNED_RANKING_MESSAGE]"));
    }
    _mainTabCautionText.SetActive(!IsAssignedEvent());
    _votingAdditionalPointText.SetText(Format("{0}", Stored::MajorityCount().Get()));
    const bool isDelay = !IsAssignedEvent() && ConstOshamas::IsEnabledEntryAfterStartDate();
    _entryButtonText.SetText(Text(isDelay ? "[OSHAMAS_DELAY_ENTRY]" : "[OSHAMAS_RETRY_ENTRY]"));
  }

  void ShowPanels() const {
    const bool isMain = currentToggleValue == TAB_MAIN;
    _mainTabContentPanel.SetActive(isMain);
    _informationPanel.SetActive(true);
  }

  void RefreshPanel() {
    ShowPanels();
    ActivateBadges();
    if (currentToggleValue == TAB_MAIN) {
      const int64_t id = OshamasId();
      const int64_t gardenId = TargetUserGardenId();
      _avatarInfiniteScroll.Show(userAvatarList,
                                 [id, gardenId](AvatarPanelScrollItem& cell, const UserOshamasAvatarInfo& entry) {
                                   FillEntry(cell, entry, id, gardenId);
                                 });
    }
    SetText();
  }

  static void FillEntry(AvatarPanelScrollItem& cell, const UserOshamasAvatarInfo& entry, int64_t oshamasId,
                        int64_t gardenId) {
    const bool isUseRemoteCache = QenEnv::Now() > entry.changedTime.AddSeconds(ConstAvatar::ThumbnailImageTTLSeconds());
    cell.SetAvatarPanelOshamas(entry, oshamasId, gardenId, entry.slotNumber, isUseRemoteCache);
    cell.SetInfoText("");
    cell.ShowVoteButton(false);
    cell.ShowAvatarTag(true, entry.slotNumber);
    cell.ShowScore(true, static_cast<float>(entry.point));
    cell.ShowExtraInfo(ConstOshamas::IsVisibleHomeWinRate() > 0, AvatarPanelExtraInfoType::WinRate,
                       entry.goodRate * 100);
  }

  void ActivateBadges() const {
    _voteButton.ActivateBadge();
    _boostButton.ActivateBadge();
    if (!_tabList.empty()) _tabList[TAB_MAIN].ActivateBadge();
  }

  Observable<Unit> RefreshUserDataObservable(bool isUserOshamas, bool isReceivableReward, bool isRefreshUI) {
    const int64_t id = OshamasId();
    if (isUserOshamas) {
      const auto detail = co_await APIConnection::OshamasGetDetail(id, TargetUserGardenId());
      if (detail.userOshamas) {
        userOshamas = detail.userOshamas;
        Stored::MajorityCount().Set(detail.userOshamas->votingAdditionalPoint);
        Stored::BoostEffectRestCount().Set(detail.userOshamas->boostEffectRestCount);
      }
      Stored::VoteRestNum().Set(detail.restVoteNum);
      userAvatarList = detail.userOshamasAvatarList;
    }
    if (isReceivableReward) {
      const auto rewards = co_await APIConnection::OshamasGetReceivableReward(id);
      receivableMilestoneRewardItemList = rewards.milestoneRewardList;
    }
    if (isRefreshUI) RefreshPanel();
    co_return {};
  }

  bool IsInPeriod(DateTime start, DateTime end) const {
    return oshamas && DateTimeUtil::IsInSession(start, end, QenEnv::Now());
  }

  void SetButtonClickAction() {
    const bool isEntered = IsAssignedEvent();
    const bool canBoost = isEntered && (currentPeriodType == CurrentPeriodType::AvatarChangeWithPointSpawn ||
                                        currentPeriodType == CurrentPeriodType::PointSpawn);
    const bool canEnter = (ConstOshamas::IsEnabledEntryAfterStartDate() || isEntered) &&
                          currentPeriodType == CurrentPeriodType::AvatarChangeWithPointSpawn;

    OnTap(_rankingRewardButton, [this] {
      RankingRewardDialogRequest request;
      if (oshamas) {
        for (const auto& band : oshamas->rankingRewardItemListForEachRankList)
          request.rankingRewardDataList.push_back({band.rankFrom, band.rankTo, band.rewardItemList});
      }
      return RankingRewardDialogFactory::Create(std::move(request)).AsUnit();
    });
    OnTap(_detailButton, [this] {
      return WebViewDialogFactory::Create(
          {.title = Text("[COLLECTION_EVENT_RULE]"), .url = PageUrl(oshamas ? oshamas->playDescriptionUrl : "")});
    });

    const bool isEntryPanel = !isEntered && oshamas && IsInPeriod(oshamas->settingDate, oshamas->startDate);
    _entryPanel.SetActive(isEntryPanel);
    if (isEntryPanel) OnTapOnce(_entryPanelButton, [this] { CloseAndAnswer({.result = Result::Avatar}); });

    _entryButtonGrayoutPanel.SetActive(!canEnter);
    OnTap(_entryButton, [this] { return ConfirmEntry(); });

    _votedHistoryButtonGrayoutPanel.SetActive(!isEntered);
    OnTap(_votedHistoryButton, [this] { return OpenVotedHistory(); });

    _boostButtonGrayoutPanel.SetActive(!canBoost);
    _boostButton.SubscribeShowFunc(std::function<bool()>([] { return OshamasUtil::GetIsEnableUsedBoostTicket(); }));
    if (isEntered) OnTap(_boostButton, [this] { return OpenBoost(); });

    _voteButtonGrayoutPanel.SetActive(!(oshamas && IsInPeriod(oshamas->startDate, oshamas->endDate)));
    _voteButton.SubscribeShowFunc(std::function<bool()>([] { return Stored::VoteRestNum().Get() > 0; }));
    OnTap(_voteButton, [this] { return OpenVote(); });

    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.result = Result::Close}); });
  }

  void SetTabAction() {
    if (_tabList.empty()) return;
    _tabList[TAB_MAIN].SubscribeShowFunc(std::function<bool()>(
        [] { return Stored::VoteRestNum().Get() > 0 || OshamasUtil::GetIsEnableUsedBoostTicket(); }));
    _tabList[TAB_MAIN].ActivateBadge();
  }

  Observable<Unit> ConfirmEntry() {
    if (!oshamas) co_return {};
    const std::string end = oshamas->settingEndDate.ToString("yyyy/M/d H:mm");
    const std::string content =
        IsAssignedEvent() ? Text("[OSHAMAS_RETRY_ENTRY_DIALOG_CONTENT]", ConstOshamas::RequiredOrbChangeAvatar(), end)
                          : Text("[OSHAMAS_DELAY_ENTRY_NO_CONST_DIALOG_CONTENT]", end);
    if (!(co_await CommonDialogFactory::CreateConfirm(content)).IsYes()) co_return {};
    CloseAndAnswer({.result = Result::Avatar});
    co_return {};
  }

  Observable<Unit> OpenVotedHistory() {
    const auto history = co_await APIConnection::OshamasGetVotedResultHistory(OshamasId(), TargetUserGardenId());
    OshamasVotedResultDialogRequest request{.oshamasVotedResultList = history.oshamasVotedResultList,
                                            .userOshamasAvatarList = userAvatarList};
    request.oshamasId = OshamasId();
    co_await OshamasVotedResultDialogFactory::Create(std::move(request));
    co_return {};
  }

  Observable<Unit> OpenBoost() {
    if (!userOshamas) co_return {};
    OshamasBoostDialogRequest request{.userOshamas = *userOshamas};
    request.oshamasId = OshamasId();
    request.propertyGroupType = PropertyGroupType::Orb;
    co_await OshamasBoostDialogFactory::Create(std::move(request)).Maybe();
    co_await RefreshUserDataObservable(true, false, true);
    co_return {};
  }

  Observable<Unit> OpenVote() {
    co_await OshamasUtil::OpenVoteDialogObservable(OshamasId()).Maybe();
    co_await RefreshUserDataObservable(true, true, true);
    _voteButton.ActivateBadge();
    co_return {};
  }

  int currentToggleValue = TAB_MAIN;
  std::optional<UserOshamasInfo> userOshamas;
  std::vector<UserOshamasAvatarInfo> userAvatarList;
  std::vector<OshamasRankingInfo> targetRankingList;
  std::vector<OshamasRankingInfo> thresholdRankingList;
  std::optional<OshamasRankingInfo> selfRanking;
  std::vector<Milestone> receivableMilestoneRewardItemList;
  std::vector<GachaBoxInfo> gachaBoxList;
  DateTime rankingLastUpdateTime;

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
};

}  // namespace

Observable<OshamasHomeDialogResponse> OshamasHomeDialogFactory::Create(OshamasHomeDialogRequest request) {
  return ShowDialog<OshamasHomeDialogUIScript>(std::move(request));
}

}  // namespace velmora
