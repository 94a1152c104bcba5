#pragma once

#include "engine/routines/Operation.h"
#include "platform/http/Http.h"

namespace com::zevrin::webhandler {

/// One request as a local of a routine: sent when it is made, and aborted if the routine stops first.
///
///     const WebExchange exchange(request);
///     co_await exchange.Completion();
///     Show(exchange.Result());
class WebExchange {
public:
    /// `observer` is told of the end even when the exchange is gone by then.
    explicit WebExchange(platform::HttpRequest request, platform::Http::Completion observer = {});
    WebExchange(const WebExchange&) = delete;
    WebExchange& operator=(const WebExchange&) = delete;
    ~WebExchange();

    platform::HttpRequestId Id() const { return id; }
    engine::OperationPtr Completion() const { return operation; }
    const platform::HttpResult& Result() const { return operation->result; }

private:
    std::shared_ptr<engine::ValueOperation<platform::HttpResult>> operation;
    platform::HttpRequestId id;
};

platform::HttpRequest GetRequest(std::string url);

} // namespace com::zevrin::webhandler
