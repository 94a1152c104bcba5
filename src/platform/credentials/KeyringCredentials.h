#pragma once

#include "platform/credentials/Credentials.h"

#include <future>
#include <map>
#include <memory>

namespace platform {

/// The desktop's keyring. With none running, secrets are kept in memory until the run ends.
///
/// A keyring may stop to ask the user for a password, so it is only ever spoken to off the main thread:
/// changes are made behind the game's back, in order, and a read gives up after a moment.
class KeyringCredentials final : public Credentials {
public:
    /// Runs with different `profile`s, such as different data folders, do not see each other's secrets.
    explicit KeyringCredentials(std::string profile);
    ~KeyringCredentials() override;

    std::string Get(std::string_view key) override;
    void Set(std::string_view key, std::string_view secret) override;
    void Delete(std::string_view key) override;

private:
    class Keyring;

    /// Runs `job` on a worker once every earlier one has ended.
    void Enqueue(std::function<void()> job);

    std::unique_ptr<Keyring> keyring;
    /// What this run has read or written; a deleted secret is the empty text.
    std::map<std::string, std::string> known;
    std::future<void> lastJob;
};

} // namespace platform
