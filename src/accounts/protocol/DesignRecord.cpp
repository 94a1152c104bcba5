/*
 * Turns the backend's separator-delimited design lists into `BarberResultPhotoInfo` values, and
 * turns one design back into a record to post. A list is cut into rows, each row is checked and
 * converted as a whole, and the accepted designs are sorted for the page that shows them. The two
 * list parsers share these steps but differ in what a malformed row does to the rows after it. Raw
 * picture file names are kept beside the addresses built from them, because the outgoing record
 * carries the raw names.
 */
#include "accounts/BarberResultPhotoInfo.h"

#include "accounts/PHPPaths.h"
#include "accounts/protocol/SeparatorRecord.h"
#include "accounts/protocol/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace {

using Design = BarberResultPhotoInfo;

/// The fields of a list's row, in their order. Those from `kExpiryTime` on come with the library only.
enum Column : std::size_t {
    // The values serve both as indexes into the split row and as counts: `kExpiryTime` is 15, the
    // number of columns before it, and `kLibraryColumns` is 18, the number of them all. Inserting
    // or moving an entry changes where the later fields are read from.
    kId,
    kImageName,
    kPictureFile,
    kCaption,
    kOwnerName,
    kLocation,
    kDateTime,
    kLikeCount,
    kTemplateType,
    kShared,
    kDeleted,
    kOwnerPictureFile,
    kIsSelfie,
    kModelType,
    kCompletionTime,
    kExpiryTime,
    kIsLock,
    kServerTime,
    kLibraryColumns,
};

/// Anything shorter is what follows the last separator: nothing, or a line end.
constexpr std::size_t kShortestRow = 4;

// Gives -1, 0 or 1 without subtracting, so values far apart cannot overflow and callers can negate
// the result.
int Compare(int a, int b) {
    return (a > b) - (a < b);
}

std::vector<std::string_view> Rows(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> rows = accounts::Split(text, separator);
    // Counted in characters and not bytes, so a three-letter scrap in a multi-byte script is
    // dropped too.
    std::erase_if(rows, [](std::string_view row) { return accounts::CharacterCount(row) < kShortestRow; });
    return rows;
}

std::optional<Design> ReadRow(std::string_view row, std::string_view separator, bool withExpiry,
                              std::string_view player) {
    const std::vector<std::string_view> fields = accounts::Split(row, separator);
    // Must come before the indexing below. Surplus fields are ignored.
    if (fields.size() < (withExpiry ? kLibraryColumns : kExpiryTime))
        return std::nullopt;

    bool sound = true;
    // A bad number reads as 0 and clears `sound`, so the conversion runs on and the whole row is
    // refused at the end.
    const auto integer = [&](Column column) {
        const std::optional<int> value = accounts::ParseInt(fields[column]);
        sound = sound && value;
        return value.value_or(0);
    };

    Design design;
    design.id = integer(kId);
    design.imageName = fields[kImageName];
    design.originalImageURL = fields[kPictureFile];
    design.imageURL = accounts::DesignPictureAddress(fields[kPictureFile]);
    design.caption = fields[kCaption];
    design.ownerName = fields[kOwnerName];
    design.location = fields[kLocation];
    design.dateTime = integer(kDateTime);
    design.likeCount = integer(kLikeCount);
    design.templateType = fields[kTemplateType];
    design.shared = fields[kShared] == "1";
    design.deleted = fields[kDeleted] == "1";
    design.originalOwnerProfileImageURL = fields[kOwnerPictureFile];
    design.ownerProfileImageURL = accounts::ProfilePictureAddress(fields[kOwnerPictureFile]);
    design.isSelfie = fields[kIsSelfie] == "1";
    design.ModelType = fields[kModelType];
    design.completionTime = integer(kCompletionTime);
    design.completionTimeString = Design::SecondsToString(design.completionTime);
    // An exact comparison: names that differ only in case do not match.
    design.canMakeChanges = design.ownerName == player;
    if (withExpiry) {
        design.ExpiryTime = integer(kExpiryTime);
        design.IsLock = integer(kIsLock);
        design.ServerCurentTime = integer(kServerTime);
    }
    return sound ? std::optional(std::move(design)) : std::nullopt;
}

void SortForPage(std::vector<Design>& designs, CompetitionPageType type) {
    const auto compare = type == CompetitionPageType::TopDesigns ? Design::TopDesignsCompareTo
                                                                 : Design::StandardDesignsCompareTo;
    // Stable, so designs that compare equal, such as two with the same likes on the top page, keep
    // the order they came in.
    std::ranges::stable_sort(designs, [&](const Design& a, const Design& b) { return compare(a, b) < 0; });
}

} // namespace

std::string Design::SecondsToString(int time) {
    using namespace std::chrono;
    // Whole days are dropped: 90061 seconds are 25 hours, 1 minute and 1 second, and come out as
    // 01:01:01.
    const hh_mm_ss clock(seconds(time) % days(1));
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

int Design::CompareTo(const Design& other) const {
    return Compare(id, other.id);
}

int Design::TopDesignsCompareTo(const Design& a, const Design& b) {
    return -Compare(a.likeCount, b.likeCount);
}

int Design::StandardDesignsCompareTo(const Design& a, const Design& b) {
    // Negated so that the higher id sorts first.
    return -a.CompareTo(b);
}

namespace accounts {

std::vector<Design> ParseDesignList(std::string_view text, std::string_view fieldSeparator,
                                    std::string_view rowSeparator, CompetitionPageType type,
                                    std::string_view player) {
    std::vector<Design> designs;
    // A row that `ReadRow` refuses is left out, and the rows after it are still read.
    for (const std::string_view row : Rows(text, rowSeparator)) {
        if (auto design = ReadRow(row, fieldSeparator, type == CompetitionPageType::MyLibrary, player))
            designs.push_back(std::move(*design));
    }
    SortForPage(designs, type);
    return designs;
}

std::vector<Design> ParseLegacyDesignList(std::string_view text, std::string_view fieldSeparator,
                                          std::string_view rowSeparator, CompetitionPageType type,
                                          std::string_view player) {
    std::vector<Design> designs;
    for (const std::string_view row : Rows(text, rowSeparator)) {
        // Expiry columns are not asked for even when `type` is `MyLibrary`, so 15 fields are
        // enough and those three members are not set from the row. The first bad row ends the
        // list, but the designs before it are kept.
        std::optional<Design> design = ReadRow(row, fieldSeparator, false, player);
        if (!design)
            break;
        designs.push_back(std::move(*design));
    }
    // Has to precede the sort: being stable, the sort then leaves designs with equal likes in the
    // reverse of their order in the text.
    std::ranges::reverse(designs);
    SortForPage(designs, type);
    return designs;
}

// Counts a row once however many of its fields match. Nothing is converted, so a row that
// `ReadRow` would refuse for a bad number still counts.
int CountDesigns(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(Split(text, kDesignRowSeparator), [](std::string_view row) {
        // By whole field and not by column: a separator in a caption shifts the columns after it, and
        // a row separator there leaves a piece of the row that must not count as well.
        return std::ranges::any_of(Split(row, kDesignFieldSeparator), [](std::string_view field) {
            return field == Design::kBeforeAfter || field == Design::kFourSides;
        });
    }));
}

// Throws `RecordError` by way of `Write` when one of the texts holds a separator. That is a
// `std::runtime_error`, so `Prepared` can turn it into a failed result.
std::string DesignChangeRecord(const Design& design) {
    return SeparatorRecord::Write({
        {"id", design.id},
        {"imageName", design.imageName},
        {"imageURL", design.originalImageURL},
        {"caption", design.caption},
        {"likeCount", design.likeCount},
        {"isLike", design.IsLike},
        {"ownerName", design.ownerName},
        {"location", design.location},
        {"dateTime", design.dateTime},
        {"templateType", design.templateType},
        {"shared", design.shared},
        {"deleted", design.deleted},
        {"ownerProfileImageURL", design.originalOwnerProfileImageURL},
        {"isSelfie", design.isSelfie},
        {"ModelType", design.ModelType},
        {"completionTime", design.completionTime},
        {"expiryTime", design.ExpiryTime},
        {"isLock", design.IsLock},
    });
}

} // namespace accounts
