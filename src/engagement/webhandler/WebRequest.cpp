#include "engagement/webhandler/WebRequest.h"

#include "engagement/webhandler/WebExchange.h"
#include "engine/graphics/ImageCodec.h"

namespace com::zevrin::webhandler {
namespace {

using platform::HttpRequest;

HttpRequest BuildGet(const RequestData* data, std::string url) {
    if (data && !data->properties.empty())
        url += "?" + platform::EncodeForm(data->ToFields());
    return GetRequest(std::move(url));
}

HttpRequest BuildPost(const RequestData* data, std::string url, EncodeMethod encode) {
    HttpRequest request{.url = std::move(url), .method = platform::HttpMethod::Post};
    if (encode == EncodeMethod::JSON) {
        request.SetBody(data ? data->ToJson() : "null");
        request.SetHeader("Content-Type", "application/json");
    } else if (data && encode == EncodeMethod::FORM) {
        request.parts = data->ToSections();
    } else if (data) {
        request.fields = data->ToFields();
    }
    return request;
}

} // namespace

WebRequest::WebRequest(engine::Component& mono, const RequestData* data, std::string url,
                       RequestMethod method, EncodeMethod encode, OnText onSuccess, OnFail onFail)
    : WebRequest(mono, data, std::move(url), "", method, encode, std::move(onSuccess), std::move(onFail)) {}

WebRequest::WebRequest(engine::Component& mono, const RequestData* data, std::string url, std::string token,
                       RequestMethod method, EncodeMethod encode, OnText onSuccess, OnFail onFail)
    : routine(mono.StartRoutine(ToSendWebRequest(data, std::move(url), std::move(token), method, encode,
                                                 std::move(onSuccess), std::move(onFail)))) {}

WebRequest::WebRequest(engine::Component& mono, std::string url, OnSprite onSuccess, OnFail onFail)
    : routine(mono.StartRoutine(
          ToSendTextureWebRequest(std::move(url), std::move(onSuccess), std::move(onFail)))) {}

engine::Routine WebRequest::ToSendWebRequest(const RequestData* data, std::string url, std::string token,
                                             RequestMethod method, EncodeMethod encode, OnText onSuccess,
                                             OnFail onFail) {
    if (!onFail)
        onFail = [](const std::string&, FailureKind) {};
    if (!platform::Get<platform::Http>().IsReachable(url)) {
        onFail("Internet not connected", FailureKind::ConnectionError);
        co_return;
    }

    HttpRequest request = method == RequestMethod::GET ? BuildGet(data, url) : BuildPost(data, url, encode);
    if (!token.empty())
        request.SetHeader("x-access-token", token);
    const WebExchange exchange(std::move(request));
    co_await exchange.Completion();

    const platform::HttpResult& result = exchange.Result();
    if (!result.response)
        onFail(result.error, FailureKind::ConnectionError);
    else if (!result.IsSuccess())
        onFail(result.response->body, FailureKind::ProtocolError);
    else if (onSuccess)
        onSuccess(result.response->body);
}

engine::Routine WebRequest::ToSendTextureWebRequest(std::string url, OnSprite onSuccess, OnFail onFail) {
    const auto decode = [onSuccess = std::move(onSuccess), onFail](const std::string& body) {
        const auto texture = std::make_shared<engine::Texture>();
        if (!engine::DecodeImage(platform::AsBytes(body), *texture)) {
            if (onFail)
                onFail("The reply is not a picture", FailureKind::DataProcessingError);
        } else if (onSuccess) {
            onSuccess(texture);
        }
    };
    return ToSendWebRequest(nullptr, std::move(url), "", RequestMethod::GET, EncodeMethod::JSON, decode,
                            onFail);
}

} // namespace com::zevrin::webhandler
