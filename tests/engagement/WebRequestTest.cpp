/*
 * Checks how web requests are encoded, sent and reported, using a scripted server. Start launches
 * a request whose callbacks append to `reports`; Finish lets the transfers end and then steps one
 * frame, after which the reports and the server's list of requests can be read. Sent does both and
 * returns the request that arrived last.
 */
#include "engagement/webhandler/WebRequest.h"

#include "engine/graphics/ImageCodec.h"
#include "platform/http/CurlHttp.h"
#include "support/ScriptedServer.h"
#include "support/engine/Harness.h"

#include <gmock/gmock.h>

namespace {

using namespace com::zevrin::webhandler;
using namespace std::string_literals;
using support::Reply;
using testing::ElementsAre;

class WebRequestTest : public testing::Test {
protected:
    WebRequestTest() { server.TrustIn(platform::Get<platform::Http>()); }

    WebRequest Start(const RequestData* data, RequestMethod method, EncodeMethod encode,
                     std::string token = "") {
        const auto succeeded = [this](const std::string& body) { reports.push_back("ok: " + body); };
        return WebRequest(host, data, server.Url("/a"), std::move(token), method, encode, succeeded, failed);
    }

    void Finish() {
        support::FinishRequests(platform::Get<platform::Http>());
        harness.Step();
    }

    // At least one request must have arrived, as back() needs an element. If this one were not
    // sent, an earlier one would be returned, so a request meant to fail goes through Start and
    // Finish instead.
    support::WireRequest Sent(const RequestData* data, RequestMethod method, EncodeMethod encode,
                              std::string token = "") {
        Start(data, method, encode, std::move(token));
        Finish();
        return server.Requests().back();
    }

    support::ScriptedServer server;
    support::Harness harness;
    engine::Component& host = engine::Scenes::CreateRoot("Host").Add<engine::Component>();
    std::vector<std::string> reports;
    // Keeps the text for refusals; the other kinds become fixed words, so the tests don't depend
    // on their wording.
    const WebRequest::OnFail failed = [this](const std::string& text, FailureKind kind) {
        reports.push_back(kind == FailureKind::ProtocolError     ? "refused: " + text
                          : kind == FailureKind::ConnectionError ? "no reply"
                                                                 : "unreadable");
    };
};

TEST_F(WebRequestTest, PropertiesBecomeTheQueryOrTheBody) {
    const RequestData none;
    RequestData data{{{"b", "x&y=z"s}, {"a", std::int64_t{1}}}};
    // Properties keep the order of the list, b before a, and & and = inside a value are escaped.
    // Empty data adds no question mark, and an empty token sends no header.
    EXPECT_EQ(Sent(&data, RequestMethod::GET, EncodeMethod::JSON).target, "/a?b=x%26y%3Dz&a=1");
    EXPECT_EQ(Sent(&none, RequestMethod::GET, EncodeMethod::JSON).target, "/a");
    EXPECT_FALSE(Sent(nullptr, RequestMethod::GET, EncodeMethod::JSON).Header("x-access-token"));

    const auto form = Sent(&data, RequestMethod::POST, EncodeMethod::DATAFORM, "ticket");
    EXPECT_EQ(form.body, "b=x%26y%3Dz&a=1");
    EXPECT_EQ(form.Header("x-access-token"), "ticket");

    // Properties hold pointers, so data comes to contain itself and a child that points back to
    // it. The JSON must leave out both back references, or writing it would not end.
    const RequestData child{{{"parent", &data}, {"on", true}}};
    data.properties.push_back({"self", &data});
    data.properties.push_back({"child", &child});
    const auto json = Sent(&data, RequestMethod::POST, EncodeMethod::JSON);
    EXPECT_EQ(json.body, R"({"b":"x&y=z","a":1,"child":{"on":true}})");
    EXPECT_EQ(json.Header("Content-Type"), "application/json");
}

TEST_F(WebRequestTest, AMultipartFormTakesOnlySections) {
    RequestData data{{{"ignored", platform::HttpPart{"file", {'h', 'i'}, "a.txt", "text/plain"}}}};
    // The section takes its name from the part, not from the property key "ignored".
    const auto parts = Sent(&data, RequestMethod::POST, EncodeMethod::FORM).Parts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].name, "file");

    // Plain text can't be a section: the exception names the property, and the count staying at 1
    // shows that nothing was sent.
    data.properties.push_back({"caption", "hello"s});
    Start(&data, RequestMethod::POST, EncodeMethod::FORM);
    Finish();
    harness.ExpectException("caption");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(WebRequestTest, ReportsEachEndOnceAndNothingAfterAStop) {
    // For the 404 the report carries the body "gone", not the status text "Not Found".
    for (const Reply& reply : {Reply::Ok("fine"), Reply::Status(404, "Not Found", "gone"), Reply::HangUp()}) {
        server.On("", reply);
        Sent(nullptr, RequestMethod::GET, EncodeMethod::JSON);
    }
    // Stopped before Finish, so a fourth report would mean that the stop came too late.
    Start(nullptr, RequestMethod::GET, EncodeMethod::JSON).Stop(host);
    Finish();
    EXPECT_THAT(reports, ElementsAre("ok: fine", "refused: gone", "no reply"));
}

TEST_F(WebRequestTest, DownloadsAPictureAndRefusesAnythingElse) {
    // The first reply is a picture 6 wide, the second a successful reply that is no picture.
    server.Once("", Reply::Ok(platform::AsText(engine::EncodePng(engine::Texture(6, 4)))));
    server.Once("", Reply::Ok("<html>"));
    const auto arrived = [this](const engine::Sprite& sprite) {
        reports.push_back(std::to_string(sprite.texture->Width()));
    };
    for (int i = 0; i < 2; ++i) {
        WebRequest(host, server.Url("/a.png"), arrived, failed);
        Finish();
    }
    EXPECT_THAT(reports, ElementsAre("6", "unreadable"));
}

TEST_F(WebRequestTest, WithoutANetworkFailsAtOnce) {
    struct Offline : platform::CurlHttp {
        bool IsReachable(std::string_view) const override { return false; }
    };
    platform::Services offline;
    offline.Provide<platform::Http, Offline>();
    WebRequest(host, server.Url("/a.png"), {},
               [this](const std::string& text, FailureKind) { reports.push_back(text); });
    // Checked without Finish, so the failure has to be reported during construction, with no
    // transfer left running.
    EXPECT_THAT(reports, ElementsAre("Internet not connected"));
    EXPECT_FALSE(platform::Get<platform::Http>().IsBusy());
}

} // namespace
