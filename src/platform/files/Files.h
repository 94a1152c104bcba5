#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline constexpr std::size_t kLargestFile = std::size_t{256} << 20;

/// The whole of a regular file; nothing when it cannot be read or is larger than `limit`.
std::optional<Bytes> ReadFile(const std::filesystem::path& path, std::size_t limit = kLargestFile);

enum class FileAccess { Ordinary, OwnerOnly };

/// Either way survives a kill. Only waiting for the disk also promises the new content after a power cut,
/// and it can take longer than a frame.
enum class FileFlush { WaitForDisk, LeaveToSystem };

/// Replaces the file whole, making its folder if need be: a kill or a failure leaves the old file or the
/// new one, and never part of either. Throws `std::system_error`. Safe on any thread.
void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                 FileAccess access = FileAccess::Ordinary, FileFlush flush = FileFlush::WaitForDisk);

/// Removes, below `folder`, the partial files that `ReplaceFile` left when a process was killed while it
/// wrote; those of a process that still runs stay. Returns how many went. Never throws.
int RemoveLeftoverPartialFiles(const std::filesystem::path& folder);

} // namespace platform
