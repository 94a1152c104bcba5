#pragma once

#include "community/CompetitionPageType.h"
#include "community/DesignItemInfo.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "platform/http/Http.h"
#include "shell/IScreen.h"

#include <deque>
#include <map>
#include <set>

namespace engine {
class ScrollView;
class Text;
} // namespace engine
class CompetitionNavItem;
class DesignItem;
class DesignPage;
class TopUserItem;

/// The community browser: tabs of uploaded designs, and the top players. Nothing is kept between tabs, and
/// whatever a tab has asked for is called off when it is left.
class Competition : public engine::Component, public IScreen {
public:
    template <class T>
    using Handle = engine::Handle<T>;
    using GotImage = std::function<void(const engine::Sprite& sprite)>;
    using GotAccount = std::function<void(bool success)>;

    static constexpr std::size_t kMostCards = 5;
    static constexpr std::size_t kTopUserRows = 20;
    /// The place in `CompetitionNavItems` of the tab that shows one player's designs.
    static constexpr std::size_t kPlayerTab = 6;

    /// Where new cards are made; they move to the page that shows them.
    Handle<engine::SceneObject> DesignItemsHolder;
    engine::Template DesignItemTemplate;
    /// The first opens on every visit.
    std::vector<Handle<CompetitionNavItem>> CompetitionNavItems;
    std::vector<Handle<DesignPage>> DesignPages;
    Handle<engine::ScrollView> DesignsScrollView;
    Handle<engine::SceneObject> Loading;
    Handle<engine::SceneObject> TopUserItemsHolder;
    engine::Template TopUserItemTemplate;
    /// Names the player above their designs.
    Handle<engine::Text> playerHeading;
    /// What the picture cache copies downloads into. The last is never used.
    std::vector<engine::TexturePtr> BlankTexs;
    /// Skips the set-up at the start.
    bool testing = false;

    /// The page that is shown, or being switched to.
    CompetitionPageType type = CompetitionPageType::MyLibrary;
    /// A picture that is not in here when it arrives is thrown away.
    std::set<std::string> neededImages;

    void toggled(bool on) override;
    void ChoseNavItem(CompetitionNavItem& competitionNavItem);
    void ShowUsersDesigns(std::string username, std::string nickname);
    /// Does nothing unless the design is the player's own.
    void DeleteDesign(DesignItem& designItem);

    /// Asks again for as long as the server fails; `triesRemaining` limits the replies that cannot be read.
    engine::Routine GetAccountInfo(GotAccount gotAccount, float waitForSeconds, int triesRemaining);
    /// Downloads a picture when no other is on its way, trying three times, and caches it. It gives up once
    /// neither the browser nor the profile is the current screen. Stopping it aborts the request.
    engine::Routine GetImage(std::string URL, float delay, bool addLogo, bool resize, GotImage gotImage,
                             int newSize);
    /// Stops the routines, and aborts the shown tab's requests.
    void ClearHttpRequests();
    int GetTotalTopUserItemsEnabled() const;
    engine::Routine Rebuild(Handle<DesignItem> item);

    // The card pool. A card stands in it at most once, and is never destroyed.

    DesignItem& GetNext();
    void ReturnToPool(CompetitionPageType pageType);
    void ReturnToPoolSingle(DesignItem& designItem);
    void AddNewDesignItemToQueue();

    static void RemoveAllFromList(auto& list) { list.clear(); }
    static void RemoveAllFromDictionary(auto& map) { map.clear(); }
    static void RemoveAllFromHashset(auto& set) { set.clear(); }

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    class DownloadSlot;
    using RequestList = std::vector<platform::HttpRequestId>;
    using InfoPtr = std::shared_ptr<DesignItemInfo>;
    using PictureField = engine::TexturePtr DesignItemInfo::*;

    void BeginVisit();
    void EndVisit();
    void ShowPageOf(CompetitionNavItem& item);
    /// `onReply` does not run once `requests` has been aborted.
    void Send(platform::HttpRequest request, RequestList& requests, platform::Http::Completion onReply);
    void AccountArrived(const platform::HttpResult& result, const GotAccount& gotAccount, int triesRemaining);

    void LoadTopUsers();
    void ShowTopUsers(const platform::HttpResult& result);
    void LoadDesigns();
    void ShowDesigns(const platform::HttpResult& result);
    void AddCard(BarberResultPhotoInfo record, float downloadDelay);

    void FetchPicture(DesignItem& card, const InfoPtr& info, PictureField field, const std::string& url,
                      float delay);
    bool ShowCachedPicture(DesignItem& card, DesignItemInfo& info, PictureField field,
                           const std::string& url);
    void CachePicture(const std::string& url, const engine::Texture& picture);

    CompetitionPageType CurrentType = CompetitionPageType::MyLibrary;
    Handle<CompetitionNavItem> currentNavItem;
    std::map<CompetitionPageType, Handle<DesignPage>> TypeToPage;
    std::string ShowUsersDesignsUsername;

    std::deque<Handle<DesignItem>> pool;
    /// The cards made since the screen was last hidden.
    std::vector<Handle<DesignItem>> allItems;
    int totalDesignItemsCreated = 0;
    std::map<CompetitionPageType, std::vector<InfoPtr>> DesignsOnPage;
    std::map<CompetitionPageType, std::vector<Handle<DesignItem>>> DesignItemsOnPage;
    std::vector<Handle<TopUserItem>> TopUserItems;

    std::map<std::string, engine::TexturePtr> urlToTex;
    std::size_t currentBlankTex = 0;
    std::set<std::string> downloadingImages;
    bool currentlyDownloading = false;

    /// Aborted by a change of tab, and by leaving the screen.
    RequestList hTTPRequests;
    /// Aborted only by leaving the screen.
    RequestList visitRequests;
    /// Whether an account record has been held at any time in this run, whoever it belonged to.
    bool anAccountWasHeld = false;
};
