#include "platform/http/CurlTransfer.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

using namespace std::string_view_literals;

constexpr long kMostRedirects = 5;
/// One call of curl reads its buffer a hundred times over while data keeps coming, which for the default of
/// 16 kB would take a few milliseconds of a frame.
constexpr long kReadBuffer = 4 << 10;
constexpr std::string_view kContentType = "Content-Type";
constexpr const char* kKeyExchangeGroups = "X25519:P-256:P-384:P-521";

void Require(bool holds, const char* otherwise) {
    if (!holds)
        throw RequestRefused(otherwise);
}

void Check(CURLcode code) {
    Require(code == CURLE_OK, curl_easy_strerror(code));
}

bool IsOneLine(std::string_view text) {
    return text.find_first_of("\r\n\0"sv) == std::string_view::npos;
}

bool IsHeaderName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) || "!#$%&'*+-.^_`|~"sv.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string_view AfterFirstWord(std::string_view text) {
    return Trim(text.substr(std::min(text.find(' '), text.size())));
}

bool IsSafeToRepeat(HttpMethod method) {
    return method == HttpMethod::Get;
}

bool HasContent(const HttpRequest& request) {
    return request.body || !request.fields.empty() || !request.parts.empty();
}

} // namespace

CurlTransfer::CurlTransfer(CURLM* multi, const HttpRequest& request, const Route& route,
                           const HttpLimits& limits)
    : multi(multi), limits(limits) {
    Require(easy != nullptr, "The request could not be made");
    SetConnection(request, route);
    SetTrust(route);
    SetBody(request);
    SetHeaders(request);
    SetCallbacks();
    Require(curl_multi_add_handle(multi, easy.get()) == CURLM_OK, "The request could not be started");
}

CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(multi, easy.get());
}

template <class Value>
void CurlTransfer::Set(CURLoption option, Value value) {
    Check(curl_easy_setopt(easy.get(), option, value));
}

void CurlTransfer::SetBlob(CURLoption option, const std::string& content) {
    curl_blob blob{const_cast<char*>(content.data()), content.size(), CURL_BLOB_COPY};
    Set(option, &blob);
}

std::int64_t CurlTransfer::SizeInfo(CURLINFO info) const {
    curl_off_t size = 0;
    curl_easy_getinfo(easy.get(), info, &size);
    return size;
}

void CurlTransfer::SetConnection(const HttpRequest& request, const Route& route) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // A redirect would take a pinned origin's certificates to another server, and a PUT on without its body.
    Set(CURLOPT_FOLLOWLOCATION, route.pinned || request.method == HttpMethod::Put ? 0L : 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // Later versions of the protocol have no status message, which callers show and log.
    Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    // When a reused connection closes before a word of the reply, curl sends the request again on a new
    // one. For a read that is harmless, but the server may already have acted on a sign-up, an upload, a
    // like or a coin sync. Those go out on a connection of their own, on which nothing is ever repeated.
    if (!IsSafeToRepeat(request.method))
        Set(CURLOPT_FRESH_CONNECT, 1L);
    Set(CURLOPT_BUFFERSIZE, kReadBuffer);
    // Otherwise ending a request waits for its name lookup, however long that takes.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (route.isLoopback)
        Set(CURLOPT_PROXY, "");
}

void CurlTransfer::SetTrust(const Route& route) {
    constexpr const char* kNone = nullptr;
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // The usual groups, the fastest first: a new connection's key exchange is most of the work that it adds
    // to the frame in which it is made, and the larger curves take several times as long.
    Set(CURLOPT_SSL_EC_CURVES, kKeyExchangeGroups);
    if (const OriginTrust* pinned = route.pinned) {
        Set(CURLOPT_CAPATH, kNone);
        Set(CURLOPT_CAINFO, kNone);
        SetBlob(CURLOPT_CAINFO_BLOB, pinned->caCertificate);
        if (!pinned->clientCertificate.empty()) {
            SetBlob(CURLOPT_SSLCERT_BLOB, pinned->clientCertificate);
            SetBlob(CURLOPT_SSLKEY_BLOB, pinned->clientKey);
        }
        return;
    }
    // The system's authorities are there both as a folder, read on demand, and as a bundle, which is parsed
    // whole for every connection and takes longer than a frame. The bundle's place goes to the extra file.
    const char* systemFolder = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_CAPATH, &systemFolder);
    if (!route.extraCaFile.empty())
        Set(CURLOPT_CAINFO, route.extraCaFile.c_str());
    else if (systemFolder)
        Set(CURLOPT_CAINFO, kNone);
}

void CurlTransfer::SetBody(const HttpRequest& request) {
    Require(!request.body || (request.fields.empty() && request.parts.empty()),
            "A request has either a raw body or a form");
    if (request.method == HttpMethod::Get && !HasContent(request))
        return;

    if (request.parts.empty()) {
        const std::string encoded = EncodeForm(request.fields);
        const std::string_view body = request.body ? AsText(*request.body) : encoded;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : body.data());
    } else {
        form.reset(curl_mime_init(easy.get()));
        for (const HttpField& field : request.fields)
            AddPart({.name = field.name, .content = Bytes(field.value.begin(), field.value.end())});
        for (const HttpPart& part : request.parts)
            AddPart(part);
        Set(CURLOPT_MIMEPOST, form.get());
    }

    if (request.method == HttpMethod::Put)
        Set(CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.method == HttpMethod::Get) {
        Set(CURLOPT_CUSTOMREQUEST, "GET");
        // Many servers leave the body of a GET unread, and would take it for the start of the next request.
        Set(CURLOPT_FORBID_REUSE, 1L);
    }
}

void CurlTransfer::AddPart(const HttpPart& part) {
    Require(IsOneLine(part.mimeType) && (part.name + part.fileName).find('\0') == std::string::npos,
            "A form section has a name or type that cannot be sent");
    curl_mimepart* section = curl_mime_addpart(form.get());
    const std::string_view content = AsText(part.content);
    Check(curl_mime_name(section, part.name.c_str()));
    Check(curl_mime_data(section, content.empty() ? "" : content.data(), content.size()));
    if (!part.fileName.empty())
        Check(curl_mime_filename(section, part.fileName.c_str()));
    if (!part.mimeType.empty())
        Check(curl_mime_type(section, part.mimeType.c_str()));
}

void CurlTransfer::SetHeaders(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        Require(IsHeaderName(name) && IsOneLine(value),
                "A header has a line break or another forbidden character");
        // Only curl knows a multipart form's boundary.
        if (form && SameHeaderName(name, kContentType))
            continue;
        // "Name;" is curl's way to ask for an empty value.
        AddHeaderLine(Trim(value).empty() ? name + ';' : name + ": " + value);
    }
    if (request.body && !FindHeader(request.headers, kContentType))
        AddHeaderLine("Content-Type: application/octet-stream");
    // Large bodies go out without first waiting for a "100 Continue".
    AddHeaderLine("Expect:");
    Set(CURLOPT_HTTPHEADER, headerLines.get());
}

void CurlTransfer::AddHeaderLine(const std::string& line) {
    curl_slist* first = curl_slist_append(headerLines.get(), line.c_str());
    Require(first != nullptr, "A header could not be added");
    if (!headerLines)
        headerLines.reset(first);
}

void CurlTransfer::SetCallbacks() {
    Set(CURLOPT_ERRORBUFFER, errorText.data());
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    for (const CURLoption context : {CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA})
        Set(context, static_cast<void*>(this));

    const curl_prereq_callback onConnected = [](void* context, char*, char*, int, int) {
        auto& self = *static_cast<CurlTransfer*>(context);
        if (!self.connectedAt)
            self.connectedAt = std::chrono::steady_clock::now();
        return CURL_PREREQFUNC_OK;
    };
    const curl_write_callback onHeader = [](char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        if (!self.Admit(size))
            return std::size_t{0};
        self.ReadHeaderLine({data, size});
        return size;
    };
    const curl_write_callback onBody = [](char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        if (!self.Admit(size))
            return std::size_t{0};
        self.response.body.append(data, size);
        return size;
    };
    Set(CURLOPT_PREREQFUNCTION, onConnected);
    Set(CURLOPT_HEADERFUNCTION, onHeader);
    Set(CURLOPT_WRITEFUNCTION, onBody);
}

bool CurlTransfer::Admit(std::size_t bytes) {
    replySize += bytes;
    return replySize <= limits.largestReply;
}

void CurlTransfer::ReadHeaderLine(std::string_view line) {
    line = Trim(line);
    if (line.starts_with("HTTP/")) {
        // What came before was an interim reply or a redirect.
        response = {.statusMessage = std::string(AfterFirstWord(AfterFirstWord(line)))};
        headersAreWhole = false;
    } else if (line.empty()) {
        headersAreWhole = true;
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        response.headers.push_back(
            {std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
    }
}

bool CurlTransfer::IsOverdue() const {
    return connectedAt && std::chrono::steady_clock::now() - *connectedAt > limits.processingTime;
}

HttpResult CurlTransfer::TakeResult(CURLcode code) {
    if (replySize > limits.largestReply)
        return {.error = "The reply is too large"};
    if (code != CURLE_OK) {
        const HttpOutcome timedOut =
            connectedAt ? HttpOutcome::ProcessingTimedOut : HttpOutcome::ConnectionTimedOut;
        return {.outcome = code == CURLE_OPERATION_TIMEDOUT ? timedOut : HttpOutcome::Error,
                .error = errorText.front() ? errorText.data() : curl_easy_strerror(code)};
    }
    // curl counts a connection that closes among the headers as a success.
    if (!headersAreWhole)
        return {.error = "The reply was cut off"};

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.statusCode = static_cast<int>(status);
    return {.outcome = HttpOutcome::Finished, .response = std::move(response)};
}

} // namespace platform
