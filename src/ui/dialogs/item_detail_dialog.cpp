/*
 * Shows one item's card, either just to read or with a button to use the item and a countdown of
 * the running effect. Both dialogs fill the card through RefreshPanel, which reads the master row
 * and the player's current user data at each call. The confirm dialog can therefore be refreshed
 * in place after a use, through the function it hands out with its answer.
 */
#include "ui/dialogs/item_detail_dialog.h"

#include <algorithm>

#include "base/string_util.h"
#include "master/master_record.h"
#include "master/tables/item_text.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_items.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

std::string ExpirationText(ItemType itemType) {
  const DateTime date = ItemUtil::GetPossessionExpirationDate(ApplicationContext::UserData(), itemType);
  // A date at or before the epoch counts as no expiry and gives an empty text.
  if (date <= QenEnv::Epoch()) return {};
  return StringUtil::GetDateTextUpToMinutes(ForeignVersionUtil::ConvertDateToLocalIfNeeded(date));
}

void RefreshPanel(ItemDetailScrollItem& card, const ItemDetailDialogRequest& item) {
  const ItemDescriptionMB* row = GetMasterOf<ItemDescriptionMB>().Find(
      [&item](const ItemDescriptionMB& row) { return row.itemType == item.itemType && row.itemId == item.itemId; });
  // Type and id together identify the row. Without one the whole card is hidden, and its old
  // contents are not touched.
  card.widget().SetActive(row != nullptr);
  if (!row) return;

  card.SetName(row->name());
  card.SetDescription(row->description());
  card.SetNumText(ToString(ItemUtil::GetPossessionNum(ApplicationContext::UserData(), item.itemType, item.itemId)));
  card.SetExpirationDateText(ExpirationText(item.itemType));
  // Only a Property with a colour set gets the heart icon; the colour's enum value then serves as
  // the icon id in place of the item id.
  if (item.itemType == ItemType::Property && item.gardenColorType != GardenColorType::None) {
    card.iconItem().SetIconImage(IconItemType::Heart, static_cast<int64_t>(item.gardenColorType));
  } else {
    card.iconItem().SetIconImage(item.itemType, item.itemId);
  }
}

class ItemDetailDialogUIScript : public GenericDialogBase<ItemDetailDialogRequest> {
 public:
  static constexpr auto kTemplate = "item_detail_dialog";

  void Init() override {
    RefreshPanel(*_card, param());
    CloseOnTap(_closeButton);
  }

 private:
  Child<ItemDetailScrollItem> _card{this, "card"};
  Button _closeButton{this, "closeButton"};
};

class ItemDetailConfirmDialogUIScript
    : public GenericDialogBase<ItemDetailConfirmDialogRequest, ItemDetailConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "item_detail_confirm_dialog";

  void Init() override {
    _limitTimePanel.SetActive(param().isShowLimitTimePanel);
    Refresh(param().limitTime);
    CloseOnTap(_closeButton, {{CommonDialogResultType::No}});
    // A repeatable use reports an answer and leaves the dialog open, with the function to refresh
    // it; a single use closes the dialog with the default response.
    OnTap(_useButton, [this] { param().isRepeatable ? Report({.refreshAction = Refresher()}) : CloseAndAnswer(); });
  }

 private:
  // The caller may keep it for longer than the dialog is open.
  std::function<void(DateTime)> Refresher() {
    // The widget handle is tested before anything is reached through `this`, so a late call does
    // nothing once the handle is empty.
    return [this, dialog = widget()](DateTime limitTime) {
      if (dialog) Refresh(limitTime);
    };
  }

  void Refresh(DateTime limitTime) {
    RefreshPanel(*_card, param());
    // The old countdown must end first, or it would go on writing the previous limit over the new
    // one.
    _timer.Dispose();
    _timer = Interval(1).Subscribe([this, limitTime] { ShowTimeLeft(limitTime); }).AddTo(bindings());
    // This shows the time at once instead of after the first tick. It follows the assignment so
    // that, for a limit already past, the Dispose in ShowTimeLeft stops the new timer.
    ShowTimeLeft(limitTime);
  }

  void ShowTimeLeft(DateTime limitTime) {
    const double hoursLeft = (limitTime - QenEnv::Now()).TotalHours();
    _limitTimeText.SetText(hoursLeft > 0 ? TextUtil::GetRemindTimeText(limitTime, true) : Text("[NO_USED]"));
    // With a maxValue of 8, two hours left give 0.25 and ten hours give a full bar; a past limit
    // is negative and clamps to 0.
    _progressBar.Set("value", std::clamp(hoursLeft / param().maxValue, 0.0, 1.0));
    if (hoursLeft <= 0) _timer.Dispose();
  }

  Child<ItemDetailScrollItem> _card{this, "card"};
  Widget _limitTimePanel{this, "limitTimePanel"};
  Label _limitTimeText{this, "limitTimeText"};
  Widget _progressBar{this, "progressBar"};
  Button _useButton{this, "useButton"};
  Button _closeButton{this, "closeButton"};
  Subscription _timer;
};

}  // namespace

Observable<Unit> ItemDetailDialogFactory::Create(ItemDetailDialogRequest request) {
  return ShowDialog<ItemDetailDialogUIScript>(request, {.displayingOnDialog = false});
}

Observable<ItemDetailConfirmDialogResponse> ItemDetailConfirmDialogFactory::Create(
    ItemDetailConfirmDialogRequest request) {
  return ShowDialog<ItemDetailConfirmDialogUIScript>(request);
}

}  // namespace velmora
