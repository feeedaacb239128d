/*
 * Chooses the texts and fills the list of a reward dialog, both for the plain template here and
 * for the dialogs built on the shared base. The base's Init calls FillInReceiveTexts before the
 * common Init and ShowReceivedItems after it. Both Create overloads end in the same ShowDialog
 * call.
 */
#include "ui/dialogs/common_receive_dialog.h"

#include "rules/item.h"
#include "ui/dialogs/common_receive_dialog_base.h"

namespace velmora {
namespace {

class CommonReceiveDialogUIScript : public CommonReceiveDialogUIScriptBase<CommonReceiveDialogRequest> {
 public:
  static constexpr auto kTemplate = "common_receive_dialog";
};

}  // namespace

void detail::FillInReceiveTexts(CommonReceiveDialogRequest& request) {
  // Any type other than Information gets the confirmation texts. Title and content are judged
  // apart, so a caller may give one and leave the other to be filled in.
  const bool isResult = request.type == CommonDialogInfo::DialogType::Information;
  if (request.title.empty()) request.title = Text(isResult ? "[RECEIVING_RESULT]" : "[RECEIVING_CONFIRM]");
  if (request.content.empty()) {
    request.content = Text(isResult ? "[RECEIVING_RESULT_CONTENT]" : "[RECEIVING_CONFIRM_CONTENT]");
  }
}

void detail::ShowReceivedItems(const RecyclingList<CommonReceiveScrollItem>& list,
                               const CommonReceiveDialogRequest& request) {
  std::vector<UserItemPtr> userItemList = request.userItemList;
  // Null entries are dropped from a copy, so the request keeps its list as given.
  std::erase(userItemList, nullptr);
  std::vector<ReceivedItemInfo> rows = ItemUtil::GetReceivedItemList(userItemList, request.isDoublePrice);
  list->widget().Set("rowCount", static_cast<int>(rows.size()));
  // The flag is captured by value, so the callback does not depend on the request reference.
  // Blanking the number comes after SetItem, or the item's own number could replace it.
  list.Show(std::move(rows), [isHideNum = request.isHideNumText](CommonReceiveScrollItem& cell, const auto& row) {
    cell.SetItem(*row.userItem);
    cell.ShowBonusBalloon(row.isBonus);
    if (isHideNum) cell.SetNumText("");
  });
}

Observable<CommonReceiveDialogResponse> CommonReceiveDialogFactory::Create(CommonReceiveDialogRequest request) {
  return ShowDialog<CommonReceiveDialogUIScript>(request, {.displayingOnDialog = request.displayingOnDialog});
}

Observable<CommonReceiveDialogResponse> CommonReceiveDialogFactory::Create(const std::vector<ItemMI>& rewardItemList,
                                                                           std::string title, std::string content) {
  CommonReceiveDialogRequest request{.userItemList = ItemUtil::CreateUserItemInfo(rewardItemList)};
  request.title = std::move(title);
  request.content = std::move(content);
  return Create(std::move(request));
}

}  // namespace velmora
