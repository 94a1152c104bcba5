#pragma once

#include "localbackend/Database.h"
#include "localbackend/Messages.h"
#include "localbackend/PictureFolder.h"
#include "platform/clock/Clock.h"

#include <mutex>
#include <optional>

namespace localbackend {

/// Answers what the game asks of its backend, and nothing else. It knows no network.
///
/// Only the log-in and the deletion carry proof of who is asking. The rest is taken on trust, which is
/// sound only because nothing but this game can connect: see `HttpsServer`.
class Scripts {
public:
    /// All data is kept in `folder`. `version` is the one that the version check is told is current.
    Scripts(const std::filesystem::path& folder, const platform::Clock& clock, std::string version);

    /// Never throws. Safe on any thread: requests take turns.
    Reply Answer(const Request& request);

private:
    using Script = Reply (Scripts::*)(const Request&);

    Reply Dispatch(const Request& request);
    static Script FindScript(Request::Method method, std::string_view name);
    std::int64_t Now() const;

    // Scripts.cpp
    Reply Notice(const Request&);
    Reply TournamentEnd(const Request&);

    // AccountScripts.cpp
    Reply Register(const Request&);
    Reply ProviderSignUp(const Request&);
    Reply CheckUsername(const Request&);
    Reply LogIn(const Request&);
    Reply ProviderLogIn(const Request&);
    Reply ResetPassword(const Request&);
    Reply DeleteAccount(const Request&);
    Reply GetAccount(const Request&);
    Reply SetAccount(const Request&);
    Reply UpdateCoins(const Request&);
    Reply UploadProfilePicture(const Request&);

    /// The id of the player whose "username" and "password" the request holds.
    std::int64_t Authenticate(const Request&);
    std::int64_t PlayerNamed(std::string_view username);
    std::optional<std::string> PlayerOfProvider(const Request&);
    bool IsNameTaken(std::string_view username);
    bool IsEmailTaken(std::string_view email);
    void AddPlayer(std::string_view username, std::string_view email, std::string_view password,
                   std::string_view provider = {}, std::string_view providerId = {});

    // DesignScripts.cpp
    Reply UploadDesignPicture(const Request&);
    Reply RegisterDesign(const Request&);
    Reply SetDesign(const Request&);
    Reply ExtendDesign(const Request&);
    Reply LockDesign(const Request&);
    Reply OwnDesigns(const Request&);
    Reply SharedDesigns(const Request&);
    Reply TopDesigns(const Request&);
    Reply SelfieDesigns(const Request&);
    Reply LikedDesigns(const Request&);
    Reply DesignsByPlayer(const Request&);
    Reply TopPlayers(const Request&);

    void DropExpiredDesigns();
    void RemoveUnlistedPictures(const std::vector<Database::Row>& names);
    void RemoveDesignPicturesOf(std::string_view username);

    const platform::Clock& clock;
    const std::string version;
    std::mutex turn;
    Database database;
    const PictureFolder designPictures;
    const PictureFolder profilePictures;
};

} // namespace localbackend
