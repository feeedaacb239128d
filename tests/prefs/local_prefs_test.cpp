/*
 * Checks what the saved preferences look like in the store as well as what their keys read back.
 * Many tests write a value through a typed key and compare the raw entries of Device::Settings();
 * others plant raw text first and see how the key copes with it. SetString and SetInt put the
 * current prefix and an underscore before the name, so with an empty prefix "user/userId" lands
 * under "_user/userId", while shared keys are stored under their bare names. The tests work on the
 * settings of the device as a whole, which the fixture's profile supplies.
 */
#include <gmock/gmock.h>

#include "base/strings.h"
#include "prefs/battle.h"
#include "prefs/chat.h"
#include "prefs/coax.h"
#include "prefs/config.h"
#include "prefs/icon_badge.h"
#include "prefs/json_key.h"
#include "prefs/local_push_notification.h"
#include "prefs/pushed_updates.h"
#include "prefs/rush_event.h"
#include "prefs/sort.h"
#include "prefs/stackable_dialog.h"
#include "prefs/system.h"
#include "prefs/tutorial.h"
#include "prefs/user.h"
#include "records/user/couple_life.h"
#include "tests/support/temporary_profile.h"

namespace velmora::LocalPrefsUtil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LocalPrefs : testing::Test {
  // GoogleTest builds a new fixture for each test, so each starts from a profile of its own and
  // can assert defaults without clearing up after another.
  TemporaryProfile profile;
};

TEST_F(LocalPrefs, StoresEachKindUnderItsExactNameAndReadsItAfterARestart) {
  const DateTime time(2024, 5, 1, 8, 30, 0);
  Config::SeVolume.Set(0.25f);
  Config::MidnightNotice.Set(false);
  Tutorial::PlayedSpotTutorialId(TutorialCategoryType::System5).Set(5'000'000'000);
  // 200 has no enumerator name to store, so the key ends in the number itself, where System5 ends
  // in its name.
  Tutorial::PlayedSpotTutorialId(TutorialCategoryType{200}).Set(-1);
  Sort::FilteredGradeList.Set({3, 1, 3});
  // Dates are stored to the whole second: the 500 milliseconds added here are gone from the text,
  // and the value read back equals the plain time.
  Chat::FixedMessagePermittedDateTime(12, FixedMessageType::RequestAgeVerification).Set(time.AddMilliseconds(500));
  LocalPushNotification::ShopNotificationDateList.Set({time});
  TemporaryProfile::Restart();

  // The whole store is compared, so a stray or renamed entry fails too. A bool is kept as an
  // integer and a 64-bit number as text, and a list keeps its order and duplicates.
  EXPECT_EQ(Device::Settings().All(),
            (SettingsStore::Entries{
                {"_config/seVolume", 0.25f},
                {"_config/midnightNotice", 0},
                {"_tutorial/PlayedSpotTutorial_System5", "5000000000"},
                {"_tutorial/PlayedSpotTutorial_200", "-1"},
                {"_sort/avatarFilteredGrade", "3,1,3"},
                {"chat/fixedMessagePermittedDateTime_12_RequestAgeVerification", "2024-05-01T08:30:00"},
                {"localPushNotification/shopNotificationDateList", R"(["2024-05-01T08:30:00"])"},
            }));
  EXPECT_FALSE(Config::MidnightNotice.Get());
  EXPECT_EQ(Tutorial::PlayedSpotTutorialId(TutorialCategoryType::System5).Get(), 5'000'000'000);
  EXPECT_EQ(Chat::FixedMessagePermittedDateTime(12, FixedMessageType::RequestAgeVerification).Get(), time);
  EXPECT_THAT(LocalPushNotification::ShopNotificationDateList.Get(), ElementsAre(time));
}

TEST_F(LocalPrefs, AnEmptyDictionaryIsStoredAsTheEmptyTextAndAnEmptyListAsItsJson) {
  const JsonKey<std::map<int64_t, int64_t>> banners{"test/banners", Scope::Shared};
  const JsonListKey<int64_t> boxes{"test/boxes", Scope::Shared};
  const struct {
    std::map<int64_t, int64_t> banners;
    std::vector<int64_t> boxes;
    const char* storedBanners;
    const char* storedBoxes;
  } cases[] = {
      {{}, {}, "", "[]"},
      {{{1, 5}, {2, 7}}, {5, 7}, R"({"1":5,"2":7})", "[5,7]"},
  };
  // Both rounds write the same two keys, so the second also shows that a filled value replaces an
  // empty one.
  for (const auto& c : cases) {
    banners.Set(c.banners);
    boxes.Set(c.boxes);
    const SettingsStore::Entries stored = Device::Settings().All();
    EXPECT_EQ(stored.at("test/banners"), SettingsStore::Value(std::string(c.storedBanners))) << c.storedBanners;
    EXPECT_EQ(stored.at("test/boxes"), SettingsStore::Value(std::string(c.storedBoxes))) << c.storedBoxes;
    EXPECT_EQ(banners.Get(), c.banners);
    EXPECT_EQ(boxes.Get(), c.boxes);
  }
}

TEST_F(LocalPrefs, APrefixHidesAllButSharedValues) {
  const DateTime time(2024, 5, 1);
  User::UserId.Set(7);
  System::AssetLastCheckedTime.Set(time);
  RushEvent::EndDate(1).Set(time);

  System::KeyPrefix.Set("Staging_a");
  EXPECT_EQ(User::UserId.Get(), 0);
  EXPECT_EQ(System::AssetLastCheckedTime.Get(), time);
  EXPECT_EQ(RushEvent::EndDate(1).Get(), QenEnv::Epoch());
  // Deletes under the prefix, where nothing was set; the 7 stored without a prefix must survive
  // it, as the last check shows.
  User::UserId.Delete();

  System::KeyPrefix.Set("");
  EXPECT_EQ(User::UserId.Get(), 7);
}

TEST_F(LocalPrefs, UnreadableValues) {
  EXPECT_TRUE(Config::FarmHarvestNotice.Get());
  // The notice is on by default, yet text where a number belongs reads as off: a value of the
  // wrong kind does not bring the default back.
  SetString("config/farmHarvestNotice", "1");
  EXPECT_FALSE(Config::FarmHarvestNotice.Get());
  SetString("user/userId", "seven");
  EXPECT_EQ(User::UserId.Get(), 0);
  // This key is shared, so its bare name is written straight to the store; SetString would put the
  // underscore before it and miss it.
  Device::Settings().Set("system/assetLastCheckedTime", "never");
  EXPECT_EQ(System::AssetLastCheckedTime.Get(), DateTime::MinValue());
  // 5000000000 does not fit in 32 bits, and the whole list then throws instead of losing that one
  // entry.
  SetString("sort/avatarFilteredGrade", "1,5000000000");
  EXPECT_THROW(Sort::FilteredGradeList.Get(), std::invalid_argument);
}

TEST_F(LocalPrefs, TheInstallationKeyIsOnDiskAtOnceButNowhereInTheClear) {
  Bytes key(128);
  // Fills the key with the bytes 255 down to 128, a run that is unlikely to turn up in a file by
  // chance.
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(255 - i);
  EXPECT_THAT(System::ClientKey.Get(), IsEmpty());
  System::ClientKey.Set(key);

  // A second store opened on the file sees only what has been written out, so this must come
  // before the restart.
  EXPECT_TRUE(SettingsStore(profile.path() + "/preferences.json").HasKey("_system/clientKey"));
  for (const std::string& file : ListFiles(profile.path())) {
    for (const std::string& form :
         {Join(",", key), FromBytes(key), ToBase64(FromBytes(key)), ToBase64(Join(",", key))}) {
      // The first 16 characters are enough to betray a copy, even a cut one; for the joined form
      // they are "255,254,253,252,".
      EXPECT_FALSE(Contains(ReadFile(profile.path() + "/" + file), form.substr(0, 16))) << file;
    }
  }
  TemporaryProfile::Restart();
  EXPECT_EQ(System::ClientKey.Get(), key);
}

TEST_F(LocalPrefs, TwoProfilesNeverTouchEachOther) {
  User::UserId.Set(1);
  System::ClientKey.Set({1});
  {
    const TemporaryProfile other;
    EXPECT_EQ(User::UserId.Get(), 0);
    System::ClientKey.Set({2});
    // Wipes the inner profile only; the first one's values are read again below.
    Device::Settings().DeleteAll();
  }
  // The inner profile had taken over the device's settings, so the first folder has to be chosen
  // again before its values can be read.
  Platform::SetOptions({"--profile-folder", profile.path()});
  EXPECT_EQ(User::UserId.Get(), 1);
  EXPECT_THAT(System::ClientKey.Get(), ElementsAre(1));
}

TEST_F(LocalPrefs, IdListsAddOnceAndRemoveAsDeclared) {
  using namespace StackableDialog;
  // The braces copy the keys, but a copy writes to the same stored entry, so the lists can be read
  // by their own names afterwards.
  for (const IdListKey& list : {PresentReceivedIdList, PairWithdrawnIdList}) {
    list.Set({3, 4, 3});
    list.Add(4);
    list.Add(9);
    // Both lists hold 3, 4, 3, 9 by now, as adding 4 again changed nothing. The first drops only
    // its first 3 and keeps 4, 3, 9; the second drops both and keeps 4, 9.
    list.Remove(3);
  }
  EXPECT_THAT(PresentReceivedIdList.Get(), ElementsAre(4, 3, 9));
  EXPECT_THAT(PairWithdrawnIdList.Get(), ElementsAre(4, 9));
  PairWithdrawnIdList.RemoveEach({9, 4});
  EXPECT_THAT(PairWithdrawnIdList.Get(), IsEmpty());
}

TEST_F(LocalPrefs, NewsAddressesMayHoldCommas) {
  using StackableDialog::NewsOpenedUrlList;
  // Older text is split at its commas into two addresses. The one added next holds a comma and
  // must stay whole, so the list cannot go on being stored in that form.
  SetString("stackableDialog/newsOpened", R"(news/1,news\2)");
  NewsOpenedUrlList.Add("news?ids=3,4");
  NewsOpenedUrlList.Add("news?ids=3,4");
  NewsOpenedUrlList.Remove("news/1");
  EXPECT_THAT(NewsOpenedUrlList.Get(), ElementsAre(R"(news\2)", "news?ids=3,4"));
}

TEST_F(LocalPrefs, ReadsOlderStoredForms) {
  SetString("stackableDialog/AgeVerificationResult", "3");
  const UserNotificationInfo result = StackableDialog::AgeVerificationResult.Get();
  EXPECT_EQ(result.notificationNoticeEventType, NotificationNoticeEventType::AgeVerificationFinished);
  EXPECT_EQ(result.notificationValue, 3);

  SetString("battle/SelectedUserObjeIdList", "1,2,3");
  // The older text has no number beside its ids: it answers for 5 and not for 4, and gives way
  // once a list is set for 5.
  EXPECT_THAT(Battle::GetSelectedUserObjeIdList(5), ElementsAre(1, 2, 3));
  EXPECT_THAT(Battle::GetSelectedUserObjeIdList(4), IsEmpty());
  Battle::SetSelectedUserObjeIdList(5, {9});
  EXPECT_THAT(Battle::GetSelectedUserObjeIdList(5), ElementsAre(9));
}

// The age-verification result is read as a record; JSON that is no record is the older form, the bare number of the
// check status, or else a status of 0. Text that is no JSON at all is an error for the caller.
TEST_F(LocalPrefs, AgeVerificationResultReadsJsonThatIsNoRecordAsTheOlderForm) {
  // An object counts as no record either when a field has the wrong type, as the id "x" does, and
  // a fraction is not rounded to a status.
  const struct {
    const char* stored;
    int64_t value;
  } cases[] = {{"3", 3}, {"-2", -2}, {"true", 0}, {R"("x")", 0}, {"1.5", 0}, {"[3]", 0}, {R"({"id":"x"})", 0}};
  for (const auto& [stored, value] : cases) {
    SCOPED_TRACE(stored);
    SetString("stackableDialog/AgeVerificationResult", stored);
    const UserNotificationInfo result = StackableDialog::AgeVerificationResult.Get();
    EXPECT_EQ(result.notificationNoticeEventType, NotificationNoticeEventType::AgeVerificationFinished);
    EXPECT_EQ(result.notificationValue, value);
    EXPECT_EQ(result.id, 0);
  }

  SetString("stackableDialog/AgeVerificationResult", R"({"id":7,"notificationValue":2})");
  const UserNotificationInfo record = StackableDialog::AgeVerificationResult.Get();
  EXPECT_EQ(record.id, 7);
  EXPECT_EQ(record.notificationValue, 2);
  // "3x" must throw and not pass for the 3 it starts with.
  for (const char* broken : {"{", "3x", "tru"}) {
    SetString("stackableDialog/AgeVerificationResult", broken);
    EXPECT_THROW(StackableDialog::AgeVerificationResult.Get(), JsonError) << broken;
  }
}

TEST_F(LocalPrefs, TheIconBadgeCountsEachUnseenEvent) {
  using namespace IconBadge;
  for (const int64_t userId : {5, 5, 7, 0}) {
    PresentCount.Add(userId);
    ChatCount.Add(userId);
    PairOfferCount.Add();
  }
  // The user 0 is not counted for presents or chats, which gives 3 + 3, while the offers take no
  // user and give 4. Removing the 2 presents of user 5 and the 4 offers leaves 4.
  EXPECT_EQ(Total(), 10);
  EXPECT_EQ(PresentCount.Get(5), 2);
  EXPECT_EQ(PresentCount.Remove(5), 2);
  EXPECT_EQ(PairOfferCount.Remove(), 4);
  EXPECT_EQ(Total(), 4);
}

TEST_F(LocalPrefs, TheChatCounterKeepsOnlySendersItCanName) {
  using IconBadge::ChatCount;
  SetString("iconBadge/ChatCount", "0,5,-1");
  ChatCount.Add(0);
  EXPECT_EQ(Device::Settings().GetString("_iconBadge/ChatCount"), "0,5,-1") << "an unnamed sender changes nothing";
  // Of the stored 0, 5 and -1 only the 5 counts. Removing it takes the zero along and reports 2,
  // and the -1 is gone as well once 7 has been added.
  EXPECT_EQ(ChatCount.Get(), 1);
  EXPECT_EQ(ChatCount.Remove(5), 2) << "with the zero";
  ChatCount.Add(7);
  EXPECT_EQ(Device::Settings().GetString("_iconBadge/ChatCount"), "7");
}

TEST_F(LocalPrefs, RushValuesFollowTheLatestGroup) {
  // With no latest group a rush key has an empty name, which would come out as "_". A value is
  // planted there to show that such a key neither reads nor deletes it.
  SetInt("", 4);
  EXPECT_EQ(RushEvent::GroupGrade().Get(), 0) << "a key of no group reads nothing";
  RushEvent::DeleteKey(0);
  EXPECT_TRUE(Device::Settings().HasKey("_")) << "nor deletes anything";
  Device::Settings().DeleteKey("_");
  // Without a group the score is dropped silently, so the store stays empty.
  RushEvent::Score().Set(10);
  EXPECT_THAT(Device::Settings().All(), IsEmpty());
  RushEvent::LatestGroupId.Set(5);
  RushEvent::Score().Set(10);
  EXPECT_EQ(RushEvent::Score(5).Get(), 10);
  // Given -1, the deletion reaches the values of the latest group, here the score of group 5, but
  // leaves the record of which group is the latest.
  RushEvent::DeleteKey(-1);
  EXPECT_THAT(Device::Settings().All(), ElementsAre(testing::Key("_rushEvent/latestGroupId")));
}

TEST_F(LocalPrefs, ACoaxIsSeenOnceAndDroppedFromOneBoxOrAll) {
  // Box 7 comes twice with the same item and is kept once, so three units are stored.
  for (const int64_t box : {7, 7, 8, 9}) {
    UserCoaxInfo coax;
    coax.gachaBoxId = box;
    coax.itemId = 1;
    Coax::AddReceivedCoaxUnit(1, coax);
  }
  Coax::RemoveReceivedCoaxUnit(1, {}, 8, {}, 1);
  EXPECT_THAT(Coax::ReceivedCoaxUnitList(1).Get(), ElementsAre(CoaxUnit{7, {}, {}, 1}, CoaxUnit{9, {}, {}, 1}));
  // A box of 0 matches the item in whichever box it lies, where the 8 above took out that box's
  // unit alone.
  Coax::RemoveReceivedCoaxUnit(1, {}, 0, {}, 1);
  EXPECT_THAT(Coax::ReceivedCoaxUnitList(1).Get(), IsEmpty());
}

}  // namespace
}  // namespace velmora::LocalPrefsUtil
