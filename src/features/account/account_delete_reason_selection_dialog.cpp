#include "features/account/account_delete_reason_selection_dialog.h"

#include "master/master_record.h"
#include "master/tables/system.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class AccountDeleteReasonSelectionDialogUIScript
    : public GenericDialogBase<AccountDeleteReasonSelectionDialogRequest, AccountDeleteReasonSelectionDialogResponse> {
 public:
  static constexpr auto kTemplate = "account_delete_reason_selection_dialog";

  void Init() override {
    _okButton.SetInteractable(false);
    for (const AccountDeleteReasonMB& reason : GetMasterOf<AccountDeleteReasonMB>().GetAll()) {
      const Toggle row(widget().InstantiateProperty("reasonRow", _reasons));
      row.SetText(reason.name);
      OnToggle(row, [this, id = reason.id](bool isOn) {
        if (isOn || _selectedId == id) _selectedId = isOn ? id : 0;
        _okButton.SetInteractable(_selectedId != 0);
      });
    }
    CloseOnTap(_closeButton, {{CommonDialogResultType::No}});
    OnTap(_okButton, [this] { CloseAndAnswer({{CommonDialogResultType::Yes}, _selectedId}); });
  }

 private:
  int64_t _selectedId = 0;
  Widget _reasons{this, "reasons"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<AccountDeleteReasonSelectionDialogResponse> AccountDeleteReasonSelectionDialogFactory::Create(
    AccountDeleteReasonSelectionDialogRequest request) {
  return ShowDialog<AccountDeleteReasonSelectionDialogUIScript>(std::move(request));
}

}  // namespace velmora
