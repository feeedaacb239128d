/*
 * Puts a currency and three farms into the user data, then opens the browser and follows a plain
 * record and a list down to their text. The second test hands entries made by itself to the
 * formatter, without opening a dialog.
 */
#include "server/context/application_context.h"
#include "shell/debug/tools/user_data_browse_dialog.h"
#include "shell/debug/tools/user_data_browse_display_info.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class UserDataBrowser : public InterfaceTest {
 protected:
  // Runs before the test body, so the dialog opens on data already there. Ids 11, 12 and 13 get
  // slots 1, 2 and 3, which tells a farm's id apart from its place in the list.
  UserDataBrowser() {
    UserDataInfo& data = ApplicationContext::UserData();
    data.userCurrency.emplace().free = 120;
    for (const int64_t id : {11, 12, 13}) {
      UserFarmInfo farm;
      farm.id = id;
      farm.slotNumber = static_cast<int32_t>(id - 10);
      data.userFarmList.push_back(farm);
    }
  }
};

TEST_F(UserDataBrowser, ShowsPlainRecordsAsLinesAndListsElementByElement) {
  UserDataBrowseDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_TRUE(Sees("=user"));
  Shot("user_data_browser");

  // The currency extends the record of any holding: only its own members are listed, not the base's.
  Tap("button", "=userCurrency");
  EXPECT_EQ(TextOf("common_long_sentence_dialog/contentText"), "free:120\r\npaid:0\r\ntotalPaidUntilNow:0");
  // A plain record shows its text at once; a list goes through the detail dialog first.
  EXPECT_FALSE(Sees("user_data_browse_detail_dialog/titleText"));
  Tap("common_long_sentence_dialog/closeButton");

  Wheel("user_data_browse_dialog/infiniteScroll", -10);
  Tap("button", "=userFarmList");
  EXPECT_EQ(TextOf("user_data_browse_detail_dialog/titleText"), "userFarmList");
  for (const char* row : {"=userFarmList-1", "=userFarmList-2", "=userFarmList-3"}) EXPECT_TRUE(Sees(row)) << row;
  Tap("button", "=userFarmList-2");
  const std::string farm = TextOf("common_long_sentence_dialog/contentText");
  // Rows count from 1, so the second row is the farm with id 12 and slot 12 - 10 = 2.
  EXPECT_THAT(farm, HasSubstr("id:12\r\n"));
  EXPECT_THAT(farm, HasSubstr("slotNumber:2"));
  Shot("user_data_browser_farm");
}

TEST(UserDataBrowse, ListsInAMemberAreTheirNameOverOneLinePerElement) {
  const auto list = std::make_shared<const std::vector<int64_t>>(std::vector<int64_t>{1, 2});
  UserDataBrowseDisplayInfo ids{.name = "usedFertilizerIdList"};
  ids.SetValue(list, TypeOf<std::vector<int64_t>>());
  EXPECT_EQ(ids.type, DisplayInfoType::List);
  EXPECT_EQ(UserDataBrowse::GetDisplayInformation(ids), "usedFertilizerIdList\r\n1\r\n2");
  UserDataBrowseDisplayInfo none{.name = "empty"};
  none.SetValue(std::make_shared<const std::vector<int64_t>>(), TypeOf<std::vector<int64_t>>());
  EXPECT_EQ(UserDataBrowse::GetDisplayInformation(none), "empty\r\n(Empty)");
  // An entry never given a value differs from an empty list: no marker follows its name.
  UserDataBrowseDisplayInfo absent{.name = "userDetail"};
  EXPECT_EQ(absent.type, DisplayInfoType::OutsideList);
  EXPECT_EQ(UserDataBrowse::GetDisplayInformation(absent), "userDetail:");
  EXPECT_EQ(UserDataBrowse::DisplayListTypeInformation({}), "(Empty)\r\n");
}

}  // namespace
}  // namespace velmora
