#include "Client/Dto/ApiResponse.h"

namespace Trimvale::Client::Dto {

std::string ToString(ApiResultStatusCode code) {
    constexpr std::array kNames{"Success",    "ServerError",  "BadRequest", "NotFound",
                                "LogicError", "UnAuthorized", "Banned",     "ExpiredToken"};
    const auto number = static_cast<std::int32_t>(code);
    return number >= 0 && number < std::ssize(kNames) ? kNames[number] : std::to_string(number);
}

std::string ErrorDto::ToString() const {
    return ToJsonText(*this);
}

} // namespace Trimvale::Client::Dto
