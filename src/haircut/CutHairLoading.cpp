/*
 * Loads a character's pictures in the background and hands them to the caches, the per-side
 * textures and the expression materials. CacheCharacterAsync finishes at once, joins the load
 * under way or starts a new one, for which RequestTextures asks for the pictures with pauses
 * between them. Answers come back through Request, which counts and stores them and runs the
 * completions when the count is full. newestLoad identifies the current load, so that late answers
 * to an earlier one are dropped.
 */
#include "haircut/CutHair.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/ImageCodec.h"
#include "haircut/selfie/BorrowedHair.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"
#include "shell/pages.h"

using namespace engine;

struct CutHair::Load {
    /// Skin, whiskers and hair of four sides; faces and expressions are added as they are requested.
    int totalNeeded = 12;
    // Counts answers, including those of pictures that failed to load.
    int totalDone = 0;
    float prog = 0;
    ChoosingCharacterProgress progress;
    /// Emptied when the load completes, which it does once.
    std::vector<FinishedCachingCharacter> completions;
    RoutineHandle requests;
};

namespace {

constexpr std::string_view kPackagedPrefix = "_s_/";
constexpr std::string_view kDeviceFilePrefix = "/data";
constexpr std::string_view kWebPrefix = "https://";

/// A phone shows its packaged pictures at about their own size, and point-filters them.
FilterMode FilterFor(std::string_view path) {
    // Only the device prefix is exempt, so on a phone a picture from the web is point-filtered as
    // well.
    const bool onPhone = Application::Platform() != RuntimePlatform::Linux && !Application::IsDevelopment();
    return onPhone && !path.starts_with(kDeviceFilePrefix) ? FilterMode::Point : FilterMode::Bilinear;
}

// Takes its arguments by value, because the routine resumes after the caller's own strings may be
// gone.
Routine ReadTexture(std::string path, CutHair::GotTexture deliver) {
    const TextureLoad load = Assets::LoadTextureAsync(path);
    co_await load;
    deliver(std::move(load->result));
}

// Gives null both for a failed request and for a body that cannot be decoded. The body is read
// only after success.
TexturePtr Decoded(const platform::HttpResult& result) {
    const auto texture = std::make_shared<Texture>();
    return result.IsSuccess() && DecodeImage(platform::AsBytes(result.response->body), *texture) ? texture
                                                                                                 : nullptr;
}

// Stands in for a picture that failed to load. It has no pixels, so ShowSideTextures finds such a
// face empty and keeps its layer hidden.
TexturePtr MakeEmptyTexture() {
    return std::make_shared<Texture>(0, 0, PixelFormat::ARGB32);
}

} // namespace

Routine CutHair::CacheCharacterAsync(CharacterType type, FinishedCachingCharacter finished,
                                     ChoosingCharacterProgress progress, bool /*reset*/) {
    if (toolTypeToInfo.empty() || characterTypeToInfo.empty() || !white::pages)
        Init();
    // Completions are called without a check, and IsLoading takes an empty list to mean that
    // nothing is loading, so each load needs a callable entry.
    if (!finished)
        finished = [] {};

    if (!initialCache && currentlyCachedCharacter == type) {
        // A cached front skin is enough to finish at once, even if other pictures are still on
        // their way.
        if (CharacterSkinCaches.contains(SideType::Front)) {
            finished();
            co_return;
        }
        // Starting over would cost the load that is under way its completion.
        if (IsLoading()) {
            newestLoad->completions.push_back(std::move(finished));
            co_return;
        }
    }

    CancelLoad();
    if (std::exchange(currentlyCachedCharacter, type) != type)
        ForgetCharacter();
    // Has to come after CancelLoad and ForgetCharacter, which can both set it to true. Cleared
    // earlier, it could make the next call for this character load everything again.
    initialCache = false;

    // newestLoad must be set before the first request goes out, since Request drops answers to any
    // other load.
    const auto load = newestLoad = std::make_shared<Load>();
    load->progress = std::move(progress);
    load->completions.push_back(std::move(finished));
    load->requests = StartRoutine(RequestTextures(load, type));
    // Waits until the requests have been made, not until they are answered; only the completions
    // tell that.
    co_await load->requests;
}

Routine CutHair::RequestTextures(LoadPtr load, CharacterType type) {
    for (const SideType side : kSides)
        co_await RequestSide(load, side, Character(type).Side(side));
    RequestExpressions(load, Character(type).Front);
}

// The side is copied, so a change to its paths during the pauses does not mix two styles within
// one side.
Routine CutHair::RequestSide(LoadPtr load, SideType side, SideInfo info) {
    const WaitForSeconds pause{WaitForLoadTime};

    Request(load, info.SkinPath, [this, side](TexturePtr skin) {
        // A selfie's photo is on screen during its load, and should not wait for the hair.
        if (side == EditorSide)
            Skin->SetTexture(PropertyId::MainTexture(), skin);
        CharacterSkinCaches[side] = std::move(skin);
    });
    co_await pause;

    if (info.HasHiResFace()) {
        // Raised before the request, so that the answer cannot meet a total that leaves it out.
        ++load->totalNeeded;
        Request(load, info.HiResFacePath,
                [this, side](TexturePtr face) { HiResFaceCaches[side] = std::move(face); });
        co_await pause;
    }

    Request(load, info.WhiskersPath,
            std::bind_front(&CutHair::StoreCut, this, side, &SideTextureInfo::WhiskersTexture));
    co_await pause;
    Request(load, info.HairPath,
            std::bind_front(&CutHair::StoreCut, this, side, &SideTextureInfo::HairTexture));
    co_await pause;
    co_await Assets::ReleaseUnused();
}

void CutHair::RequestExpressions(const LoadPtr& load, const SideInfo& front) {
    const TexturePtr blank = MakeBlankTexture();
    const auto expressions = front.Expressions();
    for (std::size_t i = 0; i < ExpressionMats.size(); ++i) {
        const auto store = [material = ExpressionMats[i]](TexturePtr overlay) {
            material->SetTexture(PropertyId::MainTexture(), std::move(overlay));
        };
        // Clears the previous character's overlay first. A material without an expression, or
        // whose expression has no path, stays clear.
        store(blank);
        if (i < expressions.size() && !expressions[i].Path.empty()) {
            ++load->totalNeeded;
            Request(load, expressions[i].Path, store);
        }
    }
}

void CutHair::Request(const LoadPtr& load, const std::string& path, GotTexture store) {
    GetTextureFromPath(path, [this, load, store = std::move(store)](TexturePtr texture) {
        if (load != newestLoad)
            return;
        // A failed picture arrives as an empty texture and counts too, so one bad path does not
        // hold up the completions.
        ++load->totalDone;
        // Runs one picture ahead: with 12 needed, the first answer gives 2/12 and the eleventh
        // already gives 1. The clamp holds the twelfth, 13/12, at 1.
        load->prog = Clamp01(static_cast<float>(load->totalDone + 1) / static_cast<float>(load->totalNeeded));
        if (load->progress)
            load->progress(load->prog);
        store(std::move(texture));
        // The picture is stored first, so completions find it in place. All sides can be answered
        // before the expressions are requested: the list then runs at 12 of 12, and when one
        // expression makes it 13 of 13 the list is already empty. Taking the list out first also
        // lets a callback start another load.
        if (load->totalDone == load->totalNeeded)
            for (const FinishedCachingCharacter& finished : std::exchange(load->completions, {}))
                finished();
    });
}

void CutHair::StoreCut(SideType side, TexturePtr SideTextureInfo::*layer, const TexturePtr& texture) {
    const auto pair = SideToTexture.find(side);
    if (pair == SideToTexture.end())
        return;
    // The pixels go into the side's own texture object, which others may hold, and the loaded one
    // is emptied only after the copy.
    CopyTextureTo(*texture, *(pair->second.*layer));
    ReleaseLoadedTexture(texture);
    // A selfie wears another's hair, with the gaps that that figure's earrings made in it.
    if (layer == &SideTextureInfo::HairTexture && currentlyCachedCharacter == CharacterType::Selfie)
        CloseNarrowGaps(*(pair->second.*layer));
    // The working pair still shows the old pixels until ShowSideTextures copies again. The |=
    // keeps an earlier mark when a picture for another side follows.
    paintedPairIsStale |= side == CurrentSide;
    OnSideTextureLoaded(*(pair->second.*layer));
}

bool CutHair::IsLoading() const {
    return newestLoad && !newestLoad->completions.empty();
}

float CutHair::LoadProgress() const {
    return newestLoad ? newestLoad->prog : 0;
}

void CutHair::CancelLoad() {
    // Half a character is no cache.
    initialCache |= IsLoading();
    // Stops the routine that makes the requests. Answers already on their way are turned away in
    // Request, as their load is no longer newestLoad. IsLoading has to be read before this clears
    // the pointer.
    if (const LoadPtr load = std::exchange(newestLoad, nullptr))
        load->requests.Stop();
}

// Empties the textures but keeps the objects, because the materials and SideToTexture go on
// pointing to them and the next load copies into them.
void CutHair::ForgetCharacter() {
    DeleteCharacterSkinCache();
    DeleteHiResFaceCache();
    for (const auto& [side, pair] : SideToTexture) {
        ReleaseLoadedTexture(pair.WhiskersTexture);
        ReleaseLoadedTexture(pair.HairTexture);
    }
    ReleaseLoadedTexture(WhiskersTexture);
    ReleaseLoadedTexture(HairTexture);
    Show(CapeObj, false);
    for (const MaterialPtr& material : ExpressionMats)
        material->SetTexture(PropertyId::MainTexture(), MakeBlankTexture());
}

void CutHair::DeleteCache(SideCache& cache) {
    for (const auto& [side, texture] : std::exchange(cache, {}))
        ReleaseLoadedTexture(texture);
    // Makes the next CacheCharacterAsync load again, even for the same character.
    initialCache = true;
}

void CutHair::GetTextureFromPath(const std::string& path, GotTexture gotTexture) {
    const std::string source = FixPath(path);
    // Holds its own copies, as it may run long after the call. Whatever the source, gotTexture
    // receives a texture and not null.
    auto deliver = [source, gotTexture = std::move(gotTexture)](TexturePtr texture) {
        if (!texture) {
            platform::LogWarning("Cannot load the texture {}", source);
            texture = MakeEmptyTexture();
        }
        texture->filter = FilterFor(source);
        gotTexture(std::move(texture));
    };
    if (source.starts_with(kWebPrefix))
        platform::Get<platform::Http>().Send(
            {.url = source},
            Guard([deliver](const platform::HttpResult& result) { deliver(Decoded(result)); }));
    else
        StartRoutine(ReadTexture(source, std::move(deliver)));
}

std::string CutHair::FixPath(const std::string& path) {
    if (!path.starts_with(kPackagedPrefix))
        return path;
    // The prefix is cut off with its slash: "_s_/a/b.png" becomes "a/b.png" inside the folder. A
    // leading slash would make the path absolute, and joining would then discard the folder.
    return (Assets::Folder() / path.substr(kPackagedPrefix.size())).string();
}

void CutHair::CopyTextureTo(const Texture& from, Texture& to) {
    to.CopyFrom(from);
}

// The format has no effect on the copy.
void CutHair::CopyTextureTo(const Texture& from, Texture& to, PixelFormat /*format*/) {
    CopyTextureTo(from, to);
}

// Shrinking to 0 by 0 gives up the pixels even while other pointers still hold the texture.
void CutHair::ReleaseLoadedTexture(const TexturePtr& texture) {
    if (texture) {
        texture->Reinitialize(0, 0);
        texture->Apply();
    }
}

// One fully transparent pixel, which draws nothing yet is a real picture, unlike the result of
// MakeEmptyTexture.
TexturePtr CutHair::MakeBlankTexture() {
    const auto texture = std::make_shared<Texture>(1, 1);
    texture->Fill(Color::White().WithAlpha(0));
    texture->Apply();
    return texture;
}
