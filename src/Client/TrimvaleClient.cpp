/*
 * Turns each service call into an address, a method and a JSON body, and sends it. Addresses grow
 * from one base that the first use caches for the whole class, so `CurrentPath` has to be chosen
 * before that. Most calls hand their reply back through a promise; those sent by `SendAndAnnounce`
 * are answered through the shared `RequestFinished` event instead.
 */
#include "Client/TrimvaleClient.h"

#include "Client/HttpRequestExtensions.h"
#include "platform/config/Config.h"

namespace Trimvale::Client {

using namespace Dto;
using namespace HttpRequestExtensions;

namespace {

void SendAndAnnounce(HttpRequest request) {
    platform::Get<platform::Http>().Send(std::move(request), [](const platform::HttpResult& result) {
        const bool succeeded = Completions::Report(result);
        // The pointer leads into `result`, so a listener should take what it needs before it
        // returns.
        TrimvaleClient::RequestFinished(result.response ? &*result.response : nullptr, succeeded);
    });
}

} // namespace

// Debug and Local share the development host, so switching between them changes no address.
TrimvaleClient::TrimvaleClient() {
    const auto& config = platform::Get<platform::Config>();
    Paths = {{BasePaths::Debug, config.developmentHost},
             {BasePaths::Local, config.developmentHost},
             {BasePaths::Halvorn, config.halvornHost},
             {BasePaths::Trimvale, config.trimvaleHost}};
}

// `at` throws `std::out_of_range` when `CurrentPath` has no entry in `Paths`.
std::string TrimvaleClient::FinalBaseURL() const {
    return "https://" + Paths.at(CurrentPath);
}

std::string TrimvaleClient::BaseUrl() {
    // Called only to fix the endpoint roots. The value returned below follows the present
    // `CurrentPath` and may differ from them.
    FixedBaseUrl();
    return instance().FinalBaseURL();
}

// The reference holds until `ForgetEndpointRoots` resets the cache. If building the address
// throws, nothing is cached and the next call tries again.
const std::string& TrimvaleClient::FixedBaseUrl() {
    if (!fixedBaseUrl)
        fixedBaseUrl = instance().FinalBaseURL();
    return *fixedBaseUrl;
}

Uri TrimvaleClient::DesignEndpoint() {
    return Uri(FixedBaseUrl() + "/api/design");
}

Uri TrimvaleClient::AccountEndpoint() {
    return Uri(FixedBaseUrl() + "/api/account");
}

Uri TrimvaleClient::TrackingEndpoint() {
    return Uri(FixedBaseUrl() + "/api/tracking");
}

// The token goes to the caller alone: `Tokens` is left as it was.
Promise<AuthToken> TrimvaleClient::Authenticate(const AuthenticateRequest& input) {
    return CreateRequest<AuthenticateRequest, AuthToken>(AccountEndpoint() / "authenticate", HttpMethod::Post,
                                                         input);
}

Promise<AuthToken> TrimvaleClient::Register(const RegisterRequest& input) {
    return CreateRequest<RegisterRequest, AuthToken>(AccountEndpoint() / "register", HttpMethod::Post, input);
}

Promise<UserDto> TrimvaleClient::CurrentSession() {
    return CreateRequest<UserDto>(AccountEndpoint() / "user", HttpMethod::Get);
}

Promise<Untyped> TrimvaleClient::ForgotPassword(std::string email) {
    return CreateRequest(AccountEndpoint() / "forgot-password", HttpMethod::Post,
                         ForgotPasswordRequest{std::move(email)});
}

void TrimvaleClient::GetRoles(std::string_view accessToken) {
    SendAndAnnounce(Authorized(JsonRequest(AccountEndpoint() / "roles", HttpMethod::Get), accessToken));
}

Promise<Untyped> TrimvaleClient::Logout(std::string_view accessToken) {
    return Send<Untyped>(Authorized(JsonRequest(AccountEndpoint() / "logout", HttpMethod::Get), accessToken));
}

Promise<DesignDto> TrimvaleClient::CreateDesign(const CreateDesignRequest& input) {
    return CreateRequest<CreateDesignRequest, DesignDto>(DesignEndpoint(), HttpMethod::Post, input);
}

// The id is escaped as a single segment, so "a/b" asks for "/api/design/a%2Fb" and not for a
// deeper path.
Promise<DesignDto> TrimvaleClient::GetDesign(std::string_view designId) {
    return CreateRequest<DesignDto>(DesignEndpoint() / designId, HttpMethod::Get);
}

Promise<ListResponse<DesignDto>> TrimvaleClient::ListUserDesigns(std::string_view userId) {
    return CreateRequest<ListResponse<DesignDto>>(DesignEndpoint() / "user" / userId, HttpMethod::Get);
}

// The address names no design; only `input` can tell the service which one to change.
Promise<DesignDto> TrimvaleClient::UpdateDesign(const DesignDto& input) {
    return CreateRequest<DesignDto, DesignDto>(DesignEndpoint(), HttpMethod::Put, input);
}

void TrimvaleClient::TrackUserActivity(const TrackingEventDto& input, std::string_view accessToken) {
    // The JSON is written before this returns, so `input` need not outlive the call.
    SendAndAnnounce(
        Authorized(JsonRequest(TrackingEndpoint(), HttpMethod::Post, ToJsonText(input)), accessToken));
}

} // namespace Trimvale::Client
