#include "shell/debug/tools/test_dialog.h"

#include "base/format.h"
#include "master/constants/const_manager.h"
#include "services/core/downloads/download_broker.h"
#include "shell/debug/tools/debug_menu.h"
#include "ui/cells/icon_item.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class TestDialogUIScript : public GenericDialogBase<TestDialogRequest, TestDialogResponse> {
 public:
  static constexpr auto kTemplate = "test_dialog";

  void Init() override {
    OnTap(_backButton, [this] {
      _titleText.SetText("テスト(Cでとじる)");
      ClearPanel();
      CreateCategoryIcons();
    });
    _reloadButton.SetText("ReloadMB");
    OnTap(_reloadButton, [this] { ReloadMaster(); });
    OnTap(_closeButton, [this] { CloseAndAnswer(); });
    _entries = MenuOrder(TestActionDataSet().GetActionDataSetListFromSubClasses());
    CreateCategoryIcons();
  }

 private:
  void CreateCategoryIcons() {
    _backButtonBase.SetActive(false);
    for (const DebugCategory category : DebugCategoryExtends::All()) {
      const auto icon = UIManager::CreateContent<TestIconItem>(_panel);
      icon->SetMainText(DebugCategoryExtends::GetDebugCategoryDescription(category));
      icon->SetIndexString(Format("{0}", DebugCategoryExtends::GetDebugCategoryId(category)));
      icon->SetOnClickAction([this, category] {
        ClearPanel();
        CreateEntryIcons(category);
        _backButtonBase.SetActive(true);
      });
    }
  }

  void CreateEntryIcons(DebugCategory category) {
    const int32_t number = DebugCategoryExtends::GetDebugCategoryId(category);
    _titleText.SetText(
        Format("{0} : {1}(Cでとじる)", number, DebugCategoryExtends::GetDebugCategoryDescription(category)));
    int n = 0;
    for (const std::shared_ptr<ActionDataSet>& entry : EntriesOf(_entries, category)) {
      const auto icon = UIManager::CreateContent<TestIconItem>(_panel);
      const std::string keyName = entry->assignKeyCode ? KeyName(*entry->assignKeyCode) : "";
      icon->SetMainText(keyName + "\n" + entry->key.value_or(""));
      icon->SetIndexString(Format("{0}-{1}", number, ++n));
      icon->SetOnClickAction([entry] {
        if (entry->action) entry->action();
      });
    }
  }

  void ClearPanel() {
    for (const Widget& child : _panel.Children()) child.Destroy();
  }

  void ReloadMaster() {
    MasterRecord::ClearMasterCache();
    ConstManager::ClearCache();
    _reloadButton.SetInteractable(false);
    _reloadButton.SetText("loading");
    _masterUpdateFlag = false;
    // The reload has no failure path of its own: a failed update goes to the app's unhandled errors, and the button
    // stays on "loading" until the menu is opened again.
    MasterRecord::PrepareAndUpdateLocalAssets(DownloadBroker::ServerMasterHost(), [this](int, int) {
      _masterUpdateFlag = true;
    }).Subscribe([this](Unit) {
        ShowReloaded();
      }).AddTo(bindings());
  }

  void ShowReloaded() {
    _reloadButton.SetInteractable(true);
    _reloadButton.SetText(std::string("ReloadMB_") + (_masterUpdateFlag ? "【更新あり】" : "【更新なし】"));
  }

  Button _backButton{this, "backButton"};
  Widget _backButtonBase{this, "backButtonBase"};
  Button _closeButton{this, "closeButton"};
  Widget _panel{this, "panelContent"};
  Label _titleText{this, "titleText"};
  Button _reloadButton{this, "reloadButton"};
  std::vector<std::shared_ptr<ActionDataSet>> _entries;
  bool _masterUpdateFlag = false;
};

}  // namespace

Observable<TestDialogResponse> TestDialogFactory::Create(TestDialogRequest request) {
  return ShowDialog<TestDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
