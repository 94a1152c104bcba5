/*
 * Keeps the latest shared content for drawing, and opens its file through the URL opener.
 */
#include "platform/share/DesktopShareSheet.h"

#include "platform/url/PercentEncoding.h"
#include "platform/url/UrlOpener.h"

namespace platform {

void DesktopShareSheet::Show(Content content) {
    shown = std::move(content);
    ++revision;
}

bool DesktopShareSheet::OpenFile() const {
    if (!shown)
        return false;
    std::string url = "file://";
    for (const std::filesystem::path& segment : std::filesystem::absolute(shown->file).relative_path())
        url += '/' + PercentEncode(segment.string());
    return Get<UrlOpener>().Open(url);
}

} // namespace platform
