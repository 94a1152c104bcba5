#pragma once

#include "platform/Services.h"

#include <filesystem>
#include <string>

namespace localbackend {

/// Where the local server keeps its secrets, its database and its pictures.
std::filesystem::path DataFolder();

/// Unless a host of the account backend is configured, starts the stand-in for it inside this process,
/// and points `Config` and `Http` at it. It runs for as long as `services` lives, which must already
/// provide `Config`, `Folders`, `Clock` and `Http`. `version` is the game's own.
///
/// A server that cannot start is logged and done without: the salon works with no account.
void StartUnlessHostsAreConfigured(platform::Services& services, const std::string& version);

} // namespace localbackend
