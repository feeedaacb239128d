#include <gmock/gmock.h>

#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/task.h"
#include "platform/device/settings_store.h"
#include "prefs/develop.h"
#include "prefs/matching.h"
#include "prefs/system.h"
#include "prefs/user.h"
#include "records/qen_env.h"
#include "server/context/application_context.h"
#include "services/core/core_hooks.h"
#include "shell/debug/tools/debug_simple_hack_account_dialog.h"
#include "shell/debug/tools/hack_account_option.h"
#include "tests/support/interface_test.h"
#include "tests/support/scoped_value.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using namespace HackAccount;
using testing::ElementsAre;
using testing::IsEmpty;

UserTaskInfo Done(int64_t taskId) { return {.taskId = taskId, .completeTime = DateTime(2025, 1, 1)}; }

TEST(HackAccount, TheAccountPathFollowsTheTypeAndTheChosenId) {
  struct Case {
    int type;
    int64_t selectedId;
    HackAccountType path;
  } cases[] = {
      {0, 0, HackAccountType::New},      {1, 0, HackAccountType::Current}, {2, 0, HackAccountType::New},
      {2, 77, HackAccountType::Current}, {2, 78, HackAccountType::Select}, {9, 78, HackAccountType::New},
  };
  for (const Case& c : cases) {
    SimpleHackAccountOption option;
    option.hackAccountType = c.type;
    option.selectedId = c.selectedId;
    EXPECT_EQ(ChosenPath(option, 77), c.path) << c.type << " " << c.selectedId;
  }
}

TEST(HackAccount, NamesMailsAndBirthdaysAreMadeAsTyped) {
  EXPECT_EQ(GeneratedUserName(10), "T_一零");
  EXPECT_EQ(GeneratedUserName(205), "T_2零5");
  EXPECT_EQ(TakeOverMail(1234, DateTime(2025, 1, 1, 0, 0, 0, 5), "test.example"), "hack12345@test.example");
  EXPECT_EQ(TakeOverMail(1234, DateTime(2025, 1, 1, 0, 0, 0, 123), "test.example"), "hack1234123@test.example");

  const DateTime fallback(1990, 1, 1);
  EXPECT_EQ(BirthdayToRegister("20000229"), DateTime(2000, 2, 29));
  for (const char* none : {"0", "00000000"}) EXPECT_EQ(BirthdayToRegister(none), std::nullopt) << none;
  for (const char* odd : {"2000-02-29", "200002290", "20001399", ""})
    EXPECT_EQ(BirthdayToRegister(odd), fallback) << odd;
}

TEST(HackAccount, IdsAreKeptOnlyWhenTheyNameARow) {
  UseShippedMaster();
  SimpleHackAccountOption option;
  EXPECT_TRUE(option.ValidSkipQuestId("10015"));
  EXPECT_EQ(option.currentSkipQuestId, 10015);
  EXPECT_FALSE(option.ValidSkipQuestId("12x"));
  EXPECT_EQ(option.currentSkipQuestId, 0);
  EXPECT_FALSE(option.ValidSkipUserTaskId("99999999"));
  EXPECT_TRUE(option.ValidSkipIslandTaskId("30010003"));
  EXPECT_TRUE(option.ValidNumberofGiveRandomAvatarParts("-3"));
  EXPECT_EQ(option.numberOfGiveRandomAvatarParts, -3);
  EXPECT_FALSE(option.ValidNumberofGiveRandomAvatarParts("three"));
  EXPECT_EQ(option.numberOfGiveRandomAvatarParts, 0);
}

TEST(HackAccount, SkipsGoThroughTheMilestonesBeyondTheLastOneDone) {
  UseShippedMaster();
  EXPECT_EQ(FindTaskType(10030007), TaskSkipType::Garden);
  EXPECT_EQ(FindTaskType(20010005), TaskSkipType::Love);
  EXPECT_EQ(FindTaskType(30010003), TaskSkipType::Island);
  EXPECT_EQ(FindTaskType(1), TaskSkipType::Unknown);

  EXPECT_THAT(TaskSkipList(10030007, {}), ElementsAre(10010001, 10020001, 10030001, 10030007));
  EXPECT_THAT(TaskSkipList(10030007, {Done(10020003)}), ElementsAre(10030001, 10030007));
  EXPECT_THAT(TaskSkipList(10030001, {}), ElementsAre(10010001, 10020001, 10030001));
  EXPECT_THAT(TaskSkipList(10020003, {Done(10020003)}), IsEmpty());
  // A shared garden's progress does not count for the own garden.
  EXPECT_EQ(LastCompletedTask(TaskSkipType::Garden, {Done(20010005), Done(10010002)}), 10010002);

  EXPECT_EQ(IslandMoonNeeded(30010003, 0), 5 + 10 + 15);
  EXPECT_EQ(IslandMoonNeeded(30010003, 30010001), 10 + 15);

  EXPECT_THAT(QuestCompletionList(10020, 0), ElementsAre(10001, 10020));
  EXPECT_THAT(QuestCompletionList(10015, 0), ElementsAre(10001, 10015));
  EXPECT_THAT(QuestCompletionList(10015, 10001), ElementsAre(10015));
  EXPECT_THAT(QuestCompletionList(10015, 10015), IsEmpty());
}

// The shared-garden part is passed over when the user cannot match, unless this run's own pair is what fills the
// plots, and when the pairing step found no partner; a pairing that failed while the user can still match goes on.
TEST(HackAccount, TheSharedGardenSkipWaitsOnTheMatchingStateAndThePairingStep) {
  using enum SharedGardenSkip;
  const struct {
    bool isPairing, canMatch, hasMadePair, isForcedSkipMatching;
    SharedGardenSkip expected;
  } cases[] = {
      {false, false, false, false, Run},        {false, true, false, false, Run},
      {true, false, false, false, CannotMatch}, {true, false, true, false, Run},
      {true, true, true, false, Run},           {true, true, false, false, Run},
      {true, true, false, true, NoPartner},     {false, true, false, true, NoPartner},
      {true, false, false, true, CannotMatch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.isPairing << c.canMatch << c.hasMadePair << c.isForcedSkipMatching);
    EXPECT_EQ(ChooseSharedGardenSkip(c.isPairing, c.canMatch, c.hasMadePair, c.isForcedSkipMatching), c.expected);
  }
}

TEST(HackAccount, TheClipboardCopyEscapesQuotesAndLeavesOutTheForcedPartner) {
  SimpleHackAccountOption option;
  option.presetName = "paired";
  option.newUserForceMatchingId = "42";
  const std::string text = ClipboardText(option);
  EXPECT_THAT(text, testing::HasSubstr(R"(\"presetName\": \"paired\")"));
  EXPECT_THAT(text, testing::HasSubstr(R"(\"newUserForceMatchingId\": \"\")"));
  EXPECT_THAT(text, testing::HasSubstr(R"(\"selectedOpenedGachaBoxInfo\": null)"));
}

class HackAccountStore : public InterfaceTest {};

// The account switch wipes the store but what picks the server, and writes the download path back as it was read,
// an empty one included, beside the new key and user id.
TEST_F(HackAccountStore, OnlyTheAccountTheServerChoiceAndTheDownloadPathStayStored) {
  for (const std::string downloadPath : {"", R"({"assetBundleDownloadPath":"x"})"}) {
    SettingsStore& store = Device::Settings();
    store.DeleteAll();
    LocalPrefsUtil::Develop::CustomDownloadSettingData.Set(downloadPath);
    if (downloadPath.empty()) store.DeleteKey("develop/customAssetBundleDownloadPath");
    LocalPrefsUtil::System::INI.Set("{}");
    LocalPrefsUtil::User::UserId.Set(7);
    store.Set("config/seMute", int32_t{1});

    StoreOnlyTheAccount(42, {1, 2, 3});

    EXPECT_TRUE(store.HasKey("develop/customAssetBundleDownloadPath")) << downloadPath;
    EXPECT_EQ(LocalPrefsUtil::Develop::CustomDownloadSettingData.Get(), downloadPath);
    EXPECT_EQ(LocalPrefsUtil::System::INI.Get(), "{}");
    EXPECT_EQ(LocalPrefsUtil::User::UserId.Get(), 42);
    EXPECT_EQ(LocalPrefsUtil::System::ClientKey.Get(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(store.HasKey("config/seMute"));
  }
}

class HackAccountDialog : public InterfaceTest {};

TEST_F(HackAccountDialog, OutsideTheGardenOnlyANewAccountCanBeMadeAndIdsAreChecked) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  DebugSimpleHackAccountDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_TRUE(Sees("=新規"));
  EXPECT_FALSE(Sees("=選択"));
  EXPECT_TRUE(Sees("userNameInputText"));
  Shot("hack_account_dialog");

  Wheel("debug_simple_hack_account_dialog/infiniteScroll", -30);
  Shot("hack_account_dialog_skips");

  Type("skipQuestIdInputText", "12x");
  EXPECT_EQ(TextOf("skipQuestNameText"), "存在しないIDです");
  Type("skipQuestIdInputText", "10015");
  // The table's name column (the base, English one), not the name in the app's language.
  EXPECT_EQ(TextOf("skipQuestNameText"), "10015:Pick up 30 materials");
  Type("skipUserTaskIdInputText", "10010001");
  EXPECT_EQ(TextOf("skipUserTaskNameText"), "10010001:Make room for the flower bed");
  Type("skipQuestIdInputText", "");
  EXPECT_FALSE(Sees("=存在しないIDです"));

  Tap("closeButton");
  Advance(0.5);
  EXPECT_FALSE(Sees("skipQuestIdInputText"));
}

// Off the garden screen a forced pairing still brings the stored matchable date in line with the new pair: a couple
// may match no more, so the date goes, whether the pair was just made or just made a couple.
TEST_F(HackAccountDialog, OffTheGardenAForcedPairStillUpdatesTheMatchableDate) {
  namespace Stored = LocalPrefsUtil::Matching;
  ApplicationContext::UserData().userGardenList = {{.id = 1}, {.id = 2, .shareUserId = 8, .isCouple = true}};
  const std::pair<std::string_view, std::function<void()>> steps[] = {
      {"pair", [] { ShowNewPairGarden(false).Subscribe(); }},
      {"couple", [] { MarkNewCouple(8, false); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    Stored::MatchableReferenceDate.Set(DateTime(2025, 1, 1));
    step();
    Advance(1);
    EXPECT_EQ(Stored::MatchableReferenceDate.Get(), QenEnv::Epoch());
  }
}

// A preset is applied when the choice changes; choosing the same preset again keeps what was typed since.
TEST_F(HackAccountDialog, ChoosingTheChosenPresetAgainKeepsTheEdits) {
  DebugSimpleHackAccountDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  constexpr auto kPreset = "=新規ソロ(チュートリアル済み)";
  Tap("=未使用");
  Tap(kPreset);
  Advance(0.4);
  EXPECT_EQ(TextOf("userBirthdayInputText"), "19950401");
  Type("userBirthdayInputText", "20000101");
  Advance(0.6);
  Tap(kPreset);
  Advance(0.6);
  Tap(kPreset);
  Advance(0.4);
  EXPECT_EQ(TextOf("userBirthdayInputText"), "20000101");
}

// A toggle of a group clicks when it turns on, as every toggle does; the one already on stays silent.
TEST_F(HackAccountDialog, TheTogglesOfAGroupClickWhenOneTurnsOn) {
  int clicks = 0;
  const ScopedValue heard(CoreHooks().playClickSound, [&] { ++clicks; });
  DebugSimpleHackAccountDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  const std::pair<const char*, int> taps[] = {{"=Female", 1}, {"=Female", 0}, {"=Other", 1}, {"=Male", 1}};
  for (const auto& [tap, heardNow] : taps) {
    clicks = 0;
    Tap(tap);
    EXPECT_EQ(clicks, heardNow) << tap;
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(HackAccount, TheShippedPresetsNameRealTasksAndFollowTheUnusedEntry) {
  UseShippedMaster();
  const std::vector<SimpleHackAccountOption> presets = HackAccount::Presets();
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_FALSE(presets[0].isPairing);
  EXPECT_TRUE(presets[1].isPairing);
  EXPECT_EQ(presets[1].pairTypeOption, 2);
  for (const SimpleHackAccountOption& preset : presets) {
    EXPECT_FALSE(preset.presetName.empty());
    if (preset.currentSkipUserTaskId != 0) {
      EXPECT_NE(GetMasterOf<TaskMB>().Get(preset.currentSkipUserTaskId), nullptr) << preset.presetName;
    }
  }
}

UserAvatarEquipmentInfo Owned(int64_t avatarEquipmentId) {
  UserAvatarEquipmentInfo owned;
  owned.avatarEquipmentId = avatarEquipmentId;
  owned.num = 1;
  return owned;
}

int OfType(const std::vector<ItemMI>& parts, AvatarEquipmentType type) {
  return static_cast<int>(std::ranges::count_if(parts, [type](const ItemMI& part) {
    return GetMasterOf<AvatarEquipmentMB>().Require(part.itemId).type == type;
  }));
}

int RowsOfType(AvatarEquipmentType type) {
  int rows = 0;
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) rows += row.type == type;
  return rows;
}

// Random parts come as many of each fashion type as asked, 15 for none, and only those not owned yet.
TEST(HackAccount, RandomPartsAreUnownedOnesOfEveryFashionType) {
  UseShippedMaster();
  ApplicationContext::ClearUserData();
  const std::vector<AvatarEquipmentType> types = GetFashionTabTypeList();
  ASSERT_EQ(types.size(), 9u);
  for (const auto& [asked, each] : {std::pair{3, 3}, std::pair{0, 15}, std::pair{-2, 15}}) {
    const std::vector<ItemMI> parts = RandomAvatarParts(asked);
    for (const AvatarEquipmentType type : types)
      EXPECT_EQ(OfType(parts, type), std::min(each, RowsOfType(type))) << asked << " " << static_cast<int>(type);
    for (const ItemMI& part : parts) EXPECT_EQ(part.num, 1);
  }
  EXPECT_EQ(OfType(RandomAvatarParts(3), AvatarEquipmentType::Hair), 0) << "not a fashion type";

  // Owning every top but one leaves that one.
  UserDataInfo& data = ApplicationContext::UserData();
  std::vector<int64_t> tops;
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
    if (row.type == AvatarEquipmentType::Tops) tops.push_back(row.id);
  }
  for (size_t n = 1; n < tops.size(); ++n) data.userAvatarEquipmentList.push_back(Owned(tops[n]));
  EXPECT_THAT(SelectRandomAvatarEquipmentPiece(AvatarEquipmentType::Tops, 15), ElementsAre(tops[0]));
  ApplicationContext::ClearUserData();
}

// A random deck wears an owned part of each type and keeps its own where the user owns none of a type; with no part
// owned there is no deck to make.
TEST(HackAccount, ARandomDeckWearsOwnedPartsAndKeepsItsOwnWhereNoneIsOwned) {
  UseShippedMaster();
  ApplicationContext::ClearUserData();
  const std::vector<AvatarEquipmentType> types = GetFashionTabTypeList();
  UserAvatarDeckInfo deck;
  deck.deckNo = 2;
  deck.name = "Sunday";
  deck.topsId = 2001;
  deck.shoesId = 4001;
  EXPECT_EQ(GetEquipRandomAvatarDeck(types, deck), std::nullopt);
  EXPECT_FALSE(IsRandomAvatarDeckAvailable(types, 1));

  ApplicationContext::UserData().userAvatarEquipmentList = {Owned(2009)};
  const std::optional<UserAvatarDeckInfo> filled = GetEquipRandomAvatarDeck(types, deck);
  ASSERT_TRUE(filled);
  EXPECT_EQ(filled->topsId, 2009);
  EXPECT_EQ(filled->shoesId, 4001) << "no shoes owned";
  EXPECT_EQ(filled->name, "Sunday");
  EXPECT_EQ(filled->deckNo, 2);
  EXPECT_TRUE(IsRandomAvatarDeckAvailable({AvatarEquipmentType::Tops}, 1));
  EXPECT_FALSE(IsRandomAvatarDeckAvailable(types, 1));
  ApplicationContext::ClearUserData();
}

// A box's set is that of its first avatar pickup, with the parts of the box itself; a box without one gives nothing.
TEST(HackAccount, ABoxsSetIsThatOfItsFirstAvatarPickup) {
  UseShippedMaster();
  GachaBoxInfo box;
  box.id = 4;
  box.pickupItemList = {{.itemType = ItemType::Currency, .itemId = 1, .num = 1},
                        {.itemType = ItemType::AvatarEquipment, .itemId = 2007, .num = 1}};  // Of set 1.
  std::vector<int64_t> expected;
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
    if (row.gachaBoxId == 1 || row.gachaBoxId == 4) expected.push_back(row.id);
  }
  std::vector<int64_t> granted;
  for (const ItemMI& part : SelectedAvatarSetParts(box)) granted.push_back(part.itemId);
  EXPECT_EQ(granted, expected);
  EXPECT_FALSE(granted.empty());

  box.pickupItemList.pop_back();
  EXPECT_THAT(SelectedAvatarSetParts(box), IsEmpty());
}

// A null member reads as a missing one, and a preset that cannot be read takes no other with it.
TEST(HackAccount, APresetsNullMembersKeepTheirDefaultsAndABrokenPresetIsLeftAlone) {
  AllowError("A preset of DebugHackAccountPresetList is left out");
  AllowError("DebugHackAccountPresetList is not a JSON array");
  const std::vector<SimpleHackAccountOption> presets = HackAccount::PresetsFrom(R"([
    {"presetName": "nulls", "gender": null, "isPairing": null, "newUserName": null, "currentSkipUserTaskId": null,
     "selectedOpenedGachaBoxInfo": {"id": 7, "name": null, "pickupItemList": [{"itemType": 8, "itemId": 9, "num": null}]}},
    {"presetName": "broken", "gender": "two"},
    "not a preset",
    {"presetName": "plain", "isPairing": false, "pairTypeOption": 2}
  ])");
  ASSERT_EQ(presets.size(), 2u);
  const SimpleHackAccountOption defaults;
  EXPECT_EQ(presets[0].presetName, "nulls");
  EXPECT_EQ(presets[0].gender, defaults.gender);
  EXPECT_EQ(presets[0].isPairing, defaults.isPairing);
  EXPECT_EQ(presets[0].currentSkipUserTaskId, 0);
  ASSERT_TRUE(presets[0].selectedOpenedGachaBoxInfo);
  EXPECT_EQ(presets[0].selectedOpenedGachaBoxInfo->id, 7);
  ASSERT_EQ(presets[0].selectedOpenedGachaBoxInfo->pickupItemList.size(), 1u) << "nulls are left out within lists too";
  EXPECT_EQ(presets[0].selectedOpenedGachaBoxInfo->pickupItemList[0].itemId, 9);
  EXPECT_EQ(presets[1].presetName, "plain");
  EXPECT_FALSE(presets[1].isPairing);
  EXPECT_EQ(presets[1].pairTypeOption, 2);
  EXPECT_THAT(HackAccount::PresetsFrom("null"), IsEmpty());
}

}  // namespace
}  // namespace velmora
