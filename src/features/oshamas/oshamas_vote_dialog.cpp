// Voting in the Oshamas event: two entries side by side on the two cards of the layout. A tap votes; a vote with the
// majority is cheered and counted toward the next milestone, the cards play out the choice, and the next two are
// drawn. With no votes left, a vote ticket is offered for sale instead.

#include "features/oshamas/oshamas_vote_dialog.h"

#include <algorithm>

#include "avatar/ui/avatar_panel_scroll_item.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/oshamas/oshamas_dialog_script.h"
#include "features/shop/cells/shop_scroll_item.h"
#include "rules/game_calendar.h"
#include "server/api/endpoints/oshamas.h"
#include "server/api/endpoints/shop.h"
#include "server/context/user_cache.h"
#include "services/util/current_player.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {

namespace Stored = LocalPrefsUtil::Oshamas;
using Milestone = CollectionEventMilestoneRewardItemListForEachPointMI;

namespace {

// The milestones of the event, lowest first.
std::vector<Milestone> SortedMilestones(const OshamasMB* oshamas) {
  // A null event gives no milestones, so both text builders below fall back to their text without
  // a distance.
  if (!oshamas) return {};
  std::vector<Milestone> milestones = oshamas->milestoneRewardItemListForEachPointList;
  // Both callers take the first milestone that matches as the nearest one, which holds only in
  // ascending order: with 30 before 10, a count of 5 would be told 25 to go instead of 5. The list
  // is a copy, so the master row keeps its own order.
  std::ranges::stable_sort(milestones, {}, &Milestone::point);
  return milestones;
}

}  // namespace

std::string OshamasMajorityCountText(const OshamasMB* oshamas, int64_t count) {
  std::string text = Format("{0}", count);
  const auto milestones = SortedMilestones(oshamas);
  // The comparison is strict, so a milestone just reached no longer counts as the next. With
  // milestones 10 and 30, a count of 10 gives "10(...)" with a distance of 20, and a count of 30
  // gives a plain "30".
  const auto next = std::ranges::find_if(milestones, [count](const Milestone& m) { return m.point > count; });
  if (next != milestones.end()) text += "(" + Text("[OSHAMAS_VOTE_TEXT_2]", next->point - count) + ")";
  return text;
}

std::string OshamasMajorityToastText(const OshamasMB* oshamas, int64_t count) {
  std::string text = Text("[OSHAMAS_VOTE_TEXT_1]");
  const auto milestones = SortedMilestones(oshamas);
  // Here a milestone equal to the count does match, unlike in the count text, because reaching it
  // has a line of its own. With milestones 10 and 30, a count of 10 gets the reached line, 11 gets
  // a distance of 19, and 31 gets the cheer alone.
  const auto next = std::ranges::find_if(milestones, [count](const Milestone& m) { return m.point >= count; });
  if (next == milestones.end()) return text;
  return text + "\n" +
         (next->point == count ? Text("[OSHAMAS_VOTE_TEXT_3]") : Text("[OSHAMAS_VOTE_TEXT_2]", next->point - count));
}

const ShopItemMB* FindVoteTicketShopItem() {
  // Only the first item of a row decides whether it sells tickets, and the empty check must come
  // before front(). The user condition is tested too, so the result can differ between players and
  // from one moment to the next.
  return GetMasterOf<ShopItemMB>().Find([](const ShopItemMB& row) {
    return !row.itemList.empty() && row.itemList.front().itemType == ItemType::VoteTicket &&
           ConditionUtil::ValidateUserCondition(row.conditionId);
  });
}

namespace {

class OshamasVoteDialogUIScript
    : public OshamasDialogBaseDialogUIScript<OshamasVoteDialogRequest, OshamasVoteDialogResponse> {
  using Base = OshamasDialogBaseDialogUIScript<OshamasVoteDialogRequest, OshamasVoteDialogResponse>;

 public:
  static constexpr auto kTemplate = "oshamas_vote_dialog";
  static constexpr float AVATAR_PANEL_FADE_IN_ANIMATION_TIME = 0.3f;
  static constexpr float AVATAR_PANEL_FADE_OUT_ANIMATION_TIME = 0.15f;
  static constexpr float VOTE_OFFSET = 200;

  // The resting places of the cards are read before RefreshPanel, since drawing a pair puts the
  // cards back there. The shop row is filled once here, while its purchase counts wait for
  // ShowShopRow.
  void Init() override {
    Base::Init();
    restVoteNum = param().restVoteNum;
    unitList = param().fashionContestUnitList;
    userOshamasAvatarList = param().userOshamasAvatarList;
    leftAvatarPanelFirstPos = _leftAvatarPanel->widget().Position();
    rightAvatarPanelFirstPos = _rightAvatarPanel->widget().Position();
    leftAvatarPanelFirstOffset = _leftAvatarPanel->widget().Offset();
    rightAvatarPanelFirstOffset = _rightAvatarPanel->widget().Offset();
    OnTapOnce(_contestButton, [this] { CloseAndAnswer({.resultType = OshamasVoteDialogResultType::Contest}); });
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.resultType = OshamasVoteDialogResultType::Close}); });
    targetShopItem = FindVoteTicketShopItem();
    if (targetShopItem) {
      _shopScrollItem->SetName(targetShopItem->name());
      _shopScrollItem->SetDescription(targetShopItem->description());
      _shopScrollItem->SetShopItemIcon(*targetShopItem);
      _shopScrollItem->SetCost(targetShopItem->currencyType, targetShopItem->price);
      _shopScrollItem->SetLimitTimesPanel(targetShopItem->limitType, targetShopItem->limitTimes);
      _shopScrollItem->ShowVipUpBalloon(false);
      _shopScrollItem->ShowBadge(false);
      _shopScrollItem->ShowTimer(false);
      _shopScrollItem->SetOnClickAction([this] { return BuyVoteTicket(); });
    }
    // Hidden whether or not a ticket is on sale; only ShowShopRow turns it on, once the votes have
    // run out.
    _shopScrollItem->widget().SetActive(false);
    RefreshPanel();
    SpotPopupController::DisplaySpotPopupObservable(kTag).Subscribe().AddTo(bindings());
    SetText();
  }

  void Close() override {
    Base::Close();
    _leftAvatarPanel->DisposeCache();
    _rightAvatarPanel->DisposeCache();
  }

 protected:
  // Redraws from what the dialog already holds: the same pair is shown again, or, with no votes
  // left, the purchase history is fetched anew.
  void OnOrbNumChanged() override { RefreshPanel(); }

 private:
  static constexpr auto kTag = "OshamasVoteDialog";

  // False also when there is no event, so a tap on a card then leads to the notice that the period
  // is over.
  bool IsInVotePeriod() const {
    return oshamas && DateTimeUtil::IsInSession(oshamas->startDate, oshamas->endDate, QenEnv::Now());
  }

  // Draws the whole dialog from restVoteNum, unitList and the stored majority count, so these must
  // be up to date before the call. It ends in one of two states: the shop row when no vote is
  // left, or the two cards with the row hidden.
  void RefreshPanel() {
    targetUnitList = unitList;
    _voteCountText.SetText(Text("[TIMES]", restVoteNum));
    _majorityVoteNumText.SetText(OshamasMajorityCountText(oshamas, Stored::MajorityCount().Get()));
    // Ends the run started by the previous refresh. Otherwise a purchase history that arrives late
    // could bring the shop row back over cards drawn in the meantime.
    refreshPanelDisposable.Dispose();
    if (restVoteNum < 1) {
      _noRestVoteText.SetActive(true);
      refreshPanelDisposable = ShowShopRow().Subscribe();
      return;
    }
    _noRestVoteText.SetActive(false);
    _shopScrollItem->widget().SetActive(false);
    _upperInfoText.SetText(Text("[FASHION_CONTEST_VOTE_DIALOG_CONTENT]"));
    _detailPanel.SetActive(true);
    CreateAvatarPanelItem(targetUnitList);
    refreshPanelDisposable = FadeInCards().Subscribe();
  }

  Observable<Unit> ShowShopRow() {
    const auto history = co_await APIConnection::ShopGetLimitedShopItemPurchaseHistory();
    // With no ticket on sale the row stays hidden, and the text about having no votes stands
    // alone.
    if (!targetShopItem) co_return {};
    _shopScrollItem->widget().SetActive(true);
    _shopScrollItem->SetGrayOutPanel(*targetShopItem, history.shopItemPurchaseHistoryList);
    _shopScrollItem->SetBuyableTimesPanel(*targetShopItem, history.shopItemPurchaseHistoryList);
    co_return {};
  }

  Observable<Unit> FadeInCards() {
    // The blocker lives in the coroutine, so taps stay blocked until both fades have ended, and no
    // vote can start on a card that is still appearing.
    const Hold blocker = UIManager::ShowTapBlocker();
    EffectUtil::PlayFashionContestVSEffect(SceneObject(_vsEffectParent));
    co_await WhenAll(std::vector<Observable<Unit>>{
        _leftAvatarPanel->PlayFadeAnimationObservable(1, AVATAR_PANEL_FADE_IN_ANIMATION_TIME),
        _rightAvatarPanel->PlayFadeAnimationObservable(1, AVATAR_PANEL_FADE_IN_ANIMATION_TIME)});
    co_return {};
  }

  // Fills the cards from the pair. The entry whose candidate id equals that of unitList[0] goes
  // left and any other goes right; Vote uses the same test to tell which card was tapped, so the
  // two must change together. Entries with candidate id 0 are passed over, which leaves their card
  // without new content.
  void CreateAvatarPanelItem(const std::vector<FashionContestUnit>& units) {
    _leftAvatarPanel->DisposeCache();
    _rightAvatarPanel->DisposeCache();
    for (const FashionContestUnit& unit : units) {
      if (unit.fashionContestCandidateId == 0) continue;
      const bool isLeft = !unitList.empty() && unit.fashionContestCandidateId == unitList[0].fashionContestCandidateId;
      AvatarPanelScrollItem& card = isLeft ? *_leftAvatarPanel : *_rightAvatarPanel;
      // A vote slides both cards aside; the next pair stands where the first one stood.
      card.widget().SetPosition(isLeft ? leftAvatarPanelFirstPos : rightAvatarPanelFirstPos);
      card.widget().SetOffset(isLeft ? leftAvatarPanelFirstOffset : rightAvatarPanelFirstOffset);
      CreateAvatarPanelItem(unit, card, isLeft);
    }
  }

  void CreateAvatarPanelItem(const FashionContestUnit& unit, AvatarPanelScrollItem& card, bool isLeft) {
    const int64_t userId = unit.userDataProfile.userAvatar ? unit.userDataProfile.userAvatar->userId : 0;
    // The outfit entered in the event is preferred to the one in the profile. If the user has no
    // entry in the list, the profile's avatar is drawn with slot 0, or a default outfit if the
    // profile has none.
    const auto* entry = FindBy(userOshamasAvatarList, &UserOshamasAvatarInfo::userId, userId);
    const UserAvatarInfo outfit =
        entry ? entry->ToUserAvatarInfo() : unit.userDataProfile.userAvatar.value_or(UserAvatarInfo{});
    const int64_t slot = entry ? entry->slotNumber : 0;
    card.SetAvatarPanelOshamas(outfit, OshamasId(), unit.userGardenId, slot, true);
    card.SetInfoText(unit.userDataProfile.userDetail ? unit.userDataProfile.userDetail->name : "");
    card.ShowScore(false, 0);
    card.ShowVoteButton(true);
    card.ShowAvatarTag(false, 0);
    card.ShowExtraInfo(false, AvatarPanelExtraInfoType::WinRate, 0);
    card.widget().SetTag(isLeft ? "voteLeft" : "voteRight");
    // The action keeps its own copy of the entry, because a reload replaces the lists it came
    // from.
    card.SetOnClickPanelAction([this, unit] { StartVote(unit); });
  }

  // The period is checked at each tap, as the dialog can stay open past the end of the event.
  // After the end no vote is sent, and the dialog closes once the notice has been answered.
  void StartVote(FashionContestUnit unit) {
    if (!IsInVotePeriod()) {
      CloseOverPeriod().Subscribe().AddTo(bindings());
      return;
    }
    voteDisposable.Dispose();
    voteDisposable = Vote(std::move(unit)).Subscribe();
  }

  Observable<Unit> CloseOverPeriod() {
    co_await CommonDialogFactory::CreateConfirmOverPeriod();
    CloseAndAnswer({.resultType = OshamasVoteDialogResultType::Close});
    co_return {};
  }

  // Runs one vote from request to the next pair: send it, cheer if it was with the majority, move
  // and fade the cards, then reload. The entry is taken by value so that it lives through every
  // wait.
  Observable<Unit> Vote(FashionContestUnit selected) {
    const FashionContestUnit* other = FindIf(targetUnitList, [&](const FashionContestUnit& unit) {
      return unit.fashionContestCandidateId != selected.fashionContestCandidateId;
    });
    // A vote names both the chosen and the rejected entry, so with no second entry nothing is
    // sent.
    if (!other) co_return {};
    const bool isLeft =
        !unitList.empty() && selected.fashionContestCandidateId == unitList[0].fashionContestCandidateId;
    // The pointer to the other entry is read only while the request is being built. A refresh
    // during the wait replaces targetUnitList, so it must not be used after this point.
    const auto answer =
        co_await APIConnection::OshamasVote(selected.fashionContestCandidateId, other->fashionContestCandidateId);
    restVoteNum = answer.restVoteNum;
    {
      // Blocks taps through the cheer and both animations, and is released at the end of this
      // block, before the reload puts up a blocker of its own.
      const Hold blocker = UIManager::ShowTapBlocker();
      co_await PlayReceiveRewardEffectObservable(answer.isMajoritySuccess);
      // Both cards get the same shift toward the side of the rejected one: a left choice moves
      // them by +200, a right choice by -200.
      const Vec2 offset{isLeft ? VOTE_OFFSET : -VOTE_OFFSET, 0};
      AvatarPanelScrollItem& chosen = isLeft ? *_leftAvatarPanel : *_rightAvatarPanel;
      AvatarPanelScrollItem& notChosen = isLeft ? *_rightAvatarPanel : *_leftAvatarPanel;
      // The chosen card comes to the middle over the other, which makes way.
      chosen.widget().BringToFront();
      co_await WhenAll(std::vector<Observable<Unit>>{chosen.PlayVoteAnimationObservable(offset, true, false),
                                                     notChosen.PlayVoteAnimationObservable(offset, false, false)});
      // Both cards end invisible, so the next pair can be put back in the starting places unseen
      // and then faded in.
      co_await WhenAll(std::vector<Observable<Unit>>{
          _leftAvatarPanel->PlayFadeAnimationObservable(0, AVATAR_PANEL_FADE_OUT_ANIMATION_TIME),
          _rightAvatarPanel->PlayFadeAnimationObservable(0, AVATAR_PANEL_FADE_OUT_ANIMATION_TIME)});
    }
    co_await ReloadObservable();
    co_return {};
  }

  Observable<Unit> PlayReceiveRewardEffectObservable(bool isMajoritySuccess) {
    if (!isMajoritySuccess) co_return {};
    // The count is kept in local preferences and raised before the text is built, so the cheer
    // speaks of the new total. If 9 is stored and a milestone stands at 10, the toast says it is
    // reached. The label in the dialog follows with the next RefreshPanel.
    const int64_t count = Stored::MajorityCount().Get() + 1;
    Stored::MajorityCount().Set(count);
    const std::string text = OshamasMajorityToastText(oshamas, count);
    co_await Delay(0);
    EffectUtil::PlayFashionContestReceiveRewardEffect(UIManager::ToastParent(), text);
    co_return {};
  }

  Observable<Unit> BuyVoteTicket() {
    if (!targetShopItem) co_return {};
    if (!IsInVotePeriod()) co_return co_await CloseOverPeriod();
    const auto confirm = co_await CommonDialogFactory::CreateConfirm(
        Text("[OSHAMAS_VOTE_BUY_TEXT_1]", targetShopItem->price), Text("[BUY_CONFIRM]"), PropertyGroupType::None);
    if (!confirm.IsYes()) co_return {};
    co_await APIConnection::BuyItem(targetShopItem->id, 1, 0);
    co_await CommonDialogFactory::CreateInformation(Text("[OSHAMAS_VOTE_BUY_TEXT_2]"));
    // The new number of votes comes from the server with the reload, not from adding one here. If
    // it is at least 1, the refresh at its end swaps the shop row for the cards.
    co_await ReloadObservable();
    co_return {};
  }

  // Fetches the votes left, the event outfits and the next pair, and draws only when all three are
  // in place, since the cards look up their outfits in userOshamasAvatarList. Both voting and
  // buying end here.
  Observable<Unit> ReloadObservable() {
    const auto extract = co_await APIConnection::OshamasExtract(OshamasId());
    Stored::VoteRestNum().Set(extract.restVoteNum);
    restVoteNum = extract.restVoteNum;
    userOshamasAvatarList = extract.userOshamasAvatarList;
    unitList = co_await FashionContestUtil::GetFashionContestUnitListObservable(extract.fashionContestCandidateList);
    RefreshPanel();
    co_return {};
  }

  Label _upperInfoText{this, "upperInfoText"};
  Label _voteCountText{this, "voteCountText"};
  Label _majorityVoteNumText{this, "majorityVoteNumText"};
  Label _noRestVoteText{this, "noRestVoteText"};
  Widget _vsEffectParent{this, "vsEffectParent"};
  Widget _detailPanel{this, "detailPanel"};
  Button _closeButton{this, "closeButton"};
  Button _contestButton{this, "contestButton"};
  Child<ShopScrollItem> _shopScrollItem{this, "shopScrollItem"};
  Child<AvatarPanelScrollItem> _leftAvatarPanel{this, "leftAvatarPanel"};
  Child<AvatarPanelScrollItem> _rightAvatarPanel{this, "rightAvatarPanel"};

  int restVoteNum = 0;
  std::vector<FashionContestUnit> unitList;
  // The pair drawn by the last refresh, in which Vote looks for the rejected entry. unitList is
  // the pair fetched last and decides which side is left.
  std::vector<FashionContestUnit> targetUnitList;
  std::vector<UserOshamasAvatarInfo> userOshamasAvatarList;
  Vec2 leftAvatarPanelFirstPos;
  Vec2 rightAvatarPanelFirstPos;
  Vec2 leftAvatarPanelFirstOffset;
  Vec2 rightAvatarPanelFirstOffset;
  // Null when no ticket is on sale to this player; looked up once in Init and checked before each
  // later use.
  const ShopItemMB* targetShopItem = nullptr;
  Subscription refreshPanelDisposable;
  Subscription voteDisposable;
};

}  // namespace

Observable<OshamasVoteDialogResponse> OshamasVoteDialogFactory::Create(OshamasVoteDialogRequest request) {
  return ShowDialog<OshamasVoteDialogUIScript>(std::move(request));
}

}  // namespace velmora
