/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it on
 * destruction.
 */
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>

namespace support {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "trimvale-test-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace support
