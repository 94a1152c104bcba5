#pragma once

#include "localbackend/Identity.h"
#include "localbackend/Messages.h"

#include <functional>
#include <future>
#include <memory>

namespace httplib {
class SSLServer;
}

namespace localbackend {

/// Listens on a free loopback port, from construction to destruction, on threads of its own.
///
/// Any program on the machine can reach such a port, so a client must show the identity's own certificate
/// before a byte of its request is read.
class HttpsServer {
public:
    static constexpr const char* kAddress = "127.0.0.1";

    using Handler = std::function<Reply(const Request&)>;

    /// Throws `std::runtime_error` when it cannot listen.
    HttpsServer(const Identity& identity, std::size_t largestBody, Handler handler);
    ~HttpsServer();

    int Port() const { return port; }

private:
    void Listen();

    std::unique_ptr<httplib::SSLServer> server;
    std::future<void> listener;
    int port = 0;
};

} // namespace localbackend
