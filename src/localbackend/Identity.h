#pragma once

#include <filesystem>
#include <string>

namespace localbackend {

/// The secrets that the game and its local server share. Never log them.
struct Identity {
    /// PEM texts. The certificate is its own authority, and serves both the server and the game.
    std::string certificate;
    std::string privateKey;
    /// The key string of `Sealwick`.
    std::string aesKey;

    /// Reads the files in `folder`, and makes anew, for the owner only, those that are missing or damaged.
    static Identity LoadOrCreate(const std::filesystem::path& folder);
};

} // namespace localbackend
