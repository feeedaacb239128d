#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

// The task that puts the invitation board in the garden.
constexpr int64_t kBoardTask = 10020004;

// Drags the garden until the target stands in the middle, and taps it.
void TapInGarden(Player& player, const std::string& target) {
  DragToTheMiddle(player, target);
  player.Tap(target);
}

void OpenInvitationDetail(Player& player) {
  TapInGarden(player, "GardenInviteProperty");
  player.WaitFor("invite_event_dialog");
  player.Tap("invite_event_scroll_item/button");
  player.WaitFor("invite_detail_dialog");
  player.Advance(1);
}

// Sharing closes the detail on its way; whatever is left open is closed.
void CloseInvitations(Player& player) {
  for (const std::string view : {"invite_detail_dialog", "invite_event_dialog"}) {
    if (player.Sees(view)) player.Tap(view + "/closeButton");
    player.WaitUntilGone(view);
  }
}

// The last link that the player handed to the share sheet.
std::string SharedLink(Player& player) {
  const std::string journal = ReadFile(player.profileFolder() + "/device/share_sheet.jsonl");
  const std::vector<std::string> lines = SplitNonEmpty(journal, "\n");
  if (lines.empty()) return {};
  const std::string text = FromJson<JsonValue>(lines.back())["details"]["text"].AsString();
  return text.substr(text.rfind('\n') + 1);
}

// Mio shares the invitation; Ren installs the app by its link and registers, and Mio is told who came, with one
// invitation fewer to hand out.
TEST(Invitations, AGuestWhoComesByTheSharedLinkIsToldToTheInviter) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  server.CompleteTask(mio.UserData().user->id, kBoardTask);
  mio.Restart();
  EnterGarden(mio);

  OpenInvitationDetail(mio);
  const std::string left = mio.TextOf("inviteNumText");
  mio.Tap("inviteButton");
  mio.WaitFor("invite_share_dialog");
  mio.Tap("copyButton");
  mio.Tap("shareButton");
  mio.Advance(1);
  mio.Shot("journey_invitation_share");
  const std::string link = SharedLink(mio);
  ASSERT_TRUE(Contains(link, "deep_link_value=")) << link;
  mio.Tap("invite_share_dialog/closeButton");
  mio.WaitUntilGone("invite_share_dialog");
  CloseInvitations(mio);

  Player ren(server, {.arguments = {"--deep-link", link}});
  Register(ren, "Ren");

  // The notice asks for the guest's name, and the server fails that once: the player says OK and the name comes.
  mio.AllowError("The server failed");
  server.RefuseEachPathOnce("user/getUserDataCommon", "The server failed");
  mio.Raise("pause");
  mio.Raise("resume");
  mio.WaitFor("invite_completed_dialog");
  EXPECT_GE(AcknowledgeFailures(mio), 1);
  EXPECT_TRUE(mio.Sees("invite_completed_dialog/~Ren"));
  mio.Shot("journey_invitation_completed");
  mio.Tap("invite_completed_dialog/okButton");
  mio.WaitUntilGone("invite_completed_dialog");
  DismissNotices(mio);

  OpenInvitationDetail(mio);
  EXPECT_NE(mio.TextOf("inviteNumText"), left) << "one invitation fewer";
  mio.Shot("journey_invitation_one_fewer");
  CloseInvitations(mio);
}

}  // namespace
}  // namespace velmora
