#include <gmock/gmock.h>

#include "base/format.h"
#include "context/application_context.h"
#include "context/locale/text.h"
#include "core/other_users.h"
#include "features/present/present_receive_dialog.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr int64_t kRen = 20;

class PresentReceive : public InterfaceTest {
 protected:
  PresentReceive() {
    UserDataInfo ren;
    ren.user.emplace().id = kRen;
    ren.userDetail.emplace().name = "Ray";
    ren.userDetail->beforeName = "Ren";
    ren.userDetail->renameTime = parting.AddDays(1);
    ren.userAvatar.emplace();
    ren.userOptionSettings.emplace();
    ren.userProfileList = decltype(ren.userProfileList)(std::vector<decltype(ren.userProfileList)::value_type>{});
    ren.userAvatarDeckList =
        decltype(ren.userAvatarDeckList)(std::vector<decltype(ren.userAvatarDeckList)::value_type>{});
    UserDataCacheManager::Set(ren);
  }

  const DateTime parting = QenEnv::Now().AddDays(-3);
  const std::vector<ItemMI> items = {{.itemType = ItemType::Fertilizer, .itemId = 1, .num = 5},
                                     {.itemType = ItemType::Property, .itemId = 1, .num = 200}};
};

TEST_F(PresentReceive, NamesThePartnerAsTheyWereCalledAtPartingAndListsTheItems) {
  const struct {
    bool isForcePick;
    DateTime withdrawn;
    std::string line;
  } cases[] = {
      {false, QenEnv::Epoch(), Text("[PRESENT_RECEIVE_DIALOG_CONTENT_2]", "Ray")},
      {true, parting, Text("[PRESENT_RECEIVE_DIALOG_CONTENT_1]", "Ren")},
      {true, parting.AddDays(2), Text("[PRESENT_RECEIVE_DIALOG_CONTENT_1]", "Ray")},
  };
  for (const auto& c : cases) {
    PresentReceiveDialogFactory::Create(
        {.shareUserId = kRen, .rewardItemList = items, .isForcePick = c.isForcePick, .pairWithdrawnDateTime = c.withdrawn})
        .Subscribe();
    Advance(0.6);
    EXPECT_EQ(TextOf("contentText"), c.line);
    EXPECT_TRUE(Sees("=x200"));
    Shot(Format("present_receive_{0}", c.isForcePick));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Tap("present_receive_dialog/okButton");
    Advance(0.4);
    EXPECT_FALSE(Sees("present_receive_dialog"));
  }
}

}  // namespace
}  // namespace velmora
