/*
 * Settles where designs are kept, how their names are stamped and what the player is told about
 * the outcome.
 */
#include "pictures/gallery/SavedDesigns.h"

#include "platform/clock/Calendar.h"
#include "platform/files/Folders.h"
#include "shell/Toast.h"
#include "shell/pages.h"

namespace saved_designs {

std::filesystem::path Folder() {
    return platform::Get<platform::Folders>().persistentData / "SavedImages";
}

std::string TimeStamp() {
    // Each field is padded to a fixed width, so sorting stamps as text also sorts them by local
    // time.
    return platform::FormatTime(platform::Get<platform::Clock>().LocalNow(), "%Y%m%d%H%M%S");
}

void ReportAlbumCopy(bool success) {
    if (success)
        white::pages->Toast->ShowToast("Success", "Design saved to gallery.");
    else
        ReportFailure();
}

void ReportFailure() {
    white::pages->Toast->ShowToast("Sorry", "Design failed to save");
}

} // namespace saved_designs
