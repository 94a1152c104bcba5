#pragma once

#include "community/CompetitionPageType.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// One uploaded design. Times are seconds; dates count from 1970 in UTC.
class BarberResultPhotoInfo {
public:
    using Completed = std::function<void(bool success)>;

    static constexpr const char* kFourSides = "FourSides";
    static constexpr const char* kBeforeAfter = "BeforeAfter";

    int id = 0;
    std::string imageName;
    std::string imageURL;
    std::string caption;
    std::string ownerName;
    std::string location;
    int dateTime = 0;
    int likeCount = 0;
    std::string templateType;
    bool shared = false;
    bool deleted = false;
    std::string ownerProfileImageURL;
    bool isSelfie = false;
    std::string ModelType;
    int completionTime = 0;
    std::string completionTimeString;
    /// The owner is the player who was logged in when the list was read.
    bool canMakeChanges = false;
    /// This, `IsLock` and `ServerCurentTime` come with the player's own library only, and are 0 elsewhere.
    int ExpiryTime = 0;
    int IsLock = 0;
    int IsLike = 0;
    int ServerCurentTime = 0;
    /// The file names as they were received, which are what a change record sends back.
    std::string originalImageURL;
    std::string originalOwnerProfileImageURL;

    /// Reads a design list, dropping the rows that cannot be read, and sorts it for the page.
    static std::vector<BarberResultPhotoInfo> Make(std::string_view s, std::string_view fvSeparator,
                                                   std::string_view lineSeparator, CompetitionPageType type);
    /// Like `Make`, but never reads expiry or lock, and stops at the first row that cannot be read.
    static std::vector<BarberResultPhotoInfo> MakeLegacy(std::string_view s, std::string_view fvSeparator,
                                                         std::string_view lineSeparator,
                                                         CompetitionPageType type);

    /// Posts the record as it is now. `completed` may be empty; it runs only on success, whether or not
    /// this record still exists. A failure is logged.
    void UploadChanges(Completed completed) const;

    /// "hh:mm:ss", without days or sign.
    static std::string SecondsToString(int time);

    /// Lowest id first.
    int CompareTo(const BarberResultPhotoInfo& other) const;
    /// Most likes first.
    static int TopDesignsCompareTo(const BarberResultPhotoInfo& a, const BarberResultPhotoInfo& b);
    /// Highest id first.
    static int StandardDesignsCompareTo(const BarberResultPhotoInfo& a, const BarberResultPhotoInfo& b);
};

namespace accounts {

inline constexpr const char* kDesignFieldSeparator = "@";
inline constexpr const char* kDesignRowSeparator = ";";

/// The parser behind `BarberResultPhotoInfo::Make`, for a list read by `player`.
std::vector<BarberResultPhotoInfo> ParseDesignList(std::string_view text, std::string_view fieldSeparator,
                                                   std::string_view rowSeparator, CompetitionPageType type,
                                                   std::string_view player);
/// The parser behind `BarberResultPhotoInfo::MakeLegacy`.
std::vector<BarberResultPhotoInfo> ParseLegacyDesignList(std::string_view text,
                                                         std::string_view fieldSeparator,
                                                         std::string_view rowSeparator,
                                                         CompetitionPageType type, std::string_view player);

/// The rows of a design list that name a template. A row counts once, whatever else it holds.
int CountDesigns(std::string_view text);

/// Throws `RecordError` when a value holds a separator.
std::string DesignChangeRecord(const BarberResultPhotoInfo& design);

} // namespace accounts
