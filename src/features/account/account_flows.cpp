#include "features/account/account_flows.h"

#include "base/strings.h"
#include "features/account/account_delete_reason_selection_dialog.h"
#include "features/account/user_name_change_dialog.h"
#include "server/api/endpoints/account.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/scenes/scene_loader.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::AccountFlows {

Observable<Unit> ChangeUserNameObservable() {
  if (!IsBlank(ApplicationContext::UserData().userDetail->beforeName)) {
    co_await CommonDialogFactory::CreateNotice(Text("[USER_NAME_CHANGE_FAILURE_REASON]"));
    co_return {};
  }
  const UserNameChangeDialogResponse answer = co_await UserNameChangeDialogFactory::Create({});
  if (!answer.IsYes()) co_return {};
  co_await APIConnection::AccountChangeName(answer.name);
  co_await CommonDialogFactory::CreateNotice(Text("[USER_NAME_CHANGED]"));
  co_return {};
}

Observable<Unit> DeleteAccountObservable() {
  const std::string title = Text("[ACCOUNT_DELETE]");
  if (!(co_await CommonDialogFactory::CreateConfirm(Text("[ACCOUNT_DELETE_CONTENT_1]"), title)).IsYes()) co_return {};
  const AccountDeleteReasonSelectionDialogResponse reason =
      co_await AccountDeleteReasonSelectionDialogFactory::Create({});
  if (!reason.IsYes()) co_return {};
  if (!(co_await CommonDialogFactory::CreateConfirm(Text("[ACCOUNT_DELETE_CONTENT_2]"), title)).IsYes()) co_return {};
  co_await APIConnection::AccountDelete(reason.accountDeleteReasonId);
  co_await CommonDialogFactory::CreateNotice(Text("[ACCOUNT_DELETED]"));
  SceneLoader::ChangeScene(SceneType::Title);
  co_return {};
}

}  // namespace velmora::AccountFlows
