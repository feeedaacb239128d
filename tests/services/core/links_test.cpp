/*
 * Checks the links that bring players into the app, and the events reported to the analytics and
 * attribution services. Link queries are encrypted into a "param=" text, and the invitation and
 * Lusken tests build on that cipher in both directions. The event tests call the milestone and
 * analytics functions and read back what the journal recorded for each service. User data and the
 * cipher's providers are shared state that the tests set before they use it.
 */
#include "base/crypto.h"
#include "base/strings.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "master/tables/task.h"
#include "prefs/invite.h"
#include "server/context/settings.h"
#include "services/core/analytics/analytics_manager.h"
#include "services/core/analytics/attribution_manager.h"
#include "services/core/analytics/milestones.h"
#include "services/core/links/invite_util.h"
#include "services/core/links/link_cipher.h"
#include "services/core/links/lusken_link.h"
#include "tests/services/core/device_test.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

using LocalPrefsUtil::Invite::ReceivedDeepLink;
using testing::ElementsAre;
using VelmoraLuskenEncryptor::Decrypt;
using VelmoraLuskenEncryptor::Encrypt;

// Gives the link tests one key through the settings; it is the key in use wherever no provider
// replaces it.
struct Links : DeviceTest {
  Links() { SetAppSettings({.linkCipherKey = std::string(64, 'a')}); }
};

TEST_F(Links, TheCipherRoundTripsAndRefusesDamage) {
  for (const char* query : {"", "a=1&庭=sixteen bytes and more"}) {
    EXPECT_THAT(Encrypt(query), testing::MatchesRegex("param=[-_A-Za-z0-9]+"));
    // The same query gives a different text each time, since a new vector goes into each
    // encryption.
    EXPECT_NE(Encrypt(query), Encrypt(query));
    EXPECT_EQ(Decrypt(Encrypt(query)), query);
  }
  // A text without the "param=" prefix is taken as already plain and comes back unchanged.
  EXPECT_EQ(Decrypt("playerId=1"), "playerId=1");
  // An empty query makes 32 bytes, vector and one block of padding, which is 43 signs. Cut to 45
  // characters, 39 signs remain after the prefix, or 29 bytes: no whole number of blocks.
  for (const std::string& damaged : {std::string("param"), std::string("param=!!"), Encrypt("").substr(0, 45)})
    EXPECT_THROW(Decrypt(damaged), CryptoError);
}

// The cipher text goes without its padding; what is read back is padded to whole groups of four, and padding that is
// then more than two signs makes no Base64.
TEST_F(Links, TheCipherRestoresThePaddingAndRefusesMore) {
  const std::string short43 = Encrypt("q");                      // 32 bytes: 43 signs
  const std::string long64 = Encrypt("sixteen bytes, or more");  // 48 bytes: 64 signs
  // The 6 is the length of "param=".
  ASSERT_EQ(short43.size(), 6 + 43);
  ASSERT_EQ(long64.size(), 6 + 64);
  // With one sign added, the 43 make a full group of 44 and are read. With two they are 45, are
  // filled up to 48, and so end in five padding signs. The 64 need none: one added sign leads to
  // 68 and thus to four.
  const struct {
    std::string text;
    bool isRead;
  } kCases[] = {
      {short43 + "=", true}, {short43 + "==", false}, {short43 + "===", false},
      {long64 + "=", false}, {long64 + "==", false},  {long64 + "====", false},
  };
  for (const auto& [text, isRead] : kCases) {
    SCOPED_TRACE(text);
    if (isRead) {
      EXPECT_EQ(Decrypt(text), "q");
    } else {
      EXPECT_THROW(Decrypt(text), CryptoError);
    }
  }
}

TEST_F(Links, TheCipherMeetsItsVectorWhenKeyAndVectorAreGiven) {
  VelmoraLuskenEncryptor::SetKeyProvider([] { return std::string("0123456789abcdef0123456789abcdef"); });
  // Sixteen bytes counting from 0 to 15, the size of one AES block. With the vector fixed, the
  // cipher text can be compared as a whole.
  VelmoraLuskenEncryptor::SetIVProvider([] {
    std::string vector(16, '\0');
    for (size_t i = 0; i < vector.size(); ++i) vector[i] = static_cast<char>(i);
    return vector;
  });
  // AES-256-CBC of the query under that key and vector, the vector in front.
  EXPECT_EQ(Encrypt("inviteUserId=42"), "param=AAECAwQFBgcICQoLDA0OD1cm5aix2xnl93KyNt9wVxg");
  EXPECT_EQ(Encrypt("inviteUserId=42"), Encrypt("inviteUserId=42"));
  // What the cipher text holds is read as UTF-8: a malformed sequence comes back as the replacement character.
  EXPECT_EQ(Decrypt(Encrypt("id=\xff"
                            "1")),
            "id=\uFFFD"
            "1");
  // The setting's key no longer opens it.
  VelmoraLuskenEncryptor::SetKeyProvider(nullptr);
  // CBC carries no check of its own, so a wrong key shows only in the padding of the last block.
  // Key and text are fixed here, which makes the outcome the same in each run.
  EXPECT_THROW(Decrypt("param=AAECAwQFBgcICQoLDA0OD1cm5aix2xnl93KyNt9wVxg"), CryptoError);
}

TEST_F(Links, AnInvitationReachesOnlyAPlayerWithoutAName) {
  // A reference to the shared user data: clearing the name further down changes what the link
  // handling sees, without a second Init.
  UserDataInfo& data = ApplicationContext::UserData();
  data.user = {.playerId = "12345"};
  data.userDetail = {.name = "Mio"};
  const std::string link = InviteUtil::GetDeepLink({.id = 5});
  AttributionManager::Init();
  Platform::RaiseDeepLink(link);
  EXPECT_EQ(ReceivedDeepLink.Get(), "");

  data.userDetail->name.clear();
  // The %3d is an escaped equals sign, so the value reads "param=broken": the right prefix with no
  // cipher text behind it. It has to be dropped without an exception and without storing anything.
  Platform::RaiseDeepLink("https://link.example/?deep_link_value=param%3dbroken");
  EXPECT_EQ(ReceivedDeepLink.Get(), "");
  // The very link that was ignored while the player had a name is now kept, in its decrypted form.
  Platform::RaiseDeepLink(link);
  EXPECT_EQ(ReceivedDeepLink.Get(), "playerId=12345&inviteEventId=5");
}

TEST_F(Links, AQuestChainEndsEvenWhenItLoops) {
  // Quest 1 opens 2, 2 opens 3, and 3 opens 2 again. The walk has to stop at 3, the last quest not
  // yet visited, or it would never return.
  MasterRecord::SetMasterOf<QuestMB>(
      {{.id = 1, .idListToOpen = {2}}, {.id = 2, .idListToOpen = {3}}, {.id = 3, .idListToOpen = {2}}});
  EXPECT_EQ(InviteUtil::GetInitialQuestId(GetMasterOf<QuestMB>().Require(1)), 3);
}

TEST_F(Links, ALuskenReturnLinkIsReadPlainOrEncryptedWithOrWithoutItsPrefix) {
  using namespace LuskenCollaborationUtil;
  const LuskenLinkInfo info{
      .velmoraPlayerId = 12345, .luskenCollaborationId = 3, .endDate = {2024, 6, 1, 18, 30, 5}, .luskenUserId = 777};
  const std::string prefix = "https://velmora.example/?";
  const std::string query =
      "velmoraPlayerId=12345&luskenCollaborationId=3&endDate=2024-06-01 18:30:05&quillharborId=777";
  EXPECT_EQ(GetDynamicLuskenQuery(info), prefix + query);
  // The same four fields in each form: plain with the prefix, plain alone, encrypted alone, and
  // encrypted behind the prefix.
  for (const std::string& link : {prefix + query, query, Encrypt(query), prefix + Encrypt(query)}) {
    EXPECT_TRUE(IsLuskenCollaborationQueryLink(link)) << link;
    EXPECT_EQ(GetLuskenInfoFromLink(link), info) << link;
  }
  // Renaming any one of the four keys is enough for the link not to be recognized.
  for (const char* key : {"velmoraPlayerId", "luskenCollaborationId", "endDate", "quillharborId"}) {
    EXPECT_FALSE(IsLuskenCollaborationQueryLink(Replace(query, key, "playerId"))) << key;
  }
  // A text that cannot be decrypted is answered with false here, although Decrypt itself throws
  // for it.
  EXPECT_FALSE(IsLuskenCollaborationQueryLink("param=!!"));
  // All keys are present but the date does not parse, so a caller has to handle an empty result
  // even for a link that has the right keys.
  EXPECT_EQ(GetLuskenInfoFromLink(Replace(query, "18:30:05", "6:30 PM")), std::nullopt);
}

TEST_F(Links, TheOutgoingLuskenLinkCarriesNoPartnerId) {
  const std::string link = LuskenCollaborationUtil::GetDeepLink(12345, 3, {2024, 6, 1, 8, 5, 0});
  const std::string base = "https://link.velmora.example/lusken?deep_link_value=";
  // Stops the test before the substr below could run on a link that is shorter than the base.
  ASSERT_TRUE(link.starts_with(base));
  // The encrypted query is itself a parameter's value, so its URL escaping has to be undone before
  // it is decrypted.
  EXPECT_EQ(Decrypt(UrlUnescape(link.substr(base.size()))),
            "velmoraPlayerId=12345&luskenCollaborationId=3&endDate=2024-06-01 08:05:00");
}

TEST_F(Links, ALuskenLinkIsValidForItsPlayerUntilItsEnd) {
  ApplicationContext::UserData().user = {.playerId = "12345"};
  const LuskenLinkInfo valid{12345, 3, serverNow.AddSeconds(1), 777};
  struct Case {
    LuskenLinkInfo info;
    bool isValid;
  };
  // Each refused case changes one field of the valid one. An end equal to the server's present
  // time is already over, while one second later is still valid; another player's id, or a zero
  // for either of the other ids, is refused.
  for (const auto& [info, isValid] : {
           Case{valid, true},
           Case{{12345, 3, serverNow, 777}, false},
           Case{{12346, 3, serverNow.AddSeconds(1), 777}, false},
           Case{{12345, 0, serverNow.AddSeconds(1), 777}, false},
           Case{{12345, 3, serverNow.AddSeconds(1), 0}, false},
       }) {
    EXPECT_EQ(LuskenCollaborationUtil::IsValidLuskenInfo(info), isValid)
        << info.velmoraPlayerId << " " << info.endDate.ToString();
  }
}

using MilestoneEvents = DeviceTest;

// The services map the same gender differently: analytics reports it under its female event,
// attribution under an event of its own.
TEST_F(MilestoneEvents, EachServiceHasItsOwnRegistrationEvents) {
  Milestones::CompleteRegistration(7, "12345", GenderType::NonBinary);
  EXPECT_THAT(Actions("analytics"), ElementsAre("sign_up", "complete_registration_female"));
  EXPECT_THAT(Actions("attribution"), ElementsAre("af_complete_registration", "af_complete_registration_non_binary"));
}

// The mail address reaches the conversion measurement, which keeps only its digest; the log names the step alone, so
// that a log sent with a report holds no address.
TEST_F(MilestoneEvents, TheMailAddressIsMeasuredAndNeverLogged) {
  std::vector<std::string> lines;
  // The sink writes into the lines by reference, so they are declared first and outlive it.
  const ScopedLogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  AnalyticsManager::SetEmail("mio@example.com");
  EXPECT_THAT(lines, ElementsAre("SetEmail"));
  const auto records = Journal::Read("analytics");
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().action, "measureConversion");
  EXPECT_EQ(records.back().details.at("addressDigest"), Sha256Hex("mio@example.com"));
}

TEST_F(MilestoneEvents, EachLoginDayCountsOnce) {
  UserInfo& user = ApplicationContext::UserData().user.emplace();
  user.registerTime = serverNow;
  // Seventy logins twelve hours apart cover 35 days with two logins on each, at 10:20 and 22:20.
  // The fixture's clock hook reads serverNow itself, so advancing it moves the server's time as
  // well.
  for (int login = 0; login < 70; ++login, serverNow = serverNow.AddHours(12)) {
    user.lastAccess = serverNow;
    Milestones::CountLoginDay();
  }
  EXPECT_THAT(Actions("analytics"), ElementsAre("loginOnDay2", "login_14days", "login_30days"));
  // The registration day counts as day 1: login 26 comes 13 days later, on May 14 at 10:20, and is
  // the first of day 14. The second login of that day adds no event.
  EXPECT_EQ(Journal::Read("attribution").at(1).details.at("loginDate_14th"), "2024-05-14T10:20:00");
}

}  // namespace
}  // namespace velmora
