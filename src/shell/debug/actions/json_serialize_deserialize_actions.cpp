// The developer tool of the JSON codec: login bonus records written and read back, and the items they name.
#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "records/qen_env.h"
#include "records/user/system.h"
#include "rules/item.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora::DebugActionSets {
namespace {

constexpr size_t kBonusRows = 3;

void ConvertLoginBonuses() {
  // The rows are copied because the shuffle reorders them in place; the master table keeps its
  // order.
  std::vector<DailyLoginBonusMB> rows = GetMasterOf<DailyLoginBonusMB>().GetAll();
  Random::Shuffle(rows);
  std::vector<DailyLoginBonusInfo> bonuses;
  // The smaller of the two counts bounds the loop: a table of two rows gives two records, and an
  // empty one gives none.
  for (size_t i = 0; i < std::min(kBonusRows, rows.size()); ++i) {
    bonuses.push_back({.dailyLoginBonusId = rows[i].id, .receivedDay = QenEnv::Now()});
  }
  const std::string text = ToJson(bonuses);
  Log("変換結果 :\n" + text);
  std::vector<ItemMI> rewards;
  // The ids are taken from the parsed text and not from the records above, so the items in the
  // dialog show what survived the round trip.
  for (const DailyLoginBonusInfo& bonus : FromJson<std::vector<DailyLoginBonusInfo>>(text)) {
    // An id that matches no row adds no items, and the remaining records are still read.
    if (const DailyLoginBonusMB* row = GetMasterOf<DailyLoginBonusMB>().Get(bonus.dailyLoginBonusId)) {
      rewards.insert(rewards.end(), row->rewardItemList.begin(), row->rewardItemList.end());
    }
  }
  CommonReceiveDialogRequest request;
  request.title = "Json変換テスト";
  request.content = "Jsonから以下のアイテムを復元しました";
  request.userItemList = ItemUtil::CreateUserItemInfo(rewards);
  CommonReceiveDialogFactory::Create(std::move(request)).Subscribe();
}

EntryList Entries() { return {MakeEntry(DebugCategory::Develop, "Json変換テスト", &ConvertLoginBonuses)}; }

}  // namespace

std::unique_ptr<ITestAction> JsonSerializeDeserialize() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
