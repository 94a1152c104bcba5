#pragma once

#include "engagement/webhandler/RequestData.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace com::zevrin::webhandler {

enum class RequestMethod { GET = 0, POST = 1 };
/// How a POST carries its data: as JSON, as a multipart form, or as a URL-encoded form.
enum class EncodeMethod { JSON = 0, FORM = 1, DATAFORM = 2 };

enum class FailureKind {
    /// No reply came; the text says why.
    ConnectionError,
    /// The reply has an error status; the text is its body.
    ProtocolError,
    /// The reply to a picture request is no picture.
    DataProcessingError
};

/// Making one starts a request as a routine of `mono`, which reports to one of the callbacks unless it is
/// stopped. The object need not be kept, either callback may be empty, and nothing is retried.
class WebRequest {
public:
    using OnText = std::function<void(const std::string& body)>;
    using OnSprite = std::function<void(const engine::Sprite& sprite)>;
    using OnFail = std::function<void(const std::string& text, FailureKind kind)>;

    /// `data` may be null, and is not used after the call.
    WebRequest(engine::Component& mono, const RequestData* data, std::string url, RequestMethod method,
               EncodeMethod encode, OnText onSuccess, OnFail onFail);
    /// The same with an access token, unless that is empty.
    WebRequest(engine::Component& mono, const RequestData* data, std::string url, std::string token,
               RequestMethod method, EncodeMethod encode, OnText onSuccess, OnFail onFail);
    /// Downloads a picture.
    WebRequest(engine::Component& mono, std::string url, OnSprite onSuccess, OnFail onFail);

    /// Ends the request without a report.
    void Stop(engine::Component& /*mono*/) const { routine.Stop(); }

private:
    static engine::Routine ToSendWebRequest(const RequestData* data, std::string url, std::string token,
                                            RequestMethod method, EncodeMethod encode, OnText onSuccess,
                                            OnFail onFail);
    static engine::Routine ToSendTextureWebRequest(std::string url, OnSprite onSuccess, OnFail onFail);

    engine::RoutineHandle routine;
};

} // namespace com::zevrin::webhandler
