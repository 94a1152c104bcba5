/*
 * Finds assets by address, keeps them in the store's maps and runs the work that must wait for a
 * later frame. Background decodes and postponed actions share one job list, which AssetStore::Poll
 * works through, so their results appear only when Poll is called. A cached asset has one
 * reference from its map, and ReleaseUnused drops those that have no other.
 */
#include "engine/assets/Assets.h"

#include "engine/Runtime.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Font.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <malloc.h>

namespace engine {
namespace {

constexpr int kSmallestMappedBlock = 512 << 10;

AssetStore& Store() {
    return Runtime::Current().assets;
}

// Null when the file cannot be read or decoded. AssetStore::Decode runs this on another thread, so
// it must keep clear of the store and its maps.
TexturePtr DecodeFile(const std::filesystem::path& file) {
    const auto bytes = platform::ReadFile(file);
    auto texture = std::make_shared<Texture>();
    texture->name = file.stem();
    return bytes && DecodeImage(*bytes, *texture) ? texture : nullptr;
}

void LogUnloadable(const std::string& address) {
    platform::LogError("The asset {} could not be loaded", address);
}

platform::Bytes ReadOrThrow(const std::string& address) {
    auto bytes = platform::ReadFile(Assets::Folder() / address);
    if (!bytes)
        throw std::runtime_error(
            fmt::format("the asset {} is missing from {}", address, Assets::Folder().string()));
    return std::move(*bytes);
}

} // namespace

AssetStore::AssetStore(std::filesystem::path folder, bool waitForLoads)
    : folder(std::move(folder)), waitForLoads(waitForLoads) {
    // Left to itself, the allocator raises this limit past the size of a picture. Pictures then come from the
    // decoding threads' heaps, which keep much of the memory after it is freed.
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
}

void AssetStore::InNextFrame(std::function<void()> action) {
    // A job without a future counts as due at the next Poll.
    jobs.push_back({{}, [action = std::move(action)](const TexturePtr&) { action(); }});
}

void AssetStore::Decode(const std::filesystem::path& file, std::function<void(TexturePtr)> complete) {
    // Joining paths lets an absolute `file` replace the folder altogether, which is how
    // LoadTextureAsync accepts files from elsewhere.
    jobs.push_back({std::async(std::launch::async, DecodeFile, folder / file), std::move(complete)});
}

void AssetStore::Poll() {
    // The list is taken out first because completions may add jobs while it is being walked.
    // Those, and the decodes put back as unfinished, wait for the next Poll.
    for (Job& job : std::exchange(jobs, {})) {
        const bool decodes = job.decoding.valid();
        if (decodes && !waitForLoads &&
            job.decoding.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
            jobs.push_back(std::move(job));
        else
            platform::Contain("an asset load", [&] { job.complete(decodes ? job.decoding.get() : nullptr); });
    }
}

void AssetStore::DropUnused() {
    // A count of 1 is the map's own reference, and 0 is an empty entry left by a failed load. A
    // texture still being streamed is also held by its completion, so it survives.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() <= 1; };
    std::erase_if(textures, isUnused);
    std::erase_if(clips, isUnused);
    std::erase_if(fonts, isUnused);
    malloc_trim(0);
}

const std::filesystem::path& Assets::Folder() {
    return Store().folder;
}

TexturePtr Assets::GetTexture(const std::string& address) {
    // A reference into the map, so assigning to it fills the cache.
    TexturePtr& texture = Store().textures[address];
    if (!texture)
        texture = DecodeFile(Folder() / address);
    if (!texture) {
        LogUnloadable(address);
        // The blank texture is cached as well, so a bad address is read and logged once, not at
        // each call. It is tried again only after ReleaseUnused has dropped the entry.
        texture = std::make_shared<Texture>();
    }
    return texture;
}

TexturePtr Assets::StreamTexture(const std::string& address) {
    TexturePtr& texture = Store().textures[address];
    if (!texture) {
        texture = std::make_shared<Texture>();
        // The decoded pixels are copied into the texture already handed out, so everyone holding
        // it sees them. Until then GetTexture finds this entry too and returns it without pixels.
        Store().Decode(address, [texture, address](const TexturePtr& decoded) {
            if (decoded)
                texture->CopyFrom(*decoded);
            else
                LogUnloadable(address);
        });
    }
    return texture;
}

std::shared_ptr<AudioClip> Assets::GetClip(const std::string& address) {
    std::shared_ptr<AudioClip>& clip = Store().clips[address];
    // A failed clip leaves a null entry, so the next call tries the file again and logs again.
    if (!clip)
        clip = AudioClip::Open(Folder() / address);
    if (!clip)
        LogUnloadable(address);
    return clip;
}

std::shared_ptr<Font> Assets::GetFont(const std::string& address) {
    std::shared_ptr<Font>& font = Store().fonts[address];
    if (!font)
        font = std::make_shared<Font>(ReadOrThrow(address));
    return font;
}

std::string Assets::ReadText(const std::string& address) {
    return std::string{platform::AsText(ReadOrThrow(address))};
}

std::shared_ptr<ValueOperation<std::vector<std::filesystem::path>>>
Assets::Locate(const std::string& address) {
    auto operation = std::make_shared<ValueOperation<std::vector<std::filesystem::path>>>();
    // The error code overload reports a failed lookup as no file instead of throwing.
    if (std::error_code error; std::filesystem::is_regular_file(Folder() / address, error))
        operation->result.push_back(Folder() / address);
    // Looking on the disk is too quick to be worth a frame's wait.
    operation->Finish();
    return operation;
}

TextureLoad Assets::LoadTextureAsync(const std::filesystem::path& file) {
    auto load = std::make_shared<TextureLoad::element_type>();
    Store().Decode(file, [load](TexturePtr decoded) {
        load->result = std::move(decoded);
        load->Finish();
    });
    return load;
}

void Assets::RegisterTemplate(const std::string& address, Template recipe) {
    Store().templates[address] = std::move(recipe);
}

InstanceLoad Assets::InstantiateAsync(const std::string& address, SceneObject& parent) {
    auto load = std::make_shared<InstanceLoad::element_type>();
    // The parent is kept as a handle, since it may be destroyed before this runs.
    Store().InNextFrame([load, address, parent = Handle<SceneObject>{parent}] {
        // Already done means that Release got here first, so nothing is built.
        if (load->IsDone())
            return;
        load->Finish();
        const auto recipe = Store().templates.find(address);
        if (recipe == Store().templates.end())
            LogUnloadable(address);
        else if (parent)
            load->result = Instantiate(recipe->second, parent);
    });
    return load;
}

void Assets::Release(const InstanceLoad& load) {
    if (!load)
        return;
    // Marks a load that is still waiting as done, which makes its queued action return without
    // building.
    load->Finish();
    if (load->result)
        load->result->Destroy();
}

OperationPtr Assets::ReleaseUnused() {
    AssetStore& store = Store();
    if (!store.pendingRelease) {
        store.pendingRelease = std::make_shared<Operation>();
        store.InNextFrame([&store] {
            store.DropUnused();
            // The field is cleared before finishing, so a release asked for in response starts a
            // new one instead of joining this finished one.
            std::exchange(store.pendingRelease, nullptr)->Finish();
        });
    }
    return store.pendingRelease;
}

} // namespace engine
