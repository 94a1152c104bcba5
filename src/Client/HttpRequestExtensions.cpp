#include "Client/HttpRequestExtensions.h"

#include "Client/AccountCache.h"
#include "engine/graphics/ImageCodec.h"

namespace Trimvale::Client::HttpRequestExtensions {

HttpRequest JsonRequest(const Uri& uri, HttpMethod method, std::optional<std::string> json) {
    HttpRequest request{.url = uri.ToString(), .method = method};
    if (json)
        request.SetBody(*json);
    RequestExtensions::SetJsonContentHeaders(request);
    return request;
}

HttpRequest UploadRequest(const Uri& uri, HttpMethod method, std::string_view json,
                          std::vector<FileToUpload> files) {
    files.insert(files.begin(), {.name = kJsonSectionName,
                                 .content = platform::Bytes(json.begin(), json.end()),
                                 .mimeType = std::string(RequestExtensions::kJsonContentType)});
    return {.url = uri.ToString(), .method = method, .parts = std::move(files)};
}

HttpRequest Authorized(HttpRequest request, std::string_view accessToken) {
    if (accessToken.empty())
        if (const std::optional<AccountData>& cached = AccountCache::GetCachedAccountData())
            accessToken = cached->AccessToken;
    RequestExtensions::SetAuthHeaders(request, accessToken);
    return request;
}

Promise<engine::TexturePtr> LoadTexture(const Uri& uri, HttpMethod method) {
    return Send<engine::TexturePtr>(JsonRequest(uri, method), [](const platform::HttpResponse& response) {
        const auto texture = std::make_shared<engine::Texture>();
        engine::DecodeImage(platform::AsBytes(response.body), *texture);
        texture->filter = engine::FilterMode::Point;
        Completions::LogAccepted(std::to_string(response.statusCode), response.statusMessage, response.body);
        return texture;
    });
}

} // namespace Trimvale::Client::HttpRequestExtensions
