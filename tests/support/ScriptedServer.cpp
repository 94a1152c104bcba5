/*
 * Plays an HTTPS server on the loopback interface for tests and helps them drive their client. An
 * acceptor thread takes connections and gives each a thread of its own, which reads a request,
 * records it, lets a rule choose the reply and writes that, until a reply does not keep the
 * connection open. The test's calls change rules and flags under one mutex and wake the threads
 * that wait for a release, for the end of a stall or for the stop.
 */
#include "support/ScriptedServer.h"

#include <fmt/core.h>
#include <openssl/ssl.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <list>
#include <mutex>
#include <thread>

// Written on bare sockets because a server library would not send the broken replies that tests need.

namespace support {
namespace {

constexpr std::chrono::minutes kPatience{2};

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

void Require(bool holds, const char* step) {
    if (!holds)
        throw std::runtime_error(fmt::format("The scripted server cannot {}", step));
}

// `UseCertificate` has to come first, since the client check below reads the certificate back from
// the context.
TlsContext MakeTlsContext(const TestCertificate& identity, bool requireClientCertificate) {
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    Require(UseCertificate(*context, identity.certificate, identity.key), "use its certificate");
    // No resumed sessions: every connection has to prove itself.
    SSL_CTX_set_num_tickets(context.get(), 0);
    if (requireClientCertificate) {
        // The certificate signs itself, so as an entry in the trust store it lets a client pass
        // that shows this same certificate.
        X509_STORE_add_cert(SSL_CTX_get_cert_store(context.get()), SSL_CTX_get0_certificate(context.get()));
        // Without the second flag a client that shows no certificate at all would still be
        // admitted.
        SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    return context;
}

// Appends what one read yields, at most 16384 bytes. False on an error and when the client has
// closed.
bool ReadMore(SSL* tls, std::string& received) {
    char buffer[16384];
    std::size_t count = 0;
    if (SSL_read_ex(tls, buffer, sizeof buffer, &count) != 1)
        return false;
    received.append(buffer, count);
    return true;
}

// Gives nothing when the connection ends before the head or the announced body is complete, so a
// partial request is neither recorded nor answered.
std::optional<WireRequest> ReadRequest(SSL* tls) {
    constexpr std::string_view kHeadEnd = "\r\n\r\n";
    std::string received;
    while (received.find(kHeadEnd) == std::string::npos)
        if (!ReadMore(tls, received))
            return std::nullopt;

    WireRequest request = WireRequest::FromHead(received);
    // The read that completed the head may have brought some of the body too. With a
    // Content-Length of 10 and 4 bytes already here, the loop below waits for the other 6.
    request.body = received.substr(received.find(kHeadEnd) + kHeadEnd.size());
    const std::size_t length = std::stoul(request.Header("Content-Length").value_or("0"));
    while (request.body.size() < length)
        if (!ReadMore(tls, request.body))
            return std::nullopt;
    return request;
}

// The text is empty for a hang-up and for a reply held from position 0; SSL_write is not meant for
// zero bytes.
void Write(SSL* tls, std::string_view bytes) {
    if (!bytes.empty())
        SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

// `KeptOpen` searches for the exact spelling of the Connection line written here, so the two must
// change together.
Reply Reply::Status(int code, std::string_view message, std::string_view body,
                    const std::vector<platform::HttpField>& headers) {
    std::string head = fmt::format("HTTP/1.1 {} {}\r\n", code, message);
    for (const auto& [name, value] : headers)
        head += fmt::format("{}: {}\r\n", name, value);
    return Raw(fmt::format("{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", head, body.size(), body));
}

/// The listening socket and a thread for each connection.
class ScriptedServer::Running {
public:
    struct Rule {
        std::string pathEnd;
        Handler handler;
    };

    explicit Running(const Options& options)
        : options(options), identity(TestCertificate::Make(options.names)),
          context(MakeTlsContext(identity, options.requireClientCertificate)),
          listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // The port stays 0, which lets the system pick a free one; getsockname then writes the
        // chosen port back into `address`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        Require(::bind(listener, generic, size) == 0 && ::listen(listener, SOMAXCONN) == 0 &&
                    ::getsockname(listener, generic, &size) == 0,
                "listen");
        port = ntohs(address.sin_port);
        // Started last, because the thread uses the listener and the other members at once.
        acceptor = std::thread([this] { Accept(); });
    }

    ~Running() {
        // Wakes the connections that wait for a release or for the end of a stall; their waits
        // then return false.
        Change([&] { stopping = true; });
        ::shutdown(listener, SHUT_RDWR);
        // The shutdown makes the blocked accept4 fail, which ends the acceptor. It changes `open`
        // without a lock, so the list may be walked here only after this join.
        acceptor.join();
        for (Connection& connection : open)
            Close(connection);
        ::close(listener);
    }

    // The action runs with the mutex held and must not lock it again, which is why a handler may
    // not call the server. Notifying after each change lets the waiting threads check their
    // conditions anew.
    template <class Action>
    void Change(Action action) {
        const std::lock_guard lock(mutex);
        action();
        changed.notify_all();
    }

    const Options options;
    const TestCertificate identity;
    int port = 0;

    /// Guards the rest of the public fields, and `stopping`.
    std::mutex mutex;
    std::vector<Rule> onceRules;
    std::vector<Rule> standingRules;
    // Only ever grows, so a request's index serves as its arrival number in `ServeOne`.
    std::vector<WireRequest> requests;
    /// How many of `requests` may have their held bytes.
    std::size_t released = 0;
    bool stalling = false;
    std::size_t connections = 0;

private:
    // Kept in a std::list, whose elements stay in place while others come and go: the connection's
    // thread holds a reference to its entry.
    struct Connection {
        int socket = -1;
        std::thread thread;
        // Set by the connection's thread and read by the acceptor without the mutex, hence atomic.
        std::atomic<bool> served = false;
    };

    // The shutdown ends a read that blocks the thread, so that the join returns. The descriptor is
    // closed last, or its number could be reused while the thread still works with it.
    static void Close(Connection& connection) {
        ::shutdown(connection.socket, SHUT_RDWR);
        connection.thread.join();
        ::close(connection.socket);
    }

    void Accept() {
        // Inherited by the connections' threads, which write to clients that may have left.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        // Unblocked, the signal would by default kill the whole test process on a write to a
        // closed connection. The mask covers this thread and those it starts, not the test's own.
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

        for (;;) {
            const int socket = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            // An interrupted call, or a client that left before it was accepted, is no reason to
            // stop accepting.
            if (socket < 0 && (errno == EINTR || errno == ECONNABORTED))
                continue;
            if (socket < 0)
                return;
            ForgetServedConnections();
            Connection& connection = open.emplace_back();
            connection.socket = socket;
            // The thread shuts only the sending side, which tells the client that no more will
            // come. The descriptor stays open until `Close`.
            connection.thread = std::thread([this, &connection] {
                Serve(connection.socket);
                ::shutdown(connection.socket, SHUT_WR);
                connection.served = true;
            });
        }
    }

    void ForgetServedConnections() {
        open.remove_if([](Connection& connection) {
            if (!connection.served)
                return false;
            // The thread must be joined before its entry goes, as destroying a joinable
            // std::thread terminates the program.
            Close(connection);
            return true;
        });
    }

    void Serve(int socket) {
        const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
        SSL_set_fd(tls.get(), socket);
        // A stall holds the connection after TCP has accepted it but before TLS begins, so the
        // client connects and then hears nothing.
        if (!WaitUntil([&] { return !stalling; }) || SSL_accept(tls.get()) != 1)
            return;
        Change([&] { ++connections; });
        while (ServeOne(tls.get())) {
        }
        SSL_shutdown(tls.get());
    }

    /// True when the connection stays open for another request.
    bool ServeOne(SSL* tls) {
        const std::optional<WireRequest> request = ReadRequest(tls);
        if (!request)
            return false;

        Reply reply;
        std::size_t arrival = 0;
        // Recording and answering share one lock, so `Once` rules are used up in the same order in
        // which the requests are recorded.
        Change([&] {
            arrival = requests.size();
            requests.push_back(*request);
            reply = Answer(*request);
        });
        const std::string_view prompt =
            std::string_view(reply.bytes).substr(0, reply.heldFrom.value_or(std::string::npos));
        Write(tls, prompt);
        // `Release` sets `released` to the number of requests so far. The request with index 2
        // therefore goes on once that number is at least 3, and one that arrives later waits for
        // another release.
        if (reply.heldFrom && WaitUntil([&] { return released > arrival; }))
            Write(tls, reply.bytes.substr(prompt.size()));
        return reply.keepOpen;
    }

    // Called with the mutex held, which guards both rule lists and lets one handler run at a time.
    Reply Answer(const WireRequest& request) {
        auto matches = [&](const Rule& rule) { return request.Path().ends_with(rule.pathEnd); };
        if (const auto once = std::ranges::find_if(onceRules, matches); once != onceRules.end()) {
            const Reply reply = once->handler(request);
            onceRules.erase(once);
            return reply;
        }
        // Searched from the back, so a later `On` overrides an earlier one without removing it.
        const auto standing = std::find_if(standingRules.rbegin(), standingRules.rend(), matches);
        return standing == standingRules.rend() ? Reply::Status(404, "Not Found")
                                                : standing->handler(request);
    }

    /// False when the server stops first.
    template <class Condition>
    bool WaitUntil(Condition holds) {
        std::unique_lock lock(mutex);
        // The condition is checked under the mutex, so it may read the guarded fields. Including
        // `stopping` keeps the destructor from waiting forever for a held reply.
        changed.wait(lock, [&] { return stopping || holds(); });
        return !stopping;
    }

    // Declared after `options` and `identity`, because members are initialized in that order and
    // the context is made from both.
    const TlsContext context;
    const int listener;
    std::condition_variable changed;
    bool stopping = false;
    /// The acceptor's, until it has been joined.
    std::list<Connection> open;
    std::thread acceptor;
};

ScriptedServer::ScriptedServer() : ScriptedServer(Options{}) {}

ScriptedServer::ScriptedServer(const Options& options) : running(std::make_unique<Running>(options)) {}

// Defined here because unique_ptr needs the complete `Running` to delete it.
ScriptedServer::~ScriptedServer() = default;

// Needs no lock: the port is set before the acceptor starts and does not change afterwards.
std::string ScriptedServer::Host() const {
    return fmt::format("127.0.0.1:{}", running->port);
}

std::string ScriptedServer::Url(std::string_view path) const {
    return fmt::format("https://{}{}", Host(), path);
}

const TestCertificate& ScriptedServer::Certificate() const {
    return running->identity;
}

void ScriptedServer::TrustIn(platform::Http& http) const {
    const auto& [certificate, key] = Certificate();
    // When the server asks for a client certificate, its own certificate and key also become the
    // client's identity.
    http.TrustOrigin(Url(), running->options.requireClientCertificate
                                ? platform::OriginTrust{certificate, certificate, key}
                                : platform::OriginTrust{certificate});
}

Reply Reply::KeptOpen() const {
    constexpr std::string_view kClose = "Connection: close\r\n";
    Reply kept = *this;
    // Only a match before the blank line counts, so the same words in a body stay. Content-Length
    // remains and tells the client where the reply ends.
    if (const std::size_t at = kept.bytes.find(kClose);
        at != std::string::npos && at < kept.bytes.find("\r\n\r\n"))
        kept.bytes.erase(at, kClose.size());
    kept.keepOpen = true;
    return kept;
}

void ScriptedServer::On(std::string_view pathEnd, Reply reply) {
    On(pathEnd, Handler([reply](const WireRequest&) { return reply; }));
}

void ScriptedServer::On(std::string_view pathEnd, Handler handler) {
    running->Change([&] { running->standingRules.push_back({std::string(pathEnd), std::move(handler)}); });
}

void ScriptedServer::Once(std::string_view pathEnd, Reply reply) {
    const Running::Rule rule{std::string(pathEnd), [reply](const WireRequest&) { return reply; }};
    running->Change([&] { running->onceRules.push_back(rule); });
}

// Has no effect on a request that is still under way, so a test first waits until `Requests` shows
// it.
void ScriptedServer::Release() {
    running->Change([&] { running->released = running->requests.size(); });
}

void ScriptedServer::StallHandshakes(bool on) {
    running->Change([&] { running->stalling = on; });
}

std::vector<WireRequest> ScriptedServer::Requests(std::string_view pathEnd) const {
    const std::lock_guard lock(running->mutex);
    std::vector<WireRequest> matching;
    std::ranges::copy_if(running->requests, std::back_inserter(matching),
                         [&](const WireRequest& request) { return request.Path().ends_with(pathEnd); });
    return matching;
}

std::size_t ScriptedServer::Connections() const {
    const std::lock_guard lock(running->mutex);
    return running->connections;
}

void PollUntil(platform::Http& http, const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    // `done` is asked before the deadline is checked, so a condition that already holds returns at
    // once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            throw std::runtime_error("Waited in vain for the network");
        http.WaitForProgress();
        http.Poll();
    }
}

void FinishRequests(platform::Http& http) {
    PollUntil(http, [&] { return !http.IsBusy(); });
}

} // namespace support
