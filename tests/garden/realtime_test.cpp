#include <thread>

#include "avatar/garden_player.h"
#include "base/format.h"
#include "base/json.h"
#include "base/lists.h"
#include "base/strings.h"
#include "features/chat/chat_layout.h"
#include "features/chat/chat_window.h"
#include "features/chat/open_chat.h"
#include "features/notices/notification_manager.h"
#include "platform/device/sharing.h"
#include "prefs/badge.h"
#include "prefs/config.h"
#include "prefs/develop.h"
#include "records/qen_env.h"
#include "records/records_hooks.h"
#include "records/user/couple_life.h"
#include "records/user/system.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "scene/garden_mq_publisher.h"
#include "server/realtime/mq_connection_manager.h"
#include "shell/realtime/garden_mq_subscriber.h"
#include "tests/garden/garden_test.h"
#include "tests/support/broker.h"
#include "tests/support/log_sink.h"
#include "tests/support/scoped_value.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_base.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using namespace MQMessageInfoExtensions;

class Realtime : public GardenTest {
 protected:
  explicit Realtime(DevServer::Options options = {}) : GardenTest(std::move(options)) {
    partnerId = Pair().id();
    EnterGarden();
  }

  void Receive(int64_t senderId, MQMessageInfo message, MQOrigin origin = MQOrigin::Sender) {
    message.userId = senderId;
    MQResponseManager::AddMessage(message, "", origin);
    Advance(1);
  }

  int64_t partnerId = 0;
};

TEST_F(Realtime, ForgedAndMalformedMessagesChangeNothing) {
  constexpr int64_t kStranger = 424242;
  const MQMessageInfo chat{.userId = partnerId, .type = MQMessageType::Chat, .message = "Hello"};
  const MQMessageInfo arrival = SerializePairAppeared({.userId = partnerId}, {17, 0, -0.7f}, true);
  for (const int64_t senderId : {kStranger, int64_t{0}}) {
    for (const MQMessageInfo& message : {chat, arrival, SerializeMessageSet({}, {chat, arrival})})
      Receive(senderId, message);
  }
  Receive(partnerId, SerializeMessageSet({}, {chat, {.userId = kStranger, .type = MQMessageType::Stamp}}));
  for (const MQMessageType type : {MQMessageType::PairAppeared, MQMessageType::MessageSet}) {
    Receive(partnerId, {.type = type, .message = "[nonsense"});
  }
  // Coordinates that do not read come as 0, and no avatar stands at the origin.
  Receive(partnerId, {.type = MQMessageType::PairAppeared, .message = "nan,x,,1"});
  EXPECT_FALSE(GardenManager::GetPair() || LocalPrefsUtil::Badge::ChatTabBadge.Get());

  // A stranger's own word asks for nothing; the server's word of a stranger, such as a taken offer, is heeded.
  server.ClearRequests();
  Receive(kStranger, {.type = MQMessageType::UpdateUserData, .message = "Send me your password"});
  EXPECT_EQ(server.Requests("user/fetch").size(), 0u);
  EXPECT_FALSE(ToastManager::ExistsSameMessage("Send me your password"));
  Receive(kStranger, {.type = MQMessageType::UpdateUserData}, MQOrigin::Server);
  EXPECT_EQ(server.Requests("user/fetch").size(), 1u);

  Receive(partnerId, SerializeMessageSet({}, {arrival, chat}));
  EXPECT_TRUE(GardenManager::GetPair() && LocalPrefsUtil::Badge::ChatTabBadge.Get());
}

// The values that move the partner's avatar are written in the log, each as it came.
TEST_F(Realtime, ThePartnersArrivalActionAndWarpAreLoggedWithTheirValues) {
  std::vector<std::string> lines;
  const ScopedLogSink sink{[&](LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level == LogLevel::Error) ADD_FAILURE() << line;
  }};
  Receive(partnerId, SerializePairAppeared({}, {17, 0, -0.7f}, true));
  Advance(2);
  ASSERT_TRUE(GardenManager::GetPair());
  ASSERT_TRUE(GardenManager::GetPair()->isInLoveArea());
  Receive(partnerId, SerializeAvatarAction({}, 2, {17.25f, 0, -0.5f}));
  Receive(partnerId, SerializeAvatarWarp({}, {3, 0, 2.5f}, false));
  for (const char* logged : {"PairAppeared: 17.0000, 0.0000, -0.7000, love area", "Action: 2, 17.2500, 0.0000, -0.5000",
                             "Warp: 3.0000, 0.0000, 2.5000, garden"})
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(logged))) << logged;
}

// A partner who stands by the edge of the screen has their words over their head there too, even where the side
// buttons cover part of them.
TEST_F(Realtime, APartnersLineStaysOverTheirHeadByTheEdge) {
  // Shown as it was written, and once the word of the partner's arrival has gone.
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  Receive(partnerId, SerializePairAppeared({.userId = partnerId}, {17, 0, -0.7f}, true));
  ASSERT_TRUE(GardenManager::GetPair());
  Advance(15);
  Receive(partnerId, {.type = MQMessageType::Chat, .message = "Shall we water the plot by the pond?"});
  const Vec3 partner = GardenManager::GetPair()->object().Position();
  constexpr float kHeight = 30;
  LookAt({partner.x, partner.z}, kHeight);
  const float perUnit =
      CameraController::GetOnUIPosition(partner + Vec3{1, 0, 0}).x - CameraController::GetOnUIPosition(partner).x;
  for (const float side : {-1.f, 1.f}) {
    // The partner a little way in from the edge.
    LookAt({partner.x - side * (kCanvasSize.x / 2 - 80) / perUnit, partner.z}, kHeight);
    Advance(0.5);
    Shot(side < 0 ? "partner_balloon_left_edge" : "partner_balloon_right_edge");
    const std::vector<Sighting> balloons = Look("chat_balloon");
    ASSERT_EQ(balloons.size(), 1u);
    const Rect rect = balloons.front().rect;
    // The point over the head that the balloon stands on.
    const float head =
        CameraController::GetOnUIPosition(GardenManager::GetPair()->object().Position() + Vec3{0, 3.9f, 0}).x;
    EXPECT_NEAR(rect.x + rect.width / 2, head, 2) << side;
  }
}

// A line over an avatar is drawn behind whatever else the field layer shows, such as a pair's effect.
TEST_F(Realtime, APartnersLineIsDrawnBehindTheRestOfTheField) {
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  Receive(partnerId, SerializePairAppeared({.userId = partnerId}, {17, 0, -0.7f}, true));
  ASSERT_TRUE(GardenManager::GetPair());
  Advance(15);
  const Vec3 partner = GardenManager::GetPair()->object().Position();
  LookAt({partner.x, partner.z}, 30);
  const Widget other = Widget::Instantiate("timeline_balloon", UIManager::FieldParent());
  Receive(partnerId, {.type = MQMessageType::Chat, .message = "By the pond?"});
  Advance(0.5);
  ASSERT_TRUE(Sees("chat_balloon"));
  const std::vector<Widget> drawn = UIManager::FieldParent().Children();
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(Label(drawn.front()).GetText(), "By the pond?");
  EXPECT_EQ(drawn.back(), other);
  other.Destroy();
}

// The line over the partner is one line of at most 20 characters as a reader counts them, "..." included: an emoji
// or a family of them is one, and a line that fits is shown whole.
TEST_F(Realtime, ALineOverThePartnerIsCutToTwentyCharactersAsTheReaderCountsThem) {
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  Receive(partnerId, SerializePairAppeared({.userId = partnerId}, {17, 0, -0.7f}, true));
  ASSERT_TRUE(GardenManager::GetPair());
  Advance(15);
  const Vec3 partner = GardenManager::GetPair()->object().Position();
  LookAt({partner.x, partner.z}, 30);

  const std::string flower = "\U0001F338";
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  const auto times = [](const std::string& text, int count) {
    std::string joined;
    for (int i = 0; i < count; ++i) joined += text;
    return joined;
  };
  const struct {
    std::string line;
    std::string shown;
  } cases[] = {
      {times(flower, 10), times(flower, 10)},
      {times(family, 3), times(family, 3)},
      {times(flower, 17), times(flower, 17)},
      {times(flower, 18), times(flower, 17) + "..."},
      {"Shall we water the plot by the pond?", "Shall we water th..."},
      {"By the\r\npond?", "By the pond?"},
  };
  for (const auto& [line, shown] : cases) {
    Receive(partnerId, {.type = MQMessageType::Chat, .message = line});
    Advance(0.5);
    EXPECT_EQ(TextOf("chat_balloon/messageText"), shown) << line;
    if (line == cases[1].line) Shot("partner_balloon_emoji");
    // Gone before the next one comes.
    Advance(11);
    ASSERT_FALSE(Sees("chat_balloon")) << line;
  }
}

// A partner's line that stays covered until both have shown their age lies under the balloon's mosaic, with no words
// over it; once the cover is lifted the line shows, without the mosaic.
TEST_F(Realtime, ACoveredLineOverThePartnerLiesUnderTheMosaic) {
  Receive(partnerId, SerializePairAppeared({.userId = partnerId}, {17, 0, -0.7f}, true));
  ASSERT_TRUE(GardenManager::GetPair());
  Advance(15);
  const Vec3 partner = GardenManager::GetPair()->object().Position();
  LookAt({partner.x, partner.z}, 30);
  Receive(partnerId, {.type = MQMessageType::Chat, .message = "By the pond?"});
  Advance(0.5);
  Shot("partner_balloon_covered");
  EXPECT_FALSE(Sees("chat_balloon/~By the pond?"));
  EXPECT_TRUE(Sees("chat_balloon/mosaicImage"));
  Advance(11);

  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  Receive(partnerId, {.type = MQMessageType::Chat, .message = "By the pond?"});
  Advance(0.5);
  EXPECT_TRUE(Sees("chat_balloon/~By the pond?"));
  EXPECT_FALSE(Sees("chat_balloon/mosaicImage"));
}

TEST_F(Realtime, LinesThatReachTheOpenChatCountAsSeen) {
  // The lines are shown as they were written, not under the cover of a pair who have not shown their age.
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  DateTime now{2030, 1, 10, 12, 0, 0};
  const ScopedValue clock(RecordsHooks().serverNow, [&now] { return now; });
  ChatUIFactory::Create({.targetUserId = partnerId, .shareUserName = "Ren"}).Subscribe();
  Advance(2);
  const LocalPrefsUtil::DateKey lastSeen = LocalPrefsUtil::Badge::ChatMessageLastSeenTime(partnerId);

  now = now.AddMinutes(1);
  Receive(partnerId, {.type = MQMessageType::Chat, .message = "Over the broker"});
  EXPECT_EQ(lastSeen.Get(), now);
  now = now.AddMinutes(1);
  Receive(partnerId, {.type = MQMessageType::Stamp, .value = 101});
  EXPECT_EQ(lastSeen.Get(), now.AddMinutes(-1)) << "a stamp is no line to have seen";

  now = now.AddMinutes(1);
  const UserTimelineInfo stored{
      .id = 90, .timelineType = TimelineType::Message, .fromUserId = partnerId, .message = "Stored", .createAt = now};
  const int64_t gardenId = ApplicationContext::currentUserGardenId();
  NotificationManager::ExecuteNotificate(
      {.notificationType = NotificationType::UpdateTimeline, .notificationValue = gardenId, .message = ToJson(stored)});
  EXPECT_EQ(lastSeen.Get(), now);
  EXPECT_FALSE(LocalPrefsUtil::Badge::ChatTabBadge.Get());

  // Many in one answer: each is at the bottom of the chat as its notification is taken.
  for (int line = 1; line <= 3; ++line) {
    UserTimelineInfo next = stored;
    next.id = 90 + line;
    next.message = Format("Stored {0}", line);
    NotificationManager::ExecuteNotificate(
        {.notificationType = NotificationType::UpdateTimeline, .notificationValue = gardenId, .message = ToJson(next)});
    EXPECT_TRUE(Sees(Format("~Stored {0}", line))) << line;
  }
}

// A line that comes live is the newest one in the open chat, whatever time its sender's device wrote on it: a line
// that waited in a batch, or a forged time, does not put it above the lines already there.
TEST_F(Realtime, ALiveLineGoesBelowTheLinesTheChatHolds) {
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  DateTime now{2030, 1, 10, 12, 0, 0};
  const ScopedValue clock(RecordsHooks().serverNow, [&now] { return now; });
  ChatUIFactory::Create({.targetUserId = partnerId, .shareUserName = "Ren"}).Subscribe();
  Advance(2);
  const UserTimelineInfo stored{
      .id = 90, .timelineType = TimelineType::Message, .fromUserId = partnerId, .message = "Stored", .createAt = now};
  NotificationManager::ExecuteNotificate({.notificationType = NotificationType::UpdateTimeline,
                                          .notificationValue = ApplicationContext::currentUserGardenId(),
                                          .message = ToJson(stored)});
  Advance(0.5);

  now = now.AddMinutes(1);
  std::string above = "Stored";
  const std::pair<DateTime, std::string> kLines[] = {{now.AddMinutes(-5), "Batched"}, {now.AddDays(-2), "Forged"}};
  for (const auto& [written, line] : kLines) {
    Receive(partnerId, {.type = MQMessageType::Chat, .message = line, .createAt = written});
    Advance(0.5);
    const std::vector<Sighting> live = Look("=" + line);
    const std::vector<Sighting> before = Look("=" + above);
    ASSERT_EQ(live.size(), 1u) << line;
    ASSERT_EQ(before.size(), 1u) << line;
    // The canvas counts from the bottom.
    EXPECT_LT(live.front().rect.y, before.front().rect.y) << line << " shows above " << above;
    above = line;
  }
}

// A line the player sends takes its place among the chat's lines by the time the server gave it, as every other line
// does: a partner's line held with a later time stays below it.
TEST_F(Realtime, ASentLineStandsAmongTheLinesByItsTime) {
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  ChatUIFactory::Create({.targetUserId = partnerId, .shareUserName = "Ren"}).Subscribe();
  Advance(2);
  auto* const chat = dynamic_cast<OpenChat*>(UIManager::CurrentWindow().get());
  ASSERT_NE(chat, nullptr);
  const DateTime now = QenEnv::Now();
  const auto line = [&](int64_t id, std::string words, DateTime createAt) {
    return UserTimelineInfo{.id = id,
                            .timelineType = TimelineType::Message,
                            .fromUserId = partnerId,
                            .message = std::move(words),
                            .createAt = createAt};
  };
  chat->AddTimeline({line(91, "Early line", now.AddHours(-1)), line(92, "Late line", now.AddHours(1))}, true);
  Advance(0.5);
  Type("chat_window/inputField", "Mine");
  Tap("chat_window/sendButton");
  Advance(1);
  Shot("chat_sent_among_lines");
  const auto heightOf = [this](const std::string& words) {
    const std::vector<Sighting> seen = Look("=" + words);
    return seen.size() == 1 ? seen.front().rect.y : -1.f;
  };
  const float early = heightOf("Early line"), mine = heightOf("Mine"), late = heightOf("Late line");
  ASSERT_GE(std::min({early, mine, late}), 0.f) << "each line shows once";
  // The canvas counts from the bottom.
  EXPECT_GT(early, mine);
  EXPECT_GT(mine, late) << "the sent line went below a line of a later time";
}

// A rebuild of every row, as a line sent brings, draws each row anew at the font size chosen since the rows were made:
// the partner's line that was drawn at the small size shows at the large one with the line just sent.
TEST_F(Realtime, ARebuildOfEveryRowDrawsTheRowsAtTheFontSizeChosenSince) {
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  LocalPrefsUtil::Config::ChatFontSizeSettingValue.Set(0);
  ChatUIFactory::Create({.targetUserId = partnerId, .shareUserName = "Ren"}).Subscribe();
  Advance(2);
  Receive(partnerId, {.type = MQMessageType::Chat, .message = "Hello there"});
  ASSERT_TRUE(Sees("chat_left_scroll_item/~Hello there"));
  LocalPrefsUtil::Config::ChatFontSizeSettingValue.Set(2);
  Type("chat_window/inputField", "Mine");
  Tap("chat_window/sendButton");
  Advance(1);
  ASSERT_TRUE(Sees("chat_right_scroll_item/~Mine"));
  std::vector<int> sizes;
  const auto isShown = [](Widget part) {
    for (; part; part = part.Parent()) {
      if (!part.IsActive()) return false;
    }
    return true;
  };
  for (const Widget& text : UIManager::CurrentWindow()->widget().FindAll("messageText")) {
    if (isShown(text)) sizes.push_back(Label(text).FontSize());
  }
  EXPECT_THAT(sizes, testing::Each(ChatUtil::GetMessageFontSize(2)));
  EXPECT_EQ(sizes.size(), 2u);
  LocalPrefsUtil::Config::ChatFontSizeSettingValue.Set(0);
}

// A chat with nothing in it yet shows an empty list, with no note over it, until the first line comes.
TEST_F(Realtime, AnEmptyChatShowsAnEmptyListUntilItsFirstLine) {
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  ChatUIFactory::Create({.targetUserId = partnerId, .shareUserName = "Ren"}).Subscribe();
  Advance(2);
  Shot("chat_empty");
  EXPECT_FALSE(Sees("chat_window/noListText"));
  EXPECT_FALSE(Sees("chat_left_scroll_item"));
  Receive(partnerId, {.type = MQMessageType::Chat, .message = "Hello there"});
  EXPECT_TRUE(Sees("chat_left_scroll_item/~Hello there"));
}

// The notices among the lines, of a profile opened or of a wish granted, carry their words and no time; the partner's
// line beside them carries its time.
TEST_F(Realtime, TheChatsNoticesShowNoTimeWhereItsLinesDo) {
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  ChatUIFactory::Create({.targetUserId = partnerId, .shareUserName = "Ren"}).Subscribe();
  Advance(2);
  const int64_t gardenId = ApplicationContext::currentUserGardenId();
  const DateTime now = QenEnv::Now();
  const auto notice = [&](int64_t id, NotificationNoticeEventType event) {
    return UserTimelineInfo{.id = id,
                            .timelineType = TimelineType::NotificationOnChat,
                            .timelineValue = static_cast<int64_t>(event),
                            .timelineOptionalValue = 1007,
                            .fromUserId = partnerId,
                            .createAt = now};
  };
  // The notices come as the chat reads its lines from the server; a news of a line brings only the partner's words.
  auto* const chat = dynamic_cast<OpenChat*>(UIManager::CurrentWindow().get());
  ASSERT_NE(chat, nullptr);
  chat->AddTimeline({notice(91, NotificationNoticeEventType::ProfileOpened),
                     notice(92, NotificationNoticeEventType::CoaxPresentAvatarCompleted)},
                    true);
  NotificationManager::ExecuteNotificate({.notificationType = NotificationType::UpdateTimeline,
                                          .notificationValue = gardenId,
                                          .message = ToJson(UserTimelineInfo{.id = 93,
                                                                             .timelineType = TimelineType::Message,
                                                                             .fromUserId = partnerId,
                                                                             .message = "Look at the pond",
                                                                             .createAt = now})});
  Advance(1);
  // Their words are those of the notice's kind.
  ASSERT_TRUE(Sees("chat_center_scroll_item/messageText"));
  ASSERT_TRUE(Sees("chat_present_receive_scroll_item/messageText"));
  EXPECT_FALSE(Sees("chat_center_scroll_item/dateText"));
  EXPECT_FALSE(Sees("chat_present_receive_scroll_item/dateText"));
  EXPECT_FALSE(TextOf("chat_left_scroll_item/dateText").empty());
  Shot("chat_notices");
}

// Holding a partner's line copies it and opens nothing, nor does a tap on it; the partner's face opens their profile.
TEST_F(Realtime, APartnersLineIsCopiedByHoldingAndTheirFaceOpensTheirProfile) {
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  ChatUIFactory::Create({.targetUserId = partnerId, .shareUserName = "Ren"}).Subscribe();
  Advance(2);
  Receive(partnerId, {.type = MQMessageType::Chat, .message = "Hello there"});
  Advance(1);
  LongPress("chat_left_scroll_item/messageButton", 0.6);
  Advance(1);
  EXPECT_EQ(Clipboard::GetText(), "Hello there");
  EXPECT_FALSE(Sees("private_question_box_dialog")) << "the hold opened the profile";
  Tap("chat_left_scroll_item/messageButton");
  Advance(1);
  EXPECT_FALSE(Sees("private_question_box_dialog")) << "the tap on the line opened the profile";
  Tap("chat_left_scroll_item/thumbnail");
  Advance(2);
  EXPECT_TRUE(Sees("private_question_box_dialog"));
}

// A partner's long lines wrap at the chat's line length, wherever that falls: every line but the last is full, and the
// lines put together are the message as it was sent.
TEST_F(Realtime, APartnersLongLinesWrapAtTheChatsLineLength) {
  LocalPrefsUtil::Develop::AgeVerified.Set(true);
  ChatUIFactory::Create({.targetUserId = partnerId, .shareUserName = "Ren"}).Subscribe();
  Advance(2);
  const std::vector<std::string> messages{"今日はお庭で赤いトマトをたくさん収穫したんだよね、明日も水やりしようね！",
                                          "Shall we plant the seeds by the pond tomorrow morning?"};
  for (const std::string& message : messages) Receive(partnerId, {.type = MQMessageType::Chat, .message = message});
  Shot("chat_wrapped_lines");
  const auto rows = Look("chat_left_scroll_item/messageText");
  ASSERT_EQ(rows.size(), messages.size());
  const auto length = static_cast<size_t>(ChatUtil::GetInlineMaxTextLength());
  for (const Sighting& row : rows) {
    const std::vector<std::string> lines = Split(row.text, "\n");
    ASSERT_GT(lines.size(), 1u) << row.text;
    for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(Graphemes(lines[i]).size(), length) << row.text;
    EXPECT_LE(Graphemes(lines.back()).size(), length) << row.text;
    EXPECT_TRUE(Contains(messages, Join("", lines))) << row.text;
  }
}

TEST_F(Realtime, AGivenUpQueueRequestEndsTheWaitAndTheNextConnectAsksAgain) {
  MQConnectionManager::Close();
  server.Inject({.path = "mq/requestQueue", .error = {.errorCode = 503}});
  bool isFirstOver = false;
  MQConnectionManager::Connect().Subscribe([&] { isFirstOver = true; });
  Advance(1);
  // Not to wait for the server: the error events give the request up.
  Tap("common_dialog/closeButton");
  Advance(1);

  server.ClearRequests();
  bool isOver = false;
  MQConnectionManager::Connect().Subscribe([&] { isOver = true; });
  Advance(1);
  EXPECT_EQ(server.Requests("mq/requestQueue").size(), 1u);
  EXPECT_TRUE(isOver);
  EXPECT_TRUE(isFirstOver);
}

struct WithBroker {
  TestBroker broker;
};

class OverTheBroker : private WithBroker, public Realtime {
 protected:
  OverTheBroker() : Realtime({.broker = &broker}) {}

  // The broker answers in real time.
  bool Eventually(const std::function<bool()>& condition) {
    for (int step = 0; step < 500 && !condition(); ++step) {
      Advance(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
  }
};

TEST_F(OverTheBroker, StepsLeaveAsOneMessageAndAreReplayedInOrderAndInTime) {
  // As its own partner, the app hears what it says.
  FindBy(ApplicationContext::UserData().userGardenList, &UserGardenInfo::shareUserId, partnerId)->shareUserId =
      ApplicationContext::userId();
  const auto received = Record(MQConnectionManager::OnReceived());
  const auto publisher = GardenManager::GetGardenMQPublisher();
  publisher->PairWillAppear({17, 0, -0.7f}, true);
  ASSERT_TRUE(Eventually(&GardenManager::IsPairLoggedIn));
  const WorldObject twin = GardenManager::GetPair()->object();

  received->clear();
  publisher->Move({12, 0, -0.7f});
  Advance(0.6);
  publisher->Move({20, 0, -0.7f});
  ASSERT_TRUE(Eventually([&] { return !received->empty(); }));
  EXPECT_EQ(received->front().message.type, MQMessageType::MessageSet);
  Advance(0.5);
  EXPECT_LT(twin.Position().x, 16);
  Advance(3);
  EXPECT_NEAR(twin.Position().x, 20, 0.1);

  publisher->Move({14, 0, -0.7f});
  publisher->PairWillDisappear();
  EXPECT_TRUE(Eventually([&] { return !twin; }));
  Advance(2);
  EXPECT_EQ(received->size(), 2u);
  MQConnectionManager::Close();
}

// A publish that comes while the connection is still being made asks for the queue itself; the connection opened last
// takes the place of the first, and both messages go out in the order they were given.
TEST_F(OverTheBroker, PublishesBeforeTheConnectionEachAskForTheQueueAndAllGoOutInOrder) {
  MQConnectionManager::Close();
  Advance(1);
  server.ClearRequests();
  const auto received = Record(MQConnectionManager::OnReceived());
  const std::string ownKey = MQRoutingKey::Direct(ApplicationContext::userId());
  for (const char* text : {"first", "second", "third"}) {
    MQConnectionManager::Publish(
        ownKey, {.userId = ApplicationContext::userId(), .type = MQMessageType::Chat, .message = text});
  }
  ASSERT_TRUE(Eventually([&] { return received->size() == 3; }));
  EXPECT_EQ(server.Requests("mq/requestQueue").size(), 3u);
  std::vector<std::string> texts;
  for (const MQDelivery& delivery : *received) texts.push_back(delivery.message.message.value_or(""));
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(MQConnectionManager::IsConnected());
  server.ClearRequests();
  MQConnectionManager::Publish(ownKey, {.userId = ApplicationContext::userId(), .type = MQMessageType::Chat});
  Advance(1);
  EXPECT_EQ(server.Requests("mq/requestQueue").size(), 0u) << "once connected, a publish asks for nothing";
  MQConnectionManager::Close();
}

}  // namespace
}  // namespace velmora
