#pragma once

#include "platform/Services.h"
#include "platform/http/HttpMessages.h"

#include <cstdint>
#include <functional>

namespace platform {

/// Names a request for `Abort`. Ids are never reused, and `None` names no request.
enum class HttpRequestId : std::uint64_t { None = 0 };

/// How one server is told from all others, and how the game proves itself to it. All are PEM texts.
struct OriginTrust {
    /// The only authority believed for this origin. It is believed for no other.
    std::string caCertificate;
    /// Shown to this origin alone; both empty for none.
    std::string clientCertificate;
    std::string clientKey;
};

/// HTTPS requests that never hold up a frame. Certificates and host names are always verified, a redirect
/// never leaves HTTPS, and every request ends: time-outs and the size of a reply are bounded. Only a GET is
/// ever sent twice, when the connection that it was sent on turns out to have closed; any other request
/// reaches the server at most once. Main thread only.
class Http : public Service {
public:
    using Completion = std::function<void(const HttpResult&)>;
    using UploadProgress = std::function<void(std::int64_t sent, std::int64_t total)>;

    /// `completion` runs exactly once, from a later `Poll` and never from inside this call, even when the
    /// request is refused at once. Only requests that outlive the service end without it. A handler that
    /// uses a component must check that the component is still there.
    ///
    /// `progress` runs from `Poll` when more of the body has gone out, before the completion. `sent` only
    /// grows, so it reaches `total` at most once; that says nothing of whether the server accepts it.
    virtual HttpRequestId Send(HttpRequest request, Completion completion, UploadProgress progress = {}) = 0;

    /// Unless its completion has already run, the request ends as `Aborted` in the next `Poll`.
    virtual void Abort(HttpRequestId request) = 0;

    /// Whether a request to `url` has any network to travel on. This device itself is always reachable.
    virtual bool IsReachable(std::string_view url) const = 0;

    /// `origin` is "https://host:port". Requests to it follow no redirect.
    virtual void TrustOrigin(std::string_view origin, OriginTrust trust) = 0;

    /// Whether any completion has still to run.
    virtual bool IsBusy() const = 0;
    /// Blocks until the next `Poll` has something to do, or briefly at most; returns at once when not busy.
    /// For tests, which alternate it with frames; the game never waits.
    virtual void WaitForProgress() = 0;
};

} // namespace platform
