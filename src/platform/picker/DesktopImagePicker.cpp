/*
 * Reads folders into listings and carries the player's choice back to the caller. Pick stores the
 * callback, looks for a folder that exists and lists it through Browse, which replaces the listing
 * and raises the revision. Choosing and cancelling both end in Close, which queues the callback
 * for a later Poll to run.
 */
#include "platform/picker/DesktopImagePicker.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string LowerCase(std::string text) {
    // std::tolower is undefined for most negative values, which a plain char of a non-ASCII name
    // can have, hence the cast.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

bool HasPictureExtension(const fs::path& file) {
    const std::string extension = LowerCase(file.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

template <class Key, class Order>
std::vector<fs::path> SortedByKey(std::vector<std::pair<Key, fs::path>> keyed, Order order) {
    // Whole pairs are compared, so equal keys fall back to the path.
    std::ranges::sort(keyed, order);
    std::vector<fs::path> paths;
    for (auto& entry : keyed)
        paths.push_back(std::move(entry.second));
    return paths;
}

DesktopImagePicker::Listing List(const fs::path& folder) {
    std::vector<std::pair<std::string, fs::path>> folders;
    std::vector<std::pair<fs::file_time_type, fs::path>> pictures;

    // An error in `failure` ends the loop and keeps the entries found so far; an `ignored` one
    // affects a single entry. A picture whose time cannot be read gets the earliest time and sorts
    // last.
    std::error_code failure, ignored;
    for (fs::directory_iterator entry{folder, failure}, end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('.'))
            continue;
        if (entry->is_directory(ignored))
            folders.emplace_back(LowerCase(name), entry->path());
        else if (HasPictureExtension(name) && entry->is_regular_file(ignored))
            pictures.emplace_back(entry->last_write_time(ignored), entry->path());
    }
    return {folder, SortedByKey(std::move(folders), std::less{}),
            SortedByKey(std::move(pictures), std::greater{})};
}

} // namespace

DesktopImagePicker::DesktopImagePicker(fs::path startFolder) : listing{std::move(startFolder)} {}

PickerPermission DesktopImagePicker::Pick(Picked picked, std::string newTitle, std::string_view) {
    // Ends an earlier pick with nothing chosen before its callback is overwritten.
    Cancel();
    waiting = std::move(picked);
    title = std::move(newTitle);

    std::error_code ignored;
    // CanGoUp is false at the root and for an empty path, so the climb ends even when no folder
    // exists.
    while (CanGoUp() && !fs::is_directory(listing.folder, ignored))
        listing.folder = listing.folder.parent_path();
    Browse(listing.folder);
    return PickerPermission::Granted;
}

void DesktopImagePicker::Browse(fs::path folder) {
    listing = List(folder);
    ++revision;
}

void DesktopImagePicker::Close(std::optional<fs::path> file) {
    // Emptying `waiting` closes the picker at once, so a second Close queues nothing.
    if (waiting)
        answers.Add([picked = std::exchange(waiting, {}), file = std::move(file)] { picked(file); });
}

} // namespace platform
