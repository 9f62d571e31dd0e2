/*
 * Exercises the HTTP client against a server on the same machine. Send returns at once and its
 * callback runs inside Poll, while Fetch blocks until it has a result, so the tests with Send must
 * poll to see an answer. The server records what it receives, which lets a test prove what was
 * sent as well as what came back, and it can be told to fail, stall or redirect.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "platform/platform.h"
#include "services/loopback_server.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

class HttpClient : public testing::Test {
 protected:
  static void PollUntilIdle() {
    while (Http::Pending() > 0) {
      Http::Poll();
      std::this_thread::yield();
    }
  }

  LoopbackServer server;
  TempFolder folder;
  // Optional, so that a test can end the platform early. It is declared after the folder and is
  // therefore destroyed before it.
  std::optional<Platform> platform{std::in_place,
                                   PlatformOptions{.dataFolder = folder.Path(), .simulated = true}};
};

TEST_F(HttpClient, APostArrivesWholeAndIsAnsweredOnlyInsidePoll) {
  server.SetReply("/echo", {201, "made"});
  // The length is given because a string built from the literal alone would stop at the zero byte.
  const std::string body("a\0b", 3);
  std::optional<HttpResponse> response;
  const HttpCall call = Http::Send({server.Url("/echo"), "POST", {{"Game-Id", "g"}}, body},
                                   [&](const HttpResponse& answer) { response = answer; });
  ASSERT_TRUE(server.WaitFor("/echo"));
  // The request has reached the server by now, yet the callback has to wait for a Poll.
  EXPECT_FALSE(response);
  PollUntilIdle();

  EXPECT_TRUE(response.value().Ok());
  EXPECT_EQ(response->body, "made");
  EXPECT_FALSE(call.IsPending());
  EXPECT_EQ(server.Received()[0].body, body);
  EXPECT_EQ(server.Received()[0].Header("Game-Id"), "g");
}

TEST_F(HttpClient, EachFailureIsToldApart) {
  server.SetFault("/stall", ServerFault::Stall);
  server.SetFault("/fail", ServerFault::Fail);
  server.SetReply("/large", {200, std::string(2000, 'x')});
  server.SetReply("/loop", {302, "", {{"Location", "/loop"}}});
  server.SetReply("/away", {302, "", {{"Location", "http://example.com/"}}});
  server.SetReply("/file", {302, "", {{"Location", "file:///etc/passwd"}}});
  // The error text separates cases that share a result. The host 127.0.0.1.example.com merely
  // begins like a loopback address, 1999 is one byte short of the reply of 2000, and a redirect
  // that is not followed comes back as its own 302.
  const std::tuple<HttpRequest, HttpResult, const char*> cases[] = {
      {{""}, HttpResult::NoHost, "no http"},
      {{"Player/check-player-v2"}, HttpResult::NoHost, "no http"},
      {{"http:///probe"}, HttpResult::NoHost, "no http"},
      {{"file://localhost/etc/passwd"}, HttpResult::NoHost, "no http"},
      {{"https://127.0.0.1.example.com/"}, HttpResult::Connection, "loopback"},
      {{server.Url("/away")}, HttpResult::Connection, "loopback"},
      {{LoopbackServer::RefusingUrl()}, HttpResult::Connection, "connect"},
      {{.url = server.Url("/probe"), .headers = {{"A", "b\r\nC: d"}}}, HttpResult::Connection, "control"},
      {{.url = server.Url("/large"), .maxReplyBytes = 1999}, HttpResult::Connection, "too large"},
      {{.url = server.Url("/stall"), .timeoutSeconds = 0.05}, HttpResult::TimedOut, "timed out"},
      {{server.Url("/fail")}, HttpResult::BadStatus, "500"},
      {{server.Url("/loop")}, HttpResult::BadStatus, "302"},
      {{server.Url("/file")}, HttpResult::BadStatus, "302"},
  };
  for (const auto& [request, result, error] : cases) {
    const HttpResponse response = Http::Fetch(request);
    EXPECT_EQ(response.result, result) << request.url;
    EXPECT_THAT(response.error, testing::HasSubstr(error)) << request.url;
  }
  // Two of the cases name /probe, one without a host and one with a line break in a header.
  // Neither may reach the server.
  EXPECT_EQ(server.Count("/probe"), 0u);
}

TEST_F(HttpClient, ARedirectKeepsCredentialsOnTheirOwnHost) {
  LoopbackServer other;
  server.SetReply("/first", {307, "", {{"Location", "/second"}}});
  server.SetReply("/second", {302, "", {{"Location", other.Url("/probe")}}});
  EXPECT_TRUE(Http::Fetch({server.Url("/first"), "POST", {{"authorization", "Bearer t"}}, "body"}).Ok());

  // The 307 repeats the POST with its body. The 302 then leads to the other server, where the
  // request becomes a GET without the credentials.
  const ReceivedRequest sameHost = server.Received("/second").at(0);
  EXPECT_EQ(sameHost.Header("Authorization"), "Bearer t");
  EXPECT_EQ(sameHost.body, "body");
  const ReceivedRequest otherHost = other.Received().at(0);
  EXPECT_FALSE(otherHost.HasHeader("Authorization"));
  EXPECT_EQ(otherHost.method, "GET");
}

TEST_F(HttpClient, ACallbackMayDropItsOwnCallCancelAnotherAndSendAgain) {
  std::vector<std::string> ran;
  HttpCall first, second;
  // Assigning to first drops the call whose callback is still running. The name is long enough to
  // live on the heap, and reading it afterwards needs the callback's captures to be still alive.
  // The new request waits for the next Poll, so the first Poll adds just "a".
  first = Http::Send({""}, [&, name = std::string(100, 'a')](const HttpResponse&) {
    second.Cancel();
    first = Http::Send({""}, [&](const HttpResponse&) { ran.push_back("again"); });
    ran.push_back(name.substr(0, 1));
  });
  second = Http::Send({""}, [&](const HttpResponse&) { ran.push_back("second"); });

  Http::Poll();
  EXPECT_THAT(ran, testing::ElementsAre("a"));
  Http::Poll();
  EXPECT_THAT(ran, testing::ElementsAre("a", "again"));
}

// The requests have no time-out, so a cancellation that did not work would hang the test.
TEST_F(HttpClient, StalledRequestsEndWithAStopRequestOrWithTheRun) {
  server.SetFault(LoopbackServer::kAnyPath, ServerFault::Stall);
  const HttpRequest request{.url = server.Url("/probe"), .timeoutSeconds = 0};
  const HttpCall call = Http::Send(request, [](const HttpResponse&) { FAIL() << "called after the run"; });
  std::stop_source stop;
  auto fetched = std::async(std::launch::async, [&] { return Http::Fetch(request, stop.get_token()); });
  // Waits for both requests, so that the stop and the end of the platform each meet one that is
  // under way.
  ASSERT_TRUE(server.WaitFor("/probe", 2));

  stop.request_stop();
  EXPECT_EQ(fetched.get().result, HttpResult::Cancelled);
  platform.reset();
  Http::Poll();
  EXPECT_EQ(Http::Pending(), 0u);
}

}  // namespace
}  // namespace qm
