#pragma once

#include "accounts/AccountInfo.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {
struct Sprite;
}
namespace platform {
struct HttpRequest;
struct HttpResult;
} // namespace platform

using Uploaded = std::function<void(bool success)>;

/// Speaks for the player to the account backend, and knows who is logged in.
class AccountManager : public engine::Component {
public:
    /// May be empty. Runs once, when the request has ended; a request that cannot even be put together
    /// ends at once, as an error.
    using Handler = std::function<void(const platform::HttpResult&)>;

    static constexpr int kNoUser = -1;

    int UserID = kNoUser;
    /// Remembered from the last run, so a name here does not mean that anybody is logged in.
    std::string username;
    std::string encryptedEmail;
    /// The password value of the last successful log-in. Never log it.
    std::string successfulPassword;
    bool tryingToLogin = false;
    /// False at every start.
    bool isLoggedIn = false;
    /// For new designs.
    std::string location;
    /// The record last read by the community browser. It is dropped whenever the player changes.
    std::optional<::AccountInfo> AccountInfo;
    std::string SavedLocation;
    bool HasLocation = false;
    /// For checking the configured key: an envelope whose text is logged every frame.
    std::string test;

    /// Raised after a log-in, a log-out and a deletion.
    engine::Event<> onPlayerChanged;

    // The last design upload, as it was started. Its registration carries its own copy, so a later upload,
    // haircut or player cannot change what an earlier one registers.

    /// The user name, "_profileImage_" and `dateTime`.
    std::string hairDesignImageName;
    std::string hairDesignImageNameWithPng;
    /// Seconds since 1970 in UTC.
    int dateTime = 0;
    bool isFourSides = false;
    bool shareWithAllPlayers = false;
    int completionTime = 0;
    std::string modelType;
    /// Of the last profile picture upload.
    Uploaded uploaded;

    static std::string removeUnicodeZeroWidthSpace(std::string_view s);

    // A sign-up does not log in.
    void Register(std::string_view name, std::string_view email, std::string_view password, Handler handler);
    void RegisterWithGoogleApple(const std::string& id, const std::string& methodName,
                                 const std::optional<std::string>& email, std::string_view userName,
                                 std::string_view password, Handler handler);
    void CheckUniqueUsername(std::string_view name, Handler handler);
    void ForgotPassword(std::string_view email, Handler handler);

    // A log-in that succeeds while an account form is showing goes on to `Login::SuccessGoTo`.
    void Login(std::string_view name, std::string_view password, bool useHash, Handler handler);
    void LoginWithEncryptedPassword(std::string name, std::string encryptedPassword, Handler handler);
    void LoginWithGoogle(const std::string& id, const std::string& method,
                         const std::optional<std::string>& email, Handler handler);
    void SocialLogin(const std::string& id, const std::string& methodName,
                     const std::optional<std::string>& email, Handler handler);
    /// Logs in with what the last run remembered, if it remembered anything.
    void AutoLogin();
    /// Forgets the player, here and in storage. The backend keeps no session and is not told.
    void ForgetLogin();

    void AccountDeletionButtonTapped();
    /// Asks first.
    void RequestAccountDeletion();
    /// On success every stored setting of the game goes with the account.
    void DeleteAccount();

    /// Answers the result page with `YouHaveThisManyDesignsPreUpload`, or with a failed `UploadComplete`.
    void CheckIfCanUploadHairDesign();
    /// Sends the sprite's whole texture and, once the backend has accepted it, registers the design.
    /// Answers the result page with exactly one `UploadComplete`.
    void UploadHairDesign(const engine::Sprite& sprite, bool isFourSides, bool shareWithAllPlayers,
                          int completionTime, std::string modelType);
    void UploadProfileImage(const engine::Sprite& sprite, Uploaded uploaded);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    /// The handler is dropped if this manager is gone by then.
    void Send(platform::HttpRequest request, Handler handler) const;

    void PasswordLoginEnded(const std::string& name, const std::string& passwordValue,
                            const platform::HttpResult& result);
    void SocialLoginEnded(const std::string& providerUserId, const platform::HttpResult& result);
    void BecomePlayer(int id);
    void DeletionEnded(const std::string& passwordValue, const platform::HttpResult& result);

    engine::Routine RegisterDesign(platform::HttpRequest registration);
};

namespace accounts {

/// Brings the coin counter in line with a balance that the account has changed.
void ShowCoinBalance(int coins);

} // namespace accounts
