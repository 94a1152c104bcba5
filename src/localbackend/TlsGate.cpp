#include "localbackend/TlsGate.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>

namespace localbackend {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the gate leaves the listener alone when the process has no descriptor to spare, rather than
/// spin on it.
constexpr std::chrono::milliseconds kAcceptPause{10};

/// OpenSSL writes with no way to pass MSG_NOSIGNAL, and SIGPIPE from a client that has left would end the
/// game. Blocked on the writing thread, the signal stays pending there and the write fails with EPIPE.
void BlockBrokenPipe() {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

/// For `poll`, rounded up: a wait that ended just short of its deadline would come straight back.
int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, std::numeric_limits<int>::max()));
}

/// What the socket must become before a call that failed with `error` can get further; 0 if none will.
short EventsToRetry(int error) {
    switch (error) {
    case SSL_ERROR_WANT_READ:
        return POLLIN;
    case SSL_ERROR_WANT_WRITE:
        return POLLOUT;
    default:
        return 0;
    }
}

bool IsReadable(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN};
    return ::poll(&watched, 1, 0) > 0;
}

Descriptor Listen(const char* address) {
    Descriptor listener(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    sockaddr_in any{.sin_family = AF_INET};
    // Neither SO_REUSEADDR nor SO_REUSEPORT: no other program may listen on the port too.
    accounts::Require(listener.Get() >= 0 && ::inet_pton(AF_INET, address, &any.sin_addr) == 1 &&
                          ::bind(listener.Get(), reinterpret_cast<sockaddr*>(&any), sizeof any) == 0 &&
                          ::listen(listener.Get(), SOMAXCONN) == 0,
                      "No port could be opened.");
    return listener;
}

int PortOf(const Descriptor& listener) {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    accounts::Require(::getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&bound), &size) == 0,
                      "No port could be opened.");
    return ntohs(bound.sin_port);
}

/// A connection from its accept to its admission.
struct Arrival {
    enum class State { Handshaking, AwaitingRequest, Ready, Failed };

    Descriptor socket;
    TlsConnection::Tls tls;
    Clock::time_point deadline;
    State state = State::Handshaking;
    /// What the socket must become for the connection to get further.
    short awaited = POLLIN;

    /// Takes the handshake as far as it goes without blocking, then looks for the request.
    void Advance(short happened) {
        if (state == State::AwaitingRequest) {
            state = (happened & POLLIN) != 0 ? State::Ready : State::Failed;
            return;
        }
        ERR_clear_error();
        const int result = SSL_accept(tls.get());
        if (result != 1) {
            awaited = EventsToRetry(SSL_get_error(tls.get(), result));
            ERR_clear_error();
            state = awaited != 0 ? State::Handshaking : State::Failed;
            return;
        }
        // Done, so the client has passed the checks that the context asks for.
        awaited = POLLIN;
        state =
            SSL_has_pending(tls.get()) || IsReadable(socket.Get()) ? State::Ready : State::AwaitingRequest;
    }
};

/// Takes in the connections that have come, keeping at most `mostWaiting`, and no more at a time, so that
/// those waiting have their turn too. False when the process has run out of descriptors.
bool Accept(int listener, SSL_CTX& context, std::chrono::milliseconds admissionTime, std::size_t mostWaiting,
            std::deque<Arrival>& waiting) {
    for (std::size_t tried = 0; tried < mostWaiting; ++tried) {
        const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted < 0) {
            const int error = errno;
            if (error == EAGAIN || error == EWOULDBLOCK)
                return true;
            if (error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM)
                return false;
            // Else the client has gone or its network failed; the next may do better.
            continue;
        }
        Descriptor socket(accepted);
        TlsConnection::Tls tls(SSL_new(&context));
        if (!tls || SSL_set_fd(tls.get(), socket.Get()) != 1) {
            ERR_clear_error();
            continue;
        }
        SSL_set_accept_state(tls.get());
        const int on = 1;
        ::setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (waiting.size() >= mostWaiting)
            waiting.pop_front();
        waiting.push_back({std::move(socket), std::move(tls), Clock::now() + admissionTime});
    }
    return true;
}

} // namespace

Descriptor::~Descriptor() {
    if (number >= 0)
        ::close(number);
}

TlsConnection::TlsConnection(Descriptor socket, Tls tls, const Waits& waits, int stopSignal)
    : socket(std::move(socket)), tls(std::move(tls)), waits(waits), stopSignal(stopSignal) {}

template <class Call>
int TlsConnection::Drive(Call call, std::chrono::milliseconds wait) {
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        ERR_clear_error();
        const int result = call(tls.get());
        if (result == 1)
            return 1;
        const int error = SSL_get_error(tls.get(), result);
        ERR_clear_error();
        if (error == SSL_ERROR_ZERO_RETURN)
            return 0;
        const short events = EventsToRetry(error);
        if (events == 0 || !Await(events, deadline))
            return -1;
    }
}

std::ptrdiff_t TlsConnection::Read(char* data, std::size_t size) {
    std::size_t count = 0;
    const int result =
        Drive([&](SSL* session) { return SSL_read_ex(session, data, size, &count); }, waits.read);
    return result == 1 ? static_cast<std::ptrdiff_t>(count) : result;
}

std::ptrdiff_t TlsConnection::Write(const char* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t count = 0;
    // Without SSL_MODE_ENABLE_PARTIAL_WRITE, a write succeeds whole or not at all; a retry repeats it as is.
    const int result =
        Drive([&](SSL* session) { return SSL_write_ex(session, data, size, &count); }, waits.write);
    return result == 1 ? static_cast<std::ptrdiff_t>(count) : -1;
}

bool TlsConnection::AwaitReadable() const {
    return SSL_has_pending(tls.get()) || Await(POLLIN, Clock::now() + waits.read);
}

bool TlsConnection::AwaitWritable() const {
    return Await(POLLOUT, Clock::now() + waits.write);
}

bool TlsConnection::Await(short events, Clock::time_point deadline) const {
    for (;;) {
        pollfd watched[] = {{.fd = socket.Get(), .events = events}, {.fd = stopSignal, .events = POLLIN}};
        const int ready = ::poll(watched, std::size(watched), MillisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0 && watched[1].revents == 0 && watched[0].revents != 0;
    }
}

TlsGate::TlsGate(const char* address, SSL_CTX& context, const Limits& limits, Serve serve)
    : context(context), limits(limits), serve(std::move(serve)), listener(Listen(address)),
      port(PortOf(listener)), stopSignal(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    accounts::Require(stopSignal.Get() >= 0, "The server cannot be stopped, so it does not start.");
    try {
        gate = std::thread([this] { Admit(); });
        for (std::size_t started = 0; started < limits.workers; ++started)
            workers.emplace_back([this] { Work(); });
    } catch (...) {
        Stop();
        throw;
    }
}

TlsGate::~TlsGate() {
    Stop();
}

void TlsGate::Stop() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    ::eventfd_write(stopSignal.Get(), 1);
    if (gate.joinable())
        gate.join();
    for (std::thread& worker : workers)
        worker.join();
}

void TlsGate::Admit() {
    BlockBrokenPipe();
    std::deque<Arrival> waiting;
    std::vector<pollfd> watched;
    std::optional<Clock::time_point> acceptAgain;
    for (;;) {
        if (acceptAgain && Clock::now() >= *acceptAgain)
            acceptAgain.reset();
        const bool accepting = !acceptAgain;
        watched.assign({{.fd = stopSignal.Get(), .events = POLLIN},
                        {.fd = listener.Get(), .events = static_cast<short>(accepting ? POLLIN : 0)}});
        for (const Arrival& arrival : waiting)
            watched.push_back({.fd = arrival.socket.Get(), .events = arrival.awaited});
        // The oldest has the first deadline.
        std::optional<Clock::time_point> wake = acceptAgain;
        if (!waiting.empty())
            wake = std::min(wake.value_or(Clock::time_point::max()), waiting.front().deadline);
        if (::poll(watched.data(), watched.size(), wake ? MillisecondsUntil(*wake) : -1) < 0 &&
            errno != EINTR)
            return;
        if (watched[0].revents != 0)
            return;

        for (std::size_t index = 0; index < waiting.size(); ++index)
            if (const short happened = watched[index + 2].revents; happened != 0)
                waiting[index].Advance(happened);
        std::deque<Arrival> still;
        std::vector<TlsConnection> ready;
        const Clock::time_point now = Clock::now();
        for (Arrival& arrival : waiting) {
            if (arrival.state == Arrival::State::Ready)
                ready.emplace_back(std::move(arrival.socket), std::move(arrival.tls), limits.waits,
                                   stopSignal.Get());
            else if (arrival.state != Arrival::State::Failed && arrival.deadline > now)
                still.push_back(std::move(arrival));
        }
        waiting.swap(still);
        if (!ready.empty()) {
            {
                const std::lock_guard lock(mutex);
                std::ranges::move(ready, std::back_inserter(admitted));
            }
            changed.notify_all();
        }

        if ((watched[1].revents & POLLIN) != 0) {
            acceptAgain.reset();
            if (!Accept(listener.Get(), context, limits.admissionTime, limits.mostWaiting, waiting))
                acceptAgain = Clock::now() + kAcceptPause;
        }
    }
}

void TlsGate::Work() {
    BlockBrokenPipe();
    for (;;) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stopping || !admitted.empty(); });
        if (stopping)
            return;
        TlsConnection connection = std::move(admitted.front());
        admitted.pop_front();
        lock.unlock();

        serve(connection);
        // The goodbye goes out if it can at once; nothing waits for the client's.
        ERR_clear_error();
        SSL_shutdown(&connection.Session());
        ERR_clear_error();
        ::shutdown(connection.Socket(), SHUT_RDWR);
    }
}

} // namespace localbackend
