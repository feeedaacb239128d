// The developer tools of buddies: the three buddy requests to the current partner.
#include "server/api/endpoints/buddy.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/actions/shared_flows.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionSets {
namespace {

enum class BuddyRequest { Offer, Accept, Deny };

Observable<Unit> SendBuddyRequest(BuddyRequest kind) {
  const std::optional<UserGardenInfo> garden = DebugActionFlows::CurrentGarden();
  if (!garden) co_return {};
  const int64_t partner = garden->shareUserId;
  std::string content;
  switch (kind) {
    case BuddyRequest::Offer:
      co_await APIConnection::BuddyOffer(partner, "申請します");
      content = "バディ申請APIを実行しました";
      break;
    case BuddyRequest::Accept:
      co_await APIConnection::BuddyAccept(partner, "承認します");
      content = "バディ承認APIを実行しました";
      break;
    case BuddyRequest::Deny:
      co_await APIConnection::BuddyDeny(partner, "拒否します");
      content = "バディ拒否APIを実行しました";
      break;
  }
  co_await CommonDialogFactory::CreateWithTitleAndContent("テスト", content);
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Buddy, "バディ申請テスト", [] { SendBuddyRequest(BuddyRequest::Offer).Subscribe(); }),
      MakeEntry(Buddy, "バディ承認テスト", [] { SendBuddyRequest(BuddyRequest::Accept).Subscribe(); }),
      MakeEntry(Buddy, "バディ拒否テスト", [] { SendBuddyRequest(BuddyRequest::Deny).Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Buddy() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
