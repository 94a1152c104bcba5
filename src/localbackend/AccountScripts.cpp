#include "localbackend/Scripts.h"

#include "accounts/AccountInfo.h"
#include "accounts/PHPPaths.h"
#include "accounts/protocol/SeparatorRecord.h"
#include "localbackend/Names.h"
#include "localbackend/SecretHash.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace localbackend {
namespace {

using accounts::SeparatorRecord;

constexpr std::size_t kLongestEnvelope = 512;

Refusal NoSuchPlayer() {
    return {Status::NotFound, "There is no such player."};
}

/// The server never opens an e-mail address; it compares envelopes and hands them back in records.
bool IsEnvelope(std::string_view text) {
    return text.size() <= kLongestEnvelope && std::ranges::all_of(text, [](unsigned char c) {
               return std::isalnum(c) || c == '+' || c == '/' || c == '=';
           });
}

Reply ProviderFailure(std::string_view field, std::string_view message) {
    return Reply::Json(fmt::format(R"({{"status":"error","field":"{}","message":"{}"}})", field, message));
}

} // namespace

Reply Scripts::Register(const Request& request) {
    const SeparatorRecord record = SeparatorRecord::Read(request.Text("newAccountInfo"));
    if (IsNameTaken(record.Text("username")))
        return {"Duplicate entry for key 'username_UNIQUE'"};
    if (IsEmailTaken(record.Text("email")))
        return {"Duplicate entry for key 'email_UNIQUE'"};
    AddPlayer(record.Text("username"), record.Text("email"), record.Text("password"));
    return Reply::Success();
}

Reply Scripts::ProviderSignUp(const Request& request) {
    if (request.Text("id").empty() || request.Text("method").empty())
        throw Refusal(Status::BadRequest, "The identity is incomplete.");
    if (PlayerOfProvider(request))
        return ProviderFailure("id", "Apple ID already exists");
    if (IsEmailTaken(request.Text("email")))
        return ProviderFailure("email", "Email already exists");
    if (IsNameTaken(request.Text("username")))
        return ProviderFailure("username", "Username already exists");
    AddPlayer(request.Text("username"), request.Text("email"), request.Text("password"),
              request.Text("method"), request.Text("id"));
    return Reply::Json(R"({"status":"success"})");
}

Reply Scripts::CheckUsername(const Request& request) {
    const std::string& username = request.Text("username");
    return Reply::Json(fmt::format(R"({{"available":{}}})", IsUserName(username) && !IsNameTaken(username)));
}

Reply Scripts::LogIn(const Request& request) {
    return {std::to_string(Authenticate(request))};
}

Reply Scripts::ProviderLogIn(const Request& request) {
    if (const std::optional<std::string> id = PlayerOfProvider(request))
        return Reply::Json(fmt::format(R"({{"status":"success","user":{{"id":{}}}}})", *id));
    return ProviderFailure("id", "User does not exist");
}

Reply Scripts::ResetPassword(const Request& request) {
    if (!IsEmailTaken(request.Text("email")))
        return {"No account has the specified email."};
    return {"Accounts are kept on this device, which sends no mail."};
}

Reply Scripts::DeleteAccount(const Request& request) {
    const std::int64_t player = Authenticate(request);
    // Pictures first: should one resist, the account is still there for another try.
    const std::string& username = request.Text("username");
    profilePictures.Remove(accounts::ProfilePictureName(username));
    RemoveDesignPicturesOf(username);
    database.Change("DELETE FROM players WHERE id = ?", {player});
    return Reply::Success();
}

Reply Scripts::GetAccount(const Request& request) {
    const auto rows = database.Query(
        "SELECT id, username, email, coins, liked, loginCount,"
        " (SELECT min(coalesce(sum(likeCount), 0), 0x7FFFFFFF) FROM designs WHERE owner = players.id)"
        " FROM players WHERE id = ?",
        {request.Integer("id")});
    if (rows.empty())
        throw NoSuchPlayer();
    enum Column { kId, kUsername, kEmail, kCoins, kLiked, kLoginCount, kTotalLikes };
    const Database::Row& player = rows.front();
    return {SeparatorRecord::Write({
        {"id", player[kId]},
        {"username", player[kUsername]},
        {"password", ""},
        {"nickname", player[kUsername]},
        {"email", player[kEmail]},
        {"geoInfo", ""},
        {"profilePhotoPath", accounts::ProfilePictureName(player[kUsername])},
        {"designURLs", ""},
        {"custominfo", ""},
        {"coins", player[kCoins]},
        {"likedUserDesignIDs", player[kLiked]},
        {"totalLikeCount", player[kTotalLikes]},
        {"loginCount", player[kLoginCount]},
    })};
}

Reply Scripts::SetAccount(const Request& request) {
    // The game changes these two alone. Above all, name, e-mail and password are not taken: the request
    // proves nothing about who sent it.
    const SeparatorRecord record = SeparatorRecord::Read(request.Text("info"));
    const AccountInfo changes{.likedUserDesignIDs = accounts::ParseIdList(record.Text("likedUserDesignIDs"))};
    if (!database.Change(
            "UPDATE players SET liked = ?, loginCount = ? WHERE id = ?",
            {changes.likedToCommaSeparatedString(), record.Integer("loginCount"), request.Integer("id")}))
        throw NoSuchPlayer();
    return Reply::Success();
}

Reply Scripts::UpdateCoins(const Request& request) {
    database.Change("UPDATE players SET coins = ? WHERE id = ?",
                    {request.Integer("coins"), PlayerNamed(request.Text("username"))});
    return Reply::Success();
}

Reply Scripts::UploadProfilePicture(const Request& request) {
    const std::string suffix = accounts::ProfilePictureName("");
    std::string_view username = request.fileName;
    if (!username.ends_with(suffix))
        throw Refusal(Status::BadRequest, "The file is not named as a profile picture is.");
    username.remove_suffix(suffix.size());
    PlayerNamed(username);
    return profilePictures.Accept(request);
}

std::int64_t Scripts::Authenticate(const Request& request) {
    const auto rows =
        database.Query("SELECT id, passwordHash FROM players WHERE username = ?", {request.Text("username")});
    if (rows.empty() || !SecretMatches(request.Text("password"), rows[0][1]))
        throw Refusal(Status::Forbidden, "Wrong user name or password.");
    return std::stoll(rows[0][0]);
}

std::int64_t Scripts::PlayerNamed(std::string_view username) {
    const auto rows = database.Query("SELECT id FROM players WHERE username = ?", {username});
    if (rows.empty())
        throw NoSuchPlayer();
    return std::stoll(rows[0][0]);
}

std::optional<std::string> Scripts::PlayerOfProvider(const Request& request) {
    // A provider's user id doubles as the password, so it is kept hashed too and has to be tried against
    // each account. One device has few.
    for (const Database::Row& player :
         database.Query("SELECT id, providerIdHash FROM players WHERE provider = ? AND provider != ''",
                        {request.Text("method")})) {
        if (SecretMatches(request.Text("id"), player[1]))
            return player[0];
    }
    return std::nullopt;
}

bool Scripts::IsNameTaken(std::string_view username) {
    return database.Any("SELECT 1 FROM players WHERE username = ? COLLATE NOCASE", {username});
}

bool Scripts::IsEmailTaken(std::string_view email) {
    return database.Any("SELECT 1 FROM players WHERE email = ?", {email});
}

void Scripts::AddPlayer(std::string_view username, std::string_view email, std::string_view password,
                        std::string_view provider, std::string_view providerId) {
    if (!IsUserName(username))
        throw Refusal(Status::BadRequest, "A user name is made of letters, digits, _ and . only.");
    if (!IsEnvelope(email) || password.empty() || !IsRowText(provider))
        throw Refusal(Status::BadRequest, "The account's details are not usable.");
    database.Change("INSERT INTO players (username, email, passwordHash, provider, providerIdHash)"
                    " VALUES (?, nullif(?, ''), ?, ?, ?)",
                    {username, email, HashSecret(password), provider,
                     provider.empty() ? std::string() : HashSecret(providerId)});
}

} // namespace localbackend
