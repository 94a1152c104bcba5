#include "localbackend/Scripts.h"

#include "accounts/AccountInfo.h"
#include "accounts/BarberResultPhotoInfo.h"
#include "accounts/PHPPaths.h"
#include "accounts/protocol/SeparatorRecord.h"
#include "localbackend/Names.h"

#include <fmt/format.h>

namespace localbackend {
namespace {

using accounts::SeparatorRecord;

constexpr std::int64_t kLifetime = std::chrono::seconds(std::chrono::days(7)).count();
/// The game shows the first few rows of a list, and has no paging.
constexpr std::int64_t kLongestList = 20;

Reply List(const std::vector<Database::Row>& rows,
           std::string_view fieldSeparator = accounts::kDesignFieldSeparator) {
    std::string text;
    for (const Database::Row& row : rows)
        text += fmt::format("{}{}", fmt::join(row, fieldSeparator), accounts::kDesignRowSeparator);
    return {text};
}

Reply SuccessIf(bool designFound) {
    if (!designFound)
        throw Refusal(Status::NotFound, "There is no such design.");
    return Reply::Success();
}

/// The user name with which a design picture's name begins; empty for a name of another form.
std::string_view PictureOwner(std::string_view fileName) {
    const std::size_t end = fileName.rfind(accounts::DesignPicturePrefix(""));
    return end == std::string_view::npos ? std::string_view() : fileName.substr(0, end);
}

const std::string& RowText(const SeparatorRecord& record, std::string_view name) {
    if (!IsRowText(record.Text(name)))
        throw Refusal(Status::BadRequest, fmt::format("The design's {} cannot be listed.", name));
    return record.Text(name);
}

} // namespace

Reply Scripts::UploadDesignPicture(const Request& request) {
    PlayerNamed(PictureOwner(request.fileName));
    return designPictures.Accept(request);
}

Reply Scripts::RegisterDesign(const Request& request) {
    const SeparatorRecord record = SeparatorRecord::Read(request.Text("info"));
    const std::string& ownerName = record.Text("ownerName");
    const std::string& picture = record.Text("imageURL");
    if (PictureOwner(picture) != ownerName || !designPictures.Has(picture))
        throw Refusal(Status::BadRequest, "The owner has uploaded no such picture.");
    const std::string& templateType = record.Text("templateType");
    if (templateType != BarberResultPhotoInfo::kFourSides &&
        templateType != BarberResultPhotoInfo::kBeforeAfter)
        throw Refusal(Status::BadRequest, "There is no such template.");

    database.Change(
        "INSERT INTO designs (owner, imageName, picture, location, dateTime, templateType, shared,"
        " isSelfie, modelType, completionTime, expiryTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {PlayerNamed(ownerName), RowText(record, "imageName"), picture, RowText(record, "location"),
         record.Integer("dateTime"), templateType, int{record.Text("shared") == "1"},
         int{record.Text("isSelfie") == "1"}, RowText(record, "modelType"), record.Integer("completionTime"),
         Now() + kLifetime});
    return Reply::Success();
}

Reply Scripts::SetDesign(const Request& request) {
    // The game likes and deletes with this record, and that is all that is taken from it. Its expiry and
    // lock are 0 whenever the card is not on the owner's library page.
    const SeparatorRecord record = SeparatorRecord::Read(request.Text("info"));
    const int id = request.Integer("id");
    if (record.Text("deleted") == "1") {
        const auto pictures = database.Query("DELETE FROM designs WHERE id = ? RETURNING picture", {id});
        RemoveUnlistedPictures(pictures);
        return SuccessIf(!pictures.empty());
    }
    return SuccessIf(database.Change("UPDATE designs SET likeCount = max(?, 0) WHERE id = ?",
                                     {record.Integer("likeCount"), id}));
}

Reply Scripts::ExtendDesign(const Request& request) {
    // A locked design may be past its time, and gets its whole week from now. The game reads 32 bits.
    return SuccessIf(database.Change(
        "UPDATE designs SET expiryTime = min(max(expiryTime, ?) + ?, 0x7FFFFFFF) WHERE id = ?",
        {Now(), kLifetime, request.Integer("id")}));
}

Reply Scripts::LockDesign(const Request& request) {
    return SuccessIf(database.Change("UPDATE designs SET isLock = (? = 1) WHERE id = ?",
                                     {request.Integer("isLock"), request.Integer("id")}));
}

Reply Scripts::OwnDesigns(const Request& request) {
    return List(database.Query("SELECT listed.*, expiryTime, isLock, ? FROM listed JOIN designs USING (id)"
                               " WHERE owner = ? ORDER BY id DESC",
                               {Now(), PlayerNamed(request.Text("username"))}));
}

Reply Scripts::SharedDesigns(const Request&) {
    return List(database.Query("SELECT * FROM listed WHERE shared ORDER BY id DESC LIMIT ?", {kLongestList}));
}

Reply Scripts::TopDesigns(const Request&) {
    return List(database.Query("SELECT * FROM listed WHERE shared ORDER BY likeCount DESC, id DESC LIMIT ?",
                               {kLongestList}));
}

Reply Scripts::SelfieDesigns(const Request&) {
    return List(database.Query("SELECT * FROM listed WHERE shared AND isSelfie ORDER BY id DESC LIMIT ?",
                               {kLongestList}));
}

Reply Scripts::LikedDesigns(const Request& request) {
    const std::set<int> liked = accounts::ParseIdList(request.Text("likedUserDesignIds"));
    return List(
        database.Query("SELECT * FROM listed WHERE id IN (SELECT value FROM json_each(?))"
                       " AND (shared OR ownerName = ?) ORDER BY id DESC LIMIT ?",
                       {fmt::format("[{}]", fmt::join(liked, ",")), request.Text("username"), kLongestList}));
}

Reply Scripts::DesignsByPlayer(const Request& request) {
    return List(database.Query("SELECT * FROM listed WHERE shared AND ownerName = ? ORDER BY id DESC LIMIT ?",
                               {request.Text("username"), kLongestList}));
}

Reply Scripts::TopPlayers(const Request&) {
    // A row opens the player's shared designs, so only those who have some are ranked.
    return List(
        database.Query("SELECT owner, ownerName, ownerName, 'Unknown', ownerPicture,"
                       " min(sum(designs.likeCount), 0x7FFFFFFF) AS likes"
                       " FROM listed JOIN designs USING (id) GROUP BY owner HAVING max(designs.shared)"
                       " ORDER BY likes DESC, owner LIMIT ?",
                       {kLongestList}),
        "-");
}

void Scripts::DropExpiredDesigns() {
    RemoveUnlistedPictures(database.Query(
        "DELETE FROM designs WHERE NOT isLock AND expiryTime <= ? RETURNING picture", {Now()}));
}

void Scripts::RemoveUnlistedPictures(const std::vector<Database::Row>& names) {
    // Pictures are named by the second, so two designs can have the same one.
    for (const Database::Row& name : names) {
        if (!database.Any("SELECT 1 FROM designs WHERE picture = ?", {name[0]}))
            designPictures.Remove(name[0]);
    }
}

void Scripts::RemoveDesignPicturesOf(std::string_view username) {
    // By name and not by design, to catch those whose registration never came.
    designPictures.RemoveIf([&](const std::string& name) { return PictureOwner(name) == username; });
}

} // namespace localbackend
