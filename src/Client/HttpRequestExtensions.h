#pragma once

#include "Client/Completions.h"
#include "Client/RequestExtensions.h"
#include "Client/Uri.h"
#include "foundation/Promise.h"
#include "platform/http/Http.h"

namespace engine {
class Texture;
}

/// Sends a JSON request at once and promises the `data` of the reply's envelope. The HTTP status alone
/// decides the outcome: the envelope's `success` and `errors` take no part. Nothing is retried.
namespace Trimvale::Client::HttpRequestExtensions {

using foundation::Promise;
using platform::HttpMethod;
using platform::HttpRequest;

/// Form field name, content, file name and MIME type.
using FileToUpload = platform::HttpPart;

/// The multipart section that carries an upload's JSON, ahead of its files.
inline constexpr const char* kJsonSectionName = "json";

HttpRequest JsonRequest(const Uri& uri, HttpMethod method, std::optional<std::string> json = {});
HttpRequest UploadRequest(const Uri& uri, HttpMethod method, std::string_view json,
                          std::vector<FileToUpload> files);
/// Adds `accessToken` as the bearer token or, when it is empty, that of the cached account.
HttpRequest Authorized(HttpRequest request, std::string_view accessToken = {});

/// `read` makes the promise's value of a reply with a success status.
template <class T>
Promise<T> Send(HttpRequest request, T (*read)(const platform::HttpResponse&)) {
    const Promise<T> promise;
    platform::Get<platform::Http>().Send(
        std::move(request), [promise, read](const platform::HttpResult& result) {
            Completions::Settle(
                result, [&](const platform::HttpResponse& response) { promise.Resolve(read(response)); },
                [&](std::exception_ptr error) { promise.Reject(error); });
        });
    return promise;
}

template <class TResponse>
Promise<TResponse> Send(HttpRequest request) {
    return Send<TResponse>(std::move(request), [](const platform::HttpResponse& response) {
        auto envelope = Dto::FromJsonText<Dto::ApiResponse<TResponse>>(response.body);
        Completions::LogAccepted(ToString(envelope.statusCode), envelope.message.value_or(""), response.body);
        return std::move(envelope.data);
    });
}

template <class TRequest, class TResponse = Dto::Untyped>
Promise<TResponse> CreateRequest(const Uri& uri, HttpMethod method, const TRequest& input) {
    return Send<TResponse>(JsonRequest(uri, method, Dto::ToJsonText(input)));
}

template <class TResponse>
Promise<TResponse> CreateRequest(const Uri& uri, HttpMethod method) {
    return Send<TResponse>(JsonRequest(uri, method));
}

/// With the cached account's bearer token.
template <class TRequest, class TResponse>
Promise<TResponse> CreateRequestWithFileUpload(const Uri& uri, HttpMethod method, const TRequest& input,
                                               FileToUpload file) {
    return Send<TResponse>(Authorized(UploadRequest(uri, method, Dto::ToJsonText(input), {std::move(file)})));
}

/// Without a token.
template <class TRequest, class TResponse>
Promise<TResponse> CreateRequestWithFileUpload(const Uri& uri, HttpMethod method, const TRequest& input,
                                               std::vector<FileToUpload> files) {
    return Send<TResponse>(UploadRequest(uri, method, Dto::ToJsonText(input), std::move(files)));
}

/// A point-filtered texture. It has no pixels when the reply is not a PNG or JPG picture.
Promise<std::shared_ptr<engine::Texture>> LoadTexture(const Uri& uri, HttpMethod method);

} // namespace Trimvale::Client::HttpRequestExtensions
