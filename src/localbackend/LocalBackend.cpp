#include "localbackend/LocalBackend.h"

#include "localbackend/HttpsServer.h"
#include "localbackend/Scripts.h"
#include "platform/config/Config.h"
#include "platform/files/Folders.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"

namespace localbackend {
namespace {

/// The largest picture, and room for the form around it.
constexpr std::size_t kLargestBody = PictureFolder::kLargestPicture + (64 << 10);

class LocalBackend final : public platform::Service {
public:
    // The form may hold 8,454,144 bytes in all, 64 KiB more than a picture may. A picture slightly
    // over its limit thus still arrives, and is answered with TooLarge, not as a malformed form.
    LocalBackend(const std::filesystem::path& folder, const Identity& identity, const std::string& version)
        : scripts(folder, platform::Get<platform::Clock>(), version),
          server(identity, kLargestBody, [this](const Request& request) { return scripts.Answer(request); }) {
    }

    std::string Host() const { return fmt::format("{}:{}", HttpsServer::kAddress, server.Port()); }

private:
    // Declared before the server, whose handler uses it: the server is then destroyed first, and
    // waits for running handlers while the scripts still exist.
    Scripts scripts;
    HttpsServer server;
};

void Start(platform::Services& services, const std::string& version, platform::Config& config) {
    const std::filesystem::path folder = DataFolder();
    std::filesystem::create_directories(folder);
    // Replaces the whole mode, so group and others lose access even to a folder that was there
    // before. This comes before any secret is written into it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);

    const Identity identity = Identity::LoadOrCreate(folder);
    const std::string host = services.Provide<LocalBackend>(folder, identity, version).Host();
    const std::string origin = "https://" + host;
    platform::Get<platform::Http>().TrustOrigin(origin, {.caCertificate = identity.certificate,
                                                         .clientCertificate = identity.certificate,
                                                         .clientKey = identity.privateKey});
    config.accountHost = host;
    config.secondHost = host;
    // Always its own: the e-mail addresses that it keeps are matched by their envelopes.
    config.aesKey = identity.aesKey;
    // A configured address is kept, so these requests can go elsewhere while accounts stay local.
    if (config.restBaseUrl.empty())
        config.restBaseUrl = origin + "/";
    platform::LogInfo("No hosts are configured, so accounts are kept by the local server at {}", origin);
}

} // namespace

std::filesystem::path DataFolder() {
    return platform::Get<platform::Folders>().persistentData / "LocalServer";
}

void StartUnlessHostsAreConfigured(platform::Services& services, const std::string& version) {
    platform::Config& config = platform::Get<platform::Config>();
    // One configured host is enough to stay out. After a successful start both are set, so a
    // second call does nothing.
    if (!config.accountHost.empty() || !config.secondHost.empty())
        return;
    try {
        Start(services, version, config);
    } catch (const std::exception& error) {
        platform::LogError("The local server could not start: {}", error.what());
    }
}

} // namespace localbackend
