// The developer tools of collection events and of what is shown beside them: ribbons, charge bonuses, gacha revival.
#include <algorithm>
#include <cmath>
#include <map>

#include "base/enum.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "base/scheduler.h"
#include "features/collection_event/collection_event_flows.h"
#include "features/shop/bonus/charge_bonus_flows.h"
#include "master/tables/bonus.h"
#include "master/tables/event.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/campaign.h"
#include "server/api/endpoints/collection_event.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/ribbon.h"
#include "server/context/locale/text.h"
#include "services/util/collection_event_prefs.h"
#include "services/util/collection_event_state.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/actions/shared_flows.h"
#include "shell/debug/debug_util.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora::DebugActionSets {

std::vector<int64_t> GetAllGroupIdListByRule(const CollectionEventGroupDivideRuleMI& rule) {
  if (rule.targetIdType != CollectionEventGroupDivideRuleTargetIdType::MinUserIdWithColor) return {};
  // The conditions in the order of their first range, each with its numbers counted from 1.
  std::vector<std::pair<int64_t, std::vector<int64_t>>> groups;
  for (const CollectionEventGroupDivideRuleRangeMI& range : rule.rangeList) {
    auto group = std::ranges::find(groups, range.additionalCondition, &std::pair<int64_t, std::vector<int64_t>>::first);
    if (group == groups.end()) group = groups.insert(groups.end(), {range.additionalCondition, {}});
    const double quotient =
        std::ceil(static_cast<double>(range.endId - range.startId) / static_cast<double>(range.divideNum));
    if (!std::isfinite(quotient) || quotient < 1) continue;
    const auto count = static_cast<int64_t>(quotient);
    const auto first = static_cast<int64_t>(group->second.size());
    for (int64_t number = first + 1; number <= first + count; ++number) group->second.push_back(number);
  }
  std::vector<int64_t> ids;
  for (const auto& [condition, numbers] : groups) {
    for (const int64_t number : numbers) ids.push_back(number * 24 + condition % 24 - 23);
  }
  return ids;
}

namespace {

using DebugActionFlows::ShowAsJson;
using DebugActionFlows::ShowLongText;

const CollectionEventMB* RunningEvent() { return CollectionEventUtil::GetOpenedCollectionEvent(true); }

const ChargeBonusMB* RunningChargeBonus() { return ShopUtil::FindRunningChargeBonus(); }

Observable<Unit> ShowRunningEvent() {
  constexpr std::string_view kTitle = "開催中の収集イベント確認";
  const CollectionEventMB* event = RunningEvent();
  if (!event) {
    co_await ShowLongText(std::string(kTitle), "現在、開催中の収集イベントはありません。");
    co_return {};
  }
  std::string content = Format("id:{0}\n", event->id) + "name:" + event->title() +
                        "\ndescription:" + event->description() + "\n" + Format("type:{0}\n", EnumName(event->type)) +
                        Format("subType:{0}\n", EnumName(event->subType)) +
                        Format("startDate:{0}\n", event->startDate) + Format("endDate:{0}\n", event->endDate) +
                        Format("expireDate:{0}", event->expireDate);
  co_await ShowLongText(std::string(kTitle), std::move(content));
  co_return {};
}

Observable<Unit> ShowPointHistory() {
  const CollectionEventMB* event = RunningEvent();
  if (!event) co_return {};
  const auto answer = co_await APIConnection::CollectionEventGetPointHistory(event->id);
  std::string content;
  for (const UserCollectionEventPointHistoryInfo& entry : answer.userCollectionEventPointHistoryList) {
    if (!content.empty()) content += "\n";
    content += Format("add:{0} total:{1} addType:{2}", entry.additionalPoint, entry.totalPoint,
                      EnumName(entry.collectionEventPointAdditionType));
  }
  co_await ShowLongText("GetPointHistory", std::move(content));
  co_return {};
}

Observable<Unit> ShowRanking() {
  const CollectionEventMB* event = RunningEvent();
  if (!event) co_return {};
  co_await ShowAsJson("GetRankingApi", co_await APIConnection::CollectionEventGetRanking(event->id, 0));
  co_return {};
}

Observable<Unit> ShowSpecialEffect() {
  const CollectionEventMB* event = RunningEvent();
  if (!event) co_return {};
  co_await ShowAsJson("GetSpecialEffectApi", co_await APIConnection::CollectionEventGetSpecialEffect(event->id));
  co_return {};
}

Observable<Unit> ShowReceivableReward() {
  const CollectionEventMB* event = RunningEvent();
  if (!event) co_return {};
  co_await ShowAsJson("GetReceivableRewardApi", co_await APIConnection::CollectionEventGetReceivableReward(event->id));
  co_return {};
}

Observable<Unit> ShowRibbons() {
  co_await ShowAsJson("RibbonGet", co_await APIConnection::RibbonGet());
  co_return {};
}

Observable<Unit> SetThreeRandomRibbons() {
  auto ribbons = (co_await APIConnection::RibbonGet()).userRibbonList;
  Random::Shuffle(ribbons);
  std::vector<int64_t> chosen;
  for (size_t i = 0; i < std::min<size_t>(3, ribbons.size()); ++i) chosen.push_back(ribbons[i].ribbonId);
  co_await ShowAsJson("RibbonSetランダムに3つセット", co_await APIConnection::RibbonSet(chosen));
  GardenManager::SetMyThumbnail();
  co_return {};
}

Observable<Unit> ShowChargeBonus() {
  const ChargeBonusMB* bonus = RunningChargeBonus();
  if (!bonus) co_return {};
  co_await ShowAsJson("ChargeBonusGet", co_await APIConnection::ChargeBonusGet(bonus->id));
  co_return {};
}

Observable<Unit> ReceiveAllChargeBonus() {
  const ChargeBonusMB* bonus = RunningChargeBonus();
  if (!bonus) co_return {};
  const auto status = co_await APIConnection::ChargeBonusGet(bonus->id);
  const auto received = co_await APIConnection::ChargeBonusReceive(status.receivableChargeBonusRewardIdList);
  CommonReceiveDialogRequest request;
  request.type = CommonDialogInfo::DialogType::Information;
  request.title = Text("[REWARD]");
  request.content = Text("[REWARD_RECEIVED_CONTENT]");
  request.userItemList = ItemUtil::CreateUserItemInfo(ItemUtil::PutTogetherItemMI(received.rewardItemList));
  co_await CommonReceiveDialogFactory::Create(std::move(request));
  co_return {};
}

Observable<Unit> ShowGachaRevival() {
  co_await ShowAsJson("GachaGetGachaRevivalInformation", co_await APIConnection::GachaGetGachaRevivalInformation());
  co_return {};
}

void ToastStoredValues() {
  namespace Prefs = LocalPrefsUtil::CollectionEvent;
  DebugUtil::AddToast("EventPoint", Prefs::EventPoint().Get(), "PaidOrbToday", Prefs::PaidOrbToday.Get(),
                      "MaxEventPoint", Prefs::MaxEventPoint().Get(), "ReceivedMilestoneRewardPointList",
                      Prefs::ReceivedMilestoneRewardPointList().Get());
}

constexpr size_t kTopRankings = 50;

Observable<Unit> GatherTopRankings() {
  const CollectionEventMB* event = RunningEvent();
  if (!event) {
    Log("開催中の収穫イベントがありません");
    co_return {};
  }
  const int64_t eventId = event->id;
  std::vector<CollectionEventRankingInfo> collected;
  for (const int64_t groupId : GetAllGroupIdListByRule(event->groupDivideRule)) {
    const auto answer = co_await APIConnection::CollectionEventGetRanking(eventId, groupId);
    collected.insert(collected.end(), answer.topRankingList.begin(), answer.topRankingList.end());
    co_await NextFrame();
  }
  std::ranges::stable_sort(collected, std::greater{}, &CollectionEventRankingInfo::point);
  if (collected.size() > kTopRankings) collected.resize(kTopRankings);
  DebugUtil::AddToast("収穫イベントポイント獲得上位情報", ToJson(collected));
  co_return {};
}

EntryList Entries() {
  constexpr DebugCategory kCategory = DebugCategory::CollectionEvent;
  const auto entry = [](std::string label, Observable<Unit> (*flow)()) {
    return MakeEntry(kCategory, std::move(label), [flow] { flow().Subscribe(); });
  };
  return {
      MakeEntry(kCategory, "疑似機能イベントスポットTap",
                [] { CollectionEventUtil::OpenRankingDialogObservable().Subscribe(); }),
      entry("開催中の収集イベント確認", &ShowRunningEvent),
      entry("Pt入手ログ確認", &ShowPointHistory),
      entry("GetRankingApi", &ShowRanking),
      entry("GetSpecialEffectApi", &ShowSpecialEffect),
      entry("GetReceivableRewardApi", &ShowReceivableReward),
      entry("RibbonGet", &ShowRibbons),
      entry("RibbonSetランダムに3つセット", &SetThreeRandomRibbons),
      entry("ChargeBonusGet", &ShowChargeBonus),
      entry("ChargeBonusReceiveAll", &ReceiveAllChargeBonus),
      MakeEntry(kCategory, "OpenChargeBonusDialog",
                [] { ChargeBonusUtil::OpenChargeBonusDialogObservable().Subscribe(); }),
      entry("GachaGetGachaRevivalInformation", &ShowGachaRevival),
      MakeEntry(kCategory, "Prefs確認", &ToastStoredValues),
      entry("現在開催中の収穫イベントのポイント獲得上位情報を取得", &GatherTopRankings),
  };
}

}  // namespace

std::unique_ptr<ITestAction> CollectionEvent() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
