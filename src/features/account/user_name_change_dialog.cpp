#include "features/account/user_name_change_dialog.h"

#include "base/format.h"
#include "features/shop/open_shop.h"
#include "master/constants/user.h"
#include "rules/shop.h"
#include "server/context/application_context.h"
#include "ui/framework/factory.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

class UserNameChangeDialogUIScript
    : public GenericDialogBase<UserNameChangeDialogRequest, UserNameChangeDialogResponse> {
 public:
  static constexpr auto kTemplate = "user_name_change_dialog";

  void Init() override {
    _costText.SetText(ToString(ConstAccount::RequiredOrbChangeName()));
    OnTap(_okButton, [this] { return Submit(); });
    OnTap(_closeButton, [this] { CloseAndAnswer({{CommonDialogResultType::No}}); });
  }

 private:
  Observable<Unit> Submit() {
    if (!co_await OpenShopDialogIfNeededObservable()) co_return {};
    const std::string name = _nameInputField.GetText();
    if (!co_await TextUtil::ValidateInpuTextObservable(name, PlayerText::Name)) {
      _nameInputField.Focus();
      co_return {};
    }
    if (!(co_await CommonDialogFactory::CreateConfirm(Text("[USER_NAME_CHANGE_CONFIRM]", name))).IsYes()) co_return {};
    CloseAndAnswer({{CommonDialogResultType::Yes}, name});
    co_return {};
  }

  // True when the player can pay; strictly more orbs than the price are needed.
  static Observable<bool> OpenShopDialogIfNeededObservable() {
    const UserDataInfo& data = ApplicationContext::UserData();
    const int orbs = data.userCurrency ? data.userCurrency->total() : 0;
    if (orbs > ConstAccount::RequiredOrbChangeName()) co_return true;
    if (ShopUtil::IsOpened(data)) {
      if ((co_await CommonDialogFactory::CreateConfirm(Text("[MISSING_ORB_MESSAGE]"))).IsYes())
        co_await ShopUtil::GetHistoryAndOpenDialogObservable(ShopTabType::Orb);
    } else {
      co_await CommonDialogFactory::CreateInformation(Text("[MISSING]", Text("[ORB]")));
    }
    co_return false;
  }

  Label _costText{this, "costText"};
  InputField _nameInputField{this, "nameInputField"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<UserNameChangeDialogResponse> UserNameChangeDialogFactory::Create(UserNameChangeDialogRequest request) {
  return ShowDialog<UserNameChangeDialogUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::Orb});
}

}  // namespace velmora
