/*
 * Runs the curl client against scripted HTTPS servers and checks both ends: what arrived on the
 * wire and what the completion was told. A completion does not run inside Send but while the
 * client is polled, so tests either go through Fetch, which waits for one result, or drive the
 * client themselves where the order of events matters. Client and server belong to the fixture, so
 * scripted replies, recorded requests and open connections add up over the course of one test.
 */
#include "platform/http/CurlHttp.h"
#include "platform/log/MemoryLog.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using support::Reply;
using support::ScriptedServer;
using support::WireRequest;
using testing::ElementsAre;
using testing::FieldsAre;

// Sends one request and drives the client until it has ended. On the way it checks what holds for
// any request: the completion comes after Send has returned, comes once, and carries a response
// exactly when the outcome is Finished.
HttpResult Fetch(Http& http, HttpRequest request) {
    std::vector<HttpResult> results;
    http.Send(std::move(request), [&](const HttpResult& result) { results.push_back(result); });
    EXPECT_TRUE(results.empty()) << "completed inside Send";
    support::FinishRequests(http);
    EXPECT_EQ(results.size(), 1u);
    // Without a completion, at(0) throws and so fails the test instead of reading past the end.
    EXPECT_EQ(results.at(0).response.has_value(), results.at(0).outcome == HttpOutcome::Finished);
    return results.at(0);
}

// X-Hop marks the redirecting reply itself, so a test can tell whether headers of a hop end up in
// the final response.
Reply RedirectTo(const std::string& url) {
    return Reply::Status(302, "Found", "", {{"Location", url}, {"X-Hop", "first"}});
}

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        // Comes before any request, as the client refuses a server whose certificate it has no
        // reason to trust.
        server.TrustIn(http);
        server.On("/ok", Reply::Ok("fine"));
    }

    // Returns the newest recorded request, so it can be called several times in a test. Had none
    // been recorded, the index would wrap around and at would throw.
    WireRequest AsReceived(HttpRequest request) {
        EXPECT_TRUE(Fetch(http, std::move(request)).IsSuccess());
        return server.Requests().at(server.Requests().size() - 1);
    }

    // Scripts a new reply for the same path on each call, so a test can go through several replies
    // in turn.
    HttpResult AnsweredWith(Reply reply) {
        server.Once("/once", std::move(reply));
        return Fetch(http, {.url = server.Url("/once")});
    }

    // Declared before the client and therefore destroyed after it, so the server outlives the
    // client's connections.
    ScriptedServer server;
    CurlHttp http;
};

TEST_F(HttpTest, FormsKeepTheirOrderAndCannotGainFields) {
    // GET is tried as well because curl turns a request with a body into a POST unless it is told
    // the method.
    for (const auto& [method, name] : {std::pair{HttpMethod::Post, "POST"}, {HttpMethod::Get, "GET"}}) {
        HttpRequest request{.url = server.Url("/base//../ok"), .method = method};
        request.AddField("z", "a&b=c d+é");
        request.AddField("a", "");

        const WireRequest got = AsReceived(request);
        EXPECT_EQ(got.method, name);
        EXPECT_EQ(got.target, "/base//../ok");
        EXPECT_EQ(got.Header("Content-Type"), "application/x-www-form-urlencoded");
        // The separators inside the value are escaped, so it stays one field: & becomes %26, =
        // becomes %3D, the space %20, + becomes %2B and é its two UTF-8 bytes. The empty field
        // keeps its name and equals sign.
        EXPECT_EQ(got.body, "z=a%26b%3Dc%20d%2B%C3%A9&a=");
    }
}

TEST_F(HttpTest, RawBodiesAndHeadersArriveUnchanged) {
    HttpRequest request{.url = server.Url("/ok"), .method = HttpMethod::Put};
    // The s suffix keeps the zero byte and what follows it, where a plain C string would end after
    // the a.
    request.SetBody("a\0b"s);
    request.SetHeader("content-type", "text/plain");
    // Both spellings name the same header, and the later value has to win.
    request.SetHeader("Content-Type", "application/json");
    // curl takes a bare "Name:" as an order to leave the header out, so an empty value needs a
    // form of its own to be sent.
    request.SetHeader("X-Empty", "");

    const WireRequest got = AsReceived(request);
    EXPECT_EQ(got.method, "PUT");
    EXPECT_EQ(got.body, "a\0b"s);
    EXPECT_EQ(got.Header("Content-Type"), "application/json");
    EXPECT_EQ(got.Header("X-Empty"), "");
    // A POST without a body still has to state its length, so that the server need not wait for
    // one.
    EXPECT_EQ(AsReceived({.url = server.Url("/ok"), .method = HttpMethod::Post}).Header("Content-Length"),
              "0");
}

TEST_F(HttpTest, AnUploadArrivesWholeAndReportsItsEndOnceBeforeCompleting) {
    Bytes picture(3 << 20);
    // The pattern repeats after 251 bytes, which does not line up with buffers sized by powers of
    // two, so a block that is lost, doubled or swapped shows in the comparison.
    std::ranges::generate(picture, [n = 0]() mutable { return static_cast<std::uint8_t>(n++ % 251); });
    HttpRequest request{.url = server.Url("/ok"), .method = HttpMethod::Post};
    request.AddField("id", "7");
    request.AddFile("file", picture, "a\"\r\nX: y.png", "image/png");

    std::int64_t lastSent = 0;
    std::vector<std::string> events;
    http.Send(
        request, [&](const HttpResult& result) { events.push_back(result.response.value().body); },
        [&](std::int64_t sent, std::int64_t total) {
            // The exchange stores the new count and yields the previous one, so the first report
            // must be above zero and each later one above the last.
            EXPECT_GT(sent, std::exchange(lastSent, sent));
            if (sent >= total)
                events.push_back("sent");
        });
    support::FinishRequests(http);

    EXPECT_THAT(events, ElementsAre("sent", "fine"));
    const WireRequest got = server.Requests().at(0);
    // Progress counts the whole multipart body, boundaries and part headers included, and not just
    // the picture.
    EXPECT_EQ(lastSent, std::ssize(got.body));
    // The quote and the line break in the file name arrive as %22, %0D and %0A, so the name can
    // neither end its quotes nor begin a header line.
    EXPECT_THAT(got.Parts(), ElementsAre(FieldsAre("id", Bytes{'7'}, "", ""),
                                         FieldsAre("file", picture, "a%22%0D%0AX: y.png", "image/png")));
}

TEST_F(HttpTest, AResponseHasItsStatusMessageHeadersAndBody) {
    const HttpResult teapot =
        AnsweredWith(Reply::Status(418, "No Coffee Here", "x\0y"s, {{"X-Tag", " one "}}));
    ASSERT_EQ(teapot.outcome, HttpOutcome::Finished);
    EXPECT_FALSE(teapot.IsSuccess());
    EXPECT_EQ(teapot.response->statusCode, 418);
    EXPECT_EQ(teapot.response->statusMessage, "No Coffee Here");
    // The lookup ignores case, and the blanks around the value are gone.
    EXPECT_EQ(FindHeader(teapot.response->headers, "x-tag"), "one");
    EXPECT_EQ(teapot.response->body, "x\0y"s);

    EXPECT_EQ(AnsweredWith(Reply::Status(404, "")).response.value().statusMessage, "");
    // 304 counts as a success although it lies outside the 2xx range.
    EXPECT_TRUE(AnsweredWith(Reply::Status(304, "Not Modified")).IsSuccess());
}

TEST_F(HttpTest, BrokenAndOversizedRepliesAreErrors) {
    http.limits.largestReply = 1000;
    // In turn: no reply, a body cut off, a header cut off, no status line, a chunked body without
    // its closing zero chunk, and a body and a header value each one byte over the limit of 1000.
    for (const Reply& reply : {
             Reply::HangUp(),
             Reply::Ok("success").CutOff(),
             Reply::Raw("HTTP/1.1 200 OK\r\nX-Cut: he"),
             Reply::Raw("success"),
             Reply::Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7\r\nsuccess\r\n"),
             Reply::Ok(std::string(1001, 'x')),
             Reply::Status(200, "OK", "", {{"X-Long", std::string(1001, 'x')}}),
         }) {
        const HttpResult result = AnsweredWith(reply);
        EXPECT_EQ(result.outcome, HttpOutcome::Error) << reply.bytes.substr(0, 60);
        EXPECT_NE(result.error, "");
    }
}

TEST_F(HttpTest, UnsafeRequestsFailWithoutReachingAnyServer) {
    const std::string url = server.Url("/ok");
    // Line breaks in a header value, header name, part type or URL would add lines to the request,
    // and a zero byte would shorten the URL. Fields and a body exclude each other, even when the
    // body is empty. The remaining URLs are not https, have no host because of a third slash, or
    // are empty.
    for (const HttpRequest& request : std::vector<HttpRequest>{
             {.url = url, .headers = {{"Authorization", "secret\r\nX-Admin: 1"}}},
             {.url = url, .headers = {{"Authorization", "secret\nX-Admin: 1"}}},
             {.url = url, .headers = {{"X-Admin: 1\r\nA", "secret"}}},
             {.url = url, .parts = {{.name = "file", .mimeType = "a/b\r\nX-Admin: 1"}}},
             {.url = url, .fields = {{"lost", "secret"}}, .body = Bytes{}},
             {.url = url + " HTTP/1.1\r\nX-Admin: 1"},
             {.url = url + "\0/more"s},
             {.url = "http://" + server.Host() + "/ok"},
             {.url = "https:///" + server.Host() + "/ok"},
             {.url = "file:///etc/passwd"},
             {.url = ""},
         }) {
        const HttpResult result = Fetch(http, request);
        EXPECT_EQ(result.outcome, HttpOutcome::Error) << request.url;
        // The message may give the cause but must not repeat the values of headers or fields.
        EXPECT_THAT(result.error, testing::Not(testing::HasSubstr("secret")));
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, OnlyARequestThatIsSafeToRepeatReusesAConnection) {
    server.On("/kept", Reply::Ok("fine").KeptOpen());
    // The server reads the request whole and closes the connection without a word.
    server.On("/lost", Reply::HangUp());
    for (const HttpMethod method : {HttpMethod::Post, HttpMethod::Put}) {
        // Leaves a connection open that a reused one would find closed, which curl would take as a reason
        // to send the request again.
        EXPECT_TRUE(Fetch(http, {.url = server.Url("/kept")}).IsSuccess());
        HttpRequest request{.url = server.Url("/lost"), .method = method};
        request.AddField("coins", "5");
        EXPECT_EQ(Fetch(http, request).outcome, HttpOutcome::Error);
    }
    // One request per method; a silent resend would raise the count.
    EXPECT_EQ(server.Requests("/lost").size(), 2u);
    // The first GET opens one connection, which the second GET reuses, while the POST and the PUT
    // open one each: 1 + 2 = 3.
    EXPECT_EQ(server.Connections(), 3u);

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Fetch(http, {.url = server.Url("/kept")}).IsSuccess());
    // The three GETs share the connection that was kept open, so the count does not move.
    EXPECT_EQ(server.Connections(), 3u);
}

TEST_F(HttpTest, TheTwoTimeOutsAreToldApart) {
    http.limits.processingTime = 20ms;
    EXPECT_EQ(AnsweredWith(Reply::Ok("late").Held(5)).outcome, HttpOutcome::ProcessingTimedOut);

    // Both limits are now 20 ms, so the outcome has to come from the stage in which the request
    // got stuck, not from the smaller number.
    http.limits.connectTime = 20ms;
    server.StallHandshakes();
    EXPECT_EQ(AnsweredWith(Reply::Ok("never")).outcome, HttpOutcome::ConnectionTimedOut);
}

TEST_F(HttpTest, ASlowReplyHoldsUpNoOtherAndAnAbortCompletesOnce) {
    server.On("/slow", Reply::Ok("slow").Held());
    std::vector<std::string> ends;
    auto note = [&](const HttpResult& result) {
        ends.push_back(result.outcome == HttpOutcome::Aborted ? "aborted" : result.response.value().body);
    };
    const HttpRequestId doomed = http.Send({.url = server.Url("/slow")}, note);
    http.Send({.url = server.Url("/slow")}, note);
    http.Send({.url = server.Url("/ok")}, note);
    // Waits until the server has all three requests, so that the abort meets one that is under way
    // and not one still to be sent.
    support::PollUntil(http, [&] { return !ends.empty() && server.Requests().size() == 3; });

    http.Abort(doomed);
    http.Abort(doomed);
    // Abort does not run the completion itself; "aborted" is noted once the client is driven
    // again.
    EXPECT_THAT(ends, ElementsAre("fine"));
    server.Release();
    support::FinishRequests(http);
    // The request has ended by now, so this abort, like that of None, must add no further entry.
    http.Abort(doomed);
    http.Abort(HttpRequestId::None);
    http.Poll();
    EXPECT_THAT(ends, ElementsAre("fine", "aborted", "slow"));
}

TEST_F(HttpTest, ACompletionMayAbortSendAndThrow) {
    Services services;
    const MemoryLog& log = services.Provide<Log, MemoryLog>();
    std::vector<HttpOutcome> outcomes;
    auto note = [&](const HttpResult& result) { outcomes.push_back(result.outcome); };
    HttpRequestId second{};
    // A default request has no URL and fails. Its completion, run by the first Poll, aborts the
    // second request, sends a third and then throws.
    http.Send({}, [&](const HttpResult&) {
        http.Abort(second);
        http.Send({}, note);
        throw std::runtime_error("oops");
    });
    // The completion above reads this id by reference. It is set in time because completions wait
    // for Poll.
    second = http.Send({}, note);

    http.Poll();
    // The second request would have ended in Error by itself, but the abort reaches it first. The
    // third was sent during this poll and has to wait for the next one.
    EXPECT_THAT(outcomes, ElementsAre(HttpOutcome::Aborted));
    http.Poll();
    EXPECT_THAT(outcomes, ElementsAre(HttpOutcome::Aborted, HttpOutcome::Error));
    // The exception ends up in the log and does not keep the other completions from running.
    EXPECT_EQ(log.Messages(LogLevel::Exception).size(), 1u);
}

TEST_F(HttpTest, CertificatesAreVerifiedAndAPinHoldsForItsOriginAlone) {
    ScriptedServer stranger;
    ScriptedServer misnamed({.names = "DNS:elsewhere.example"});
    // Its issuer is trusted, so the name in its certificate is the one thing left to refuse it
    // for.
    misnamed.TrustIn(http);
    // Pins the stranger's certificate to port 1, where the stranger does not listen, so the pin
    // must not help at its real address.
    http.TrustOrigin("https://127.0.0.1:1", {stranger.Certificate().certificate});
    for (const ScriptedServer* other : {&stranger, &misnamed}) {
        EXPECT_EQ(Fetch(http, {.url = other->Url("/")}).outcome, HttpOutcome::Error);
        EXPECT_TRUE(other->Requests().empty());
    }
    EXPECT_TRUE(http.IsReachable(server.Url()));
}

TEST_F(HttpTest, AClientCertificateOpensTheServerThatAsksForIt) {
    ScriptedServer guarded({.requireClientCertificate = true});
    guarded.On("/away", RedirectTo(server.Url("/ok")));
    http.TrustOrigin(guarded.Url(), {guarded.Certificate().certificate});
    // The pin settles who the server is, but the client still has no certificate of its own to
    // show.
    EXPECT_EQ(Fetch(http, {.url = guarded.Url("/away")}).outcome, HttpOutcome::Error);

    guarded.TrustIn(http);
    // The redirect to the other server is handed back as it is and not followed.
    EXPECT_EQ(Fetch(http, {.url = guarded.Url("/away")}).response.value().statusCode, 302);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, AnExtraAuthorityIsBelievedAndRedirectsStayOnHttps) {
    const support::TempFolder folder;
    ReplaceFile(folder / "ca.pem", AsBytes(server.Certificate().certificate));
    CurlHttp configured(folder / "ca.pem");
    server.On("/moved", RedirectTo(server.Url("/ok")));
    server.On("/plain", RedirectTo("http://" + server.Host() + "/ok"));
    server.On("/loop", RedirectTo(server.Url("/loop")));

    const HttpResponse moved = Fetch(configured, {.url = server.Url("/moved")}).response.value();
    EXPECT_EQ(moved.body, "fine");
    // The headers of the redirecting reply are dropped, so the final reply's are not mixed with
    // them.
    EXPECT_EQ(FindHeader(moved.headers, "X-Hop"), std::nullopt);
    EXPECT_THAT(Fetch(configured, {.url = server.Url("/plain")}).error, testing::HasSubstr("\"http\""));
    // A server that redirects to itself must end in an error and not keep the request going for
    // ever.
    EXPECT_EQ(Fetch(configured, {.url = server.Url("/loop")}).outcome, HttpOutcome::Error);
}

} // namespace
} // namespace platform
