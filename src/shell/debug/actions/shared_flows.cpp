/*
 * Gives the menu's flows their common steps: picking a garden out of the current user data,
 * turning typed text into a number and showing a message. The garden lookups go through the list
 * again at each call and return copies, or an empty optional when nothing matches. The number
 * checks throw an InputError with the caller's message, which a flow has to catch if it wants to
 * show it.
 */
#include "shell/debug/actions/shared_flows.h"

#include "base/strings.h"
#include "server/context/application_context.h"
#include "shell/debug/debug_util.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionFlows {

std::optional<UserGardenInfo> CurrentGarden() {
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.id == ApplicationContext::currentUserGardenId()) return garden;
  }
  return std::nullopt;
}

std::optional<UserGardenInfo> PartnerGarden() {
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.shareUserId > 0) return garden;
  }
  return std::nullopt;
}

int64_t CurrentPartnerId() {
  const std::optional<UserGardenInfo> garden = CurrentGarden();
  // A 0 can also mean that no garden in the list has the current id.
  return garden ? garden->shareUserId : 0;
}

int64_t RequireLong(std::string_view text, const std::string& message) {
  const std::optional<int64_t> number = ParseLong(text);
  if (!number) throw InputError(message);
  return *number;
}

int32_t RequireInt(std::string_view text, const std::string& message) {
  const std::optional<int> number = ParseInt(text);
  if (!number) throw InputError(message);
  return *number;
}

Observable<Unit> ShowError(std::string message) {
  co_await CommonDialogFactory::CreateWithTitleAndContent("エラー", std::move(message));
  co_return {};
}

Observable<Unit> ShowLongText(std::string title, std::string content) {
  return DebugUtil::CreateLongSentenceDialogObservable(std::move(title), content);
}

}  // namespace velmora::DebugActionFlows
