#pragma once

#include "engine/assets/Assets.h"

#include <future>
#include <map>

namespace engine {

/// The state behind `Assets`.
class AssetStore {
public:
    /// With `waitForLoads`, a poll waits for the background work instead of leaving it for a later frame.
    AssetStore(std::filesystem::path folder, bool waitForLoads);

    /// Runs the completions that are due.
    void Poll();

private:
    friend class Assets;

    struct Job {
        /// Not valid for a job that only waits for the next frame.
        std::future<TexturePtr> decoding;
        std::function<void(TexturePtr)> complete;
    };

    void InNextFrame(std::function<void()> action);
    void Decode(const std::filesystem::path& file, std::function<void(TexturePtr)> complete);
    void DropUnused();

    std::filesystem::path folder;
    bool waitForLoads;
    std::vector<Job> jobs;
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    std::map<std::string, std::shared_ptr<Font>> fonts;
    std::map<std::string, Template> templates;
    /// Calls within one frame share one release.
    OperationPtr pendingRelease;
};

} // namespace engine
