/*
 * Lists the presents of the request in the order given, one row each, without sorting, filtering
 * or fetching anything. Init() hands the list to FillRow(), which dresses each cell as a past
 * entry, with a receiving time and no receive button. The only action left to the player is
 * closing the dialog.
 */
#include "features/present/present_history_dialog.h"

#include "base/string_util.h"
#include "features/present/present_box_scroll_item.h"
#include "server/context/edition.h"
#include "services/util/text_util.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

void FillRow(PresentBoxScrollItem& cell, const UserPresentBoxInfo& present) {
  cell.SetName(TextUtil::GetItemName(present.itemType, present.itemId));
  cell.iconItem().SetItem(present.CreatePresentItemMI());
  cell.iconItem().SetNum(present.num);
  // The text is shown as it stands, so a JSON record from the server must be turned into words
  // before the request is built.
  cell.SetDescription(present.display);
  cell.SetReceivePanelTitleText(Text("[RECEIVING_TIME]"));
  // The receiving time is taken from modifyAt, passed through the local conversion before it is
  // formatted.
  cell.SetReceivedDate(
      StringUtil::GetDateTextUpToMinutes(ForeignVersionUtil::ConvertDateToLocalIfNeeded(present.modifyAt)));
  cell.SetReceiveButtonPanel(false);
}

class PresentHistoryDialogUIScript
    : public GenericDialogBase<PresentHistoryDialogRequest, PresentHistoryDialogResponse> {
 public:
  static constexpr auto kTemplate = "present_history_dialog";

  void Init() override {
    _list.Show(param().userPresentBoxList, FillRow);
    CloseOnTap(_closeButton);
  }

 private:
  RecyclingList<PresentBoxScrollItem> _list{this, "list"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<PresentHistoryDialogResponse> PresentHistoryDialogFactory::Create(PresentHistoryDialogRequest request) {
  return ShowDialog<PresentHistoryDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
