/*
 * Drives the REST client over real HTTP against a scripted server, and checks what arrives there,
 * how each promise settles and what is logged. The fixture points the configured host at that
 * server and records the finish announcements. Requests move on when the helpers finish them, so a
 * test sends first, then settles or asks for the last request, and only then looks at the results.
 * The later tests cover file uploads, textures and the account cache.
 */
#include "Client/TrimvaleClient.h"

#include "Client/AccountCache.h"
#include "Client/HttpRequestExtensions.h"
#include "engine/graphics/ImageCodec.h"
#include "platform/clock/ManualClock.h"
#include "platform/config/Config.h"
#include "platform/hostpage/HostPage.h"
#include "platform/http/CurlHttp.h"
#include "platform/log/MemoryLog.h"
#include "support/ScriptedServer.h"
#include "support/engine/Harness.h"

#include <gmock/gmock.h>

namespace Trimvale::Client {
namespace {

using namespace std::chrono_literals;
using namespace Dto;
using namespace HttpRequestExtensions;
using foundation::MessageOf;
using platform::LogLevel;
using support::Reply;
using support::WireRequest;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;

constexpr const char* kJsonType = "application/json; charset=UTF-8";

// Keeps the scripts it is given instead of running them, so that a test can compare them.
struct RecordingPage : platform::HostPage {
    void Evaluate(std::string_view script) override { scripts.emplace_back(script); }
    std::vector<std::string> scripts;
};

// Gives each test a fresh server, harness and record of announcements. The endpoint roots are
// static and would otherwise carry over from the test before, so the constructor forgets them
// before it sets the host.
class RestClientTest : public testing::Test {
protected:
    RestClientTest() {
        TrimvaleClient::ForgetEndpointRoots();
        platform::Get<platform::Config>().trimvaleHost = server.Host();
        server.TrustIn(http);
        server.On("", Reply::Ok("{}"));
        TrimvaleClient::RequestFinished.Subscribe(
            listener, [this](const platform::HttpResponse* response, bool succeeded) {
                // A request that ended without a response is recorded with status 0.
                announced.emplace_back(response ? response->statusCode : 0, succeeded);
            });
    }

    template <class T>
    Promise<T> Settled(Promise<T> promise) {
        // Once the requests are finished, the caller can read the promise's value or error
        // straight away.
        support::FinishRequests(http);
        return promise;
    }

    WireRequest LastRequest() {
        // The request just made may still be on its way, so it is finished before the last one is
        // picked.
        support::FinishRequests(http);
        return server.Requests().at(server.Requests().size() - 1);
    }

    /// The log since the last call.
    std::vector<platform::MemoryLog::Line> TakeLog() {
        auto lines = harness.Log().Lines();
        harness.Log().Clear();
        return lines;
    }

    support::ScriptedServer server;
    support::Harness harness;
    // Members are built in the order they are declared, so the server and the harness exist before
    // this lookup. The cast throws if the service is of another type.
    platform::CurlHttp& http = dynamic_cast<platform::CurlHttp&>(platform::Get<platform::Http>());
    engine::Object listener;
    std::vector<std::pair<int, bool>> announced;
};

TEST_F(RestClientTest, EveryOperationReachesTheServerAsItShould) {
    using C = TrimvaleClient;
    // The extra half second and the two-hour offset give the tracking timestamp something to get
    // wrong: it is expected as 12:00:01, with neither a fraction nor a zone.
    harness.Clock().Set(platform::ManualClock::kStart + 1500ms);
    harness.Clock().SetUtcOffset(2h);
    // Entries may stop early. What they leave out becomes an empty body and an empty optional, so
    // a short entry also asserts that nothing was sent in the body and that there was no
    // Authorization header.
    const struct {
        void (*call)();
        std::string line;
        std::string body;
        std::optional<std::string> authorization;
    } operations[] = {
        {[] {
             C::Authenticate({"ann", "p\"w"});
         },
         "POST /api/account/authenticate", R"({"usernameOrEmail":"ann","password":"p\"w"})"},
        {[] {
             C::Register({"ann", "a@b", "pw"});
         },
         "POST /api/account/register", R"({"username":"ann","email":"a@b","password":"pw"})"},
        {[] { C::CurrentSession(); }, "GET /api/account/user"},
        {[] { C::ForgotPassword("a@b"); }, "POST /api/account/forgot-password", R"({"email":"a@b"})"},
        {[] { C::GetRoles("t1"); }, "GET /api/account/roles", "", "Bearer t1"},
        {[] { C::Logout("t2"); }, "GET /api/account/logout", "", "Bearer t2"},
        {[] { C::CreateDesign({.userId = "7"}); }, "POST /api/design",
         R"({"userId":"7","designContent":null,"designImages":[],"displayName":null,"description":null,)"
         R"("startTimestamp":"0001-01-01T00:00:00Z","sessionDuration":0,"scope":0})"},
        {[] { C::GetDesign("../a b?c"); }, "GET /api/design/..%2Fa%20b%3Fc"},
        {[] { C::ListUserDesigns("7#"); }, "GET /api/design/user/7%23"},
        {[] { C::UpdateDesign({.likes = 4}); }, "PUT /api/design",
         R"({"id":"00000000-0000-0000-0000-000000000000","userId":null,"designAssetUrl":null,"designImageUrls":[],)"
         R"("startTimestamp":"0001-01-01T00:00:00Z","sessionDuration":0,"scope":0,"likes":4,"displayName":null,)"
         R"("description":null})"},
        {[] {
             C::TrackUserActivity({.properties = {{"k", "v"}}}, "t3");
         },
         "POST /api/tracking",
         R"({"eventName":"","actionName":"","appName":"","pageName":"","timestamp":"2025-03-14T12:00:01",)"
         R"("properties":{"k":"v"},"connected":true,"groupId":""})",
         "Bearer t3"},
    };
    for (const auto& [call, line, body, authorization] : operations) {
        call();
        const WireRequest got = LastRequest();
        // Arguments in the path must arrive percent-escaped. `../a b?c` becomes `..%2Fa%20b%3Fc`,
        // which stays one segment below `/api/design/` and starts no query.
        EXPECT_EQ(got.method + ' ' + got.target, line);
        EXPECT_EQ(got.body, body) << line;
        // The content type is expected on the GET requests as well, though they have no body.
        EXPECT_EQ(got.Header("Content-Type"), kJsonType) << line;
        EXPECT_EQ(got.Header("Authorization"), authorization) << line;
    }
    // Eleven operations ran, but only two of them announce their end through RequestFinished.
    EXPECT_THAT(announced, ElementsAre(std::pair(200, true), std::pair(200, true)));
}

TEST_F(RestClientTest, TheRootsAreTheClasssFixedByItsFirstUse) {
    TrimvaleClient::instance().CurrentPath = BasePaths::Local;
    EXPECT_EQ(TrimvaleClient::BaseUrl(), "https://localhost:5001");
    TrimvaleClient::instance().CurrentPath = BasePaths::Trimvale;
    EXPECT_EQ(TrimvaleClient::BaseUrl(), "https://" + server.Host()) << "the instance's own, as it is now";
    // The tracking endpoint is first asked for after the switch to Trimvale, yet it keeps the root
    // that was fixed while Local was current. Only BaseUrl follows the switch.
    EXPECT_EQ(TrimvaleClient::TrackingEndpoint().ToString(), "https://localhost:5001/api/tracking");

    // Another client, and then a new one where a scene load has taken the old ones away.
    engine::Scenes::CreateRoot("Another").Add<TrimvaleClient>().CurrentPath = BasePaths::Halvorn;
    // The client added last has become the instance. Its host is not configured, so nothing
    // follows the scheme.
    EXPECT_EQ(TrimvaleClient::instance().FinalBaseURL(), "https://");
    EXPECT_EQ(TrimvaleClient::AccountEndpoint().ToString(), "https://localhost:5001/api/account");
    // The new scene gets the last index, and loading it removes the clients made so far. The next
    // call to `instance()` then yields one with the default path, while the endpoint roots outlive
    // them all.
    engine::Scenes::Register("Empty", [] {});
    engine::Scenes::Load(engine::Scenes::Count() - 1);
    harness.Step();
    EXPECT_EQ(TrimvaleClient::instance().FinalBaseURL(), "https://" + server.Host());
    EXPECT_EQ(TrimvaleClient::DesignEndpoint().ToString(), "https://localhost:5001/api/design");
}

TEST_F(RestClientTest, AnUnconfiguredHostOrABadAddressSendsNothing) {
    // `..` contains nothing to escape and would climb out of the design path, so it is refused.
    // Like the missing host below, it throws from the call itself and not through the promise.
    EXPECT_THROW(TrimvaleClient::GetDesign(".."), std::invalid_argument);
    // The roots have to be forgotten again, or the unconfigured host chosen next would not be
    // used.
    TrimvaleClient::ForgetEndpointRoots();
    TrimvaleClient::instance().CurrentPath = BasePaths::Halvorn;
    EXPECT_THROW(TrimvaleClient::Authenticate({"ann", "pw"}), std::invalid_argument);
    EXPECT_FALSE(http.IsBusy());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RestClientTest, AnEmptyTokenFallsBackOnTheCachedAccountAndCannotAddAHeader) {
    // With no token given and none cached, the header is still sent, with nothing after the
    // scheme.
    TrimvaleClient::GetRoles("");
    EXPECT_EQ(LastRequest().Header("Authorization"), "Bearer ");

    AccountCache& cache = AccountCache::instance();
    cache.accountData = {.AccessToken = "cached"};
    cache.ProbeLogout();
    EXPECT_EQ(LastRequest().Header("Authorization"), "Bearer cached");
    cache.SetAccessToken("stored");
    cache.ProbeGetRoles();
    EXPECT_EQ(LastRequest().Header("Authorization"), "Bearer stored");

    // A line break in a token would start a header of its own. The promise is rejected, and the
    // count stays at the three requests made above.
    EXPECT_TRUE(Settled(TrimvaleClient::Logout("x\r\nX-Admin: 1")).Error());
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(RestClientTest, ASuccessStatusResolvesWithTheDataWhateverTheEnvelopeSays) {
    server.On("",
              Reply::Ok(R"({"success":false,"statusCode":6,"message":"Hm","data":{"accessToken":"s3"}})"));
    // The HTTP status decides: the envelope reports a failure with code 6, which the log names
    // Banned, and the promise still resolves with the data. The token is intact in that value but
    // masked in the log.
    const auto promise = TrimvaleClient::Authenticate({"ann", "pw"});
    // Drops what was logged while sending, so that the list below covers just the finish.
    TakeLog();

    EXPECT_EQ(Settled(promise).Value().accessToken, "s3");
    EXPECT_THAT(
        TakeLog(),
        ElementsAre(
            FieldsAre(LogLevel::Error, "HERE"),
            FieldsAre(LogLevel::Info,
                      "Request Finished with Status Code: Banned, Message: Hm, Data: "
                      R"({"success":false,"statusCode":6,"message":"Hm","data":{"accessToken":"***"}})"),
            FieldsAre(LogLevel::Info, "FINALLY")));
}

TEST_F(RestClientTest, EveryOtherEndRejectsWithItsOwnMessageAndLine) {
    // Sends one request under the reply set before it, then checks the promise's message and the
    // start of the last log line. The search for the secret has to come before TakeLog, which
    // empties the log.
    auto expectRejection = [&](const std::string& message, const std::string& lastLine) {
        EXPECT_EQ(MessageOf(Settled(TrimvaleClient::CurrentSession()).Error()), message);
        EXPECT_FALSE(harness.Log().Contains("s3"));
        EXPECT_THAT(TakeLog().back().message, StartsWith(lastLine));
    };
    server.On("", Reply::Status(404, "Nobody Home"));
    expectRejection("Nobody Home", "HERE");
    // Without a reason phrase the client falls back on a text of its own.
    server.On("", Reply::Status(404, ""));
    expectRejection("Response failure", "HERE");
    // The body is 18 bytes long and ends inside a string, so the error is reported just past its
    // end.
    server.On("", Reply::Ok(R"({"accessToken":"s3)"));
    expectRejection("The text is not JSON at byte 19", "FINALLY");
    server.On("", Reply::Ok("{}").CutOff());
    expectRejection("", "Request Finished with Error! ");

    // The connection succeeds but the reply is held back, so the processing limit ends the
    // request. Stalled handshakes come last because no connection can be completed after that.
    server.On("", Reply::Ok("{}").Held());
    http.limits.processingTime = 20ms;
    expectRejection("", "Processing the request Timed Out!");
    server.StallHandshakes();
    http.limits.connectTime = 20ms;
    expectRejection("connection-timeout", "Connection Timed Out!");
}

TEST_F(RestClientTest, ARolesRequestIsLoggedWithoutSecretsAndAnnouncedOnce) {
    // Returns only the lines logged while the request finishes: the first TakeLog discards those
    // from sending it.
    auto ask = [&](Reply reply) {
        server.On("", std::move(reply));
        TrimvaleClient::GetRoles("s3");
        TakeLog();
        support::FinishRequests(http);
        return TakeLog();
    };
    // Headers that differ only in case are joined, so `Vary` and `vary` give `a, b`. Headers that
    // carry secrets keep their name and lose their value.
    EXPECT_THAT(
        ask(Reply::Status(200, "OK", R"({"message":"Hi"})",
                          {{"Set-Cookie", "id=s3"}, {"Vary", "a"}, {"X-Access-Token", "s3"}, {"vary", "b"}})),
        ElementsAre(
            FieldsAre(LogLevel::Info,
                      StartsWith("Response Headers: Set-Cookie: ***\nVary: a, b\nX-Access-Token: ***\n")),
            FieldsAre(LogLevel::Info,
                      R"(Request finished Successfully Status Code: Success-Hi Message: {"message":"Hi"})")));
    // An error status is logged as a warning and announced as not succeeded, although the request
    // itself was completed.
    EXPECT_THAT(ask(Reply::Status(401, "Unauthorized", R"({"token":"s3"})")).back(),
                FieldsAre(LogLevel::Warning, "Request finished Successfully, but the server sent an error. "
                                             R"(Status Code: 401-Unauthorized Message: {"token":"***"})"));
    // A body that is not JSON is logged as an error, but the request still counts as succeeded: it
    // is the third announcement below, 200 and true.
    EXPECT_EQ(ask(Reply::Ok("<html>")).back().level, LogLevel::Error);
    http.limits.processingTime = 20ms;
    // The held reply runs into the time limit, which leaves no response and gives the last
    // announcement its status 0.
    ask(Reply::Ok("{}").Held());

    EXPECT_THAT(announced, ElementsAre(std::pair(200, true), std::pair(401, false), std::pair(200, true),
                                       std::pair(0, false)));
}

TEST_F(RestClientTest, AnUploadCarriesTheJsonAndEveryFile) {
    AccountCache::instance().accountData = {.AccessToken = "cached"};
    const Uri uri(server.Url("/upload"));
    const FileToUpload front{"front", {1, 0}, "f.png", "image/png"};
    const FileToUpload back{"back", {2}, "b.jpg", "image/jpeg"};
    // The record travels as a part named `json`, with a content type but no file name. It comes
    // before the files.
    const auto json =
        FieldsAre("json", testing::ElementsAreArray(std::string_view(R"({"email":"e"})")), "", kJsonType);
    auto is = [](const FileToUpload& file) {
        return FieldsAre(file.name, file.content, file.fileName, file.mimeType);
    };

    CreateRequestWithFileUpload<ForgotPasswordRequest, Untyped>(uri, HttpMethod::Put, {"e"}, front);
    EXPECT_THAT(LastRequest().Parts(), ElementsAre(json, is(front)));
    EXPECT_EQ(LastRequest().method, "PUT");
    EXPECT_EQ(LastRequest().Header("Authorization"), "Bearer cached");

    // The overload for several files keeps their order. Unlike the one for a single file, it sends
    // no Authorization header, even with an account cached.
    CreateRequestWithFileUpload<ForgotPasswordRequest, Untyped>(uri, HttpMethod::Post, {"e"},
                                                                std::vector{back, front});
    EXPECT_THAT(LastRequest().Parts(), ElementsAre(json, is(back), is(front)));
    EXPECT_EQ(LastRequest().Header("Authorization"), std::nullopt);
}

TEST_F(RestClientTest, ATextureHasThePicturesSizeOrNone) {
    // This reply serves one request. The second gets the fixture's `{}`, which is no picture, and
    // must resolve with an empty texture instead of being rejected.
    server.Once("", Reply::Ok(platform::AsText(engine::EncodePng(engine::Texture(3, 5)))));
    const Uri uri(server.Url("/picture"));
    const engine::TexturePtr texture = Settled(LoadTexture(uri, HttpMethod::Get)).Value();
    EXPECT_EQ(texture->Size(), engine::Vec2i(3, 5));
    EXPECT_EQ(texture->filter, engine::FilterMode::Point);
    EXPECT_TRUE(Settled(LoadTexture(uri, HttpMethod::Get)).Value()->IsEmpty());
}

TEST_F(RestClientTest, TheCacheKeepsOnlyAnEditorAccountAndQuitsOnAllErrorsButNotFound) {
    AccountCache& cache = AccountCache::instance();
    std::vector<AccountData> received;
    AccountCache::ReceiveAccountData.Subscribe(
        listener, [&](AccountCache&, const AccountData& account) { received.push_back(account); });
    // Both accounts are announced to the listener, but only the one set through SetAccountInEditor
    // is still there when the cache is read back.
    cache.SetAccountInEditor("ann", "admin");
    cache.SetAccount("s3", "bo", "7", "player");
    EXPECT_THAT(received,
                ElementsAre(FieldsAre("ann", "", "admin", ""), FieldsAre("bo", "s3", "player", "7")));
    EXPECT_EQ(AccountCache::GetCachedAccountData().value().UserName, "ann");

    AccountCache::QuitLogout();
    platform::Services services;
    const auto& page = services.Provide<platform::HostPage, RecordingPage>();
    // NotFound is only logged. The AccessBanned error below must make the page run its quit
    // script.
    cache.OnRecievedError(nullptr, {ErrorCode::NotFound, "Gone"});
    EXPECT_TRUE(harness.Log().Contains("$not-found-error Gone"));
    EXPECT_TRUE(page.scripts.empty());
    cache.OnRecievedError(nullptr, {ErrorCode::AccessBanned, "Out"});
    EXPECT_THAT(page.scripts, ElementsAre("requestAppQuit()"));
}

} // namespace
} // namespace Trimvale::Client
