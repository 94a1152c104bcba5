#pragma once

#include "platform/http/CurlHttp.h"

#include <curl/curl.h>

#include <array>

namespace platform {

/// The request cannot be sent as it stands. The message quotes nothing of it.
class RequestRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One request on the wire, for `CurlHttp` alone. It is in the multi handle for as long as it lives.
class CurlTransfer {
public:
    struct Route {
        bool isLoopback = false;
        const OriginTrust* pinned = nullptr;
        std::filesystem::path extraCaFile;
    };

    /// Copies what it needs. Throws `RequestRefused`.
    CurlTransfer(CURLM* multi, const HttpRequest& request, const Route& route, const HttpLimits& limits);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    CURL* Handle() const { return easy.get(); }
    std::int64_t BytesSent() const { return SizeInfo(CURLINFO_SIZE_UPLOAD_T); }
    std::int64_t BytesToSend() const { return SizeInfo(CURLINFO_CONTENT_LENGTH_UPLOAD_T); }
    bool IsOverdue() const;
    /// `code` is how curl says that the transfer ended.
    HttpResult TakeResult(CURLcode code);

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetBlob(CURLoption option, const std::string& content);
    std::int64_t SizeInfo(CURLINFO info) const;

    void SetConnection(const HttpRequest& request, const Route& route);
    void SetTrust(const Route& route);
    void SetBody(const HttpRequest& request);
    void AddPart(const HttpPart& part);
    void SetHeaders(const HttpRequest& request);
    void AddHeaderLine(const std::string& line);
    void SetCallbacks();

    bool Admit(std::size_t bytes);
    void ReadHeaderLine(std::string_view line);

    CURLM* multi;
    HttpLimits limits;
    std::optional<std::chrono::steady_clock::time_point> connectedAt;
    HttpResponse response;
    std::size_t replySize = 0;
    bool headersAreWhole = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};

    // The easy handle refers to everything above it, so it is the first to go.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace platform
