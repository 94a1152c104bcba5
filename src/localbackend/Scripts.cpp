/*
 * Answers the game's requests from a database and two picture folders. Answer takes the lock,
 * calls Dispatch and turns exceptions into replies. Dispatch strips known prefixes off the path
 * and then runs a script found by method and name, fetches a picture, or reports the version.
 * Whatever matches nothing ends as a Refusal with NotFound.
 */
#include "localbackend/Scripts.h"

#include "accounts/PHPPaths.h"
#include "accounts/protocol/SeparatorRecord.h"
#include "accounts/protocol/Text.h"
#include "platform/log/Log.h"

namespace localbackend {
namespace {

// Ids are never reused, or a like would pass from a deleted design to a new one. Names differ by more
// than case, since they name files.
constexpr Database::Sql kSchema = R"(
    PRAGMA foreign_keys = ON;
    PRAGMA secure_delete = ON;
    BEGIN;
    CREATE TABLE IF NOT EXISTS players (
        id             INTEGER PRIMARY KEY AUTOINCREMENT,
        username       TEXT NOT NULL,
        email          TEXT UNIQUE,
        passwordHash   TEXT NOT NULL,
        provider       TEXT NOT NULL,
        providerIdHash TEXT NOT NULL,
        liked          TEXT NOT NULL DEFAULT '',
        loginCount     INTEGER NOT NULL DEFAULT 0,
        coins          INTEGER NOT NULL DEFAULT 0,
        UNIQUE (username COLLATE NOCASE));
    CREATE TABLE IF NOT EXISTS designs (
        id             INTEGER PRIMARY KEY AUTOINCREMENT,
        owner          INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        imageName      TEXT NOT NULL,
        picture        TEXT NOT NULL,
        location       TEXT NOT NULL,
        dateTime       INTEGER NOT NULL,
        templateType   TEXT NOT NULL,
        shared         INTEGER NOT NULL,
        isSelfie       INTEGER NOT NULL,
        modelType      TEXT NOT NULL,
        completionTime INTEGER NOT NULL,
        expiryTime     INTEGER NOT NULL,
        isLock         INTEGER NOT NULL DEFAULT 0,
        likeCount      INTEGER NOT NULL DEFAULT 0);
    -- The columns that every design list has, in their order.
    CREATE VIEW IF NOT EXISTS listed AS
        SELECT designs.id AS id, imageName, picture, '' AS caption, username AS ownerName, location, dateTime,
               likeCount, templateType, shared, 0 AS deleted, username || '_profileImage.png' AS ownerPicture,
               isSelfie, modelType, completionTime
        FROM designs JOIN players ON players.id = owner;
    COMMIT;
)";

constexpr std::string_view kVersionPath = "/api/v1/version/trimvale1";

/// Takes `prefix` off the front of `path`, if it is there.
bool Consume(std::string_view& path, std::string_view prefix) {
    if (!path.starts_with(prefix))
        return false;
    path.remove_prefix(prefix.size());
    return true;
}

} // namespace

// The schema's IF NOT EXISTS clauses let one text serve a new database and a kept one. They also
// mean that a column added there does not reach a table that already exists.
Scripts::Scripts(const std::filesystem::path& folder, const platform::Clock& clock, std::string version)
    : clock(clock), version(std::move(version)), database(folder / "accounts.sqlite", kSchema),
      designPictures(folder / "pictures" / "designs"), profilePictures(folder / "pictures" / "profiles") {}

// Called from several server threads at once. The catch clauses go from special to general:
// Refusal is itself a std::exception, and would be logged and answered as a failure if the last
// clause came first.
Reply Scripts::Answer(const Request& request) {
    try {
        // Held for the whole dispatch, so scripts and picture fetches run one at a time and need
        // no locks of their own. It is released before a catch clause runs.
        const std::scoped_lock lock(turn);
        return Dispatch(request);
    } catch (const Refusal& refusal) {
        return Reply::To(refusal);
    } catch (const accounts::RecordError& error) {
        return Reply::To({Status::BadRequest, error.what()});
    } catch (const std::exception& error) {
        // The details go to the log, while the client gets a fixed text.
        platform::LogError("The local server failed: {}", error.what());
        return Reply::To({Status::Failed, "The local server failed."});
    }
}

Reply Scripts::Dispatch(const Request& request) {
    // A base URL that ends in a slash, joined to a path that begins with one, gives a double
    // slash. The string needs a name of its own because `path` is a view into it.
    const std::string withSingleSlashes = accounts::ReplaceAll(request.path, "//", "/");
    std::string_view path = withSingleSlashes;
    const bool isGet = request.method == Request::Method::Get;

    // Consume leaves the path whole when the prefix is absent, so the next branch can try another.
    // Once the scripts folder has matched, the other branches are skipped, and an unknown script
    // falls through to the refusal.
    if (Consume(path, PHPPaths::kScriptsFolder)) {
        // The table's names begin with a slash, so one is put in front. The temporary string may
        // go after the call, since the result is a member pointer, not a view.
        if (const Script script = FindScript(request.method, "/" + std::string(path))) {
            // Comes before the script, which therefore works on the rows that this leaves.
            // Requests for pictures and for the version do without it.
            DropExpiredDesigns();
            return (this->*script)(request);
        }
    } else if (isGet && Consume(path, PHPPaths::kAssetsFolder)) {
        // What is left of the path is taken as the picture's name, and Fetch refuses it if it is
        // not a plain one.
        if (Consume(path, PHPPaths::kDesignsFolder))
            return designPictures.Fetch(path);
        if (Consume(path, PHPPaths::kUploadFolder))
            return profilePictures.Fetch(path);
    } else if (isGet && path == kVersionPath) {
        // Doubled braces stand for single ones: version 1.2 gives {"data":{"value":"1.2"}}. The
        // version is inserted as it is, so it must hold no quote or backslash.
        return Reply::Json(fmt::format(R"({{"data":{{"value":"{}"}}}})", version));
    }
    throw Refusal(Status::NotFound, "There is nothing at this address.");
}

// The method chooses the table, so a script asked for with the wrong one is not found, just like
// an unknown name. The match is exact, including case.
Scripts::Script Scripts::FindScript(Request::Method method, std::string_view name) {
    using Table = std::map<std::string_view, Script>;
    // Both tables are built on the first call and then shared. Their keys are views, so the text
    // behind them must last as long as the program.
    static const Table gets = {
        {"/get-message.php", &Scripts::Notice},
        {"/event/get-endtime.php", &Scripts::TournamentEnd},
        {PHPPaths::gettopusersstat, &Scripts::TopPlayers},
    };
    // A new script needs its entry here or above, under a path that the table does not hold yet: a
    // map keeps one entry for each key.
    static const Table posts = {
        {PHPPaths::registerPhp, &Scripts::Register},
        {"/social_signup.php", &Scripts::ProviderSignUp},
        {"/check_username.php", &Scripts::CheckUsername},
        {PHPPaths::loginPhp, &Scripts::LogIn},
        {"/social_login.php", &Scripts::ProviderLogIn},
        {PHPPaths::passResetPhp, &Scripts::ResetPassword},
        {PHPPaths::RequestAccountDeletion, &Scripts::DeleteAccount},
        {PHPPaths::getAccountInfo, &Scripts::GetAccount},
        {PHPPaths::setAccountInfo, &Scripts::SetAccount},
        {"/updatecoins.php", &Scripts::UpdateCoins},
        {PHPPaths::uploadProfileImage, &Scripts::UploadProfilePicture},
        {PHPPaths::uploadHairDesign, &Scripts::UploadDesignPicture},
        {PHPPaths::barberresultphotoregister, &Scripts::RegisterDesign},
        {PHPPaths::setuserdesigninfo, &Scripts::SetDesign},
        {PHPPaths::ExtendExpiryTime, &Scripts::ExtendDesign},
        {PHPPaths::LockImage, &Scripts::LockDesign},
        {PHPPaths::getallmydesigns, &Scripts::OwnDesigns},
        {PHPPaths::getalluserdesigns, &Scripts::SharedDesigns},
        {PHPPaths::getalltopdesigns, &Scripts::TopDesigns},
        {PHPPaths::getallselfiedesigns, &Scripts::SelfieDesigns},
        {PHPPaths::getallsearchedmylikeddesigns, &Scripts::LikedDesigns},
        {PHPPaths::getallsearcheduserdesigns, &Scripts::DesignsByPlayer},
    };
    const Table& table = method == Request::Method::Get ? gets : posts;
    const auto found = table.find(name);
    // Null stands for "no such script"; Dispatch tests it before calling.
    return found == table.end() ? nullptr : found->second;
}

// Whole seconds since the clock's epoch, rounded down: 1.9 becomes 1.
std::int64_t Scripts::Now() const {
    return std::chrono::floor<std::chrono::seconds>(clock.UtcNow()).time_since_epoch().count();
}

// The adjacent literals join into one JSON text. The 7 days are plain words here, so a change to
// how long designs are kept has to be made in this text too.
Reply Scripts::Notice(const Request&) {
    return Reply::Json(
        R"({"message":"Welcome to Trimvale! Accounts and uploaded designs are kept on this )"
        R"(device, so everybody who plays here shares one community. A design stays for 7 days )"
        R"(unless you lock it. Happy snipping!"})");
}

Reply Scripts::TournamentEnd(const Request&) {
    // No tournament is held here, and the protocol can say so only with one that is over.
    return Reply::Json(R"({"datetime":"1970-01-01 00:00:00"})");
}

} // namespace localbackend
