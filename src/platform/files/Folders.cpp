/*
 * Works out where the game reads and writes. UseDesktopDefaults takes each writable folder from
 * its XDG variable, or from a fallback when the variable is unset or relative. WriteBelow replaces
 * the three writable folders and leaves assets alone, so it has to come second when both are used.
 */
#include "platform/files/Folders.h"

#include "platform/files/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "trimvale";

/// The XDG rules say that a relative path in one of their variables is to be ignored.
fs::path FromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? fs::path(value) : fallback;
}

fs::path Home() {
    const passwd* user = ::getpwuid(::getuid());
    // HOME wins; the user database and then the current folder stand in for it.
    return FromEnvironment("HOME", user ? fs::path(user->pw_dir) : fs::current_path());
}

/// The pictures folder has a translated name, which the desktop records in user-dirs.dirs.
fs::path PicturesFolder(const fs::path& home) {
    constexpr std::string_view kAssignment = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kBelowHome = "$HOME/";

    const fs::path listing = FromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs";
    // A listing that cannot be read counts as one without lines, which leads to the fallback at
    // the end.
    std::istringstream lines{std::string(AsText(ReadFile(listing).value_or(Bytes{})))};
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kAssignment))
            continue;
        // In XDG_PICTURES_DIR="$HOME/Bilder" the closing quote is at index 30 and the assignment
        // takes 18 characters, so 12 remain, and the result is Bilder below home.
        const std::string value = line.substr(kAssignment.size(), line.rfind('"') - kAssignment.size());
        if (value.starts_with(kBelowHome))
            return home / value.substr(kBelowHome.size());
        if (value.starts_with('/'))
            return value;
    }
    return home / "Pictures";
}

} // namespace

void Folders::UseDesktopDefaults() {
    const fs::path home = Home();
    // The link names the running program, whatever the current folder is.
    assets = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    persistentData = FromEnvironment("XDG_DATA_HOME", home / ".local/share") / kGameFolder;
    temporaryCache = FromEnvironment("XDG_CACHE_HOME", home / ".cache") / kGameFolder;
    pictures = FromEnvironment("XDG_PICTURES_DIR", PicturesFolder(home));
}

void Folders::WriteBelow(const fs::path& root) {
    const fs::path base = fs::absolute(root);
    persistentData = base / "data";
    temporaryCache = base / "cache";
    pictures = base / "pictures";
}

} // namespace platform
