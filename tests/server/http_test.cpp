/*
 * Sends requests to a scripted server through Http and WebRequest and checks the bodies, states
 * and statuses that come back. A test queues its replies with Expect before sending, and replies
 * queued for one path are given out in order. Await runs a call to its end, so the checks after it
 * see the finished result.
 */
#include "base/compression.h"
#include "base/scheduler.h"
#include "platform/net/web_request.h"
#include "tests/server/client_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using HttpClient = ScriptedClientTest;

TEST_F(HttpClient, StreamsOnlyASuccessfulBody) {
  const std::string file(300'000, 'x');
  server.Expect("file", {file});
  server.Expect("file", {"gone", 404});
  std::string streamed;
  std::pair<int64_t, int64_t> progress;
  // Awaited twice below, and each wait sends the request anew: the first meets the 200 reply, the
  // second the 404.
  const auto download =
      Http::Send({.url = server.Url() + "file",
                  .onFragment = [&](std::string_view fragment) { streamed += fragment; },
                  .onProgress = [&](int64_t received, int64_t total) { progress = {received, total}; }});
  // The fragments went to onFragment, so the body itself stays empty.
  EXPECT_EQ(Await(download).body, "");
  EXPECT_THAT(progress, testing::Pair(file.size(), file.size()));
  EXPECT_EQ(Await(download).statusCode, 404);
  // Still just the 300,000 characters of the first reply: "gone" from the 404 was not streamed.
  EXPECT_TRUE(streamed == file);
}

TEST_F(HttpClient, InflatesTheEncodingItAskedFor) {
  server.Expect("zipped", {GzipCompress("plain"), 200, "Content-Encoding: gzip\r\n"});
  EXPECT_EQ(Await(Http::Send({.url = server.Url() + "zipped", .headers = {{"Accept-Encoding", "gzip"}}})).body,
            "plain");
}

TEST_F(HttpClient, NeverRepeatsAPostWhoseConnectionDropped) {
  const HttpRequest request{.url = server.Url() + "buy", .method = HttpMethod::Post, .body = "{}"};
  server.Expect("buy", {});
  server.Expect("buy", {.kind = ScriptedServer::Reply::Kind::Drop});
  EXPECT_TRUE(Await(Http::Send(request)).IsSuccess());
  // The server closes the pooled connection as the request comes in on it.
  const HttpResponse cut = Await(Http::Send(request));
  EXPECT_EQ(cut.state, HttpRequestState::Error);
  EXPECT_TRUE(cut.isCutOff);
  // Two posts, two arrivals: a silent repeat of the one cut off would show as a third.
  EXPECT_THAT(server.TakePaths(), ElementsAre("buy", "buy"));
  const HttpResponse answered = Await(Http::Send(request));
  EXPECT_TRUE(answered.IsSuccess());
  EXPECT_FALSE(answered.isCutOff);
}

TEST_F(HttpClient, WebRequestsTrustTheExtraRootAndFailOnAnErrorStatus) {
  server.Expect("form", {"thanks"});
  EXPECT_EQ(Await(WebRequest::PostForm(server.Url() + "form", {{"a", "1&2"}, {"b", "é"}})), "thanks");
  // The & inside a value is escaped as %26, apart from the & between the pairs, and é goes out as
  // its two UTF-8 bytes.
  EXPECT_EQ(server.Requests()[0].body, "a=1%262&b=%C3%A9");

  server.Expect("page", {"", 404});
  const auto fallback = [] { return Observable<std::string>::Return("failed"); };
  EXPECT_EQ(Await(WebRequest::Get(server.Url() + "page").Catch(fallback)), "failed");
}

}  // namespace
}  // namespace velmora
