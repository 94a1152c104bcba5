/*
 * Starts the desktop game: reads the command line, provides the platform services, then runs the
 * application until it returns. The services are built in order, since later ones take folders and
 * settings that earlier ones hold. Errors thrown on the way surface in `main`, which turns them
 * into one line on stderr and a failing exit code.
 */
#include "engine/Application.h"
#include "localbackend/LocalBackend.h"
#include "platform/advertising/HouseAds.h"
#include "platform/album/FolderAlbum.h"
#include "platform/analytics/LogAnalytics.h"
#include "platform/camera/NoCamera.h"
#include "platform/clock/SystemClock.h"
#include "platform/config/Config.h"
#include "platform/consent/LocalConsent.h"
#include "platform/credentials/KeyringCredentials.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/http/CurlHttp.h"
#include "platform/log/DesktopLog.h"
#include "platform/log/Log.h"
#include "platform/permissions/DesktopPermissions.h"
#include "platform/picker/DesktopImagePicker.h"
#include "platform/settings/FileSettings.h"
#include "platform/share/DesktopShareSheet.h"
#include "platform/url/DesktopUrlOpener.h"
#include "platform/workers/WorkerPool.h"
#include "scenes/GameScenes.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

using namespace platform;

// An empty path means that its option was not given.
struct CommandLine {
    engine::Vec2i size{540, 960};
    std::filesystem::path dataDir;
    std::filesystem::path config;
};

// Reads a number, one character and a number: "540x960" gives 540, 'x' and 960. Throws for
// anything else, or for a side out of range, as in "100x960".
engine::Vec2i ParseSize(const std::string& text) {
    constexpr int kSmallest = 120, kLargest = 8192;
    engine::Vec2i size;
    char cross = 0;
    std::istringstream stream(text);
    stream >> size.x >> cross >> size.y;
    // The last number must run to the end of the text, so "540x960px" is refused, and so is a
    // trailing space.
    if (!stream || !stream.eof() || cross != 'x' || std::min(size.x, size.y) < kSmallest ||
        std::max(size.x, size.y) > kLargest)
        throw std::runtime_error(fmt::format(
            "--size takes WxH, such as 540x960, with each side from {} to {}", kSmallest, kLargest));
    return size;
}

/// Nothing when the command line only asked for help or the version, which have been printed by then.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
    CommandLine parsed;
    // The default that counts: it always replaces the one in `CommandLine`, and the help shows it.
    std::string size = "540x960";
    CLI::App parser{"Trimvale, a hair-cutting game", "trimvale"};
    parser.add_option("--size", size, "The window's size in pixels")->type_name("WxH")->capture_default_str();
    parser
        .add_option("--data-dir", parsed.dataDir, "Write everything below this folder, not the XDG folders")
        ->type_name("DIR");
    parser.add_option("--config", parsed.config, "A JSON file of hosts, keys, ad units and store links")
        ->type_name("FILE");
    parser.set_version_flag("--version", "Trimvale " TRIMVALE_VERSION);
    try {
        // Help and version requests arrive as `CLI::Success`. Real mistakes are other exceptions,
        // which pass through to `main`.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    }
    // Parsed only now, so a request for help is answered even beside a bad size.
    parsed.size = ParseSize(size);
    return parsed;
}

void ProvideDesktopServices(Services& services, const CommandLine& commandLine) {
    auto& folders = services.Provide<Folders>();
    folders.UseDesktopDefaults();
    // Has to follow the defaults, which it overrides, and precede every use of a folder below.
    if (!commandLine.dataDir.empty())
        folders.WriteBelow(commandLine.dataDir);
    auto& config = services.Provide<Config>();
    if (!commandLine.config.empty())
        config.Load(commandLine.config);
    scenes::RequireAssets(folders.assets);

    // Opened before the clean-up, which has something to report.
    services.Provide<Log, DesktopLog>(folders.persistentData / "trimvale.log");
    // A folder with nothing to remove counts 0 and logs nothing.
    for (const auto& folder : {folders.persistentData, folders.temporaryCache})
        if (const int removed = RemoveLeftoverPartialFiles(folder))
            LogInfo("Removed {} partial files that an earlier run left in {}", removed, folder.string());
    services.Provide<Clock, SystemClock>();
    services.Provide<StoredSettings, FileSettings>(folders.persistentData / "settings.json");
    services.Provide<WorkerPool>();
    // `caFile` is read here, so the configuration must have been loaded by now.
    services.Provide<Http, CurlHttp>(config.caFile);
    services.Provide<Credentials, KeyringCredentials>(folders.persistentData.string());
    // While this call runs it can find only the services provided above it, so moving it up would
    // take some of them away.
    localbackend::StartUnlessHostsAreConfigured(services, TRIMVALE_VERSION);
    services.Provide<Permissions, DesktopPermissions>();
    services.Provide<ImagePicker, DesktopImagePicker>(folders.pictures);
    services.Provide<PhotoAlbum, FolderAlbum>(folders.pictures);
    services.Provide<ShareSheet, DesktopShareSheet>();
    services.Provide<DeviceCamera, NoCamera>();
    services.Provide<UrlOpener, DesktopUrlOpener>();
    services.Provide<Advertising, HouseAds>();
    services.Provide<Consent, LocalConsent>();
    services.Provide<Analytics, LogAnalytics>();
}

void Play(const CommandLine& commandLine) {
    // Declared before the application and so destroyed after it: the services outlast everything
    // that the application still does with them while it is torn down.
    Services services;
    ProvideDesktopServices(services, commandLine);
    engine::Application application(services, {.title = "Trimvale",
                                               .version = TRIMVALE_VERSION,
                                               .windowSize = commandLine.size,
                                               .seed = std::random_device{}(),
                                               .development = TRIMVALE_DEVELOPMENT});
    // The scenes must be registered before `Run`, which does not return until the game is over.
    scenes::RegisterGameScenes();
    application.Run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (const auto commandLine = ParseCommandLine(argc, argv))
            Play(*commandLine);
        // Also reached when only help or the version was asked for, which counts as success.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "trimvale: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
