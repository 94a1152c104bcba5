#include "Client/AccountCache.h"

#include "Client/TrimvaleClient.h"
#include "platform/hostpage/HostPage.h"
#include "platform/log/Log.h"

namespace Trimvale::Client {

void AccountCache::OnCreate() {
    instance(this);
    accountData.reset();
    TrimvaleClient::RequestFinished.Subscribe(*this, &AccountCache::QuellinClient_RequestFinished);
    engine::Scenes::KeepAcrossLoads(Owner());
    platform::LogInfo("{} Awakened", "Trimvale.Client.AccountCache");
}

void AccountCache::SetUserName(std::string username) {
    UserName = std::move(username);
    platform::LogInfo("{}", UserName);
}

void AccountCache::SetAccountInEditor(std::string name, std::string role) {
    const AccountData account{.UserName = std::move(name), .Role = std::move(role)};
    accountData = account;
    ReceiveAccountData(*this, account);
}

void AccountCache::SetAccount(std::string accessToken, std::string userName, std::string userId,
                              std::string role) {
    ReceiveAccountData(*this, {.UserName = std::move(userName),
                               .AccessToken = std::move(accessToken),
                               .Role = std::move(role),
                               .UserId = std::move(userId)});
}

void AccountCache::ProbeGetRoles() const {
    TrimvaleClient::GetRoles(AccessToken);
}

void AccountCache::ProbeLogout() const {
    TrimvaleClient::Logout(AccessToken);
}

void AccountCache::QuitLogout() {
    if (auto* page = platform::Find<platform::HostPage>())
        page->Evaluate("requestAppQuit()");
}

void AccountCache::OnRecievedError(const void*, const Dto::ErrorDto& error) {
    platform::LogInfo("${} {}", error.code.value_or(""), error.description.value_or(""));
    if (error.code != Dto::ErrorCode::NotFound)
        QuitLogout();
}

} // namespace Trimvale::Client
