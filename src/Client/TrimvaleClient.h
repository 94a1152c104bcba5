#pragma once

#include "Client/Dto/Account.h"
#include "Client/Dto/ApiResponse.h"
#include "Client/Dto/Design.h"
#include "Client/Dto/Lists.h"
#include "Client/Dto/TrackingEventDto.h"
#include "Client/Uri.h"
#include "engine/Event.h"
#include "foundation/Promise.h"
#include "foundation/SingletonComponent.h"

namespace platform {
struct HttpResponse;
}

namespace Trimvale::Client {

enum class BasePaths : std::int32_t { Debug, Local, Halvorn, Trimvale };

/// The REST service's calls. Each throws `std::invalid_argument` when the chosen host is not configured. An
/// empty `accessToken` stands for that of the cached account.
class TrimvaleClient : public SingletonComponent<TrimvaleClient> {
public:
    template <class T>
    using Promise = foundation::Promise<T>;

    /// Takes the hosts from the configuration.
    TrimvaleClient();

    std::map<BasePaths, std::string> Paths;
    BasePaths CurrentPath = BasePaths::Trimvale;

    /// For callers; the client neither sets nor reads it.
    static inline std::optional<Dto::AuthToken> Tokens;
    /// Raised once for each roles and tracking request, with its response or null, and whether it succeeded.
    static inline engine::Event<const platform::HttpResponse*, bool> RequestFinished;

    std::string FinalBaseURL() const;
    static std::string BaseUrl();

    /// The three roots are the class's, fixed by its first use from the instance of the time: neither a later
    /// `CurrentPath`, nor another instance, nor a new one after a scene load moves them.
    static Uri DesignEndpoint();
    static Uri AccountEndpoint();
    static Uri TrackingEndpoint();
    /// Lets the next use fix the roots afresh. The game never calls it: it is for a test, which starts a
    /// run of its own, against a server of its own, in a process that may have run others.
    static void ForgetEndpointRoots() { fixedBaseUrl.reset(); }

    static Promise<Dto::AuthToken> Authenticate(const Dto::AuthenticateRequest& input);
    static Promise<Dto::AuthToken> Register(const Dto::RegisterRequest& input);
    static Promise<Dto::UserDto> CurrentSession();
    static Promise<Dto::Untyped> ForgotPassword(std::string email);
    static void GetRoles(std::string_view accessToken);
    static Promise<Dto::Untyped> Logout(std::string_view accessToken);

    static Promise<Dto::DesignDto> CreateDesign(const Dto::CreateDesignRequest& input);
    static Promise<Dto::DesignDto> GetDesign(std::string_view designId);
    static Promise<Dto::ListResponse<Dto::DesignDto>> ListUserDesigns(std::string_view userId);
    static Promise<Dto::DesignDto> UpdateDesign(const Dto::DesignDto& input);

    static void TrackUserActivity(const Dto::TrackingEventDto& input, std::string_view accessToken);

protected:
    void OnCreate() override { instance(this); }

private:
    static const std::string& FixedBaseUrl();

    static inline std::optional<std::string> fixedBaseUrl;
};

} // namespace Trimvale::Client
