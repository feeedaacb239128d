// The notices of a VIP level reached and of the next one.
#include "features/shop/bonus/next_vip_up_dialog.h"
#include "features/shop/bonus/vip_up_dialog.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using VipNotices = InterfaceTest;

// What a level brings is one text of the table, the same for every reader, in both notices.
TEST_F(VipNotices, TellWhatALevelBringsAsTheTableHoldsItInEveryLanguage) {
  ApplicationContext::UserData().userCurrency.emplace();
  // Level 2 of the shipped table.
  const std::string brings = "Up to 9 presents and 7 daily deals a day.";
  InEachLanguage([&](InAppLanguage language) {
    const std::pair<const char*, Observable<Unit>> notices[] = {
        {"vip_up_dialog", VipUpDialogFactory::Create({.vipLevel = 2}).AsUnit()},
        {"next_vip_up_dialog", NextVipUpDialogFactory::Create({.vipLevel = 1}).AsUnit()},
    };
    for (const auto& [name, notice] : notices) {
      notice.Subscribe();
      Advance(0.5);
      EXPECT_EQ(TextOf(Format("{0}/descriptionText", name)), brings) << name;
      Shot(Format("{0}_{1}", name, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
      UIManager::CloseDialog(true);
      Advance(0.5);
    }
  });
}

}  // namespace
}  // namespace velmora
