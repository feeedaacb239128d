/*
 * Answers from the permissions listed in the device's traits, without asking anyone, and journals
 * each request together with its answer.
 */
#include "platform/device/permissions.h"

#include "base/enum.h"
#include "platform/device/journal.h"

namespace velmora::Permissions {

PermissionState Check(std::string_view permission) {
  const auto& answers = Device::Traits().permissions;
  const auto found = answers.find(std::string(permission));
  return found == answers.end() ? PermissionState::Granted : found->second;
}

Observable<PermissionState> Request(std::string_view permission) {
  // The name is copied because the caller's text may be gone when the deferred check runs, which
  // is at subscription.
  return Observable<PermissionState>::Defer([name = std::string(permission)] {
    const PermissionState answer = Check(name);
    Journal::Write("permissions", {"request", {{"permission", name}, {"answer", EnumName(answer)}}});
    return Observable<PermissionState>::Return(answer);
  });
}

}  // namespace velmora::Permissions
