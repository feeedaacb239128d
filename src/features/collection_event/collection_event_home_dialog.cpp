/*
 * Presents a running collection event on three tabs: the ranking, the milestone rewards and the
 * point bonus. Opening copies the request into members, shows the panels and starts loading the
 * ranked players' profiles; the texts, the timer, the tabs and the buttons other than close are
 * set up once that load has finished. Later changes arrive in two ways: a countdown that fetches
 * the ranking again, and a callback that the receiver of a milestone request runs with new reward
 * lists. Both update the members first and then redraw the tab that is on. Closing writes the own
 * points and the milestone flag back to local prefs.
 */
#include "features/collection_event/collection_event_home_dialog.h"

#include <algorithm>
#include <set>

#include "base/lists.h"
#include "base/random.h"
#include "base/strings.h"
#include "features/collection_event/collection_event_bonus_detail_dialog.h"
#include "features/collection_event/collection_event_brand_scroll_item.h"
#include "features/collection_event/collection_event_gacha_banner_scroll_item.h"
#include "features/collection_event/milestone_reward_scroll_item.h"
#include "features/collection_event/partner_bonus_panel.h"
#include "features/matching/offer_flows.h"
#include "features/profile/fashion_check_dialog.h"
#include "features/ranking/ranking_reward_dialog.h"
#include "features/ranking/ranking_scroll_item.h"
#include "master/constants/event.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/collection_event.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/core/resource_manager.h"
#include "services/util/collection_event_prefs.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {

using Ranking = CollectionEventRankingInfo;
using Milestone = CollectionEventMilestoneRewardItemListForEachPointMI;

// The receivable list is looked at first, so a point found in both lists counts as receivable.
// With 100 receivable and 50 received, 100 gives CanReceive, 50 gives Received and 300 gives
// NotReceived, which therefore also covers milestones not reached yet.
MilestoneRewardState GetMilestoneRewardState(const Milestone& milestone, const MilestoneRewardList& receivable,
                                             const std::vector<int64_t>& receivedPoints) {
  if (FindBy(receivable, &Milestone::point, milestone.point)) return MilestoneRewardState::CanReceive;
  if (Contains(receivedPoints, milestone.point)) return MilestoneRewardState::Received;
  return MilestoneRewardState::NotReceived;
}

// Keeps the order of the rows. A row with 120 points and no partner stays in a Single event but is
// dropped in the other types, where a row stands for two players; a row with 0 points is dropped
// in all of them.
std::vector<Ranking> PrepareCollectionEventRanking(const std::vector<Ranking>& rows, CollectionEventSubType subType) {
  std::vector<Ranking> kept;
  for (const Ranking& row : rows) {
    if (row.point > 0 && (subType == CollectionEventSubType::Single || row.shareUserId > 0)) kept.push_back(row);
  }
  return kept;
}

int64_t GetCollectionEventDummyUserId(int64_t userId, std::vector<int64_t>& freeDummyIds,
                                      const std::vector<int64_t>& allDummyIds) {
  const auto stored = LocalPrefsUtil::CollectionEvent::DummyUserId(userId);
  if (const int64_t known = stored.Get(); known >= 1) return known;
  // With no free id left, one from the full list is shared and not stored, so it can differ at the
  // next call. If the full list is empty too, the id passed in comes back unchanged.
  if (freeDummyIds.empty())
    return allDummyIds.empty() ? userId : allDummyIds[Random::Range(0, static_cast<int>(allDummyIds.size()))];
  const auto picked = freeDummyIds.begin() + Random::Range(0, static_cast<int>(freeDummyIds.size()));
  // Copied out before the erase, which invalidates the iterator.
  const int64_t dummy = *picked;
  freeDummyIds.erase(picked);
  stored.Set(dummy);
  return dummy;
}

namespace {

using ApplicationContext::UserData;

// These numbers serve both as indexes into _tabList and as the values the toggles report, so the
// order of the tabs in the template and their values have to agree with them.
constexpr int TAB_RANKING = 0;
constexpr int TAB_SELF_MILESTONE_REWARD = 1;
constexpr int TAB_POINT_BONUS = 2;
// Added to the server's remaining time so that the request goes out just after the cache has
// changed. It also keeps the first countdown at 1 or more, which the timer needs to fire at all.
constexpr int RANKING_REFRESH_MARGIN_SECOND = 1;
constexpr auto kTag = "CollectionEventHomeDialog";

std::vector<int64_t> DummyUserIdList() {
  std::vector<int64_t> ids;
  for (const std::string& part : Split(ConstCollectionEvent::DummyUserIdList(), ",")) {
    // std::stoll throws on text that is not a number and on one out of range; such a part is
    // skipped and the rest is kept. "101,abc,103" gives 101 and 103.
    try {
      ids.push_back(std::stoll(part));
    } catch (const std::exception&) {
    }
  }
  return ids;
}

// The other partners of the player are shown as stand-ins in the rankings of pair events.
void Anonymise(std::vector<Ranking>& rows) {
  // Gathered from all of the player's gardens, not just the current one. Gardens without a partner
  // carry no positive id and are passed over.
  std::vector<int64_t> partners;
  for (const UserGardenInfo& garden : UserData().userGardenList) {
    if (garden.shareUserId > 0) partners.push_back(garden.shareUserId);
  }
  const std::vector<int64_t> all = DummyUserIdList();
  std::vector<int64_t> used;
  for (const int64_t partner : partners) {
    if (const int64_t dummy = LocalPrefsUtil::CollectionEvent::DummyUserId(partner).Get(); dummy > 0)
      used.push_back(dummy);
  }
  std::vector<int64_t> free;
  for (const int64_t id : all) {
    if (!Contains(used, id)) free.push_back(id);
  }
  const int64_t me = ApplicationContext::userId();
  for (Ranking& row : rows) {
    // The player's own row keeps its real ids, partner included; only rows in which partners
    // appear without the player are changed.
    if (row.userId == me || row.shareUserId == me) continue;
    // The free list is passed by reference and shrinks as ids are drawn. A partner who turns up in
    // a second row gets the same id again, because the first draw from the free list stored it.
    if (Contains(partners, row.userId)) row.userId = GetCollectionEventDummyUserId(row.userId, free, all);
    if (Contains(partners, row.shareUserId))
      row.shareUserId = GetCollectionEventDummyUserId(row.shareUserId, free, all);
  }
}

// The event's pages are named by their path on the content host.
std::string PageUrl(const std::string& path) { return path.empty() ? path : ResourceManager::GetWebViewUrl(path); }

// Goes through the same sum as the bonus detail dialog, so both screens show one figure for the
// same entries and cap.
float SumValid(const std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo>& entries, int cap) {
  return CollectionEventTotalBonus(entries, static_cast<float>(cap));
}

// The request stays as it was on opening; whatever a refresh or a receipt can change is copied
// into members and read from there. The master record may be null, so the methods that use it
// check it or fall back to an empty value.
class CollectionEventHomeDialogUIScript
    : public GenericDialogBase<CollectionEventHomeDialogRequest, CollectionEventHomeDialogResponse> {
 public:
  static constexpr auto kTemplate = "collection_event_home_dialog";

  void Init() override {
    const auto& request = param();
    // A remaining time of 0 from the server becomes 1 here, so the first tick of the timer already
    // asks for the ranking.
    rankingReflashRemainingSecond = request.initRankingReflashRemainingSecond + RANKING_REFRESH_MARGIN_SECOND;
    collectionEvent = GetMasterOf<CollectionEventMB>().Get(request.collectionEventId);
    isAssignedEvent = request.isAssignedEvent;
    thresholdRankingList = request.thresholdRankingList;
    selfRanking = request.selfRanking;
    receivableMilestoneRewardItemList = request.receivableMilestoneRewardList;
    receivableRoyalMilestoneRewardItemList = request.receivableRoyalMilestoneRewardList;
    receivedRoyalMilestoneRewardPointList = request.receivedRoyalMilestoneRewardPointList;
    if (collectionEvent) {
      for (const GachaBoxInfo& box : request.gachaBoxList) {
        // Only boxes that the event's own main effect list names are kept, in the order of the
        // request. Several coefficients for one box still add it once.
        if (FindBy(collectionEvent->mainEffectAvatarEquipmentCoefficientList,
                   &CollectionEventSpecialEffectAvatarEquipmentCoefficientMI::gachaBoxId, box.id))
          targetGachaBoxList.push_back(box);
      }
    }
    // The way out is there at once: the loading view covers it while the profiles are fetched, and a fetch that the
    // error handling gives up on would otherwise leave the home with no way to close it.
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.result = CollectionEventHomeDialogResultType::Close}); });
    // Switched on before the tab handlers are bound in SetTabAction, so this does not run a
    // refresh while the rows are still being fetched.
    _tabList[TAB_RANKING].SetOn(true);
    ShowPanels();
    // The subscription belongs to the dialog's bindings, so a load still under way when the home
    // goes does not carry on into it.
    LoadRanking(request.topRankingList, true).Subscribe().AddTo(bindings());
    if (isAssignedEvent) SpotPopupController::DisplaySpotPopupObservable(kTag).Subscribe();
  }

  void Close() override {
    // Without a row from the server the own row stands at 0 points, and that is what is kept; closed before the own
    // row was made, only a row from the server replaces the point kept before.
    if (hasOwnRow || selfRanking) LocalPrefsUtil::CollectionEvent::EventPoint().Set(MyRow().point);
    // Takes the lists as the last receipt left them, so the stored flag matches what the player
    // saw. It is written before the base class closes the dialog.
    LocalPrefsUtil::CollectionEvent::IsReceivableMilestoneReward().Set(IsMilestoneReceivable());
    GardenManager::ActivateLockableFieldObjectBadge();
    GenericDialogBase<CollectionEventHomeDialogRequest, CollectionEventHomeDialogResponse>::Close();
  }

 private:
  // Without a master record the event is treated as Single, which is the type that needs no
  // partner.
  CollectionEventSubType SubType() const {
    return collectionEvent ? collectionEvent->subType : CollectionEventSubType::Single;
  }
  bool IsAnonymised() const {
    return SubType() == CollectionEventSubType::Pair && ConstCollectionEvent::IsEnabledUserAnonymization() > 0;
  }

  // Serves both the first load and each refresh. The rows are taken by value because the coroutine
  // suspends while the profiles are fetched. The first load goes on to set up texts, timer,
  // buttons and tabs; a refresh returns before that, so nothing is bound twice.
  Observable<Unit> LoadRanking(std::vector<Ranking> top, bool isFirst) {
    std::vector<Ranking> rows = PrepareCollectionEventRanking(top, SubType());
    if (IsAnonymised()) Anonymise(rows);
    // A refresh shows the own row's new standing before the ranked profiles are asked for.
    if (!isFirst) {
      targetRankingList = rows;
      SetMyScoreItem();
    }
    // Both players of each row are asked for, each id once. A Single row has no partner to name,
    // so an id of 0 is passed over.
    std::vector<int64_t> ids;
    for (const Ranking& row : rows) {
      for (const int64_t id : {row.userId, row.shareUserId}) {
        if (id > 0 && !Contains(ids, id)) ids.push_back(id);
      }
    }
    userDataProfileList = co_await ApplicationContext::FetchUserDataInfoListFromCache(UserDataView::Profile, ids);
    const std::string deleted = ConstUserProfile::DeletedUserName();
    // A row goes when its first player has no profile or bears the name given to deleted users. A
    // missing partner profile does not remove the row; the cell then shows the first player alone.
    std::erase_if(rows, [this, &deleted](const Ranking& row) {
      const UserDataInfo* profile = FindProfile(userDataProfileList, row.userId);
      return profile == nullptr || ProfileName(*profile) == deleted;
    });
    targetRankingList = std::move(rows);
    if (!isFirst) {
      // On another tab nothing is redrawn now, since turning the ranking tab on refreshes it from
      // the list stored above. Passing false keeps the player's scroll position.
      if (currentToggleValue == TAB_RANKING) RefreshPanel(false);
      co_return {};
    }
    SetMyScoreItem();
    RefreshPanel(true);
    SetText();
    // The countdown runs only for assigned players and while automatic refresh is switched on;
    // otherwise the ranking stays as it was loaded.
    if (ConstCollectionEvent::IsEnabledAutoRankingRefresh() > 0 && isAssignedEvent) SetTimer();
    SetButtonClickAction();
    SetTabAction();
    co_return {};
  }

  void SetText() {
    if (!collectionEvent) return;
    _descriptionText.SetText(collectionEvent->description());
    // With no row from the server, the group is taken from the first ranked row, and is 0 if there
    // is none.
    _groupIdText.SetText(std::to_string(selfRanking ? selfRanking->groupId : MyRow().groupId));
    const DateTime now = QenEnv::Now();
    _holdingPeriodText.SetText(DateTimeUtil::IsInSession(collectionEvent->startDate, collectionEvent->endDate, now)
                                   ? Text("[UNTIL]", collectionEvent->endDate.ToString("M/d H:mm"))
                                   : Text("[END_2]"));
    static constexpr const char* kSubTypeKeys[] = {"", "[PAIR_TYPE_SINGLE]", "[PAIR_TYPE_PAIR]", "[PAIR_TYPE_COUPLE]"};
    // The enum value picks the key. Value 2 gives the pair text, while 0 or a value past the table
    // gives an empty string. The cast to an unsigned type turns a negative value into a huge one,
    // which the size check also rejects.
    const auto subType = static_cast<size_t>(SubType());
    _subEventTypeText.SetText(subType > 0 && subType < std::size(kSubTypeKeys) ? Text(kSubTypeKeys[subType]) : "");
    SetCautionText();
    _mainEffectDescriptionText.SetText(
        Text("[COLLECTION_EVENT_MAIN_BONUS_CONTENT]", collectionEvent->mainEffectiveCap));
    _subEffectDescriptionText.SetText(Text("[COLLECTION_EVENT_SUB_BONUS_CONTENT]", collectionEvent->subEffectiveCap));
    // Each effect is held to its own cap before they are added. A main sum of 30 with a cap of 20
    // and a sub sum of 5 under its cap give 25, and the partner's shares of 3 and 2 make the total
    // 30. No cap is applied here to the shares.
    const float main = SumValid(param().mainEffectAvatarEquipmentCoefficientList, collectionEvent->mainEffectiveCap);
    const float sub = SumValid(param().subEffectAvatarEquipmentCoefficientList, collectionEvent->subEffectiveCap);
    _mainEffectText.SetText(Format("{0:F1}%", main));
    _subEffectText.SetText(Format("{0:F1}%", sub));
    _totalEffectText.SetText(Format("{0:F1}%", main + sub + param().shareMainEffectAvatarEquipmentCoefficient +
                                                   param().shareSubEffectAvatarEquipmentCoefficient));
    const auto valid = [](const auto& list) {
      return std::to_string(
          std::ranges::count_if(list, &CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo::isValid));
    };
    _mainEffectNumText.SetText(valid(param().mainEffectAvatarEquipmentCoefficientList));
    _subEffectNumText.SetText(valid(param().subEffectAvatarEquipmentCoefficientList));
  }

  // The order of the cases matters: between end and expiry the results notice wins over either
  // refresh notice, and a player who is not assigned gets no notice.
  void SetCautionText() {
    if (!isAssignedEvent || !collectionEvent) return _cautionText.SetText("");
    const DateTime now = QenEnv::Now();
    std::string text;
    if (DateTimeUtil::IsInSession(collectionEvent->endDate, collectionEvent->expireDate, now)) {
      text = Text("[COLLECTION_EVENT_RANKING_CAUTIONS_3]");
    } else if (ConstCollectionEvent::IsEnabledAutoRankingRefresh() > 0) {
      text = Text("[COLLECTION_EVENT_RANKING_CAUTIONS_1]", rankingReflashRemainingSecond);
    } else {
      // Without automatic refresh a clock time is shown in place of a countdown. At 12:00:00 with
      // 301 seconds left, the moment is 12:05:01 and the text reads 12:05.
      text =
          Text("[COLLECTION_EVENT_RANKING_CAUTIONS_2]", now.AddSeconds(rankingReflashRemainingSecond).ToString("H:mm"));
    }
    // In anonymised pair events the notice about it takes a line of its own above the other one.
    if (IsAnonymised()) text = Text("[COLLECTION_EVENT_RANKING_CAUTIONS_PAIR]") + "\n" + text;
    _cautionText.SetText(text);
  }

  const UserGardenInfo* CurrentGarden() const {
    return GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
  }

  // The server's row if there is one, else a row made up at rank 0 with 0 points. Its group comes
  // from the loaded ranking, so that list has to be set before this is called for its group.
  Ranking MyRow() const {
    if (selfRanking) return *selfRanking;
    const UserGardenInfo* garden = CurrentGarden();
    return {.groupId = targetRankingList.empty() ? 0 : targetRankingList.front().groupId,
            .rank = 0,
            .userId = ApplicationContext::userId(),
            .shareUserId = SubType() == CollectionEventSubType::Single || !garden ? 0 : garden->shareUserId,
            .point = 0};
  }

  void SetMyScoreItem() {
    // Tells Close that an own row has been worked out, even if it is the made-up one, so its
    // points may be stored.
    hasOwnRow = true;
    RankingScrollItem& row = *_myScrollItem;
    // The own row and the notice about not being assigned share the place: exactly one of the two
    // is active.
    row.widget().SetActive(isAssignedEvent);
    _myScrollCautionPanel.SetActive(!isAssignedEvent);
    if (!isAssignedEvent) {
      _myScrollCautionText.SetText(Text(SubType() == CollectionEventSubType::Couple
                                            ? "[COLLECTION_EVENT_RANKING_NOT_ASSIGNED_COUPLE_MESSAGE]"
                                            : "[COLLECTION_EVENT_RANKING_NOT_ASSIGNED_PAIR_MESSAGE]"));
      return;
    }
    const Ranking own = MyRow();
    std::optional<Ranking> mark;
    // Walks the thresholds from the best rank down and keeps the last one that is above the own
    // points, which is the next mark to reach. With 900 at rank 1, 500 at rank 10, 200 at rank 100
    // and 300 own points, that is rank 10. Above all of them the mark stays empty.
    for (const Ranking& threshold : OrderBy(thresholdRankingList, &Ranking::rank)) {
      if (threshold.point > own.point) mark = threshold;
    }
    const std::string myName = UserData().userDetail ? UserData().userDetail->name : std::string();
    // A refresh calls this again, so the earlier subscription is dropped first; two of them could
    // otherwise write to the same row, the older one with old points.
    ownRow.Dispose();
    // The row calls back with the partner's name, so everything else it needs is captured by value
    // and still holds when that happens later.
    ownRow = row.SetOwnEventRow(own.rank, SubType() != CollectionEventSubType::Single,
                                [myName, own, mark](RankingScrollItem& cell, std::string_view partnerName) {
                                  cell.SetNameAndDescriptionText(myName, std::optional(own), partnerName, mark);
                                })
                 .Subscribe()
                 .AddTo(bindings());
  }

  void ShowPanels() const {
    _rankingPanel.SetActive(currentToggleValue == TAB_RANKING);
    _milestonePanel.SetActive(currentToggleValue == TAB_SELF_MILESTONE_REWARD);
    _bonusPanel.SetActive(currentToggleValue == TAB_POINT_BONUS);
    // The ranking and milestone tabs share the information panel; the bonus tab hides it.
    _informationPanel.SetActive(currentToggleValue != TAB_POINT_BONUS);
  }

  // The flag tells whether the list goes back to its starting position, as on a change of tab, or
  // stays put, as on a timed refresh. The milestone list takes no flag because it picks its own
  // position each time.
  void RefreshPanel(bool isChangeScrollPositionEdge) {
    ShowPanels();
    if (currentToggleValue == TAB_RANKING) return RefreshRanking(isChangeScrollPositionEdge);
    if (currentToggleValue == TAB_SELF_MILESTONE_REWARD) return RefreshMilestones();
    RefreshBonus(isChangeScrollPositionEdge);
  }

  void RefreshRanking(bool isChangeScrollPositionEdge) {
    // Emptied before the check below, so a ranking that has become empty shows only the warning
    // and no old rows.
    _rankingInfiniteScroll->Clear();
    _warningText.SetActive(targetRankingList.empty());
    if (targetRankingList.empty()) {
      _warningText.SetText(Text(isAssignedEvent ? "[RANMKING_NO_DATA_MESSAGE]"
                                                : "[COLLECTION_EVENT_RANKING_NOT_ASSIGNED_RANKING_MESSAGE]"));
      return;
    }
    _rankingInfiniteScroll.Show(static_cast<int>(targetRankingList.size()),
                                [this](RankingScrollItem& cell, int index) { OnUpdateRankingItem(index, cell); });
    if (isChangeScrollPositionEdge) _rankingInfiniteScroll->ChangeScrollPositionEdge(true);
  }

  void OnUpdateRankingItem(int index, RankingScrollItem& cell) const {
    if (index < 0 || index >= std::ssize(targetRankingList)) return;
    // A copy, so the cell is filled from one consistent row and the actions below hold no
    // reference into the list, which a refresh replaces.
    const Ranking row = targetRankingList[index];
    const UserDataInfo* profile = FindProfile(userDataProfileList, row.userId);
    cell.SetRank(row.rank);
    cell.ShowIconItem(false);
    // A stranger is neither the player nor someone who shares a garden with the player. Only
    // strangers in a Single event get the offer button, and for the others the text takes up its
    // space.
    const bool isStranger = row.userId != ApplicationContext::userId() &&
                            GardenUtil::FindGardenSharedWith(UserData(), row.userId) == nullptr;
    if (profile == nullptr) return;
    if (SubType() == CollectionEventSubType::Single) {
      cell.ShowOfferButton(isStranger);
      cell.ExpandTextPanel(!isStranger);
      if (isStranger) {
        // The detail is copied into the action because the profile pointer leads into
        // userDataProfileList, which the next refresh overwrites. A profile without a detail gives
        // an empty one.
        cell.SetOnOfferButtonClickAction([detail = profile->userDetail.value_or(UserDetailInfo{})] {
          return MatchingUtil::SendPairOfferObservable(detail, true);
        });
      }
      cell.ShowFashionCheckButton(false);
      cell.SetNameAndDescriptionText(ProfileName(*profile), std::optional(row), "");
      cell.SetAvatarPanel(*profile, std::nullopt, true);
      return;
    }
    // Null when the partner's profile did not come back. The name is then left empty, the avatar
    // panel gets one player, and the row ends before the fashion check, which needs both.
    const UserDataInfo* partner = FindProfile(userDataProfileList, row.shareUserId);
    cell.ExpandTextPanel(true);
    cell.ShowOfferButton(false);
    cell.SetNameAndDescriptionText(ProfileName(*profile), std::optional(row), partner ? ProfileName(*partner) : "");
    cell.SetAvatarPanel(*profile, partner ? std::optional(*partner) : std::nullopt, false);
    cell.ShowFashionCheckButton(false);
    if (partner == nullptr) return;
    // The pair's fashion check stands where a reward would.
    cell.SetButtonPosition(cell.GetIconItemPosition());
    cell.SetOnClickAction([left = row.userId, right = row.shareUserId] {
      return FashionCheckDialogFactory::Create({.leftUserId = left, .rightUserId = right}).AsUnit();
    });
  }

  // Milestones.
  MilestoneRewardList NormalTrack() const {
    // Sorted by point into a copy, so the list on screen rises even if the master data does not.
    return collectionEvent ? OrderBy(collectionEvent->milestoneRewardItemListForEachPointList, &Milestone::point)
                           : MilestoneRewardList{};
  }
  // Returns a reference because OnUpdateMilestoneRewardItem keeps a pointer into this list while
  // it fills a cell; a returned copy would be gone by then. The static empty list gives the same
  // lifetime when there is no event.
  const MilestoneRewardList& RoyalTrack() const {
    static const MilestoneRewardList kNone;
    return collectionEvent ? collectionEvent->royalMilestoneRewardItemListForEachPointList : kNone;
  }
  MilestoneRewardState NormalState(const Milestone& milestone) const {
    return GetMilestoneRewardState(milestone, receivableMilestoneRewardItemList, receivedMilestoneRewardPointList);
  }
  MilestoneRewardState RoyalState(const Milestone& milestone) const {
    return GetMilestoneRewardState(milestone, receivableRoyalMilestoneRewardItemList,
                                   receivedRoyalMilestoneRewardPointList);
  }
  // Each entry of a receivable list finds its own point there, so the count is the length of both
  // lists together: two normal and one royal give 3. It does not depend on the received points,
  // which are first loaded when the milestone tab is drawn.
  int ReceivableCount() const {
    const auto count = [](const MilestoneRewardList& list, auto state) {
      return static_cast<int>(std::ranges::count_if(
          list, [&](const Milestone& m) { return state(m) == MilestoneRewardState::CanReceive; }));
    };
    return count(receivableMilestoneRewardItemList, [this](const Milestone& m) { return NormalState(m); }) +
           count(receivableRoyalMilestoneRewardItemList, [this](const Milestone& m) { return RoyalState(m); });
  }
  bool IsMilestoneReceivable() const { return ReceivableCount() > 0; }

  void RefreshMilestones() {
    // The request does not carry the received points of the normal track. They come from the
    // prefs, which are written before the home opens and again before a receipt reports back.
    receivedMilestoneRewardPointList = LocalPrefsUtil::CollectionEvent::ReceivedMilestoneRewardPointList().Get();
    const int count = ReceivableCount();
    _receivableMilestoneRewardCountText.SetText(Text("[COUNT]", count));
    _receiveAllButtonGrayOutPanel.SetActive(count < 1);
    _milestoneRewardInfiniteScroll->Clear();
    // The cells look their row up here by index, so it is set before the list is shown.
    targetMilestoneRewardItemList = NormalTrack();
    if (targetMilestoneRewardItemList.empty()) return;
    _milestoneRewardInfiniteScroll.Show(
        static_cast<int>(targetMilestoneRewardItemList.size()),
        [this](MilestoneRewardScrollItem& cell, int index) { OnUpdateMilestoneRewardItem(index, cell); });
    FocusMilestone();
  }

  // Scrolls to the lowest milestone that can be received on either track, else to the highest one
  // received. With 300 due on the normal track and 100 on the royal one it goes to 100; with
  // nothing due and 100 and 200 received it goes to 200.
  void FocusMilestone() const {
    std::optional<int64_t> lowest;
    for (const MilestoneRewardList* list :
         {&receivableMilestoneRewardItemList, &receivableRoyalMilestoneRewardItemList}) {
      for (const Milestone& m : *list) lowest = std::min(lowest.value_or(m.point), m.point);
    }
    const auto indexOf = [this](int64_t point) {
      const auto found = std::ranges::find(targetMilestoneRewardItemList, point, &Milestone::point);
      return found == targetMilestoneRewardItemList.end()
                 ? -1
                 : static_cast<int>(found - targetMilestoneRewardItemList.begin());
    };
    // Point 0 stands for nothing due. If no row has that point the index is -1 and the received
    // points decide, which also happens when a royal point has no row on the normal track.
    int index = indexOf(lowest.value_or(0));
    if (index < 0) {
      int64_t highest = 0;
      for (const Milestone& m : targetMilestoneRewardItemList) {
        if (Contains(receivedMilestoneRewardPointList, m.point)) highest = std::max(highest, m.point);
      }
      index = indexOf(highest);
    }
    // With no match at all the list keeps the position it has.
    if (index >= 0) _milestoneRewardInfiniteScroll->FocusIndex(index);
  }

  void OnUpdateMilestoneRewardItem(int index, MilestoneRewardScrollItem& cell) {
    if (index < 0 || index >= std::ssize(targetMilestoneRewardItemList)) return;
    const Milestone row = targetMilestoneRewardItemList[index];
    // The tracks are matched by point, not by index, so the royal one may have gaps or another
    // order.
    const Milestone* royal = FindBy(RoyalTrack(), &Milestone::point, row.point);
    cell.SetDescription(Format("{0}{1}{2}", row.point, Text("[POINT]"), Text("[EARN_REWARD]")));
    if (!row.rewardItemList.empty()) {
      cell.SetMilestoneRewardIcon(row.rewardItemList.front(), NormalState(row), false, false);
    }
    if (royal && !royal->rewardItemList.empty()) {
      cell.SetMilestoneRewardIcon(royal->rewardItemList.front(), RoyalState(*royal), true, false);
    } else if (!row.rewardItemList.empty()) {
      // At a point without a royal reward the royal place is filled with the normal reward's icon,
      // in the state NotReceived.
      cell.SetMilestoneRewardIcon(row.rewardItemList.front(), MilestoneRewardState::NotReceived, true, true);
    }
    cell.SetRoyalItemIconGrayoutImageRaycastTarget(true);
    // Each icon asks for the same point on its own track. Whether it is due is not checked here;
    // the receiving side decides that.
    cell.SetOnClickMilestoneRewardIconAction([this, point = row.point] { AskToReceive(point, false); },
                                             [this, point = row.point] { AskToReceive(point, true); });
  }

  // Reports the wish without closing, so the home stays open while the reward is handed out. Point
  // 0, as sent by the button for all, stands for everything due on both tracks.
  void AskToReceive(int64_t point, bool isRoyal) {
    Report({.receivedMilestoneRewardPoint = point,
            .isRoyalMilestoneReward = isRoyal,
            .refreshReceivableMilestoneRewardListAction =
                [weak = weak_from_this()](MilestoneRewardList receivable, MilestoneRewardList royal,
                                          std::vector<int64_t> received, std::vector<int64_t> receivedRoyal) {
                  if (const auto self = std::static_pointer_cast<CollectionEventHomeDialogUIScript>(weak.lock()))
                    self->RenewSelfReward(std::move(receivable), std::move(royal), std::move(received),
                                          std::move(receivedRoyal));
                },
            .result = CollectionEventHomeDialogResultType::ReceiveMilestoneReward});
  }

  void RenewSelfReward(MilestoneRewardList receivable, MilestoneRewardList royal, std::vector<int64_t> received,
                       std::vector<int64_t> receivedRoyal) {
    receivableMilestoneRewardItemList = std::move(receivable);
    receivableRoyalMilestoneRewardItemList = std::move(royal);
    receivedMilestoneRewardPointList = std::move(received);
    receivedRoyalMilestoneRewardPointList = std::move(receivedRoyal);
    // Comes after the lists are replaced, because the badge's condition counts what they hold.
    _tabList[TAB_SELF_MILESTONE_REWARD].ActivateBadge();
    // Redraws whichever tab is on, as the player may have changed tabs since the tap.
    RefreshPanel(true);
  }

  // Bonus.
  void RefreshBonus(bool isChangeScrollPositionEdge) {
    _mainEffectInfiniteScroll->Clear();
    if (!targetGachaBoxList.empty()) {
      _mainEffectInfiniteScroll.Show(
          static_cast<int>(targetGachaBoxList.size()),
          [this](CollectionEventGachaBannerScrollItem& cell, int index) { OnUpdateMainEffectItem(index, cell); });
      // Only a full refresh moves the list: to the box of the worn equipment, or to an edge when
      // nothing is worn or that box is not among the event's boxes.
      if (isChangeScrollPositionEdge) {
        const auto found = std::ranges::find(targetGachaBoxList, WornBoxId(), &GachaBoxInfo::id);
        if (found != targetGachaBoxList.end()) {
          _mainEffectInfiniteScroll->FocusIndex(static_cast<int>(found - targetGachaBoxList.begin()));
        } else {
          _mainEffectInfiniteScroll->ChangeScrollPositionEdge(false);
        }
      }
    }
    _subEffectInfiniteScroll->Clear();
    const std::vector<int64_t> brands =
        collectionEvent ? collectionEvent->subEffectiveBrandIdList : std::vector<int64_t>{};
    if (!brands.empty()) {
      _subEffectInfiniteScroll.Show(
          brands, [](CollectionEventBrandScrollItem& cell, int64_t brandId) { cell.SetImage(brandId); });
    }
    const UserGardenInfo* garden = CurrentGarden();
    const bool isPair = garden && SubType() == CollectionEventSubType::Pair;
    // A partner id of 0 is passed for the other event types and when there is no current garden;
    // the shares are passed in either case.
    _shareUserPointBonusPanel->Show(isPair ? garden->shareUserId : 0,
                                    static_cast<float>(param().shareMainEffectAvatarEquipmentCoefficient),
                                    static_cast<float>(param().shareSubEffectAvatarEquipmentCoefficient));
  }

  // Takes the box of the first worn entry. 0 means that nothing is worn, and
  // OnUpdateMainEffectItem relies on that.
  int64_t WornBoxId() const {
    const auto& entries = param().mainEffectAvatarEquipmentCoefficientList;
    const auto worn =
        std::ranges::find_if(entries, &CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo::isValid);
    return worn == entries.end() ? 0 : worn->gachaBoxId;
  }

  void OnUpdateMainEffectItem(int index, CollectionEventGachaBannerScrollItem& cell) const {
    if (index < 0 || index >= std::ssize(targetGachaBoxList)) return;
    const GachaBoxInfo& box = targetGachaBoxList[index];
    cell.SetImage(box.bannerId);
    cell.ShowGrayoutButton(false, 0);
    const int64_t worn = WornBoxId();
    // With nothing worn the first box carries the mark. With a worn box that is not in this list,
    // no row is marked.
    cell.ShowSelectedMark(worn == 0 ? index == 0 : box.id == worn);
  }

  // Timed refresh: once the server's cache has changed, the ranking is asked for once.
  void SetTimer() {
    // The previous timer is stopped first, so that two of them cannot count the same seconds down
    // twice as fast.
    timerObservable.Dispose();
    timerObservable = Interval(1).Subscribe([this] { OnTimer(); });
    timerObservable.AddTo(bindings());
  }

  void OnTimer() {
    // From 2 the ticks give 1 and then 0, and the request goes out at 0. Further ticks do nothing
    // until a finished refresh sets a new time, so requests do not pile up while one is under way.
    if (rankingReflashRemainingSecond > 0) {
      --rankingReflashRemainingSecond;
      _cautionText.SetText(Text("[COLLECTION_EVENT_RANKING_CAUTIONS_1]", rankingReflashRemainingSecond));
      // Bound to the home like the timer: a ranking that comes after it has closed is not shown anywhere.
      if (rankingReflashRemainingSecond == 0) RefreshRankingFromServer().Subscribe().AddTo(bindings());
    }
  }

  Observable<Unit> RefreshRankingFromServer() {
    const auto answer = co_await APIConnection::CollectionEventGetRanking(param().collectionEventId, 0);
    // Both are replaced before LoadRanking, which draws the own row from them before it waits for
    // the profiles.
    thresholdRankingList = answer.thresholdRankingList;
    selfRanking = answer.userRanking;
    co_await LoadRanking(answer.topRankingList, false);
    // Only a refresh that ran to its end counts down to the next one.
    rankingReflashRemainingSecond = ConstCollectionEvent::CacheChangeTermSeconds() + 1;
    co_return {};
  }

  void SetButtonClickAction() {
    OnTap(_rankingRewardButton, [this] {
      return RankingRewardDialogFactory::Create(collectionEvent
                                                    ? collectionEvent->rankingRewardItemListForEachRankList
                                                    : std::vector<CollectionEventRankingRewardItemListForEachRankMI>{})
          .AsUnit();
    });
    OnTap(_detailButton, [this] {
      return WebViewDialogFactory::Create({.title = Text("[COLLECTION_EVENT_RULE]"),
                                           .url = PageUrl(collectionEvent ? collectionEvent->playDescriptionUrl : "")});
    });
    // The royal flag has no effect together with point 0.
    OnTap(_receiveAllButton, [this] { AskToReceive(0, false); });
    // Passes on the filtered boxes, so the detail dialog lists only those that belong to this
    // event.
    OnTap(_bonusDetailButton, [this] {
      return CollectionEventBonusDetailDialogFactory::Create(
                 {.mainEffectAvatarEquipmentCoefficientList = param().mainEffectAvatarEquipmentCoefficientList,
                  .gachaBoxList = targetGachaBoxList})
          .AsUnit();
    });
    OnTap(_bonusInformationButton, [this] {
      return WebViewDialogFactory::Create(
          {.title = Text("[COLLECTION_EVENT_BONUS]"),
           .url = PageUrl(collectionEvent ? collectionEvent->effectiveDescriptionUrl : "")});
    });
    // Closes the home with the answer; switching to the gacha tab is left to whoever opened it.
    OnTapOnce(_gachaButton, [this] { CloseAndAnswer({.result = CollectionEventHomeDialogResultType::Gacha}); });
  }

  void SetTabAction() {
    // Only a tab that turns on clicks; the one it turns off is silent. The tab that is on when they are bound is the
    // one shown.
    for (const ToggleWithValueAndBadge& tab : _tabList) {
      // The value is captured by copy for each tab. A click on the tab that is already on is
      // ignored, so its list does not lose its position.
      ToggleExtension::OnValueChangedIntentAsObservable(tab, ToggleType::Multiple)
          .Subscribe([this, value = tab.Value()](bool) {
            if (value == currentToggleValue) return;
            currentToggleValue = value;
            RefreshPanel(true);
          })
          .AddTo(bindings());
    }
    // The condition is registered before the badge is first evaluated. It reads the current lists
    // at each call, so a later ActivateBadge picks up what a receipt has changed.
    _tabList[TAB_SELF_MILESTONE_REWARD].SubscribeShowFunc(
        std::function<bool()>([this] { return IsMilestoneReceivable(); }));
    _tabList[TAB_SELF_MILESTONE_REWARD].ActivateBadge();
  }

  const CollectionEventMB* collectionEvent = nullptr;
  int currentToggleValue = TAB_RANKING;
  bool isAssignedEvent = false;
  std::vector<Ranking> targetRankingList;
  std::vector<Ranking> thresholdRankingList;
  std::optional<Ranking> selfRanking;
  std::vector<UserDataInfo> userDataProfileList;
  // Seconds until the next request. It includes the margin and rests at 0 while a refresh is under
  // way.
  int rankingReflashRemainingSecond = 0;
  Subscription timerObservable;
  Subscription ownRow;
  bool hasOwnRow = false;
  std::vector<GachaBoxInfo> targetGachaBoxList;
  MilestoneRewardList receivableMilestoneRewardItemList;
  MilestoneRewardList receivableRoyalMilestoneRewardItemList;
  // Empty until the milestone tab is first drawn or a receipt has reported back.
  std::vector<int64_t> receivedMilestoneRewardPointList;
  std::vector<int64_t> receivedRoyalMilestoneRewardPointList;
  MilestoneRewardList targetMilestoneRewardItemList;

  Label _descriptionText{this, "descriptionText"};
  std::vector<ToggleWithValueAndBadge> _tabList = All<ToggleWithValueAndBadge>(this, "tab");
  Button _closeButton{this, "closeButton"};
  Widget _informationPanel{this, "informationPanel"};
  Label _subEventTypeText{this, "subEventTypeText"};
  Label _groupIdText{this, "groupIdText"};
  Label _holdingPeriodText{this, "holdingPeriodText"};
  Widget _rankingPanel{this, "rankingPanel"};
  RecyclingList<RankingScrollItem> _rankingInfiniteScroll{this, "rankingInfiniteScroll"};
  Button _detailButton{this, "detailButton"};
  Button _rankingRewardButton{this, "rankingRewardButton"};
  Child<RankingScrollItem> _myScrollItem{this, "myScrollItem"};
  Label _warningText{this, "warningText"};
  Widget _myScrollCautionPanel{this, "myScrollCautionPanel"};
  Label _myScrollCautionText{this, "myScrollCautionText"};
  Label _cautionText{this, "cautionText"};
  Widget _milestonePanel{this, "milestonePanel"};
  RecyclingList<MilestoneRewardScrollItem> _milestoneRewardInfiniteScroll{this, "milestoneRewardInfiniteScroll"};
  Label _receivableMilestoneRewardCountText{this, "receivableMilestoneRewardCountText"};
  Button _receiveAllButton{this, "receiveAllButton"};
  Widget _receiveAllButtonGrayOutPanel{this, "receiveAllButtonGrayOutPanel"};
  Widget _bonusPanel{this, "bonusPanel"};
  Button _bonusDetailButton{this, "bonusDetailButton"};
  Button _bonusInformationButton{this, "bonusInformationButton"};
  RecyclingList<CollectionEventGachaBannerScrollItem> _mainEffectInfiniteScroll{this, "mainEffectInfiniteScroll"};
  RecyclingList<CollectionEventBrandScrollItem> _subEffectInfiniteScroll{this, "subEffectInfiniteScroll"};
  Button _gachaButton{this, "gachaButton"};
  Label _totalEffectText{this, "totalEffectText"};
  Label _mainEffectText{this, "mainEffectText"};
  Label _subEffectText{this, "subEffectText"};
  Label _mainEffectNumText{this, "mainEffectNumText"};
  Label _subEffectNumText{this, "subEffectNumText"};
  Label _mainEffectDescriptionText{this, "mainEffectDescriptionText"};
  Label _subEffectDescriptionText{this, "subEffectDescriptionText"};
  Child<PartnerBonusPanel> _shareUserPointBonusPanel{this, "shareUserPointBonusPanel"};
};

}  // namespace

// The request is moved into the dialog, which reads it for as long as it is open. The observable
// can emit more than once, since a milestone wish is reported without closing.
Observable<CollectionEventHomeDialogResponse> CollectionEventHomeDialogFactory::Create(
    CollectionEventHomeDialogRequest request) {
  return ShowDialog<CollectionEventHomeDialogUIScript>(std::move(request));
}

}  // namespace velmora
