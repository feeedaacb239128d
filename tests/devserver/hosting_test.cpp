/*
 * Tests the development server as a host: the files it serves, uploaded thumbnails, the log of
 * requests, faults set on purpose, and a port already in use. Each test starts its own server and
 * reads raw paths with Get or calls endpoints as a player. A fault is injected into the server,
 * met by a matching call, and then found in that call's log entry.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/compression.h"
#include "base/crypto.h"
#include "records/endpoints/login.h"
#include "records/endpoints/thumbnail.h"
#include "records/endpoints/user.h"
#include "tests/support/dev_server.h"
#include "tests/support/pictures.h"

namespace velmora {
namespace {

TEST(Hosting, ServesWhatDiscoveryNamesAndNothingElse) {
  DevServer server;
  const auto found = *FromJson<ApiResponseOf<EndpointApiResponse>>(server.Get("endpoint/Android/").body).result;
  // Discovery names full addresses while Get takes a path, so the server's own address is cut off
  // the front.
  const auto get = [&](const std::string& url) { return server.Get(url.substr(server.url().size())); };
  // Takes the first entry of a catalog, fetches its file below the given root and compares the MD5
  // of the bytes with the hash that the catalog promises.
  const auto expectFirstEntryServed = [&](const std::string& catalog, const std::string& root) {
    const JsonValue entry = FromJson<JsonValue>(catalog)["entryMap"].members().at(0).value;
    EXPECT_EQ(Md5Hex(get(root + entry["remotePath"].AsString()).body), entry["hash"].AsString());
  };
  // The master catalog is served gzipped and has to be unpacked first; the asset bundle catalog is
  // plain JSON.
  expectFirstEntryServed(GzipDecompress(get(found.masterCatalogUri).body), found.masterLocationRoot);
  expectFirstEntryServed(get(found.assetBundleCatalogUri).body, found.assetBundleLocationRoot);
  EXPECT_THAT(get(found.webLocationRoot + "terms").body, testing::HasSubstr("18"));

  // Two paths climb out of the served folder, once plainly and once with the dots written as %2e,
  // and the third asks for a key file. All must look like files that do not exist.
  for (const char* path :
       {"master-data/../../../CMakeCache.txt", "master-data/%2e%2e/%2e%2e/../CMakeCache.txt", "ca-key.pem"}) {
    EXPECT_EQ(server.Get(path).status, 404) << path;
  }
}

TEST(Hosting, PublishesAnUploadedThumbnail) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const std::string path = Format("contents/thumbnail-data/default/{0}.png?version=1", mio.id());
  const std::string image = SmallPng(60, 80);
  ThumbnailRegisterApiRequest request{.imageFileBase64 = ToBase64("<html>"),
                                      .thumbnailRegistrationType = ThumbnailRegistrationType::Default};
  // The text is valid Base64 but no picture. The refusal must also leave nothing published under
  // the player's path.
  EXPECT_NE(mio.RefusalOf(request), "");
  EXPECT_EQ(server.Get(path).status, 404);

  request.imageFileBase64 = ToBase64(image);
  mio.Call(request);
  EXPECT_EQ(server.Get(path).body, image);
}

// A long run under load turns the log of requests off, and it holds nothing until turned on again.
TEST(Hosting, LogsRequestsOnlyWhileTheLogIsKept) {
  DevServer server;
  server.Get("endpoint/Android/");
  server.KeepRequests(false);
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
  server.Get("endpoint/Android/");
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
  server.KeepRequests(true);
  server.Get("endpoint/Android/");
  // One entry, not three: the requests made before the log was turned on again do not come back.
  EXPECT_THAT(server.Requests(), testing::SizeIs(1));
}

// A call's entry in the log holds the whole of the fault that it met, so that two of one kind for one path are told
// apart by their status and code.
TEST(Hosting, LogsTheFaultThatACallMetAsItWasSet) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const Fault maintenance{
      .path = "user/*",
      .status = WebApiStatusCode::Maintenance,
      .error = {.errorCode = static_cast<int16_t>(WebApiCommonError::OnMaintenance), .message = "Down for a while"}};
  server.Inject(maintenance);
  EXPECT_EQ(mio.RefusalOf(UserDataApiRequest{}), "Down for a while");
  const std::vector<LoggedRequest> logged = server.Requests("user/");
  // Stops the test here when the log is empty, since back() needs an element.
  ASSERT_FALSE(logged.empty());
  ASSERT_TRUE(logged.back().faultMet.has_value());
  EXPECT_EQ(logged.back().faultMet->path, "user/*");
  EXPECT_EQ(logged.back().faultMet->status, WebApiStatusCode::Maintenance);
  EXPECT_EQ(logged.back().faultMet->error.errorCode, maintenance.error.errorCode);
  // The fault is used up by one call, so the same request now succeeds, which RefusalOf reports as
  // an empty text.
  EXPECT_EQ(mio.RefusalOf(UserDataApiRequest{}), "");
  EXPECT_FALSE(server.Requests("user/").back().faultMet.has_value());
}

// A call that a stall holds keeps neither the controls nor the other player's calls waiting, however long it is held.
TEST(Hosting, AStalledCallHoldsUpNoControlAndNoOtherCall) {
  DevServer server;
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  server.Inject({.path = "user/*", .kind = FaultKind::Stall, .duration = TimeSpan::FromMinutes(2)});
  std::thread held([&mio] { mio.Try(UserDataApiRequest{}); });
  while (server.Requests("user/").empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  // The loop above has seen mio's call in the log, so the stall is already taken and cannot catch
  // ren's call instead.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(server.UserData(mio.id()).user->id, mio.id());
  EXPECT_EQ(ren.RefusalOf(UserDataApiRequest{}), "") << "another player's call, which the stall, set once, lets by";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  // Releases the held call. This has to come before join, which would otherwise wait out the rest
  // of the two minutes.
  server.ClearFaults();
  held.join();
}

TEST(Hosting, SaysSoWhenItsPortIsTaken) {
  DevServer server;
  const TemporaryFolder folder;
  // The second server gets a data folder of its own, so the port, read from the file that the
  // first one wrote, is all they compete for.
  ChildProcess second({ExecutableFolder() + "/velmora-devserver", "--data", folder.path(), "--port",
                       ReadFile(server.folder() + "/port")},
                      folder.path() + "/log");
  EXPECT_THAT([&] { second.WaitForFile(folder.path() + "/port"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is taken")));
}

}  // namespace
}  // namespace velmora
