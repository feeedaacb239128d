#include "shell/debug/tools/user_data_browse_detail_dialog.h"

#include "base/format.h"
#include "shell/debug/debug_util.h"
#include "ui/cells/scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using namespace UserDataBrowse;

class UserDataBrowseDetailDialogUIScript
    : public GenericDialogBase<UserDataBrowseDetailRequest, UserDataBrowseDetailResponse> {
 public:
  static constexpr auto kTemplate = "user_data_browse_detail_dialog";

  void Init() override {
    _title.SetText(param().title);
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    RefreshPanel();
  }

 private:
  void RefreshPanel() {
    if (param().displayType == DisplayInfoType::NotDisplay) return _list.Show(0, {});
    if (param().displayType == DisplayInfoType::List) {
      return _list.Show(std::ssize(param().listTypeDisplayList),
                        [this](ScrollItem& cell, int index) { OnUpdateListedItem(index, cell); });
    }
    _list.Show(std::ssize(param().displayList), [this](ScrollItem& cell, int index) { OnUpdateItem(index, cell); });
  }

  void OnUpdateListedItem(int index, ScrollItem& cell) {
    if (index < 0 || index >= std::ssize(param().listTypeDisplayList)) return;
    const std::string title = Format("{0}-{1}", param().title, index + 1);
    const std::string content = DisplayListTypeInformation(param().listTypeDisplayList[index]);
    Fill(cell, title, content);
  }

  void OnUpdateItem(int index, ScrollItem& cell) {
    if (index < 0 || index >= std::ssize(param().displayList)) return;
    const UserDataBrowseDisplayInfo& row = param().displayList[index];
    Fill(cell, row.name, GetDisplayInformation(row));
  }

  static void Fill(ScrollItem& cell, const std::string& title, const std::string& content) {
    cell.iconItem().widget().SetActive(false);
    cell.SetName(title);
    cell.SetButtonText("表示");
    cell.SetOnClickAction([title, content] { return DebugUtil::CreateLongSentenceDialogObservable(title, content); });
  }

  Label _title{this, "titleText"};
  Button _closeButton{this, "closeButton"};
  RecyclingList<ScrollItem> _list{this, "infiniteScroll"};
};

}  // namespace

Observable<UserDataBrowseDetailResponse> UserDataBrowseDetailDialogFactory::Create(
    UserDataBrowseDetailRequest request) {
  return ShowDialog<UserDataBrowseDetailDialogUIScript>(std::move(request));
}

}  // namespace velmora
