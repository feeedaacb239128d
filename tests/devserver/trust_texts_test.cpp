// What the server keeps of the texts that players write for each other: none beyond its bound, none that hides or
// turns what is around it, and the same bound of a name that the app applies.
#include <gmock/gmock.h>

#include <functional>

#include "records/endpoints/account.h"
#include "records/endpoints/avatar.h"
#include "records/endpoints/calendar_event.h"
#include "records/endpoints/couple.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/timeline.h"
#include "records/endpoints/tutorial.h"
#include "records/endpoints/user.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

constexpr int64_t kFreeInputProfileId = 3;
constexpr int64_t kCoupleOfferableTaskId = 20040018;

std::string Times(int count, std::string_view part) {
  std::string text;
  for (int i = 0; i < count; ++i) text += part;
  return text;
}

ApiUser Adult(DevServer& server, const std::string& name, GenderType gender) {
  ApiUser user = server.NewUser(name, gender);
  user.Call(TutorialRegisterBirthdayApiRequest{.birthday = server.Now().AddYears(-30)});
  return user;
}

// Each way in which a player sends a text for another to read, with the message of its refusal.
struct TextRoute {
  const char* what;
  std::function<std::string(const std::string& text)> send;
  std::string refusal;
};

// Mio and Ren share a garden that has come far enough for a couple offer; Eve is a stranger to both.
struct Players {
  Players() {
    garden = server.Pair(mio.id(), ren.id());
    server.CompleteTask(mio.id(), kCoupleOfferableTaskId, garden);
  }

  std::vector<TextRoute> Routes() {
    return {
        {"a chat line",
         [this](const std::string& text) {
           return mio.RefusalOf(TimelinePostApiRequest{
               .timelineType = TimelineType::Message, .toUserId = ren.id(), .toUserGardenId = garden, .message = text});
         },
         "message"},
        {"a stranger's pair offer",
         [this](const std::string& text) {
           return eve.RefusalOf(PairOfferApiRequest{.shareUserId = ren.id(), .message = text});
         },
         "message"},
        {"a couple offer",
         [this](const std::string& text) {
           return mio.RefusalOf(CoupleOfferApiRequest{.shareUserId = ren.id(), .message = text});
         },
         "The message"},
        {"a profile answer",
         [this](const std::string& text) {
           return mio.RefusalOf(
               UserUpdateProfileApiRequest{.profileId = kFreeInputProfileId, .profileValueString = text});
         },
         "profileValueString"},
        {"a calendar title",
         [this](const std::string& text) {
           return mio.RefusalOf(CalendarEventPostApiRequest{.title = text, .eventDate = server.Now().Date()});
         },
         "title"},
        {"a calendar description",
         [this](const std::string& text) {
           return mio.RefusalOf(
               CalendarEventPostApiRequest{.title = "Our day", .description = text, .eventDate = server.Now().Date()});
         },
         "description"},
        {"a deck's name",
         [this](const std::string& text) {
           AvatarUpdateApiRequest request;
           static_cast<AvatarOutfit&>(request) = *mio.Data().userAvatar;
           request.deckNo = 2;
           request.name = text;
           return mio.RefusalOf(request);
         },
         "name"},
    };
  }

  // Nothing of a refused text reaches anyone's data: the partner's, the stranger's and the writer's own.
  void ExpectKeptNowhere(std::string_view marker) {
    for (const ApiUser* user : {&mio, &ren, &eve}) EXPECT_THAT(ToJson(user->Data()), Not(HasSubstr(marker)));
    EXPECT_THAT(ToJson(ren.Call(TimelineGetApiRequest{})), Not(HasSubstr(marker)));
  }

  DevServer server;
  ApiUser mio = Adult(server, "Mio", GenderType::Female);
  ApiUser ren = Adult(server, "Ren", GenderType::Male);
  ApiUser eve = Adult(server, "Eve", GenderType::Female);
  int64_t garden = 0;
};

// Each text opens with a word of its own, which nobody's data may hold afterwards.
struct Sample {
  const char* what;
  std::string marker;
  std::string rest;
};

TEST(Trust, ATextBeyondItsBoundIsRefusedAndKeptNowhere) {
  Players players;
  const Sample oversized[] = {
      {"ten megabytes", "zqtomato", std::string(10'000'000, 'x')},
      {"five megabytes", "zqturnip", std::string(5'000'000, 'y')},
      {"10,000 line breaks", "zqcarrot", Times(10'000, "\n") + "end"},
      {"1,001 letters", "zqpumpkin", std::string(992, 'z')},
  };
  for (const TextRoute& route : players.Routes()) {
    for (const Sample& sample : oversized) {
      EXPECT_EQ(route.send(sample.marker + sample.rest), route.refusal + " is too long")
          << route.what << ", " << sample.what;
      players.ExpectKeptNowhere(sample.marker);
    }
  }
}

TEST(Trust, ControlAndDirectionCharactersAreRefusedWhereverTheyStand) {
  Players players;
  const Sample hiding[] = {
      {"NUL", "zqnul", "see\0you"s},
      {"a right-to-left override", "zqoverride", "see \u202Euoy"},
      {"an isolate", "zqisolate", "see \u2067you"},
      {"a terminal's escape sequence", "zqescape", "\x1b]0;owned\x07see you"},
      {"a carriage return in a line of its own", "zqreturn", "see\ryou"},
  };
  for (const TextRoute& route : players.Routes()) {
    for (const Sample& sample : hiding) {
      const std::string text = sample.marker + sample.rest;
      const bool breaksLines = sample.rest.find('\r') != std::string::npos;
      if (breaksLines && route.refusal != "title" && route.refusal != "name") continue;
      EXPECT_EQ(route.send(text), route.refusal + " contains unusable characters") << route.what << ", " << sample.what;
      players.ExpectKeptNowhere(sample.marker);
    }
  }
}

// What the bounds allow is kept as it was written, line breaks and all.
TEST(Trust, ATextWithinItsBoundIsKeptWhole) {
  Players players;
  const std::string line = "Shall we plant\r\nturnips 🌱 tomorrow?\n" + std::string(900, 'x');
  players.mio.Call(TimelinePostApiRequest{.timelineType = TimelineType::Message,
                                          .toUserId = players.ren.id(),
                                          .toUserGardenId = players.garden,
                                          .message = line});
  EXPECT_EQ(players.ren.Call(TimelineGetApiRequest{.count = 1}).userTimelineList.at(0).message, line);
  const std::string offer = "Hello!\r\nWill you be my couple? " + std::string(360, 'x');
  players.mio.Call(CoupleOfferApiRequest{.shareUserId = players.ren.id(), .message = offer});
  EXPECT_EQ(players.ren.Call(CoupleGetOfferListApiRequest{}).receivedUserCoupleOfferList.at(0).message, offer);
  EXPECT_EQ(players.eve.RefusalOf(PairOfferApiRequest{.shareUserId = players.mio.id(), .message = offer}), "");
}
// The app counts a name in UTF-16 units against the same master constant.
TEST(Trust, ANameIsCountedInUtf16UnitsAsTheAppCountsIt) {
  DevServer server;
  ApiUser mio = server.NewUser("Mio", GenderType::Female);
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .num = 1200}});
  for (const std::string& name : {"Mio" + Times(3000, "\u0301"), Times(6, "🌱"), "Mioaoirin12"s}) {
    ApiUser newcomer(server);
    TutorialRegisterUserApiRequest registration;
    registration.name = name;
    registration.gender = GenderType::Male;
    EXPECT_EQ(newcomer.RefusalOf(registration), "name is blank or too long") << name.substr(0, 20);
    EXPECT_EQ(mio.RefusalOf(AccountChangeNameApiRequest{.name = name}), "name is blank or too long")
        << name.substr(0, 20);
  }
  EXPECT_EQ(mio.Data().userDetail->name, "Mio");
  mio.Call(AccountChangeNameApiRequest{.name = "Mioaoirin1"});
  EXPECT_EQ(mio.Data().userDetail->name, "Mioaoirin1");
}

}  // namespace
}  // namespace velmora
