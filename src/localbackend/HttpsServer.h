#pragma once

#include "localbackend/Identity.h"
#include "localbackend/Messages.h"

#include <chrono>
#include <functional>
#include <memory>

namespace localbackend {

/// Listens on a free loopback port, from construction to destruction, on threads of its own.
///
/// Any program on the machine can reach such a port, so a client must show the identity's own certificate
/// before a byte of its request is read, and none can keep the game's requests waiting by connecting and
/// saying nothing: the workers only meet connections whose request has begun.
class HttpsServer {
public:
    static constexpr const char* kAddress = "127.0.0.1";
    /// From accept to the first bytes of the request: a client that has not shown its certificate and
    /// begun its request by then is let go. The game's own need a few milliseconds.
    static constexpr std::chrono::milliseconds kAdmissionDeadline = std::chrono::seconds(3);
    /// Beyond this many connections that wait for that, a new one lets the oldest go. The game opens a
    /// handful at once.
    static constexpr std::size_t kMostWaiting = 128;

    struct Admission {
        std::chrono::milliseconds deadline = kAdmissionDeadline;
        std::size_t mostWaiting = kMostWaiting;
    };

    using Handler = std::function<Reply(const Request&)>;

    /// Both throw `std::runtime_error` when they cannot listen.
    HttpsServer(const Identity& identity, std::size_t largestBody, Handler handler);
    HttpsServer(const Identity& identity, std::size_t largestBody, Handler handler,
                const Admission& admission);
    /// Returns once the handlers that are running have returned; it never waits for a client.
    ~HttpsServer();

    int Port() const { return port; }

private:
    class Running;

    std::unique_ptr<Running> running;
    int port = 0;
};

} // namespace localbackend
