#include "engagement/webhandler/WebExchange.h"

namespace com::zevrin::webhandler {

using platform::Http;
using platform::HttpResult;

WebExchange::WebExchange(platform::HttpRequest request, Http::Completion observer)
    : operation(std::make_shared<engine::ValueOperation<HttpResult>>()) {
    const auto complete = [operation = operation, observer = std::move(observer)](const HttpResult& result) {
        operation->result = result;
        operation->Finish();
        if (observer)
            observer(result);
    };
    id = platform::Get<Http>().Send(std::move(request), complete);
}

WebExchange::~WebExchange() {
    if (Http* http = platform::Find<Http>(); http && !operation->IsDone())
        http->Abort(id);
}

platform::HttpRequest GetRequest(std::string url) {
    return {.url = std::move(url)};
}

} // namespace com::zevrin::webhandler
