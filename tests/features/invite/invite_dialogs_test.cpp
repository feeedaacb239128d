// The invitation event's list, its page with the invitations left, and the share dialog.
#include "base/format.h"
#include "features/invite/invite_detail_dialog.h"
#include "features/invite/invite_event_dialog.h"
#include "features/invite/invite_share_dialog.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "platform/device/journal.h"
#include "prefs/invite.h"
#include "server/context/settings.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class InviteDialogs : public InterfaceTest {
 protected:
  InviteDialogs() {
    ApplicationContext::UserData().user.emplace().playerId = "ABCD1234";
    ApplicationContext::UserData().userCurrency.emplace();
    SetAppSettings({.linkCipherKey = std::string(64, 'a')});
  }

  const InviteEventMB& event = GetMasterOf<InviteEventMB>().Require(1);
};

TEST_F(InviteDialogs, AnEventRunsFromItsStartUntilJustBeforeItsEnd) {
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
  const Case cases[] = {{0, false, "3/3", false}, {2, true, "0/3", true}, {5, false, "0/3", true}};
  for (const Case& test : cases) {
    UserDataInfo& me = ApplicationContext::UserData();
    me.userInviteList = std::vector<UserInviteInfo>(test.invites, UserInviteInfo{.inviteEventId = event.id});
    LocalPrefsUtil::Invite::InviteEventId.Set(test.isInvitedByIt ? event.id : 0);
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
    LanguageUtil::SetTempInAppLanguage(language);
    InviteEventDialogFactory::Create({}).Subscribe();
    Advance(0.5);
    Shot(Format("invite_event_dialog_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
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
  EXPECT_EQ(Journal::Read("share_sheet").size(), 1u);
  Tap("invite_share_dialog/closeButton");
  Advance(0.5);
  EXPECT_FALSE(Sees("copyButton"));
  EXPECT_TRUE(Sees("invite_event_dialog")) << "back to the list";
  EXPECT_TRUE(answers->empty());
}

}  // namespace
}  // namespace velmora
