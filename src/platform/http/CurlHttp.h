#pragma once

#include "platform/http/Http.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

namespace platform {

class CurlTransfer;

struct HttpLimits {
    /// For finding the host, connecting and the TLS handshake.
    std::chrono::milliseconds connectTime = std::chrono::seconds(20);
    /// From then until the last byte of the reply.
    std::chrono::milliseconds processingTime = std::chrono::seconds(90);
    /// Headers and body together.
    std::size_t largestReply = std::size_t{32} << 20;
};

/// libcurl's multi interface, driven from `Poll`.
class CurlHttp : public Http {
public:
    /// `extraCaFile` holds authorities to trust besides the system's.
    explicit CurlHttp(std::filesystem::path extraCaFile = {});
    ~CurlHttp() override;

    /// A change holds for the requests sent after it.
    HttpLimits limits;

    HttpRequestId Send(HttpRequest request, Completion completion, UploadProgress progress = {}) override;
    void Abort(HttpRequestId request) override;
    bool IsReachable(std::string_view url) const override;
    void TrustOrigin(std::string_view origin, OriginTrust trust) override;
    bool IsBusy() const override { return !exchanges.empty(); }
    void WaitForProgress() override;
    void Poll() override;

private:
    /// A request from `Send` to its completion: first it has a transfer, then a result.
    struct Exchange {
        Completion completion;
        UploadProgress progress;
        std::unique_ptr<CurlTransfer> transfer;
        std::optional<HttpResult> result;
        std::int64_t sent = 0;
        std::int64_t total = 0;
        std::int64_t reported = 0;

        void End(HttpResult outcome);
    };
    struct Multi;

    void DriveTransfers();
    void CollectResults();
    void Deliver(HttpRequestId id);

    std::filesystem::path extraCaFile;
    std::map<std::string, OriginTrust> trustedOrigins;
    /// Declared before the exchanges, whose transfers must leave it before it goes.
    std::unique_ptr<Multi> multi;
    std::map<HttpRequestId, Exchange> exchanges;
    std::uint64_t requestsSent = 0;
};

} // namespace platform
