/*
 * Runs HTTPS requests over one libcurl multi handle, moved along by Poll. Send files an Exchange
 * under a growing id; Poll drives the transfers, gathers what ended, then delivers progress and
 * results in id order. Send and Abort call no handler themselves: a refusal or an abort is stored
 * as a result, and the completion hears of it from Poll. An exchange has a transfer while it is
 * under way and a result once it has ended, and it leaves the map just before its completion runs.
 */
#include "platform/http/CurlHttp.h"

#include "platform/http/CurlTransfer.h"
#include "platform/http/Origin.h"
#include "platform/log/Log.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace platform {
namespace {

/// How long one `Poll` keeps moving bytes while sockets are ready.
constexpr std::chrono::milliseconds kFrameBudget{2};
constexpr int kLongestWaitMs = 20;

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    // When the system will not say, the request itself finds out.
    if (::getifaddrs(&first) != 0)
        return true;
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owner(first, ::freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface counts when it is running, is not the loopback and has an IPv4 or IPv6
        // address; ifa_addr may be null.
        const bool usable = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (usable && (family == AF_INET || family == AF_INET6))
            return true;
    }
    return false;
}

} // namespace

struct CurlHttp::Multi {
    Multi() {
        // A static initializer runs once in the process, even if several objects are made at the
        // same time.
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (started != CURLE_OK || !(handle = curl_multi_init()))
            throw std::runtime_error("The HTTP library could not be started");
    }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;
    ~Multi() { curl_multi_cleanup(handle); }

    CURLM* handle = nullptr;
};

void CurlHttp::Exchange::End(HttpResult outcome) {
    result = std::move(outcome);
    transfer.reset();
}

CurlHttp::CurlHttp(std::filesystem::path extraCaFile)
    : extraCaFile(std::move(extraCaFile)), multi(std::make_unique<Multi>()) {}

CurlHttp::~CurlHttp() = default;

HttpRequestId CurlHttp::Send(HttpRequest request, Completion completion, UploadProgress progress) {
    Exchange exchange{.completion = std::move(completion), .progress = std::move(progress)};
    try {
        const std::optional<Origin> origin = Origin::Of(request.url);
        if (!origin)
            throw RequestRefused("The address is not a valid HTTPS address");
        const auto trusted = trustedOrigins.find(origin->HostAndPort());
        // pinned stays null unless TrustOrigin has named this host and port.
        const CurlTransfer::Route route{.isLoopback = origin->IsLoopback(),
                                        .pinned =
                                            trusted == trustedOrigins.end() ? nullptr : &trusted->second,
                                        .extraCaFile = extraCaFile};
        exchange.transfer = std::make_unique<CurlTransfer>(multi->handle, request, route, limits);
    } catch (const RequestRefused& refusal) {
        exchange.End({.outcome = HttpOutcome::Error, .error = refusal.what()});
    }
    const HttpRequestId id{++requestsSent};
    exchanges.emplace(id, std::move(exchange));
    return id;
}

// Does nothing for an id already delivered. A request that has ended but awaits delivery has its
// result replaced by Aborted.
void CurlHttp::Abort(HttpRequestId request) {
    const auto found = exchanges.find(request);
    if (found == exchanges.end())
        return;
    Exchange& exchange = found->second;
    // With sent no higher than reported, Deliver makes no further progress call for this request.
    exchange.sent = exchange.reported;
    exchange.End({.outcome = HttpOutcome::Aborted, .error = "The request was aborted"});
}

bool CurlHttp::IsReachable(std::string_view url) const {
    const std::optional<Origin> origin = Origin::Of(url);
    // A loopback address needs no network; for any other the answer tells whether an interface is
    // up, not whether the host replies.
    return (origin && origin->IsLoopback()) || HasNetworkInterface();
}

void CurlHttp::TrustOrigin(std::string_view origin, OriginTrust trust) {
    const std::optional<Origin> parsed = Origin::Of(origin);
    if (!parsed || trust.caCertificate.empty())
        throw std::invalid_argument("A trusted origin needs an HTTPS address and an authority");
    trustedOrigins[parsed->HostAndPort()] = std::move(trust);
}

void CurlHttp::WaitForProgress() {
    // An exchange without a transfer has a result waiting, so sleeping would only delay its
    // delivery.
    auto isUnderWay = [](const auto& entry) { return entry.second.transfer != nullptr; };
    if (IsBusy() && std::ranges::all_of(exchanges, isUnderWay))
        curl_multi_poll(multi->handle, nullptr, 0, kLongestWaitMs, nullptr);
}

void CurlHttp::Poll() {
    if (!IsBusy())
        return;
    DriveTransfers();
    CollectResults();

    // Handlers send and abort, so each exchange is looked up afresh; those sent now wait for the next poll.
    const HttpRequestId newest{requestsSent};
    // With ids 3 and 4 filed, a handler for 3 that sends 5 leaves newest at 4, and the loop stops
    // before 5.
    for (auto next = exchanges.begin(); next != exchanges.end() && next->first <= newest;) {
        const HttpRequestId id = next->first;
        Deliver(id);
        next = exchanges.upper_bound(id);
    }
}

/// One pass moves one buffer of an upload, which at one pass a frame would make pictures crawl.
void CurlHttp::DriveTransfers() {
    const auto stop = std::chrono::steady_clock::now() + kFrameBudget;
    int running = 0;
    int readySockets = 0;
    do {
        curl_multi_perform(multi->handle, &running);
        // With a timeout of 0 this counts the ready sockets and does not wait.
        curl_multi_wait(multi->handle, nullptr, 0, 0, &readySockets);
    } while (running > 0 && readySockets > 0 && std::chrono::steady_clock::now() < stop);
}

void CurlHttp::CollectResults() {
    // The codes are copied out first, because End destroys a transfer, and libcurl's messages need
    // not outlive their handles.
    std::map<CURL*, CURLcode> ended;
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi->handle, &queued))
        if (message->msg == CURLMSG_DONE)
            ended[message->easy_handle] = message->data.result;

    for (auto& [id, exchange] : exchanges) {
        CurlTransfer* transfer = exchange.transfer.get();
        if (!transfer)
            continue;
        // Read before End destroys the transfer, so that Deliver can report the last bytes ahead
        // of the completion.
        exchange.sent = transfer->BytesSent();
        exchange.total = transfer->BytesToSend();
        if (const auto found = ended.find(transfer->Handle()); found != ended.end())
            exchange.End(transfer->TakeResult(found->second));
        else if (transfer->IsOverdue())
            exchange.End({.outcome = HttpOutcome::ProcessingTimedOut, .error = "The server took too long"});
    }
}

void CurlHttp::Deliver(HttpRequestId id) {
    Exchange& exchange = exchanges.at(id);
    // Progress is told when it has grown: 64 of 100 sent calls the handler once, and not again
    // while sent stays at 64.
    if (exchange.progress && exchange.total > 0 && exchange.sent > exchange.reported) {
        exchange.reported = exchange.sent;
        Contain("an upload's progress handler", [&] { exchange.progress(exchange.sent, exchange.total); });
    }
    if (!exchange.result)
        return;
    // Taken out of the map first, so a completion that aborts its own id changes nothing, while
    // ended keeps the result alive until the handler returns.
    const auto ended = exchanges.extract(id);
    if (const Completion& completion = ended.mapped().completion)
        Contain("an HTTP completion", [&] { completion(*ended.mapped().result); });
}

} // namespace platform
