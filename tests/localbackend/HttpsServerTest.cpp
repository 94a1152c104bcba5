#include "localbackend/HttpsServer.h"

#include "platform/http/CurlHttp.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"
#include "support/TestCertificate.h"

#include <gmock/gmock.h>
#include <openssl/ssl.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <iostream>

namespace {

using localbackend::HttpsServer;
using localbackend::Identity;
using Clock = std::chrono::steady_clock;

/// Long enough for any test to finish, short enough that a fault fails the test rather than hanging it.
constexpr timeval kPatience{.tv_sec = 60};
constexpr std::size_t kLargestBody = 1 << 20;

/// The first five bytes of a ClientHello, which promise more that never comes.
constexpr std::string_view kBegunHandshake = "\x16\x03\x01\x02\x00";

/// A TCP connection that speaks TLS only if told to, and then as the test likes, which the game's own
/// client never would.
class RawClient {
public:
    explicit RawClient(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("The test cannot connect");
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    }
    RawClient(RawClient&& other) noexcept
        : socket(std::exchange(other.socket, -1)), context(std::move(other.context)),
          tls(std::move(other.tls)) {}
    ~RawClient() {
        tls.reset();
        if (socket >= 0)
            ::close(socket);
    }

    void SendPlain(std::string_view bytes) { ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Shows the certificate of `shown`, or none if it has none, and believes any server. Tells whether the
    /// handshake succeeded as far as the client can tell: in TLS 1.3 the server may refuse the certificate
    /// afterwards.
    bool StartTls(const Identity& shown, int newestVersion = TLS1_3_VERSION) {
        context.reset(SSL_CTX_new(TLS_client_method()));
        SSL_CTX_set_max_proto_version(context.get(), newestVersion);
        if (!shown.certificate.empty())
            support::UseCertificate(*context, shown.certificate, shown.privateKey);
        tls.reset(SSL_new(context.get()));
        SSL_set_fd(tls.get(), socket);
        return SSL_connect(tls.get()) == 1;
    }

    void Send(std::string_view bytes) { SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size())); }

    /// All that arrives until the server closes the connection.
    std::string ReadToEnd() {
        std::string received;
        char buffer[4096];
        std::size_t count = 0;
        while (SSL_read_ex(tls.get(), buffer, sizeof buffer, &count) == 1)
            received.append(buffer, count);
        return received;
    }

    /// Blocks until the server lets go of the connection, and tells whether it did, which a reset
    /// also shows. Whatever arrives before is skipped.
    bool AwaitClose() {
        char buffer[4096];
        for (;;) {
            const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
            if (count == 0 || (count < 0 && errno == ECONNRESET))
                return true;
            if (count < 0 && errno != EINTR)
                return false;
        }
    }

    /// Whether the server has neither sent anything nor let go, without waiting.
    bool IsQuietlyOpen() const {
        pollfd watched{.fd = socket, .events = POLLIN};
        return ::poll(&watched, 1, 0) == 0;
    }

private:
    int socket = -1;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{nullptr, SSL_CTX_free};
    std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class HttpsServerTest : public testing::Test {
protected:
    static HttpsServer::Handler Echo() {
        return [](const localbackend::Request& request) {
            return localbackend::Reply{"Reached " + request.path};
        };
    }

    /// Asks as the game does.
    platform::HttpResult Ask(const HttpsServer& server, const std::string& path) {
        platform::CurlHttp http;
        const std::string origin = "https://127.0.0.1:" + std::to_string(server.Port());
        http.TrustOrigin(origin, {identity.certificate, identity.certificate, identity.privateKey});
        platform::HttpResult result;
        http.Send({.url = origin + path}, [&](const platform::HttpResult& reply) { result = reply; });
        support::FinishRequests(http);
        return result;
    }

    /// Prints a measured time, and keeps it in the test's report under `key`.
    void Report(const std::string& key, const std::string& what, double milliseconds) {
        RecordProperty(key, std::to_string(milliseconds));
        std::cout << what << ": " << milliseconds << " ms\n";
    }

    support::TempFolder folder;
    const Identity identity = Identity::LoadOrCreate(folder.Path());
};

TEST_F(HttpsServerTest, AnswersTheGameWhileIdleConnectionsAreHeld) {
    HttpsServer server(identity, kLargestBody, Echo());
    constexpr int kIdle = 32;
    std::vector<RawClient> idle;
    for (int made = 0; made < kIdle; ++made) {
        RawClient& client = idle.emplace_back(server.Port());
        // Silent, begun, or finished with no request: none of them may keep a worker from the game.
        if (made % 3 == 1)
            client.SendPlain(kBegunHandshake);
        if (made % 3 == 2) {
            ASSERT_TRUE(client.StartTls(identity));
        }
    }

    const auto start = Clock::now();
    const platform::HttpResult result = Ask(server, "/while-held");
    Report("request_milliseconds", "A request while " + std::to_string(kIdle) + " idle connections are held",
           MillisecondsSince(start));
    ASSERT_TRUE(result.response) << result.error;
    EXPECT_EQ(result.response->body, "Reached /while-held");
}

TEST_F(HttpsServerTest, LetsGoOfConnectionsThatBringNoRequestInTime) {
    // Long enough for the test's own handshake, under the sanitizers too.
    constexpr std::chrono::seconds kDeadline{1};
    HttpsServer server(identity, kLargestBody, Echo(), {.deadline = kDeadline});
    const std::vector<std::pair<std::string, std::function<void(RawClient&)>>> cases{
        {"silent", [](RawClient&) {}},
        {"with its handshake begun", [](RawClient& client) { client.SendPlain(kBegunHandshake); }},
        {"with its handshake done", [&](RawClient& client) { ASSERT_TRUE(client.StartTls(identity)); }},
    };
    const auto start = Clock::now();
    std::vector<RawClient> clients;
    for (const auto& [name, prepare] : cases)
        prepare(clients.emplace_back(server.Port()));
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_TRUE(clients[index].AwaitClose()) << cases[index].first;
        Report("let_go_milliseconds_" + std::to_string(index),
               "Until a connection " + cases[index].first + " was let go", MillisecondsSince(start));
    }
}

TEST_F(HttpsServerTest, LetsTheOldestWaitingConnectionGoWhenTooManyWait) {
    constexpr std::size_t kMostWaiting = 3;
    HttpsServer server(identity, kLargestBody, Echo(),
                       {.deadline = std::chrono::hours(1), .mostWaiting = kMostWaiting});
    std::vector<RawClient> clients;
    for (std::size_t made = 0; made <= kMostWaiting; ++made)
        clients.emplace_back(server.Port());

    EXPECT_TRUE(clients.front().AwaitClose());
    for (std::size_t later = 1; later < clients.size(); ++later)
        EXPECT_TRUE(clients[later].IsQuietlyOpen()) << later;
    const platform::HttpResult result = Ask(server, "/when-full");
    EXPECT_TRUE(result.IsSuccess()) << result.error;
}

TEST_F(HttpsServerTest, AnswersOneRequestToAConnection) {
    HttpsServer server(identity, kLargestBody, Echo());
    RawClient client(server.Port());
    ASSERT_TRUE(client.StartTls(identity));
    client.Send("GET /first HTTP/1.1\r\nHost: a\r\n\r\nGET /second HTTP/1.1\r\nHost: a\r\n\r\n");
    const std::string received = client.ReadToEnd();
    EXPECT_THAT(received, testing::HasSubstr("Reached /first"));
    EXPECT_THAT(received, testing::Not(testing::HasSubstr("/second")));
}

TEST_F(HttpsServerTest, AnswersOnlyTls13ClientsThatShowItsCertificate) {
    HttpsServer server(identity, kLargestBody, Echo());
    const Identity other = Identity::LoadOrCreate(folder / "another installation");
    const Identity none;
    const struct {
        const char* client;
        const Identity& shown;
        int newestVersion;
        bool answered;
    } cases[] = {
        {"its own", identity, TLS1_3_VERSION, true},
        {"its own over TLS 1.2", identity, TLS1_2_VERSION, false},
        {"another installation's", other, TLS1_3_VERSION, false},
        {"none", none, TLS1_3_VERSION, false},
    };
    for (const auto& [name, shown, newestVersion, answered] : cases) {
        RawClient client(server.Port());
        if (client.StartTls(shown, newestVersion))
            client.Send("GET /secret HTTP/1.1\r\nHost: a\r\n\r\n");
        EXPECT_EQ(client.ReadToEnd().find("Reached /secret") != std::string::npos, answered) << name;
    }
}

} // namespace
