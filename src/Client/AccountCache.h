#pragma once

#include "engine/Event.h"
#include "foundation/SingletonComponent.h"

#include <optional>

namespace platform {
struct HttpResponse;
}

namespace Trimvale::Client {

namespace Dto {
struct ErrorDto;
}

struct AccountData {
    std::string UserName;
    std::string AccessToken;
    std::string Role;
    std::string UserId;
};

/// Holds the signed-in account of the REST service, across scene loads. No token is ever logged.
class AccountCache : public SingletonComponent<AccountCache> {
public:
    std::string UserName;
    std::string AccessToken;
    std::string Role;
    std::string UserId;
    /// The account whose token authorises a call that is given none.
    std::optional<AccountData> accountData;

    static inline engine::Event<AccountCache&, const AccountData&> ReceiveAccountData;

    static const std::optional<AccountData>& GetCachedAccountData() { return instance().accountData; }

    void SetUserName(std::string username);
    void SetAccessToken(std::string accessToken) { AccessToken = std::move(accessToken); }
    /// Caches an account without a token, and announces it.
    void SetAccountInEditor(std::string name, std::string role);
    /// Only announces the account; the cached one stays.
    void SetAccount(std::string accessToken, std::string userName, std::string userId, std::string role);

    void ProbeGetRoles() const;
    void ProbeLogout() const;

    /// Asks the hosting web page, where there is one, to end the game.
    static void QuitLogout();
    /// Every error but "not found" ends the game.
    void OnRecievedError(const void* sender, const Dto::ErrorDto& error);
    void QuellinClient_RequestFinished(const platform::HttpResponse* /*sender*/, bool /*succeeded*/) {}

protected:
    void OnCreate() override;
};

} // namespace Trimvale::Client
