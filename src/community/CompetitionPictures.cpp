/*
 * Downloads the cards' pictures one at a time and keeps them in reusable textures, found by URL in
 * `urlToTex`. FetchPicture shows a cached picture at once, or else starts GetImage, which waits
 * for the single download slot, retries when no response came, and decodes the body. The result is
 * copied into the cache first, and then the callback looks it up there through ShowCachedPicture.
 * A picture is dropped if the player has left the screens that show downloads or its URL is no
 * longer in `neededImages`.
 */
#include "community/Competition.h"

#include "accounts/BarberResultPhotoInfo.h"
#include "community/DesignItem.h"
#include "engagement/webhandler/WebExchange.h"
#include "engine/graphics/ImageCodec.h"
#include "foundation/WaitForSecondsLibrary.h"
#include "haircut/CutHair.h"
#include "platform/log/Log.h"
#include "shell/Screens.h"
#include "shell/pages.h"

using namespace engine;
using namespace com::zevrin::webhandler;
using HLV::WaitForSecondsLibrary;
using platform::HttpOutcome;
using platform::HttpResult;

namespace {

constexpr int kDownloadAttempts = 3;
constexpr float kRetryDelay = 1;
constexpr float kSlotPollInterval = 0.1f;
constexpr int kProfilePictureSize = 128;
constexpr int kDesignPictureSize = 512;
/// Other players choose these pictures, and ten of them are held at a time.
constexpr std::int64_t kMostPixels = 4096 * 4096;

bool ScreenShowsDownloads() {
    const ScreenType screen = white::pages->Screens->CurrentScreen;
    return screen == ScreenType::Competition || screen == ScreenType::MyProfile;
}

void LogDownloadFailure(const HttpResult& result) {
    switch (result.outcome) {
    case HttpOutcome::Finished:
        return;
    case HttpOutcome::Error:
        return platform::LogError("Download Image Request Finished with Error! {}",
                                  result.error.empty() ? "No Exception" : result.error);
    case HttpOutcome::Aborted:
        return platform::LogWarning("Download Image Request Aborted!");
    case HttpOutcome::ConnectionTimedOut:
        return platform::LogError("Download Image Connection Timed Out!");
    case HttpOutcome::ProcessingTimedOut:
        return platform::LogError("Download Image Processing the request Timed Out!");
    }
}

/// Null when `body` is no picture.
TexturePtr PreparePicture(std::string_view body, bool addLogo, bool resize, int newSize) {
    auto picture = std::make_shared<Texture>();
    if (!DecodeImage(platform::AsBytes(body), *picture, kMostPixels))
        return nullptr;
    if (resize) {
        // The longer side becomes `newSize` and the proportions are kept: 1024 by 768 at 512 gives
        // a scale of 0.5 and 512 by 384. A very thin picture could round to nothing, as 3000 by 2
        // would give a height of 0.34, so each side is at least 1.
        const double scale = static_cast<double>(newSize) / std::max(picture->Width(), picture->Height());
        const auto scaled = [&](int side) { return std::max(RoundToInt(side * scale), 1); };
        picture = CutHair::ResizeTexture(*picture, scaled(picture->Width()), scaled(picture->Height()),
                                         FilterMode::Point);
    }
    if (addLogo)
        white::pages->CutHair->AddLogoToTexture(*picture);
    picture->Apply();
    return picture;
}

} // namespace

/// Holds the one download slot, and frees it however the routine ends.
class Competition::DownloadSlot {
public:
    DownloadSlot(Competition& browser, std::string url) : browser(browser), url(std::move(url)) {
        browser.currentlyDownloading = true;
        // The member is meant here, because the parameter of the same name has been moved from.
        browser.downloadingImages.insert(this->url);
    }
    DownloadSlot(const DownloadSlot&) = delete;
    DownloadSlot& operator=(const DownloadSlot&) = delete;
    ~DownloadSlot() {
        // The routine may outlast the browser, in which case there is no slot left to free.
        if (browser) {
            browser->currentlyDownloading = false;
            browser->downloadingImages.erase(url);
        }
    }

private:
    Handle<Competition> browser;
    std::string url;
};

Routine Competition::GetImage(std::string URL, float delay, bool addLogo, bool resize, GotImage gotImage,
                              int newSize) {
    for (int attempts = 0; attempts < kDownloadAttempts; ++attempts) {
        // The first attempt waits for the caller's delay, and the two that may follow wait 1 s
        // each. The slot is free during these waits, so other pictures can go ahead.
        co_await WaitForSecondsLibrary::GetWaitForSeconds(attempts == 0 ? delay : kRetryDelay);
        while (currentlyDownloading)
            co_await WaitForSecondsLibrary::GetWaitForSeconds(kSlotPollInterval);
        if (!ScreenShowsDownloads())
            co_return;

        // Nothing suspends between seeing the slot free and taking it, so two waiting routines
        // cannot both get it. Do not put a `co_await` in between. Being declared before the
        // exchange, the slot is also released after the exchange has been destroyed.
        const DownloadSlot slot(*this, URL);
        const WebExchange exchange(GetRequest(URL), LogDownloadFailure);
        hTTPRequests.push_back(exchange.Id());
        co_await exchange.Completion();
        const HttpResult& result = exchange.Result();
        // Only an attempt without any response is repeated. A response with an error status ends
        // the routine below.
        if (!result.response)
            continue;
        // The screen and the need for this picture are checked again because both may have changed
        // during the download.
        if (!result.IsSuccess() || !ScreenShowsDownloads() || !neededImages.contains(URL))
            co_return;
        if (const TexturePtr picture = PreparePicture(result.response->body, addLogo, resize, newSize)) {
            // The callback made by FetchPicture ignores its argument and reads the cache, so the
            // copy has to be there first.
            CachePicture(URL, *picture);
            gotImage(picture);
        }
        co_return;
    }
}

// A new URL takes the next blank texture, while a known one is overwritten in place. Once the
// blanks have run out, a new URL is not stored, and ShowCachedPicture will not find it.
void Competition::CachePicture(const std::string& url, const Texture& picture) {
    if (!urlToTex.contains(url) && currentBlankTex + 1 < BlankTexs.size())
        urlToTex[url] = BlankTexs[currentBlankTex++];
    if (const auto cached = urlToTex.find(url); cached != urlToTex.end())
        CutHair::CopyTextureTo(picture, *cached->second);
}

void Competition::FetchPicture(DesignItem& card, const InfoPtr& info, PictureField field,
                               const std::string& url, float delay) {
    // This comes before the download starts, since GetImage discards pictures whose URL is not in
    // this set.
    neededImages.insert(url);
    if (ShowCachedPicture(card, *info, field, url))
        return;
    const bool isDesign = field == &DesignItemInfo::HairDesign;
    // The lambda keeps its own copies of the handle, info and URL, as it runs long after this call
    // has returned. Dropping a design's URL from the map does not take away the picture, which
    // `info` still holds.
    const auto arrived = [=, this, card = Handle<DesignItem>(card)](const Sprite&) {
        ShowCachedPicture(*card, *info, field, url);
        // Cards share their owner's picture, but a design's is wanted once.
        if (isDesign)
            urlToTex.erase(url);
    };
    StartRoutine(
        GetImage(url, delay, false, false, arrived, isDesign ? kDesignPictureSize : kProfilePictureSize));
}

bool Competition::ShowCachedPicture(DesignItem& card, DesignItemInfo& info, PictureField field,
                                    const std::string& url) {
    const auto cached = urlToTex.find(url);
    // By now the card may have been pooled or given to another design. Its source then differs,
    // and the late picture must not be put on it.
    if (cached == urlToTex.end() || card.source != info.source)
        return false;
    info.*field = cached->second;
    // The card may have been showing for a while, and have been liked or locked since.
    info.totalLikes = info.source->likeCount;
    info.Islocked = card.Locked;
    // SetInfo has to run before the card is activated, because OnEnable starts the countdown from
    // the remaining time that SetInfo stores.
    card.SetInfo(info);
    card.Owner().SetActive(true);
    StartRoutine(Rebuild(card));
    // A card can be switched on inside a hidden page. It is then not active in the scene, and the
    // indicator is left for the page being shown.
    if (card.Owner().IsActive())
        Loading->SetActive(false);
    return true;
}
