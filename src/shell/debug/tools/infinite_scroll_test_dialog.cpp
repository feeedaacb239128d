/*
 * Fills one recycling list with every avatar equipment row the master data returns, so that
 * scrolling can be tried on real data. Init copies the rows into the dialog and hands them to the
 * list with a function that fits an icon cell to a row.
 */
#include "shell/debug/tools/infinite_scroll_test_dialog.h"

#include "base/log.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

class InfiniteScrollTestDialogUIScript
    : public GenericDialogBase<InfiniteScrollTestDialogRequest, InfiniteScrollTestDialogResponse> {
 public:
  static constexpr auto kTemplate = "infinite_scroll_test_dialog";

  void Init() override {
    OnTap(_closeButton, [this] { CloseAndAnswer(); });
    const auto& rows = GetMasterOf<AvatarEquipmentMB>();
    _itemList.assign(rows.begin(), rows.end());
    // Both the image and the tap action are set on each call, so a cell given another row keeps
    // neither from the row before.
    _list.Show(_itemList, [](IconItem& icon, const AvatarEquipmentMB& row) {
      icon.SetIconImage(ItemType::AvatarEquipment, row.id);
      icon.SetOnClickAction([] { Log("Hello!"); });
    });
  }

 private:
  Button _closeButton{this, "closeButton"};
  RecyclingList<IconItem> _list{this, "infiniteScroll"};
  std::vector<AvatarEquipmentMB> _itemList;
};

}  // namespace

Observable<InfiniteScrollTestDialogResponse> InfiniteScrollTestDialogFactory::Create(
    InfiniteScrollTestDialogRequest request) {
  return ShowDialog<InfiniteScrollTestDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
