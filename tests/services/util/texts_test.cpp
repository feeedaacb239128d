#include <map>

#include "base/strings.h"
#include "master/constants/user.h"
#include "platform/device/device_info.h"
#include "records/records_hooks.h"
#include "server/context/locale/localed_text_resource.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "tests/support/profiles.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

using Texts = InterfaceTest;

TEST_F(Texts, InputIsRefusedForItsWeightiestFault) {
  ApplicationContext::UserData().userDetail.emplace().name = "Mio";
  struct Case {
    const char* text;
    PlayerText kind;
    std::string_view fault;
  };
  for (const Case c : {
           Case{"みお★Zoé", PlayerText::Name, ""},
           Case{"", PlayerText::Name, "[PLEASE_INPUT_CHARACTER]"},
           Case{" \n", PlayerText::ChatLine, "[PLEASE_INPUT_CHARACTER]"},
           Case{"Mio", PlayerText::Name, "[NEW_NAME_IS_SAME_AS_CURRENT_NAME]"},
           Case{"Mio", PlayerText::ChatLine, ""},
           Case{"Mio Aoi", PlayerText::Name, "[HALF_WIDTH_SPACE_CANNOT_BE_USED]"},
           Case{"Mio Aoi Rin", PlayerText::Name, "[ENTER_10_CHARACTERS_OR_LESS]"},
           // The length is weighed above a character that cannot be used, and above a space.
           Case{"Mio Aoi\nRin", PlayerText::Name, "[ENTER_10_CHARACTERS_OR_LESS]"},
           Case{"MioAoiRin\t!", PlayerText::Name, "[ENTER_10_CHARACTERS_OR_LESS]"},
           Case{"Mio🌱", PlayerText::Name, "[UNUSABLE_CHARACTER_CONTAINS]"},
           Case{"It’s me 👩‍🌾\r\nHello! 1️⃣", PlayerText::ChatLine, ""},
           Case{"미오", PlayerText::ChatLine, "[UNUSABLE_CHARACTER_CONTAINS]"},
           Case{"see \u202Euoy", PlayerText::ChatLine, "[UNUSABLE_CHARACTER_CONTAINS]"},
           Case{"Our\nday", PlayerText::CalendarTitle, "[UNUSABLE_CHARACTER_CONTAINS]"},
           Case{"1\n2\n3\n4\n5\n6", PlayerText::Answer, "[TEXT_TOO_MANY_LINES]"},
       }) {
    EXPECT_EQ(TextUtil::FindInputFault(c.text, c.kind).key, c.fault) << c.text;
  }
  const TextUtil::InputFault tooLong = TextUtil::FindInputFault(std::string(1001, 'a'), PlayerText::ChatLine);
  EXPECT_EQ(tooLong.key, "[TEXT_TOO_LONG]");
  EXPECT_EQ(tooLong.bound, 1000);
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  EXPECT_EQ(TextUtil::FindInputFault("미오🌱", PlayerText::Name).key, "");
  // In every language a name must show as it was typed, and is as long as its UTF-16 units.
  using namespace std::string_view_literals;
  for (const std::string_view name : {"미\0오"sv, "미\n오"sv, "미오\u202E"sv, "\u200B\u3164"sv})
    EXPECT_EQ(TextUtil::FindInputFault(name, PlayerText::Name).key, "[UNUSABLE_CHARACTER_CONTAINS]") << name;
  EXPECT_EQ(TextUtil::FindInputFault("🌱🌱🌱🌱🌱🌱", PlayerText::Name).key, "[ENTER_10_CHARACTERS_OR_LESS]");
  EXPECT_EQ(TextUtil::FindInputFault("미오\u202E미오 미오 미오", PlayerText::Name).key,
            "[ENTER_10_CHARACTERS_OR_LESS]");
}

// A line breaks after every so many graphemes, wherever that falls in a word or before punctuation, and never after
// the last; a typed break starts the count again.
TEST_F(Texts, LinesAndPreviewsAreCountedInGraphemes) {
  EXPECT_EQ(TextUtil::ControlTextNewLine("ab👩‍🌾de\r\nfgh", 3), "ab👩‍🌾\nde\nfgh");
  // A typed break after a full line follows the line's own break.
  EXPECT_EQ(TextUtil::ControlTextNewLine("ab👩‍🌾\r\nde", 3), "ab👩‍🌾\n\nde");
  EXPECT_EQ(TextUtil::ControlTextNewLine("Shall we\nplant", 8), "Shall we\n\nplant");
  EXPECT_EQ(TextUtil::ControlTextNewLine(" \n ", 1), " \n ");
  for (const auto& [text, length, lines] : {
           std::tuple{"Shall we plant something?", 24, "Shall we plant something\n?"},
           std::tuple{"Shall we plant some?", 24, "Shall we plant some?"},
           std::tuple{"Tomatoes tomorrow", 6, "Tomato\nes tom\norrow"},
           std::tuple{"なにか植えようか？", 4, "なにか植\nえようか\n？"},
           std::tuple{"今日はね、晴れ", 4, "今日はね\n、晴れ"},
           std::tuple{"すごいよ！！", 4, "すごいよ\n！！"},
           std::tuple{"ちょっと待って", 3, "ちょっ\nと待っ\nて"},
           std::tuple{"請再試一次。", 5, "請再試一次\n。"},
           std::tuple{"！！！！！", 4, "！！！！\n！"},
           std::tuple{"Shall we plant", 8, "Shall we\n plant"},
           std::tuple{"Shall we  plant", 8, "Shall we\n  plant"},
           std::tuple{"토마토 좋아요", 5, "토마토 좋\n아요"},
           std::tuple{"ab👩‍🌾", 3, "ab👩‍🌾"},
       }) {
    EXPECT_EQ(TextUtil::ControlTextNewLine(text, length), lines) << text;
  }
  EXPECT_EQ(TextUtil::GetChatShortMessage("a\r\n👩‍🌾", 6), "a 👩‍🌾");
  EXPECT_EQ(TextUtil::GetChatShortMessage("a\r\n👩‍🌾b", 6), "a 👩‍🌾...");
}

// A duration is its numbers and units put end to end, as the table words each unit, spaces and all.
TEST_F(Texts, ADurationJoinsItsUnitsAsTheTableHasThem) {
  LocaledTextResource::InitObservable([](const std::string&) {
    return Observable<std::string>::Return(
        R"({"[DAY]": "d ", "[HOUR]": "h ", "[MINUTES]": "m ", "[SECONDS]": "s ", "[EVERY]": "Every {0}"})");
  }).Subscribe();
  const struct {
    int seconds;
    bool showZeroSecond;
    const char* text;
  } cases[] = {
      {5, false, "5s "}, {3600, false, "1h "}, {3600, true, "1h 0s "}, {90061, false, "1d 1h 1m 1s "}, {0, false, ""}};
  for (const auto& c : cases) EXPECT_EQ(ItemUtil::GetDurationText(c.seconds, c.showZeroSecond), c.text) << c.seconds;
  EXPECT_EQ(ItemUtil::GetWaterDurationText(120), "Every 2m ");
}

TEST_F(Texts, AProfileHidesTheDistanceByItsOwnOption) {
  ApplicationContext::UserData().userDetail.emplace();
  UserDetailInfo other;
  other.userId = 5;
  other.birthday = QenEnv::Now().AddYears(-30).AddDays(-1);
  const auto part = [&](int index, bool hidesAge, bool hidesDistance) {
    UserOptionSettingsInfo options;
    options.enableAgeUnpublishingMode = hidesAge;
    options.enableDistanceUnpublishingMode = hidesDistance;
    return Split(TextUtil::GetProfileText(other, options, false, false), "/").at(index);
  };
  EXPECT_EQ(part(1, false, true), Text("[PRIVATE]"));
  EXPECT_EQ(part(0, false, true), "(" + Text("[AGE_NUM]", 30));
  EXPECT_THAT(part(1, true, false), testing::HasSubstr("km"));
}

// A card's age band is the band's own row in the language read, as the shipped rows word it.
TEST_F(Texts, AnAgeBandReadsInTheLanguageOfTheApp) {
  ApplicationContext::UserData().userDetail.emplace();
  UserDetailInfo other;
  other.userId = 5;
  other.birthday = QenEnv::Now().AddYears(-36).AddDays(-1);
  const std::map<InAppLanguage, std::string> bands{{InAppLanguage::Japanese, "35〜39歳"},
                                                   {InAppLanguage::CanadianEnglish, "35–39"},
                                                   {InAppLanguage::Korean, "35~39세"},
                                                   {InAppLanguage::TraditionalChinese, "35～39歲"}};
  InEachLanguage([&](InAppLanguage language) {
    EXPECT_EQ(TextUtil::GetAgeText(other.birthday, false, true), bands.at(language));
    EXPECT_EQ(Split(TextUtil::GetProfileText(other, {}, true, true), "/").at(0), "(" + bands.at(language));
  });
}

// The server names a deleted account by a word of its own, in Japanese; each game shows it in its own language, and
// leaves every other name as it is.
TEST_F(Texts, ADeletedPlayerIsNamedInTheLanguageOfTheApp) {
  const std::map<InAppLanguage, std::string> names{{InAppLanguage::Japanese, "削除済みユーザー"},
                                                   {InAppLanguage::CanadianEnglish, "Deleted user"},
                                                   {InAppLanguage::Korean, "탈퇴한 사용자"},
                                                   {InAppLanguage::TraditionalChinese, "已刪除的使用者"}};
  InEachLanguage([&](InAppLanguage language) {
    EXPECT_EQ(TextUtil::ShownUserName(ConstUserProfile::DeletedUserName()), names.at(language));
    EXPECT_EQ(TextUtil::ShownUserName("健太"), "健太");
  });
}

// Quest and message texts fill in the names as the server has them: a deleted account's word stays the server's in
// every language, for the partner of a shared garden and for an invited player alike.
TEST_F(Texts, QuestAndMessageTextsNameOthersAsTheServerDoes) {
  const std::string deleted = ConstUserProfile::DeletedUserName();
  UserDataInfo& own = ApplicationContext::UserData();
  own.user.emplace().id = 5;
  own.userDetail.emplace().name = "Mio";
  UserGardenInfo shared;
  shared.id = 30;
  shared.shareUserId = 8;
  shared.isParent = true;
  own.userGardenList = {shared};
  UserInviteInfo invite;
  invite.userId = 5;
  invite.invitedUserId = 9;
  own.userInviteList = {invite};
  for (const int64_t other : {8, 9}) UserDataCacheManager::Set(ProfileOf(other, deleted));
  const auto text = [this](const Observable<std::string>& stream) {
    const auto values = Record(stream);
    Advance(0.1);
    return values->empty() ? std::string("(none)") : values->front();
  };
  InEachLanguage([&](InAppLanguage) {
    EXPECT_EQ(text(TextUtil::ReplaceNameObservable("{userName}+{shareUserName}", 8)), "Mio+" + deleted);
    EXPECT_EQ(text(TextUtil::ReplaceQuestNameObservable("{userName}+{shareUserName}", 5, 8, QuestCategory::None,
                                                        DoingPersonType::None)),
              "Mio+" + deleted);
    // The inviting side of an invitation quest is its parent, and a Child quest is the other side's.
    EXPECT_EQ(text(TextUtil::ReplaceQuestNameObservable("{userName}+{shareUserName}", 5, 9, QuestCategory::InviteEvent,
                                                        DoingPersonType::None)),
              deleted + "+Mio");
  });
}

// The small texts, each by its own rule: the kinds of item, the rounded days of a reminder, the limits of a purchase,
// the names of a quest done by one side, ages, times ago, joined answers, yen signs and the time left.
TEST_F(Texts, EachSmallTextFollowsItsRule) {
  RecordsHooks().serverNow = [] { return DateTime(2024, 2, 28, 12, 0); };
  EXPECT_EQ(TextUtil::GetItemNameAndDescription(ItemType::Currency, 77).name, Text("[ORB]"));
  EXPECT_EQ(TextUtil::GetItemNameAndDescription(ItemType::Currency, 77).description, "");
  EXPECT_EQ(TextUtil::GetItemName(ItemType::VoteTicket, 1) +
                TextUtil::GetItemNameAndDescription(ItemType::VoteTicket, 1).description,
            "");
  EXPECT_EQ(TextUtil::GetItemName(ItemType::GachaTicket, 3), Text("[GACHA_TICKET]"));

  const struct {
    IntervalType type;
    int value;
    std::string text;
  } intervals[] = {{IntervalType::Hours, 25, Text("[DAYS]", 2)},
                   {IntervalType::Hours, 168, Text("[A_WEEK]")},
                   {IntervalType::Days, 7, Text("[A_WEEK]")},
                   {IntervalType::Minutes, 1441, Text("[DAYS]", 2)},
                   {IntervalType::Seconds, 86400, Text("[DAYS]", 1)},
                   {IntervalType::Months, 1, ""},
                   {IntervalType::None, 3, ""}};
  for (const auto& c : intervals) EXPECT_EQ(TextUtil::GetPushNotificationIntervalText(c.type, c.value), c.text);

  EXPECT_EQ(TextUtil::GetLimitTimes(ShopItemLimitType::ForEachUsers, 3), Text("[LIMIT_TIMES]", 3));
  EXPECT_EQ(TextUtil::GetLimitTimes(ShopItemLimitType::InADay, 3), Text("[IN_A_DAY]") + Text("[LIMIT_TIMES]", 3));
  EXPECT_EQ(TextUtil::GetLimitTimes(ShopItemLimitType::None, 3), "");

  const std::string both = "{userName}/{shareUserName}";
  EXPECT_EQ(TextUtil::ReplaceQuestName(both, "A", "A", true, DoingPersonType::Parent),
            "A(" + Text("[ME]") + ")/A(" + Text("[OTHER_PERSON]") + ")");
  EXPECT_EQ(TextUtil::ReplaceQuestName(both, "A", "B", true, DoingPersonType::Child), "B/A");
  EXPECT_EQ(TextUtil::ReplaceQuestName(both, "A", "B", false, DoingPersonType::Parent), "B/A");
  EXPECT_EQ(TextUtil::ReplaceQuestName(both, "A", "B", false, DoingPersonType::Child), "A/B");
  EXPECT_EQ(TextUtil::ReplaceQuestName(both, "A", "B", true, DoingPersonType::None), "A/B");

  EXPECT_EQ(TextUtil::GetAgeText(DateTime(2000, 3, 1), false, false), Text("[AGE_NUM]", 23));
  EXPECT_EQ(TextUtil::GetAgeText(ConstUser::DefaultBirthday(), true, false), Text("[UNSET]"));
  EXPECT_EQ(TextUtil::GetAgeText(DateTime(2000, 3, 1), true, false), Text("[PRIVATE]"));
  RecordsHooks().serverNow = [] { return DateTime(2024, 3, 1, 0, 0); };
  EXPECT_EQ(TextUtil::GetAgeText(DateTime(2000, 3, 1), false, false), Text("[AGE_NUM]", 24));

  RecordsHooks().serverNow = [] { return DateTime(2024, 3, 10, 12, 0); };
  EXPECT_EQ(TextUtil::GetTimelineDate(DateTime(2024, 3, 9, 13, 5)), "13:05");
  EXPECT_EQ(TextUtil::GetTimelineDate(DateTime(2024, 3, 9, 6, 0)), Text("[YESTERDAY]"));
  EXPECT_EQ(TextUtil::GetTimelineDate(DateTime(2024, 3, 7, 12, 0)), "3月7日");

  EXPECT_EQ(TextUtil::GetJoinedText({"ab", "cd"}, 3), "ab,...");
  EXPECT_EQ(TextUtil::GetJoinedText({"ab", "cd"}, 0), "ab,cd");
  EXPECT_EQ(TextUtil::GetMatchingFilterAnswerText({"x", "y"}, {}), Text("[NO_MATCHING_CONDITION_SPECIFIED]"));
  EXPECT_EQ(TextUtil::GetMatchingFilterAnswerText({"x", "y"}, {1, 0}), "y,x");
  EXPECT_EQ(TextUtil::ReplaceYenMarkSize("¥100/￥5", 30), "<size=30>¥</size>100/<size=30>¥</size>5");
  EXPECT_EQ(TextUtil::GetRemindTimeText(DateTime(2024, 3, 10, 11, 0), false),
            Text("[REMAINING]", "0" + Text("[SECONDS]")));
  EXPECT_EQ(TextUtil::ReplaceElapsedMonthsText("{elapsedMonths}/{elapsedMonths}", "3"), "3/3");
  EXPECT_EQ(TextUtil::GetDayOfTheWeek(7) + "|" + TextUtil::GetDayOfTheWeek(0), Text("[SUNDAY]") + "|");
  EXPECT_EQ(TextUtil::GetOppositeGender(GenderType::Female) + TextUtil::GetOppositeGender(GenderType::None),
            "MaleFemale");
  EXPECT_EQ(TextUtil::GetColorFromHex("not a colour"), (Color{0, 0, 0, 0}));
  EXPECT_EQ(TextUtil::GetColorFromHex("#FF0000"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(TextUtil::GetAgeVerificationNGReason(9), Text("[AGE_VERIFICATION_RESULT_CONTENT_2]"));
}

// The chat and the timeline tell the time of the device abroad, as the clock beside them does, and the server's at
// home.
TEST_F(Texts, ATimelineTimeIsReadInTheDevicesZoneAbroad) {
  Device::Traits().timeZone = "Etc/GMT";  // nine hours behind the server
  RecordsHooks().serverNow = [] { return DateTime(2030, 1, 6, 6, 30); };
  struct Case {
    DateTime sent;
    AppEdition edition;
    std::string shown;
  };
  for (const Case& c : {Case{{2030, 1, 6, 6, 16}, AppEdition::Foreign, "21:16"},
                        Case{{2030, 1, 6, 6, 16}, AppEdition::Japanese, "6:16"},
                        Case{{2030, 1, 5, 8, 0}, AppEdition::Foreign, "23:00"},  // 22 hours ago, the day before there
                        Case{{2030, 1, 5, 6, 0}, AppEdition::Foreign, Text("[YESTERDAY]")},
                        Case{{2030, 1, 2, 12, 0}, AppEdition::Foreign, "1月2日"}}) {
    Device::Traits().edition = c.edition;
    EXPECT_EQ(TextUtil::GetLocalTimelineDate(c.sent), c.shown) << c.sent.ToString("M/d H:mm");
  }
  // An older day is its month and day in one form for every language.
  Device::Traits().edition = AppEdition::Japanese;
  InEachLanguage([&](InAppLanguage) { EXPECT_EQ(TextUtil::GetLocalTimelineDate({2029, 12, 20, 12, 0}), "12月20日"); });
}

}  // namespace
}  // namespace velmora
