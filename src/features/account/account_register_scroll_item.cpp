#include "features/account/account_register_scroll_item.h"

#include "server/api/endpoints/account.h"
#include "server/context/locale/text.h"
#include "services/core/analytics/analytics_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/ui_manager.h"

namespace velmora {

void AccountRegisterScrollItem::SetItem(std::function<void()> closeAction) {
  Dispose();
  _closeAction = std::move(closeAction);
  _entries->Init(_registerGrayOut);
  // A plain click: no throttling and no sound, as the grey-out decides when it counts.
  _registerButton.OnClick().Subscribe([this] { return Register(); }).AddTo(bindings());
}

void AccountRegisterScrollItem::Dispose() {
  bindings().Clear();
  _entries->Dispose();
}

Observable<Unit> AccountRegisterScrollItem::Register() {
  const std::string mail = _entries->Mail();
  co_await APIConnection::AccountRegister(mail, _entries->Password(), /*ignoreAdMail=*/!_adMailToggle.IsOn());
  AnalyticsManager::SetEmail(mail);
  co_await CommonDialogFactory::CreateInformation(Text("[ACCOUNT_REGISTER_COMPLETED]"));
  co_await UIManager::CloseDialogObservable();
  if (const std::function<void()> action = std::exchange(_closeAction, {})) action();
  co_return {};
}

}  // namespace velmora
