#pragma once

#include "accounts/protocol/OpenSsl.h"

#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace localbackend {

/// Owns a socket or another file descriptor, and closes it.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor();

    int Get() const { return number; }

private:
    int number = -1;
};

/// A connection that a gate has admitted: its handshake is done and its request has begun. Every wait on
/// it ends at its time-out, or as soon as the gate stops.
class TlsConnection {
public:
    using Tls = accounts::Owned<SSL, SSL_free>;

    /// The longest that one read or write waits for the client.
    struct Waits {
        std::chrono::milliseconds read;
        std::chrono::milliseconds write;
    };

    /// `socket` does not block; `stopSignal` becomes readable when the gate stops.
    TlsConnection(Descriptor socket, Tls tls, const Waits& waits, int stopSignal);

    /// Like `SSL_read_ex`: the count read, 0 once the client has closed, -1 after a failure or time-out.
    std::ptrdiff_t Read(char* data, std::size_t size);
    /// Either all of `data` is written or -1 is returned.
    std::ptrdiff_t Write(const char* data, std::size_t size);
    bool AwaitReadable() const;
    bool AwaitWritable() const;

    SSL& Session() const { return *tls; }
    int Socket() const { return socket.Get(); }

private:
    /// Makes `call` on the session until it succeeds, waiting for the socket as it asks, for `wait` at most:
    /// 1 once it has succeeded, 0 if the client had closed, -1 if it failed or ran out of time.
    template <class Call>
    int Drive(Call call, std::chrono::milliseconds wait);
    /// Whether the socket has one of `events` before `deadline`, and the gate still runs.
    bool Await(short events, std::chrono::steady_clock::time_point deadline) const;

    // After the socket, so that the session is freed before the socket closes.
    Descriptor socket;
    Tls tls;
    Waits waits;
    int stopSignal;
};

/// Listens on a free loopback port and serves TLS connections on threads of its own.
///
/// A worker only ever meets a connection whose handshake is done and whose request has begun to arrive.
/// Until then the connection waits on the gate's one thread, which handshakes with all of them at once, so a
/// client that connects and says nothing, or never finishes its handshake, holds up nobody: it is let go
/// at its deadline, or sooner when too many are waiting.
class TlsGate {
public:
    struct Limits {
        std::size_t workers;
        /// From accept to the first bytes of the request.
        std::chrono::milliseconds admissionTime;
        /// When another arrives beyond this many waiting, the one that has waited longest is let go.
        std::size_t mostWaiting;
        /// For each wait of a worker on its connection.
        TlsConnection::Waits waits;
    };
    /// Runs on a worker, one connection at a time per worker. The connection is closed afterwards.
    using Serve = std::function<void(TlsConnection&)>;

    /// `address` is an IPv4 address of this machine. Throws `std::runtime_error` when it cannot listen.
    TlsGate(const char* address, SSL_CTX& context, const Limits& limits, Serve serve);
    /// Returns at once but for requests whose handler is running: no client is waited for.
    ~TlsGate();

    int Port() const { return port; }

private:
    /// The gate's thread.
    void Admit();
    /// Each worker's thread.
    void Work();
    void Stop();

    SSL_CTX& context;
    const Limits limits;
    const Serve serve;
    const Descriptor listener;
    const int port;
    /// An eventfd that is written once, to stop; it is never read, so every wait sees it.
    const Descriptor stopSignal;

    std::mutex mutex;
    std::condition_variable changed;
    /// Guarded by the mutex, as is `stopping`.
    std::deque<TlsConnection> admitted;
    bool stopping = false;

    std::thread gate;
    std::vector<std::thread> workers;
};

} // namespace localbackend
