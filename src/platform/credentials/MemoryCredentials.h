/*
 * Holds each secret in a map; Get looks a key up without adding it, so a key never set, one
 * deleted and one set to the empty text all read the same.
 */
#pragma once

#include "platform/credentials/Credentials.h"

#include <map>

namespace platform {

/// Keeps secrets until the run ends.
class MemoryCredentials final : public Credentials {
public:
    std::string Get(std::string_view key) override {
        const auto found = secrets.find(std::string(key));
        return found == secrets.end() ? std::string() : found->second;
    }
    void Set(std::string_view key, std::string_view secret) override { secrets[std::string(key)] = secret; }
    void Delete(std::string_view key) override { secrets.erase(std::string(key)); }

private:
    std::map<std::string, std::string> secrets;
};

} // namespace platform
