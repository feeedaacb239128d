// Leaving the partner from the chat: the questions asked, and what the first parting does to the others still open.
#include <algorithm>

#include "features/chat/chat_window.h"
#include "platform/device/settings_store.h"
#include "prefs/develop.h"
#include "prefs/matching.h"
#include "records/qen_env.h"
#include "records/records_hooks.h"
#include "tests/garden/garden_test.h"
#include "tests/support/scoped_value.h"

namespace velmora {
namespace {

class ChatWithdrawal : public GardenTest {
 protected:
  ChatWithdrawal() {
    const ApiUser partner = Pair();
    partnerId = partner.id();
    gardenId = partner.currentGardenId;
    EnterGarden();
    LocalPrefsUtil::Develop::AgeVerified.Set(true);
  }

  bool IsPaired() {
    const UserDataInfo data = server.UserData(ApplicationContext::userId());
    return std::ranges::any_of(data.userGardenList,
                               [&](const UserGardenInfo& garden) { return garden.id == gardenId; });
  }

  int64_t partnerId = 0;
  int64_t gardenId = 0;
};

// Opened to part from a partner who was both banned and restricted, the chat stacks both questions. A Yes to the top
// one parts; the one beneath goes with the chat, so that no Yes to it can part a second time.
TEST_F(ChatWithdrawal, TheFirstPartingEndsTheQuestionsStackedBeneathIt) {
  // Leaving without the penalty is checked against the server's own time.
  const DateTime serverNow = server.Now();
  const ScopedValue clock(RecordsHooks().serverNow, [serverNow] { return serverNow; });
  LocalPrefsUtil::Matching::ChatRestrictionAppliedUserIdList.Add(partnerId);
  LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(partnerId).Set(serverNow.AddMinutes(30));

  ChatUIFactory::Create({.targetUserId = partnerId,
                         .shareUserName = "Ren",
                         .isOpenShadowBanWithdrawDialog = true,
                         .isOpenChatRestrictionWithdrawDialog = true})
      .Subscribe();
  Advance(2);
  ASSERT_EQ(Look("pair_withdraw_confirm_dialog").size(), 2u) << "one question for each";

  Tap("pair_withdraw_confirm_dialog/okButton");
  Advance(3);
  EXPECT_FALSE(IsPaired());
  ASSERT_TRUE(Sees("[PAIR_WITHDRAWN]"));
  // The chat closes once the parting has been told; the question beneath goes with it.
  Tap("[OK]");
  Advance(3);
  EXPECT_FALSE(Sees("chat_window"));
  EXPECT_FALSE(Sees("pair_withdraw_confirm_dialog")) << "the question beneath stays after the parting";
  EXPECT_FALSE(LocalPrefsUtil::Matching::ChatRestrictionAppliedUserIdList.Contains(partnerId));
  EXPECT_EQ(LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(partnerId).Get(),
            QenEnv::Epoch());
  EXPECT_FALSE(Device::Settings().HasKey(
      LocalPrefsUtil::Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(partnerId).Name()))
      << "the exemption is deleted, not set to the date that stands for none";
}

}  // namespace
}  // namespace velmora
