// The secret obje box and the word about secret objes that leads to it.
#include "base/lists.h"
#include "features/obje/cells/obje_icon_item.h"
#include "features/obje/secret_obje_box_dialog.h"
#include "features/obje/secret_obje_confirm_dialog.h"
#include "master/master_record.h"
#include "master/tables/obje.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

// Builds two dialogs and the factory calls that show them. The box lists the secret objes of the
// master table, owned or not, and compares each with a copy of the player's objes to decide how
// much the row reveals. The confirm dialog shows a text, answers Yes or No, and can open the box
// through the box's own factory. Neither dialog changes player data.
class SecretObjeBoxDialogUIScript : public GenericDialogBase<SecretObjeBoxDialogRequest, SecretObjeBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "secret_obje_box_dialog";

  void Init() override {
    // Taken once, before RefreshPanel, because the rows look up ownership in this copy while they
    // are drawn.
    _userObjeList = ApplicationContext::UserData().userObjeList;
    CloseOnTap(_closeButton);
    RefreshPanel();
  }

 private:
  void RefreshPanel() {
    _list->Clear();
    _targetObjeList.clear();
    for (const ObjeMB& obje : GetMasterOf<ObjeMB>()) {
      if (obje.isSecret) _targetObjeList.push_back(obje);
    }
    // The list was cleared above, so with no secret objes it simply stays empty.
    if (_targetObjeList.empty()) return;
    _list.Show(_targetObjeList, [this](SecretObjeBoxScrollItem& row, const ObjeMB& obje) { OnUpdateItem(row, obje); });
  }

  void OnUpdateItem(SecretObjeBoxScrollItem& row, const ObjeMB& obje) const {
    const bool isOwned = FindBy(_userObjeList, &UserObjeInfo::objeId, obje.id) != nullptr;
    row.SetObjeIconImage(obje);
    row.objeIconItem().ShowObjeInfo(false);
    row.SetGrayOutPanel(!isOwned);
    // An obje the player lacks keeps its icon, but is grayed out and has its name replaced. The
    // description still names its base obje, or has an empty name when the base id matches no
    // record.
    row.SetName(isOwned ? obje.name() : Text("[???]"));
    const ObjeMB* base = GetMasterOf<ObjeMB>().Get(obje.baseObjeId);
    row.SetDescription(Text("[SECRET_OBJE_BOX_SCROLL_ITEM_DESCRIPTION]", base ? base->name() : std::string()));
  }

  Button _closeButton{this, "closeButton"};
  RecyclingList<SecretObjeBoxScrollItem> _list{this, "secretObjeList"};
  std::vector<ObjeMB> _targetObjeList;
  std::vector<UserObjeInfo> _userObjeList;
};

class SecretObjeConfirmDialogUIScript
    : public GenericDialogBase<SecretObjeConfirmDialogRequest, SecretObjeConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "secret_obje_confirm_dialog";

  void Init() override {
    _okButton.SetActive(param().isShowOKButton);
    // An empty content leaves whatever text the template holds.
    if (!param().content.empty()) _contentText.SetText(param().content);
    OnTapOnce(_okButton, [this] { CloseAndAnswer({CommonDialogResultType::Yes}); });
    CloseOnTap(_closeButton, {CommonDialogResultType::No});
    // Opening the box does not answer this dialog; that takes the OK button (Yes) or the close
    // button (No).
    OnTap(_secretObjeBoxButton, [] { return SecretObjeBoxDialogFactory::Create({}).AsUnit(); });
  }

 private:
  Button _closeButton{this, "closeButton"};
  Button _okButton{this, "okButton"};
  Label _contentText{this, "contentText"};
  Button _secretObjeBoxButton{this, "secretObjeBoxButton"};
};

Observable<SecretObjeBoxDialogResponse> SecretObjeBoxDialogFactory::Create(SecretObjeBoxDialogRequest request) {
  return ShowDialog<SecretObjeBoxDialogUIScript>(std::move(request));
}

Observable<SecretObjeConfirmDialogResponse> SecretObjeConfirmDialogFactory::Create(
    SecretObjeConfirmDialogRequest request) {
  return ShowDialog<SecretObjeConfirmDialogUIScript>(std::move(request));
}

}  // namespace velmora
