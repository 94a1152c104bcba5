#pragma once

#include "platform/http/Http.h"
#include "support/TestCertificate.h"
#include "support/WireRequest.h"

#include <memory>

namespace support {

/// The bytes that the scripted server answers with, after which it closes the connection unless the reply
/// is kept open.
struct Reply {
    std::string bytes;
    /// The bytes from this position on wait for `ScriptedServer::Release`.
    std::optional<std::size_t> heldFrom;
    /// The connection waits for the client's next request.
    bool keepOpen = false;

    static Reply Ok(std::string_view body) { return Status(200, "OK", body); }
    static Reply Status(int code, std::string_view message, std::string_view body = "",
                        const std::vector<platform::HttpField>& headers = {});
    /// Anything at all, such as a malformed reply.
    static Reply Raw(std::string_view bytes) { return {.bytes = std::string(bytes)}; }
    /// Closes without a word: the outcome is `Error`.
    static Reply HangUp() { return {}; }

    /// The same reply without its last `missing` bytes: the outcome is `Error`.
    Reply CutOff(std::size_t missing = 1) const { return Raw(bytes.substr(0, bytes.size() - missing)); }
    /// The same reply, as slow as the test likes: to abort it, to order two replies, or, with a short
    /// `CurlHttp::limits.processingTime`, for the outcome `ProcessingTimedOut`.
    Reply Held(std::size_t from = 0) const { return {bytes, from}; }
    /// The same reply without "Connection: close", after which the client may send another request on the
    /// same connection.
    Reply KeptOpen() const;
};

/// An HTTPS server on a free loopback port that records what arrives and answers as it is told.
///
///     ScriptedServer server;
///     server.TrustIn(http);
///     config.accountHost = server.Host();
///     server.On("/checklogin.php", Reply::Ok("12"));
///     ... act, then FinishRequests(http) ...
///     EXPECT_EQ(server.Requests("/checklogin.php").at(0).Field("username"), "ann");
///
/// A rule matches the requests whose path ends in its text, so "" matches all. The oldest matching `Once`
/// wins, then the newest matching `On`; with neither the answer is 404.
class ScriptedServer {
public:
    struct Options {
        /// Whom the certificate is for.
        std::string names = "IP:127.0.0.1";
        /// Admits only a client that shows the server's own certificate.
        bool requireClientCertificate = false;
    };
    /// Runs on a thread of the server, one call at a time, and must not call the server.
    using Handler = std::function<Reply(const WireRequest&)>;

    ScriptedServer();
    explicit ScriptedServer(const Options& options);
    ~ScriptedServer();

    /// "127.0.0.1:port".
    std::string Host() const;
    std::string Url(std::string_view path = "") const;
    const TestCertificate& Certificate() const;
    /// Makes `http` believe this server's certificate, for this server alone.
    void TrustIn(platform::Http& http) const;

    void On(std::string_view pathEnd, Reply reply);
    void On(std::string_view pathEnd, Handler handler);
    void Once(std::string_view pathEnd, Reply reply);
    /// Lets go the held replies to all requests that have arrived so far.
    void Release();
    /// While on, new connections get no TLS handshake: with a short `CurlHttp::limits.connectTime`, the
    /// outcome is `ConnectionTimedOut`.
    void StallHandshakes(bool on = true);

    /// The whole requests so far, in the order of their arrival. Each is here before it is answered.
    std::vector<WireRequest> Requests(std::string_view pathEnd = "") const;
    /// How many connections have completed their handshake so far.
    std::size_t Connections() const;

private:
    class Running;
    std::unique_ptr<Running> running;
};

/// Polls `http` until `done()`, blocking on the network in between. Throws after two minutes.
void PollUntil(platform::Http& http, const std::function<bool()>& done);
/// Polls until every completion has run, those of requests sent by completions included.
void FinishRequests(platform::Http& http);

} // namespace support
