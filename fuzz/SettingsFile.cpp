// The settings file, as it may be found after a crash or a hand edit: it loads, takes a change, saves, and
// loads again as it was saved.

#include "Target.h"
#include "platform/files/Files.h"
#include "platform/settings/FileSettings.h"

#include <unistd.h>

#include <filesystem>

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "trimvale-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

} // namespace

FUZZ_TARGET(SettingsFile) {
    const std::string_view text = fuzz::Text(input);
    const auto parsed = platform::FileSettings::Parse(text);

    const std::filesystem::path file = Folder() / "settings.json";
    std::filesystem::remove(std::filesystem::path(file) += ".damaged");
    platform::ReplaceFile(file, platform::AsBytes(text));
    platform::FileSettings settings(file);
    if (parsed && settings.All() != *parsed)
        __builtin_trap();
    settings.SetInt("DrawnCount", 3);
    if (!settings.Save())
        __builtin_trap();
    const platform::FileSettings reloaded(file);
    if (reloaded.All() != settings.All())
        __builtin_trap();
}
