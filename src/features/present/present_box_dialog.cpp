// The presents that wait in the box, newest or oldest first: one taken by its row, all at once, or the history of
// what was taken.

#include "features/present/present_box_dialog.h"

#include <algorithm>

#include "features/present/present_box_scroll_item.h"
#include "features/present/present_display.h"
#include "features/present/present_history_dialog.h"
#include "master/constants/shop.h"
#include "prefs/sort.h"
#include "rules/item.h"
#include "server/api/endpoints/present.h"
#include "server/context/application_context.h"
#include "services/util/text_util.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// A partner's presents wait in the garden's treasure box, and those of the ranking in its own.
bool IsListed(const UserPresentBoxInfo& entry) {
  return !entry.isDeleted && entry.receiveType != ReceiveType::Present &&
         entry.receiveType != ReceiveType::PurchasePresent && entry.receiveType != ReceiveType::GPRankingPresent;
}

// The ids in chunks of the most that one request may take; a limit of 0 takes all at once.
std::vector<std::vector<int64_t>> Chunks(const std::vector<int64_t>& ids, int limit) {
  std::vector<std::vector<int64_t>> chunks;
  // A limit of 0 makes one chunk of everything, and the floor of 1 keeps the step above 0 for an
  // empty list. Seven ids under a limit of 3 give chunks of 3, 3 and 1; no ids give no chunk.
  const size_t size = limit > 0 ? static_cast<size_t>(limit) : std::max<size_t>(ids.size(), 1);
  for (size_t start = 0; start < ids.size(); start += size)
    chunks.emplace_back(ids.begin() + static_cast<std::ptrdiff_t>(start),
                        ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), start + size)));
  return chunks;
}

// Works with two lists: _presents holds what the request or the last reload brought, and _shown
// the filtered, sorted part that is on screen. Refresh rebuilds the second from the first.
// Receiving goes by _shown, so an entry that the filter hides is not requested.
class PresentBoxDialogUIScript : public GenericDialogBase<PresentBoxDialogRequest, PresentBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "present_box_dialog";

  void Init() override {
    _presents = param().userPresentBoxList;
    // The toggle gets the stored value before its handler is bound, since binding runs the handler
    // with the value shown. That first run sets _isAscending and fills the list, so _presents must
    // be set by then too.
    _isAscendingOrderToggle.SetOn(LocalPrefsUtil::Sort::PresentBoxIsAscendingOrder.Get());
    // The count is taken at the tap, so it reflects what was received in the meantime.
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.num = static_cast<int>(_shown.size())}); });
    OnTap(_receiveAllButton, [this] { return ReceiveAll(); });
    OnTap(_receiveHistoryButton, [] { return OpenHistory(); });
    OnToggle(_isAscendingOrderToggle, [this](bool isOn) {
      _isAscending = isOn;
      Refresh();
      LocalPrefsUtil::Sort::PresentBoxIsAscendingOrder.Set(isOn);
    });
  }

 private:
  void Refresh() {
    _shown.clear();
    for (const UserPresentBoxInfo& entry : _presents) {
      if (IsListed(entry)) _shown.push_back(entry);
    }
    // Stable, so presents of the same time keep their order from _presents in either direction.
    std::ranges::stable_sort(_shown, [this](const UserPresentBoxInfo& a, const UserPresentBoxInfo& b) {
      return _isAscending ? a.modifyAt < b.modifyAt : a.modifyAt > b.modifyAt;
    });
    _receivablePresentNumText.SetText(Text("[COUNT]", std::ssize(_shown)));
    _receiveAllButtonGlayOutPanel.SetActive(_shown.empty());
    _list.Show(_shown, [this](PresentBoxScrollItem& cell, const UserPresentBoxInfo& entry) { FillRow(cell, entry); });
  }

  void FillRow(PresentBoxScrollItem& cell, const UserPresentBoxInfo& entry) {
    cell.SetName(TextUtil::GetItemNameAndDescription(entry.itemType, entry.itemId).name);
    cell.iconItem().SetItem(entry.CreatePresentItemMI());
    cell.iconItem().SetNum(entry.num);
    cell.SetDescription(entry.display);
    cell.SetReceivePanelTitleText(Text("[RECEIVING_PERIOD]"));
    cell.SetReceiveDateLimit(entry.receiveDateLimit);
    cell.SetReceiveButtonPanel(true);
    cell.SetButtonText(Text("[RECEIVE]"));
    // The handler copies the id, because _shown is rebuilt on refresh and a reference to its entry
    // would dangle.
    cell.SetOnClickAction([this, id = entry.id] { return ReceiveOne(id); });
  }

  // The row stays in the list until the reward dialog is done; only then is the box reloaded.
  Observable<Unit> ReceiveOne(int64_t id) {
    const auto answer = co_await APIConnection::PresentRecieve(id);
    co_await CommonReceiveDialogFactory::Create(answer.rewardItemList);
    co_await ReloadPresents();
    co_return {};
  }

  // Sends one request per chunk, each after the answer to the one before, and gathers the rewards
  // so that a single dialog shows them all.
  Observable<Unit> ReceiveAll() {
    std::vector<int64_t> ids;
    for (const UserPresentBoxInfo& entry : _shown) ids.push_back(entry.id);
    std::vector<ItemMI> rewards;
    for (const std::vector<int64_t>& chunk : Chunks(ids, ConstPresent::ReceivableOnceLimitNum())) {
      const auto answer = co_await APIConnection::PresentReceiveList(chunk);
      rewards.insert(rewards.end(), answer.rewardItemList.begin(), answer.rewardItemList.end());
    }
    // With nothing in the list there are no chunks and no request, so it ends here without a
    // dialog.
    if (rewards.empty()) co_return {};
    co_await CommonReceiveDialogFactory::Create(ItemUtil::PutTogetherItemMI(rewards));
    co_await ReloadPresents();
    co_return {};
  }

  // Reads the presents from the user data, not from an answer, so it must run after the request
  // that takes them.
  Observable<Unit> ReloadPresents() {
    _presents = co_await PresentUtil::ComplementDisplayObservable(ApplicationContext::UserData().userPresentBoxList);
    Refresh();
    co_return {};
  }

  static Observable<Unit> OpenHistory() {
    const auto answer = co_await APIConnection::GetUserPresentBoxList(0);
    PresentHistoryDialogRequest request;
    // The history goes through the same completion as the box, which turns stored records into
    // readable text.
    request.userPresentBoxList = co_await PresentUtil::ComplementDisplayObservable(answer.userPresentBoxList);
    co_await PresentHistoryDialogFactory::Create(std::move(request));
    co_return {};
  }

  std::vector<UserPresentBoxInfo> _presents;
  std::vector<UserPresentBoxInfo> _shown;
  bool _isAscending = false;

  Button _closeButton{this, "closeButton"};
  Toggle _isAscendingOrderToggle{this, "isAscendingOrderToggle"};
  Button _receiveAllButton{this, "receiveAllButton"};
  Widget _receiveAllButtonGlayOutPanel{this, "receiveAllButtonGlayOutPanel"};
  Button _receiveHistoryButton{this, "receiveHistoryButton"};
  Label _receivablePresentNumText{this, "receivablePresentNumText"};
  RecyclingList<PresentBoxScrollItem> _list{this, "list"};
};

}  // namespace

Observable<PresentBoxDialogResponse> PresentBoxDialogFactory::Create(PresentBoxDialogRequest request) {
  return ShowDialog<PresentBoxDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
