// What one caller can make the server keep, with or without a session: pictures, device texts, bodies, the log of
// requests, and the cost of calls that would look at every player.

#include <gmock/gmock.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/crypto.h"
#include "base/files.h"
#include "base/strings.h"
#include "devserver/host/controls.h"
#include "devserver/services/sign_in_throttle.h"
#include "master/constants/matching.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "records/endpoints/invite.h"
#include "records/endpoints/login.h"
#include "records/endpoints/pair.h"
#include "records/endpoints/thumbnail.h"
#include "records/endpoints/timeline.h"
#include "records/endpoints/user.h"
#include "tests/devserver/raw_connections.h"
#include "tests/support/dev_server.h"
#include "tests/support/pictures.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// What the server keeps on its disk: the database with its log.
int64_t DataBytes(const DevServer& server) {
  int64_t bytes = 0;
  for (const char* file : {"/velmora.sqlite", "/velmora.sqlite-wal"}) {
    std::error_code error;
    const auto size = std::filesystem::file_size(server.folder() + file, error);
    if (!error) bytes += static_cast<int64_t>(size);
  }
  return bytes;
}

constexpr int64_t kTenMiB = 10 << 20;

// The head of the answer to a GET over a connection of its own, with the names of its headers in lower case.
std::string HeadOfGet(const DevServer& server, const std::string& path) {
  SecureConnection connection(server.port());
  EXPECT_TRUE(connection.Say(Format("GET /{0} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n", path)));
  std::string head;
  char byte = 0;
  while (!head.ends_with("\r\n\r\n") && connection.Read(&byte, 1) == 1) head += byte;
  return ToLower(head);
}

// Pages of HTML behind a PNG's signature, for contests that do not exist, are refused before anything is kept, and so
// is anything that is not one whole picture. A picture is kept for each place that it names, and published as what it
// is, with nothing that would let a browser take it for a page.
TEST(Trust, AnUploadIsKeptOnlyAsAPictureForPlacesThatExist) {
  DevServer server;
  server.KeepRequests(false);
  ApiUser mio = server.NewUser();
  const int64_t gardenId = mio.Data().userGardenList.front().id;
  const int64_t before = DataBytes(server);
  std::string page = "\x89PNG\r\n\x1A\n<html><body>";
  page.resize(8 << 20, 'x');
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(mio.RefusalOf(ThumbnailRegisterApiRequest{
                  .imageFileBase64 = ToBase64(page),
                  .thumbnailRegistrationType = ThumbnailRegistrationType::FashionContest,
                  .targetUserGardenIdList = {gardenId},
                  .targetFashionContestIdList = {9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008}}),
              "");
  }
  EXPECT_LT(DataBytes(server), before + kTenMiB) << "from " << (before >> 20) << " MiB";

  const std::string png = SmallPng(30, 20);
  std::string badChecksum = png;
  badChecksum[30] ^= 1;
  std::string cutShort = png.substr(0, png.size() - 20);
  std::string followed = png + "<html>";
  std::string tooWide = SmallPng(3000, 1);
  for (const std::string& notAPicture : {"\x89PNG\r\n\x1A\n<html>"s, badChecksum, cutShort, followed, tooWide}) {
    EXPECT_EQ(
        mio.RefusalOf(ThumbnailRegisterApiRequest{.imageFileBase64 = ToBase64(notAPicture),
                                                  .thumbnailRegistrationType = ThumbnailRegistrationType::Default}),
        "The image is not a PNG file")
        << notAPicture.size();
  }
  const std::string path = Format("contents/thumbnail-data/default/{0}.png", mio.id());
  EXPECT_EQ(server.Get(path).status, 404);

  EXPECT_THAT(
      mio.RefusalOf(ThumbnailRegisterApiRequest{.imageFileBase64 = ToBase64(png),
                                                .thumbnailRegistrationType = ThumbnailRegistrationType::FashionContest,
                                                .targetUserGardenIdList = {gardenId},
                                                .targetFashionContestIdList = {9001}}),
      HasSubstr("not found"));
  mio.Call(ThumbnailRegisterApiRequest{.imageFileBase64 = ToBase64(png),
                                       .thumbnailRegistrationType = ThumbnailRegistrationType::Default});
  EXPECT_EQ(server.Get(path).body, png);
  const std::string head = HeadOfGet(server, path);
  EXPECT_THAT(head, HasSubstr("content-type: image/png"));
  EXPECT_THAT(head, HasSubstr("x-content-type-options: nosniff"));
}

// A picture of a palette is kept only if every pixel, its row's filter undone, names an entry of the palette; a grey
// picture has no palette at all.
TEST(Trust, APictureIsKeptOnlyIfItsPaletteHoldsEveryPixel) {
  DevServer server;
  ApiUser mio = server.NewUser();
  struct Case {
    const char* what;
    std::string png;
    bool isKept;
  };
  // Rows of 4 pixels, 8 bits each, behind their filter byte.
  const std::string plain = "\0\1\2\3\0"s + "\0\3\2\1\0"s;
  const std::string bySub = "\1\1\1\1\1"s + "\0\0\0\0\0"s;  // 1, 2, 3 and 4 once the filter is undone.
  const Case cases[] = {
      {"indices within the palette", PngOf(4, 2, 8, 3, plain, 4), true},
      {"an index that is the palette's size", PngOf(4, 2, 8, 3, plain, 3), false},
      {"indices past the palette once the filter is undone", PngOf(4, 2, 8, 3, bySub, 4), false},
      {"the same with room for them", PngOf(4, 2, 8, 3, bySub, 5), true},
      {"two bits a pixel, the bits past the row ignored", PngOf(3, 1, 2, 3, "\0\x93"s, 3), true},
      {"two bits a pixel, the last past the palette", PngOf(4, 1, 2, 3, "\0\x93"s, 3), false},
      {"grey with a palette", PngOf(4, 2, 8, 0, plain, 4), false},
      {"grey and alpha with a palette", PngOf(2, 2, 8, 4, "\0\1\2\3\4\0\1\2\3\4"s, 4), false},
      {"colours with a suggested palette", PngOf(1, 1, 8, 2, "\0\1\2\3"s, 4), true},
  };
  for (const Case& c : cases) {
    const std::string refusal = mio.RefusalOf(ThumbnailRegisterApiRequest{
        .imageFileBase64 = ToBase64(c.png), .thumbnailRegistrationType = ThumbnailRegistrationType::Default});
    EXPECT_EQ(refusal, c.isKept ? "" : "The image is not a PNG file") << c.what;
  }
}

// A picture for many places is written once: the database grows by one picture, and every place shows it, until the
// last of them is given another.
TEST(Trust, APictureForManyPlacesIsKeptOnce) {
  UseShippedMaster();
  DevServer server;
  server.KeepRequests(false);
  ApiUser mio = server.NewUser();
  const int64_t gardenId = mio.Data().userGardenList.front().id;
  std::vector<int64_t> contests;
  for (const FashionContestMB& contest : GetMasterOf<FashionContestMB>()) contests.push_back(contest.id);
  contests.resize(std::min<size_t>(contests.size(), 8));
  // Of noise, so that it does not pack: some 3 MiB.
  std::string noise;
  for (uint32_t y = 0, state = 1; y < 1024; ++y) {
    noise += '\0';
    for (int x = 0; x < 1024 * 3; ++x) noise += static_cast<char>((state = state * 1'103'515'245 + 12'345) >> 24);
  }
  const std::string large = PngOf(1024, 1024, 8, 2, noise);
  const int64_t before = DataBytes(server);
  mio.Call(ThumbnailRegisterApiRequest{.imageFileBase64 = ToBase64(large),
                                       .thumbnailRegistrationType = ThumbnailRegistrationType::FashionContest,
                                       .targetUserGardenIdList = {gardenId},
                                       .targetFashionContestIdList = contests});
  ASSERT_GE(contests.size(), 2u);
  EXPECT_LT(DataBytes(server) - before, static_cast<int64_t>(large.size()) * 2) << contests.size() << " places";
  const auto pathOf = [&](int64_t contest) {
    return Format("contents/thumbnail-data/fashionContest/{0}/{1}/{2}.png", contest, mio.id(), gardenId);
  };
  for (const int64_t contest : contests) EXPECT_EQ(server.Get(pathOf(contest)).body, large) << contest;

  // A new picture for one place leaves the others theirs.
  const std::string small = SmallPng();
  mio.Call(ThumbnailRegisterApiRequest{.imageFileBase64 = ToBase64(small),
                                       .thumbnailRegistrationType = ThumbnailRegistrationType::FashionContest,
                                       .targetUserGardenIdList = {gardenId},
                                       .targetFashionContestIdList = {contests.front()}});
  EXPECT_EQ(server.Get(pathOf(contests.front())).body, small);
  EXPECT_EQ(server.Get(pathOf(contests.back())).body, large);
}

// Accounts cost nothing to make, so one address makes only so many in an hour, and what the accounts it made keep in
// their first day is bounded together; other addresses, and the hour after, are not held back.
TEST(Trust, TheAccountsOfOneAddressAreBoundedInNumberAndInWhatTheyKeep) {
  DevServer server(DevServer::Options{.signUpsPerHour = 5, .newAccountBytesPerDay = 1 << 20});
  server.KeepRequests(false);
  const auto signUp = [&](const std::string& address) {
    CreateUserApiRequest request;
    const std::string random = SecureRandomBytes(112);
    request.clientKey = ToBytes(random + Md5(random));
    request.uuid = NewGuid();
    const DevServer::HttpAnswer answer = server.Post("init/user", ToJson(request), {}, address);
    return FromJson<ApiResponse>(answer.body).status == WebApiStatusCode::OK;
  };
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(signUp("127.0.0.4")) << i;
  EXPECT_FALSE(signUp("127.0.0.4"));
  EXPECT_TRUE(signUp("127.0.0.5"));
  server.MoveClock(TimeSpan::FromMinutes(61));
  EXPECT_TRUE(signUp("127.0.0.4"));

  // Pictures of 300 KiB or so, each of its own: three fit in the day's bytes of the new accounts of the address that
  // made them, not four, whichever of them sends it and from wherever.
  std::vector<ApiUser> newcomers;
  for (const char* address : {"127.0.0.6", "127.0.0.7"}) {
    newcomers.emplace_back(server);
    newcomers.back().address = address;
  }
  const auto upload = [&](ApiUser& user, uint8_t seed) {
    std::string rows;
    for (uint32_t y = 0, state = seed + 1u; y < 320; ++y) {
      rows += '\0';
      for (int x = 0; x < 320 * 3; ++x) rows += static_cast<char>((state = state * 1'103'515'245 + 12'345) >> 24);
    }
    return user.RefusalOf(ThumbnailRegisterApiRequest{.imageFileBase64 = ToBase64(PngOf(320, 320, 8, 2, rows)),
                                                      .thumbnailRegistrationType = ThumbnailRegistrationType::Default});
  };
  EXPECT_EQ(upload(newcomers[0], 1), "");
  EXPECT_EQ(upload(newcomers[1], 2), "");
  EXPECT_EQ(upload(newcomers[0], 3), "");
  EXPECT_THAT(upload(newcomers[1], 4), HasSubstr("pictures"));
  // A day on, they are new no more.
  server.MoveClock(TimeSpan::FromDays(1));
  EXPECT_EQ(upload(newcomers[1], 4), "");
}

// A player in many gardens who uploads a picture for every place there is keeps the latest few dozen, and the oldest
// of them go.
TEST(Trust, APlayersPicturesAreBoundedInNumber) {
  UseShippedMaster();
  DevServer server;
  ApiUser mio = server.NewUser();
  std::vector<int64_t> gardens = {mio.Data().userGardenList.front().id};
  for (int i = 0; i < 2; ++i) {
    const ApiUser partner = server.NewUser(Format("Partner{0}", i), GenderType::Male);
    gardens.push_back(server.Pair(mio.id(), partner.id()));
  }
  const auto upload = [&](ThumbnailRegistrationType type, std::vector<int64_t> events, std::vector<int64_t> decks) {
    mio.Call(ThumbnailRegisterApiRequest{.imageFileBase64 = ToBase64(SmallPng()),
                                         .thumbnailRegistrationType = type,
                                         .targetUserGardenIdList = gardens,
                                         .targetFashionContestIdList = std::move(events),
                                         .targetAvatarDeckIdList = std::move(decks)});
  };
  upload(ThumbnailRegistrationType::DefaultAndAvatarDeck, {}, {1, 2, 3});
  const std::string first = Format("contents/thumbnail-data/default/{0}.png", mio.id());
  EXPECT_EQ(server.Get(first).status, 200);
  std::vector<int64_t> contests, oshamas;
  for (const FashionContestMB& contest : GetMasterOf<FashionContestMB>()) contests.push_back(contest.id);
  for (const OshamasMB& event : GetMasterOf<OshamasMB>()) oshamas.push_back(event.id);
  upload(ThumbnailRegistrationType::FashionContest, contests, {});
  for (int64_t slot = 0; slot <= ConstUserAvatar::MaxDeckNum(); ++slot) {
    upload(ThumbnailRegistrationType::Oshamas, oshamas,
           slot == 0 ? std::vector<int64_t>{} : std::vector<int64_t>{slot});
  }
  const size_t places = 4 + gardens.size() * (contests.size() + oshamas.size() * (ConstUserAvatar::MaxDeckNum() + 1));
  ASSERT_GT(places, 32u);
  EXPECT_EQ(server.Get(first).status, 404);
  EXPECT_EQ(server
                .Get(Format("contents/thumbnail-data/oshamas/{0}/{1}/{2}/{3}.png", oshamas.back(), mio.id(),
                            gardens.back(), ConstUserAvatar::MaxDeckNum()))
                .status,
            200);
  EXPECT_THAT(
      mio.RefusalOf(ThumbnailRegisterApiRequest{.imageFileBase64 = ToBase64(SmallPng()),
                                                .thumbnailRegistrationType = ThumbnailRegistrationType::AvatarDeck,
                                                .targetAvatarDeckIdList = {99}}),
      HasSubstr("not found"));
}

// Ten sign-ups with a device text of 20 MiB, with no session, and the same texts that a player's device reports of
// itself, are refused before anything of them is kept.
TEST(Trust, TheTextsADeviceSendsAreBoundedBeforeAnythingIsKept) {
  DevServer server;
  server.KeepRequests(false);
  ApiUser mio = server.NewUser();
  ApiUser stranger(server);
  const std::string huge(20 << 20, 'u');
  const int64_t before = DataBytes(server);
  for (int i = 0; i < 10; ++i) {
    CreateUserApiRequest request;
    request.clientKey = stranger.clientKey;
    request.uuid = huge;
    EXPECT_EQ(stranger.RefusalOf(request), "uuid is too long");
  }
  EXPECT_THAT(mio.RefusalOf(UserDataApiRequest{.deviceInfo = huge}), HasSubstr("deviceInfo is too long"));
  EXPECT_THAT(mio.RefusalOf(UserRegisterAdvertisingIdApiRequest{.advertisingId = huge}), HasSubstr("too long"));
  EXPECT_THAT(mio.RefusalOf(UserSetDeviceSpecificSettingApiRequest{.timeZoneId = huge}), HasSubstr("too long"));
  EXPECT_LT(DataBytes(server), before + kTenMiB) << "from " << (before >> 20) << " MiB";
  EXPECT_EQ(mio.RefusalOf(UserDataApiRequest{.deviceInfo = "Pixel 8", .osVer = "Android 14"}), "");
}

// The log of requests that the test controls keep holds large bodies by their size alone, so that uploads cannot fill
// the memory of a server that keeps it.
TEST(Trust, TheTestControlsLogLargeBodiesByTheirSize) {
  DevServer server;
  ApiUser mio = server.NewUser();
  server.ClearRequests();
  const std::string body =
      "{\"userId\":" + std::to_string(mio.id()) + ",\"padding\":\"" + std::string(1 << 20, 'p') + "\"}";
  for (int i = 0; i < 3; ++i) mio.Post("user/fetch", body);
  const std::vector<LoggedRequest> logged = server.Requests("user/fetch");
  ASSERT_EQ(logged.size(), 3u);
  for (const LoggedRequest& request : logged) {
    EXPECT_LE(request.body.size(), devserver::kLoggedBodyBytesAtMost);
    EXPECT_EQ(request.bodyBytes, static_cast<int64_t>(body.size()));
  }
}

// The log counts a request by what it costs the memory, so that requests of many short headers, each of which would
// cost a node of a map far larger than its text, hold no more of it than the log's bound.
TEST(Trust, TheTestControlsLogCountsHeadersByWhatTheyCost) {
  constexpr size_t kBound = 8 << 20;
  const auto heapInUse = [] { return mallinfo2().uordblks; };
  const size_t before = heapInUse();
  devserver::RequestLog log(1'000'000, kBound);
  constexpr int kRequests = 20'000, kHeaders = 60;
  for (int i = 0; i < kRequests; ++i) {
    LoggedRequest request{.path = "nothing-here"};
    for (int h = 0; h < kHeaders; ++h) request.headers.emplace(Format("x-{0}", h), "");
    log.Add(std::move(request));
  }
  // Counted by their texts, all 20,000 would be kept, some 130 MiB of maps.
  const size_t grown = heapInUse() - before;
  EXPECT_LT(grown, kBound * 3 / 2) << (grown >> 20) << " MiB";
  const std::vector<LoggedRequest> kept = log.Read();
  ASSERT_FALSE(kept.empty());
  EXPECT_LT(kept.size(), size_t{kRequests});
  EXPECT_EQ(kept.back().headers.size(), size_t{kHeaders});
  EXPECT_EQ(kept.back().headers.at("x-59"), "");
}

// Whole bodies that wait for a worker count against the budget of bodies until their call is done: past it, more
// large bodies are refused, while small calls go on.
TEST(Trust, WholeBodiesCountUntilTheirCallIsDone) {
  DevServer server;
  server.KeepRequests(false);
  ApiUser mio = server.NewUser();
  // Each call of the path waits in its worker, body and all.
  server.Inject(Fault{.path = "user/fetch",
                      .kind = FaultKind::Stall,
                      .duration = TimeSpan::FromSeconds(60),
                      .times = Fault::kUntilCleared});
  constexpr int kUploads = 24;  // Of 30 MiB: together more than the 512 MiB of bodies that the server holds at once.
  const std::string body(30 << 20, ' ');
  const std::string head =
      Format("POST /user/fetch/ HTTP/1.1\r\nHost: localhost\r\nContent-Length: {0}\r\n\r\n", body.size());
  std::vector<std::unique_ptr<SecureConnection>> uploads;
  // One after another, so that no more than one is on its way at a time.
  for (int i = 0; i < kUploads; ++i) {
    uploads.push_back(std::make_unique<SecureConnection>(server.port()));
    uploads.back()->Say(head + body);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const auto refused = std::ranges::count_if(uploads, [](const auto& upload) { return upload->IsClosedByServer(); });
  EXPECT_GT(refused, 0);
  EXPECT_NO_THROW(mio.Call(UserDataApiRequest{}));
  server.ClearFaults();
}

// A flood of failed sign-ins at ever new mails from ever new addresses, more than the counts hold, leaves the mail that
// a stranger was guessing at with its wait.
TEST(Trust, AFloodOfFailuresLeavesTheGuessedMailWaiting) {
  using devserver::SignInThrottle;
  SignInThrottle throttle;
  DateTime now = DateTime::Parse("2027-01-02 09:00:00");
  for (int i = 0; i < 16; ++i) {
    throttle.Fail({.address = Format("10.1.0.{0}", i), .mail = "mio@example.com", .callerId = -1 - i}, now);
    now = now + TimeSpan::FromSeconds(1);
  }
  const SignInThrottle::Attempt nextGuess{.address = "10.9.9.9", .mail = "mio@example.com", .callerId = -100};
  const TimeSpan wait = throttle.WaitFor(nextGuess, now);
  ASSERT_GT(wait, TimeSpan::FromSeconds(40));
  for (int i = 0; i < 10'500; ++i) {
    throttle.Fail({.address = Format("10.2.{0}.{1}", i >> 8, i & 255),
                   .mail = Format("flood{0}@example.com", i),
                   .callerId = -1000 - i},
                  now);
    now = now + TimeSpan::FromMilliseconds(1);
  }
  EXPECT_GT(throttle.WaitFor(nextGuess, now), wait - TimeSpan::FromSeconds(11));
  EXPECT_LE(throttle.KeysHeld(), 3 * SignInThrottle::kKeysAtMost);
}

// The server's clock decides what counts: a pair left on the word of a check made long ago is refused, and a line of
// the chat dated in the past is dated by the server.
TEST(Trust, TheServersClockNotTheCallersDecidesWhatTheRulesCount) {
  DevServer server;
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const int64_t gardenId = server.Pair(mio.id(), ren.id());
  const DateTime now = server.Now();

  const TimelinePostListApiResponse posted = mio.Call(
      TimelinePostListApiRequest{.timelinePostSetList = {{.timelineType = TimelineType::Message,
                                                          .toUserId = ren.id(),
                                                          .toUserGardenId = gardenId,
                                                          .message = "Hello",
                                                          .createdAt = DateTime::Parse("2000-01-01 00:00:00")}}});
  ASSERT_EQ(posted.userTimelineList.size(), 1u);
  EXPECT_GE(posted.userTimelineList[0].createAt, now - TimeSpan::FromMinutes(5));

  server.MoveClock(TimeSpan::FromDays(ConstPair::DaysToIgnoreWithdrawPenalty() + 30));
  const DateTime later = server.Now();
  EXPECT_EQ(mio.RefusalOf(PairWithdrawApiRequest{
                .shareUserId = ren.id(), .canIgnorePenalty = true, .validationTime = later - TimeSpan::FromDays(20)}),
            "Illegal validation time");
  EXPECT_EQ(mio.RefusalOf(PairWithdrawApiRequest{
                .shareUserId = ren.id(), .canIgnorePenalty = true, .validationTime = later - TimeSpan::FromSeconds(2)}),
            "");
}

// A list of gardens to check is bounded far beyond what a player holds.
TEST(Trust, AListOfGardensToCheckIsBounded) {
  DevServer server;
  ApiUser mio = server.NewUser();
  std::vector<int64_t> ids(200'000);
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int64_t>(i) + 1;
  EXPECT_THAT(mio.RefusalOf(PairCheckWithdrawPenaltyApiRequest{.userGardenIdList = ids}), HasSubstr("more than"));
  EXPECT_EQ(
      mio.RefusalOf(PairCheckWithdrawPenaltyApiRequest{.userGardenIdList = {mio.Data().userGardenList.front().id}}),
      "");
}

// Finding a player by the id that others are given, an invitation's inviter included, and a search for partners cost
// the same however many players there are.
TEST(Trust, LookingUpPlayersCostsTheSameHoweverManyThereAre) {
  DevServer server;
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const std::string rensPlayerId = ren.Data().user->playerId;
  const auto workOf = [&](const std::function<void()>& call) {
    const int64_t before = server.QueryWork();
    call();
    return server.QueryWork() - before;
  };
  const auto works = [&] {
    return std::vector<int64_t>{
        workOf([&] {
          EXPECT_EQ(mio.Call(UserGetUserIdFromPlayerIdApiRequest{.targetPlayerId = rensPlayerId}).targetUserId,
                    ren.id());
        }),
        workOf([&] { mio.Call(InviteCompleteApiRequest{.inviteEventId = 1, .invitingPlayerId = rensPlayerId}); }),
        workOf([&] { mio.Call(PairFindApiRequest{.count = 10}); }),
    };
  };
  const auto addPlayers = [&](int count) {
    for (int i = 0; i < count; ++i) ApiUser newcomer(server);
  };
  addPlayers(250);
  const std::vector<int64_t> few = works();
  addPlayers(250);
  const std::vector<int64_t> many = works();
  for (size_t i = 0; i < few.size(); ++i) EXPECT_LT(many[i], few[i] * 5 / 4) << i << ": from " << few[i];
}

// A session whose last call is more than a day old by the server's clock has ended, however the caller reckons the
// time; the app, like the test's user, then opens another.
TEST(Trust, ASessionEndsADayAfterItsLastCall) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const auto envelopeOfFetch = [&] {
    return FromJson<ApiResponse>(mio.PostOnce("user/fetch", ToJson(UserFetchApiRequest{{.userId = mio.id()}})));
  };
  server.MoveClock(TimeSpan::FromHours(23));
  EXPECT_EQ(envelopeOfFetch().status, WebApiStatusCode::OK);
  server.MoveClock(TimeSpan::FromDays(400));
  const ApiResponse ended = envelopeOfFetch();
  EXPECT_EQ(ended.status, WebApiStatusCode::Unauthorized);
  EXPECT_EQ(ended.error.value_or(ApiErrorInfo()).message, "The session has ended");
  EXPECT_NO_THROW(mio.Call(UserFetchApiRequest{}));
}

}  // namespace
}  // namespace velmora
