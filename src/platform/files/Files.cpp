/*
 * Reads files whole and replaces them whole. ReplaceFile writes a partial file in the target's
 * folder and renames it over the target, so a reader finds the old content or the new. The partial
 * file's name carries the writer's process number, which RemoveLeftoverPartialFiles reads back
 * with WriterOf to tell abandoned files from those in use.
 */
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartialPrefix = ".partial-";

/// The process that wrote a partial file, from its name: ".partial-PID-SERIAL".
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.starts_with(kPartialPrefix))
        return std::nullopt;
    name.remove_prefix(kPartialPrefix.size());
    pid_t pid = 0;
    std::size_t digits = 0;
    // Nine digits at most keep the sum within a 32-bit pid_t. ".partial-1234-7" gives 1234;
    // ".partial-12" has no second dash and gives nothing.
    for (; digits < name.size() && name[digits] >= '0' && name[digits] <= '9' && digits < 9; ++digits)
        pid = pid * 10 + (name[digits] - '0');
    if (digits == 0 || digits >= name.size() || name[digits] != '-' || pid <= 0)
        return std::nullopt;
    return pid;
}

// Owns a descriptor and closes it on each way out of the scope; a negative number, from a failed
// open, is left alone.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }

    const int number;
};

[[noreturn]] void FailToWrite(const fs::path& path) {
    // Read first, since building the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

/// Makes a file beside `path` under a name that no other thread or process is using.
int CreateBeside(const fs::path& path, FileAccess access, fs::path& created) {
    static std::atomic<unsigned> serial = 0;
    // The mode applies from the moment of creation, so an OwnerOnly file never has permissions for
    // group or others, not even while it is being written.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    for (;;) {
        // rename works only within one file system, hence the folder of path itself.
        created = path.parent_path() / fmt::format("{}{}-{}", kPartialPrefix, ::getpid(), serial++);
        const int number = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (number >= 0)
            return number;
        if (errno != EEXIST)
            FailToWrite(path);
    }
}

bool WriteAll(const Descriptor& file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<Bytes> ReadFile(const fs::path& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.number < 0 || ::fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > limit)
        return std::nullopt;

    // An empty file gives empty bytes, not nothing. If the file shrinks after fstat, read returns
    // 0 early and the result is nothing rather than a short copy.
    Bytes bytes(static_cast<std::size_t>(status.st_size));
    for (std::span<std::uint8_t> rest = bytes; !rest.empty();) {
        const ssize_t got = ::read(file.number, rest.data(), rest.size());
        if (got > 0)
            rest = rest.subspan(static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

void ReplaceFile(const fs::path& path, std::span<const std::uint8_t> bytes, FileAccess access,
                 FileFlush flush) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());

    fs::path partial;
    const Descriptor file(CreateBeside(path, access, partial));
    // The flush comes before the rename, or a power cut could leave the final name on content that
    // never reached the disk.
    const bool whole =
        WriteAll(file, bytes) && (flush == FileFlush::LeaveToSystem || ::fsync(file.number) == 0);
    if (whole && ::rename(partial.c_str(), path.c_str()) == 0)
        return;

    // unlink may change errno, and the exception has to tell why the writing failed.
    const int cause = errno;
    ::unlink(partial.c_str());
    errno = cause;
    FailToWrite(path);
}

int RemoveLeftoverPartialFiles(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().string());
        // Signal 0 fails with ESRCH only when no such process runs.
        std::error_code ignored;
        // For a running process of another user, kill fails with EPERM, so its file stays. So does
        // a file whose process number has since passed to another process.
        if (writer && *writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH &&
            entry->is_regular_file(ignored) && fs::remove(entry->path(), ignored))
            ++removed;
    }
    return removed;
}

} // namespace platform
