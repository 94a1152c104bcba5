#pragma once

#include "Client/Dto/Json.h"

namespace Trimvale::Client::Dto {

enum class ApiResultStatusCode : std::int32_t {
    Success,
    ServerError,
    BadRequest,
    NotFound,
    LogicError,
    UnAuthorized,
    Banned,
    ExpiredToken
};

/// The member's name, or the number for a code that has none.
std::string ToString(ApiResultStatusCode code);

namespace ErrorCode {
inline constexpr const char* MoreThanOneLoginSession = "duplicate-login-session";
inline constexpr const char* AccessBanned = "access-banned";
inline constexpr const char* NotFound = "not-found-error";
inline constexpr const char* UnknownError = "unknown-error";
inline constexpr const char* DuplicateError = "duplicate-error";
inline constexpr const char* ConnectionTimeOut = "connection-timeout";
inline constexpr const char* RequestTimeOut = "request-timeout";
inline constexpr const char* VerificationFailed = "verification-failed";
inline constexpr const char* NotAuthorized = "not-authorized";
} // namespace ErrorCode

struct ErrorDto {
    /// One of the `ErrorCode` texts.
    Text code;
    Text description;

    /// Its own JSON text.
    std::string ToString() const;

    static void Members(auto& self, auto&& visit) {
        visit("code", self.code);
        visit("description", self.description);
    }
};

namespace ErrorDtoExtensions {
inline std::runtime_error ToException(const ErrorDto& error) {
    return std::runtime_error(error.description.value_or(""));
}
} // namespace ErrorDtoExtensions

/// The envelope around every reply of the service.
template <class TData = Untyped>
struct ApiResponse {
    ApiResponse() = default;
    /// With no message, the name of the status code stands in.
    ApiResponse(bool success, ApiResultStatusCode statusCode, TData data, const Text& message)
        : success(success), statusCode(statusCode), message(message.value_or(ToString(statusCode))),
          data(std::move(data)) {}
    ApiResponse(bool success, ApiResultStatusCode statusCode, const Text& message)
        : ApiResponse(success, statusCode, TData(), message) {}

    bool success = false;
    ApiResultStatusCode statusCode = ApiResultStatusCode::Success;
    std::optional<std::vector<ErrorDto>> errors;
    Text message;
    /// A record with all its defaults when the reply carries none.
    TData data = TData();

    static void Members(auto& self, auto&& visit) {
        visit("success", self.success);
        visit("statusCode", self.statusCode);
        visit("errors", self.errors);
        visit("message", self.message);
        visit("data", self.data);
    }
};

} // namespace Trimvale::Client::Dto
