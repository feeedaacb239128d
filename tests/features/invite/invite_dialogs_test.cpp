// The invitation event's list, its page with the invitations left, and the share dialog.
#include "base/format.h"
#include "base/strings.h"
#include "features/invite/invite_detail_dialog.h"
#include "features/invite/invite_event_dialog.h"
#include "features/invite/invite_share_dialog.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "platform/device/journal.h"
#include "platform/device/sharing.h"
#include "prefs/invite.h"
#include "server/context/locale/text.h"
#include "server/context/settings.h"
#include "tests/support/interface_test.h"
#include "tests/support/log_sink.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

class InviteDialogs : public InterfaceTest {
 protected:
  InviteDialogs() {
    ApplicationContext::UserData().user.emplace().playerId = "ABCD1234";
    ApplicationContext::UserData().userCurrency.emplace();
    SetAppSettings({.linkCipherKey = std::string(64, 'a')});
  }

  // Bound before the constructor's body runs, so the master must already hold event 1 once the
  // base class is built.
  const InviteEventMB& event = GetMasterOf<InviteEventMB>().Require(1);
};

TEST_F(InviteDialogs, AnEventRunsFromItsStartUntilJustBeforeItsEnd) {
  // This asks whether any event runs, not this one by name, so the checks at the end and before
  // the start also need every other event in the master to be idle then.
  const auto isRunning = [](DateTime now) { return !RunningInviteEvents(now).empty(); };
  EXPECT_TRUE(isRunning(event.startDate));
  EXPECT_FALSE(isRunning(event.endDate));
  EXPECT_FALSE(isRunning(event.startDate.AddSeconds(-1)));
}

TEST_F(InviteDialogs, InvitationsLeftCountOnesOwnArrivalAndNeverGoBelowZero) {
  struct Case {
    int invites;
    bool isInvitedByIt;
    const char* left;
    bool isGreyed;
  };
  // Left is 3 less the invitations, less one more if the player came by this event, and stops at
  // 0: 3 - 0 = 3, 3 - 2 - 1 = 0, and 3 - 5 would be -2 but shows 0.
  const Case cases[] = {{0, false, "3/3", false}, {2, true, "0/3", true}, {5, false, "0/3", true}};
  for (const Case& test : cases) {
    UserDataInfo& me = ApplicationContext::UserData();
    me.userInviteList = std::vector<UserInviteInfo>(test.invites, UserInviteInfo{.inviteEventId = event.id});
    // Written in every case, with 0 for no event, so that the second case's value does not carry
    // over into the third.
    LocalPrefsUtil::Invite::InviteEventId.Set(test.isInvitedByIt ? event.id : 0);
    // Counted only after the list and the preference are set, because the dialog receives the
    // count as a plain number.
    const int count = InviteCountOf(me, event.id);
    const auto answers = Record(InviteDetailDialogFactory::Create({{.title = event.title}, &event, count}));
    Advance(0.5);
    EXPECT_EQ(TextOf("inviteNumText"), test.left) << test.invites;
    EXPECT_EQ(Sees("inviteButtonGrayoutPanel"), test.isGreyed);
    Tap("inviteButton");
    Advance(0.3);
    ASSERT_EQ(answers->size(), 1u) << "greyed, it still answers";
    EXPECT_EQ(answers->front().result, InviteDetailDialogResultType::Invite);
  }
}

TEST_F(InviteDialogs, TheListOpensThePageAndThenTheShareDialogWhichStaysUntilClosed) {
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::CanadianEnglish}) {
    // Set before the dialog is created, so that its texts come up in this language. The last one
    // stays set, and the steps after the loop run in it.
    LanguageUtil::SetTempInAppLanguage(language);
    InviteEventDialogFactory::Create({}).Subscribe();
    Advance(0.5);
    Shot(Format("invite_event_dialog_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    // Closes this pass's list, so that the next pass and the steps below start without it on
    // screen.
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
  const auto answers = Record(InviteEventDialogFactory::Create({}));
  Tap("invite_event_scroll_item/button");
  WaitFor("inviteButton");
  Tap("inviteButton");
  WaitFor("copyButton");
  Shot("invite_share_dialog");
  Tap("copyButton");
  Tap("shareButton");
  Advance(0.5);
  EXPECT_TRUE(Sees("copyButton"));
  // One entry for the two taps: sharing opens the sheet, copying does not.
  EXPECT_EQ(Journal::Read("share_sheet").size(), 1u);
  Tap("invite_share_dialog/closeButton");
  Advance(0.5);
  EXPECT_FALSE(Sees("copyButton"));
  EXPECT_TRUE(Sees("invite_event_dialog")) << "back to the list";
  // The list stays open under the page and the share dialog, so its own answer has not come yet.
  EXPECT_TRUE(answers->empty());
}

// The copy button copies as every copy does: the share text on the clipboard, its toast once, and both in the log.
TEST_F(InviteDialogs, TheCopyButtonCopiesTheShareTextAndLogsItAsEveryCopyDoes) {
  // Declared before the sink, which writes into it, and so destroyed after it.
  std::vector<std::string> lines;
  const ScopedLogSink sink([&](LogLevel, std::string_view line) {
    if (line.starts_with("copyValue:") || line.starts_with("toastMessage:")) lines.emplace_back(line);
  });
  InviteShareDialogFactory::Create({.inviteEvent = &event}).Subscribe();
  WaitFor("copyButton");
  Tap("copyButton");
  Advance(0.6);
  Tap("copyButton");
  // Kept short, to look while the second copy has been logged but its toast has not.
  Advance(0.1);
  const std::string copied = Clipboard::GetText();
  EXPECT_TRUE(copied.starts_with(event.shareText + "\n")) << copied;
  // The %3d is an escaped equals sign, which keeps the inner parameter inside the value of
  // deep_link_value.
  EXPECT_TRUE(Contains(copied, "?deep_link_value=param%3d")) << copied;
  const std::string toast = Text("[COPIED_INVITATION_LINK_TO_CLIPBOARD]");
  ASSERT_EQ(lines.size(), 3u) << "the second copy's toast still waits";
  EXPECT_TRUE(lines[0].starts_with("copyValue:" + event.shareText + "\n")) << lines[0];
  EXPECT_EQ(lines[1], "toastMessage:" + toast);
  EXPECT_TRUE(lines[2].starts_with("copyValue:")) << lines[2];
  EXPECT_TRUE(ToastManager::ExistsSameMessage(toast));
}

}  // namespace
}  // namespace velmora
