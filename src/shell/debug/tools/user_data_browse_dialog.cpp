/*
 * Shows a copy of the user data as a list with one button per member and opens the tapped member
 * in a second dialog. Init takes the copy and turns it into rows, and OnUpdateItem fills a cell
 * from its row. Open then decides by the row's type how to show it: a list or a record goes to the
 * detail dialog as rows, and a record of plain values alone becomes one long text. The rows point
 * into the copy and share its ownership, so they stay readable while the app's own data changes.
 */
#include "shell/debug/tools/user_data_browse_dialog.h"

#include "base/format.h"
#include "server/context/application_context.h"
#include "shell/debug/debug_util.h"
#include "shell/debug/tools/user_data_browse_detail_dialog.h"
#include "ui/cells/scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using namespace UserDataBrowse;

// True for an empty vector as well, so a caller that needs at least one row has to check for that
// itself.
bool HoldsOnlyPlainValues(const std::vector<UserDataBrowseDisplayInfo>& rows) {
  return std::ranges::all_of(rows, [](const auto& row) { return row.type == DisplayInfoType::OutsideList; });
}

class UserDataBrowseDialogUIScript
    : public GenericDialogBase<UserDataBrowseDialogRequest, UserDataBrowseDialogResponse> {
 public:
  static constexpr auto kTemplate = "user_data_browse_dialog";

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    // Taken once: what the app holds as the browser opens.
    const auto snapshot = std::make_shared<const UserDataInfo>(ApplicationContext::UserData());
    _userDataList = GetParameterNameAndValue(RowOf(snapshot, TypeOf<UserDataInfo>()));
    _list.Show(std::ssize(_userDataList), [this](ScrollItem& cell, int index) { OnUpdateItem(index, cell); });
  }

 private:
  void OnUpdateItem(int index, ScrollItem& cell) {
    if (index < 0 || index >= std::ssize(_userDataList)) return;
    const UserDataBrowseDisplayInfo& row = _userDataList[index];
    cell.iconItem().widget().SetActive(false);
    cell.SetName(row.name);
    cell.SetButtonText("開く");
    // The action holds its own copy of the row, and with it a share of the snapshot, so it depends
    // neither on the cell nor on the vector's storage.
    cell.SetOnClickAction([row] { return Open(row); });
  }

  static Observable<Unit> Open(UserDataBrowseDisplayInfo row) {
    UserDataBrowseDetailRequest request{.title = row.name};
    if (row.type == DisplayInfoType::List) {
      // Each element adds one inner list, even when it is no record and has no members, so the
      // inner lists stay in step with the elements.
      for (const UserDataBrowseDisplayInfo& element : row.GetValueList())
        request.listTypeDisplayList.push_back(GetParameterNameAndValue(element));
      request.displayType = request.listTypeDisplayList.empty() ? DisplayInfoType::NotDisplay : DisplayInfoType::List;
    } else if (row.type == DisplayInfoType::Class) {
      request.displayList = GetParameterNameAndValue(row);
      if (!request.displayList.empty() && HoldsOnlyPlainValues(request.displayList)) {
        std::string content;
        for (const UserDataBrowseDisplayInfo& member : request.displayList) {
          // The break goes before every member but the first. A plain row gives at least ":", so
          // content is no longer empty after one pass: id 5 and level 7 read "id:5", a break,
          // "level:7".
          if (!content.empty()) content += "\r\n";
          content += GetDisplayInformation(member);
        }
        return DebugUtil::CreateLongSentenceDialogObservable(row.name, content);
      }
      request.displayType = request.displayList.empty() ? DisplayInfoType::NotDisplay : DisplayInfoType::OutsideList;
    }
    // A member that holds nothing opens with its name alone.
    return UserDataBrowseDetailDialogFactory::Create(std::move(request)).AsUnit();
  }

  Button _closeButton{this, "closeButton"};
  RecyclingList<ScrollItem> _list{this, "infiniteScroll"};
  std::vector<UserDataBrowseDisplayInfo> _userDataList;
};

}  // namespace

Observable<UserDataBrowseDialogResponse> UserDataBrowseDialogFactory::Create(UserDataBrowseDialogRequest request) {
  return ShowDialog<UserDataBrowseDialogUIScript>(std::move(request));
}

}  // namespace velmora
