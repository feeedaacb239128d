/*
 * Checks the rules that the user's records keep between the wire, the master tables and the rest
 * of the program. Several tests send a value through a conversion and back, or copy it, and look
 * for what got lost on the way. Others walk the records through reflection, so that a member added
 * later is checked without being named here. The age test sets the serverNow hook before it asks
 * for an age, because the age is counted from that clock.
 */
#include "records/user/user_data.h"

#include <gmock/gmock.h>

#include <span>

#include "base/json.h"
#include "base/reflection.h"
#include "master/tables/battle.h"
#include "records/records_hooks.h"
#include "records/user/contest.h"
#include "records/user/system.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(UserData, AViewNeedsItsListsThoughTheyMayBeEmpty) {
  // The text holds an empty userProfileList but no userAvatarDeckList, and this difference between
  // empty and absent is what the profile view fails on.
  auto data = FromJson<UserDataInfo>(
      R"({"user":{},"userDetail":{},"userAvatar":{},"userOptionSettings":{},"userProfileList":[]})");
  EXPECT_TRUE(IUserDataCommonInfoExtends::Validate(data));
  EXPECT_FALSE(IUserDataProfileInfoExtends::Validate(data));
  // MarkPresent makes the list count as sent without giving it an element.
  data.userAvatarDeckList.MarkPresent();
  // The check runs on a copy, so copying a record must carry along the mark that a list is
  // present.
  EXPECT_TRUE(IUserDataProfileInfoExtends::Validate(UserDataInfo(data)));
  EXPECT_FALSE(IUserDataShareInfoExtends::Validate(data));
  // Adding an element makes a list present too, with no call of MarkPresent.
  data.userPropertyList.emplace_back();
  EXPECT_TRUE(IUserDataShareInfoExtends::Validate(data));
}

TEST(UserData, AgeTurnsOnTheBirthday) {
  UseShippedMaster();
  // A birthday on 29 February falls on the 28th in a year without that day: someone born in 2000
  // is still 17 at 23:59 on 27 February 2018 and 18 a minute later. The birthday 1 January 1901
  // gives age 0 instead of 117, so it also keeps the user out of matching.
  const std::tuple<DateTime, DateTime, int> cases[] = {
      {DateTime(1901, 1, 1), DateTime(2018, 5, 10), 0},
      {DateTime(2000, 2, 29), DateTime(2018, 2, 27, 23, 59), 17},
      {DateTime(2000, 2, 29), DateTime(2018, 2, 28), 18},
      {DateTime(2000, 5, 10), DateTime(2018, 5, 10), 18},
  };
  for (const auto& [birthday, now, age] : cases) {
    RecordsHooks().serverNow = [now] { return now; };
    EXPECT_EQ(UserDetailExtends::Age({.birthday = birthday}), age);
    EXPECT_EQ(UserDetailExtends::CanMatching({.birthday = birthday}), age >= 18);
  }
}

TEST(UserData, ItemStateSurvivesAnItemReference) {
  // The last text of the reference carries the quality: "4" is SS. It has to survive the way into
  // a crop record, through Clone and back into an equal reference.
  const ItemMI crop{ItemType::Crop, 101, 7, 3, "4"};
  EXPECT_EQ(UserCropInfo::CreateFromItemMI(crop).quality, QualityType::SS);
  EXPECT_EQ(UserCropInfo::CreateFromItemMI(crop).Clone()->CreateItemMI(), crop);
  // Just the first part of the text decides the quality, here 2 for A. Text without a readable
  // number falls back to C.
  EXPECT_EQ(UserCropInfo::Deserialize("2,7").quality, QualityType::A);
  for (const char* unreadable : {"", "x"}) EXPECT_EQ(UserCropInfo::Deserialize(unreadable).quality, QualityType::C);

  UserGachaTicketInfo ticket;
  ticket.endDate = DateTime(2024, 5, 1, 23, 59, 59);
  // The count is not taken from the ticket but handed to CreateItemMI, while the end date travels
  // inside the reference.
  const UserGachaTicketInfo copy = UserGachaTicketInfo::CreateFromItemMI(ticket.CreateItemMI(5));
  EXPECT_EQ(copy.endDate, ticket.endDate);
  EXPECT_EQ(copy.num, 5);
}

TEST(UserData, AChangeOfDistanceAloneChangesTheFilter) {
  const UserMatchingFilterInfo filter{.maxDistanceKilometers = 10, .ageIdList = std::vector<int64_t>{1}};
  UserMatchingFilterInfo edited = filter;
  // An unedited copy has to compare as the same, or the difference found below would prove nothing
  // about the distance.
  EXPECT_TRUE(edited.CreateMatchingFilterMI().Same(filter.CreateMatchingFilterMI()));
  edited.maxDistanceKilometers = 50;
  EXPECT_FALSE(edited.CreateMatchingFilterMI().Same(filter.CreateMatchingFilterMI()));
}

TEST(UserData, AvatarsAreComparedByWhatTheyWear) {
  UserOshamasAvatarInfo entry;
  entry.slotNumber = 2;
  entry.isHairDisabled = true;
  entry.petPositionListIndex = 1;
  const UserAvatarInfo entered = entry.ToUserAvatarInfo();
  // The contest slot takes the place of the deck number.
  EXPECT_EQ(entered.deckNo, 2);

  UserAvatarInfo worn;
  EXPECT_FALSE(worn.IsSameAvatar(entered));
  // The pet's position was the one difference that counted. The deck number 2 against 0 and the
  // hair switch set on the entry do not keep the two from being the same avatar.
  worn.petPositionListIndex = 1;
  EXPECT_TRUE(worn.IsSameAvatar(entered));
}

// A worn or an entered outfit is one flat record: its own members stand around the outfit's on the wire, and all of
// them are its own, as the developers' user-data browser lists them. A deck adds two members after the worn outfit's.
TEST(UserData, AnOutfitsRecordIsFlatWithItsOwnMembersAroundTheOutfit) {
  // The fields from index ownFieldsFrom on are the type's own; those before it come from its base.
  const auto ownKeysOf = [](const TypeInfo& type) {
    std::vector<std::string_view> keys;
    for (const FieldInfo& field : std::span(type.fields).subspan(type.ownFieldsFrom)) keys.push_back(field.key);
    return keys;
  };
  const std::vector<std::string_view> outfit = ownKeysOf(TypeOf<AvatarOutfit>());
  // Both lists are taken by value, so that before can grow into the result without touching the
  // caller's list.
  const auto around = [&](std::vector<std::string_view> before, std::vector<std::string_view> after) {
    before.insert(before.end(), outfit.begin(), outfit.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  const std::pair<const TypeInfo&, std::vector<std::string_view>> cases[] = {
      {TypeOf<UserAvatarInfo>(), around({"id", "userId"}, {"deckNo", "changedTime"})},
      {TypeOf<UserFashionContestAvatarInfo>(),
       around({"id", "userId", "userGardenId", "fashionContestId"}, {"changedTime"})},
      {TypeOf<UserOshamasAvatarInfo>(), around({"id", "userOshamasId", "userId", "oshamasId", "userGardenId",
                                                "slotNumber", "displayNum", "goodNum", "goodRate", "point"},
                                               {"changedTime"})},
  };
  // The vectors are compared in order, so a member that moves fails here just as a missing one
  // does.
  for (const auto& [type, keys] : cases) EXPECT_EQ(ownKeysOf(type), keys) << type.name;

  // The deck has two own fields since it builds on the worn avatar's record, but its JSON still
  // writes the inherited members first.
  EXPECT_THAT(ownKeysOf(TypeOf<UserAvatarDeckInfo>()), ElementsAre("name", "avatarDeckTagId"));
  EXPECT_THAT(ToJson(UserAvatarDeckInfo{}),
              AllOf(StartsWith(R"({"id":0,"userId":0,"hairId":0,)"),
                    EndsWith(R"("deckNo":0,"changedTime":"0001-01-01T00:00:00","name":"","avatarDeckTagId":0})")));
}

// A vote of either contest is written with the keys of its record and no others.
TEST(UserData, AContestVoteHoldsTheKeysOfItsRecordOnly) {
  EXPECT_EQ(ToJson(UserFashionContestVoteHistoryInfo{}),
            R"({"id":0,"userId":0,"userFashionContestId":0,"fashionContestId":0})");
  EXPECT_EQ(ToJson(UserOshamasVoteHistoryInfo{}),
            R"({"id":0,"userId":0,"oshamasId":0,"selectedUserOshamasId":0,"selectedSlotNumber":0,)"
            R"("selectedAdditionalPoint":0,"selectedTotalPoint":0,"notSelectedUserOshamasId":0,)"
            R"("notSelectedSlotNumber":0,"notSelectedAdditionalPoint":0,"notSelectedTotalPoint":0})");
}

// An enemy of a battle wears all that its row holds: each member a value of its own, so that none is lost unseen. Only
// the row's hair switch stays behind: the enemy shows its hair.
TEST(UserData, ABattleDecksAvatarWearsEveryMemberOfItsRowButItsHairSwitch) {
  const TypeInfo& row = TypeOf<BattleAvatarDeckMB>();
  BattleAvatarDeckMB deck;
  int64_t value = 0;
  for (const FieldInfo& member : row.fields) {
    if (member.type().kind == TypeKind::Bool) {
      *static_cast<bool*>(member.In(&deck)) = true;
    } else {
      // Numbers count up from 1, so a member copied from the wrong column shows up as a wrong
      // value. A bool has no such spare values and is simply set to true.
      WriteInteger(member.type(), member.In(&deck), ++value);
    }
  }
  const UserAvatarInfo avatar = UserAvatarInfo::Create(deck);
  const TypeInfo& outfit = TypeOf<UserAvatarInfo>();
  for (const FieldInfo& member : row.fields) {
    if (member.name == "id" || member.name == "isHairDisabled") continue;
    // Members are matched by name. A column added to the row without a counterpart in the outfit
    // stops the test here with its name.
    const FieldInfo* worn = outfit.FindField(member.name);
    ASSERT_TRUE(worn) << member.name;
    EXPECT_TRUE(DeepEquals(member.type(), member.In(&deck), worn->In(&avatar))) << member.name;
  }
  // The loop gave the row's id a number above 0, so 0 here shows that the id was not taken over.
  EXPECT_EQ(avatar.id, 0);
  EXPECT_FALSE(avatar.isHairDisabled) << "the row hides its hair";
}

TEST(UserData, ListsAreReadFromSingleValuesAndTexts) {
  UserProfileInfo profile{.profileValue = 3};
  // Without a list, the single value is read as a list of one.
  EXPECT_THAT(profile.GetProfileValueAsList(), ElementsAre(3));
  // With false the values go into the single profileValue, where an empty list becomes 0. With
  // true they are stored as a list and read back whole.
  profile.SetProfileValueAsList({}, false);
  EXPECT_EQ(profile.profileValue, 0);
  profile.SetProfileValueAsList({1, 4}, true);
  EXPECT_THAT(profile.GetProfileValueAsList(), ElementsAre(1, 4));

  // An unset spot text gives an empty list, and a part that is no number is skipped without ending
  // the reading: "3,x,1" yields 3 and 1.
  EXPECT_THAT(TutorialInfo().GetSpotList(), ElementsAre());
  EXPECT_THAT(TutorialInfo{.spot = "3,x,1"}.GetSpotList(),
              ElementsAre(TutorialCategoryType(3), TutorialCategoryType(1)));
}

}  // namespace
}  // namespace velmora
