#pragma once

#include <filesystem>
#include <string>

/// What the saver and the gallery agree on.
namespace saved_designs {

inline constexpr const char* kBeforeAfterPrefix = "BA";
inline constexpr const char* kFourSidesPrefix = "FS";
inline constexpr const char* kAlbum = "Trimvale";

std::filesystem::path Folder();
/// The local time as file names carry it: "20250317142530".
std::string TimeStamp();
/// Tells the player how a copy to the photo album went.
void ReportAlbumCopy(bool success);
void ReportFailure();

} // namespace saved_designs
