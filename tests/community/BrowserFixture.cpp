/*
 * Sets up a logged-in game whose account hosts are a scripted server, and gives the design
 * browser's tests their replies, waits and lookups. A test scripts a list of designs, opens the
 * competition screen and waits for its cards, then taps or reads what was shown and sent. Replies
 * for a list must be in place before the screen opens. The waits step the game until a condition
 * holds, and add two frames where the page needs to catch up.
 */
#include "BrowserFixture.h"

#include "accounts/AccountManager.h"
#include "accounts/PHPPaths.h"
#include "accounts/Records.h"
#include "accounts/protocol/SeparatorRecord.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "platform/config/Config.h"
#include "shell/GameController.h"

#include <fmt/core.h>

#include <algorithm>

using platform::Http;

// The server is put into the configuration through the game's provide hook, and trusted there as
// well, so that both hosts lead to it.
BrowserFixture::BrowserFixture()
    : game({.provide = [this](platform::Services&) {
          auto& config = platform::Get<platform::Config>();
          config.accountHost = config.secondHost = server.Host();
          server.TrustIn(platform::Get<Http>());
      }}) {
    // General endings come first and special ones after, because a newer script wins over an older
    // one that also matches. Profile pictures are thus missing, while other pictures load.
    server.On(".php", Reply::Ok(""));
    server.On(".png", Picture(16, 8));
    server.On("_profileImage.png", Reply::Status(404, "Not Found"));
    server.On(PHPPaths::getAccountInfo, Account());
    // Sets the session directly, so no login request appears among those a test counts.
    AccountManager& manager = *game.Pages().AccountManager;
    manager.isLoggedIn = true;
    manager.UserID = 7;
    manager.username = "ann";
}

support::Reply BrowserFixture::Account(const std::string& likedIds, int id, const std::string& name,
                                       int loginCount) {
    return Reply::Ok(Record({{"id", std::to_string(id)},
                             {"username", name},
                             {"password", ""},
                             {"nickname", name},
                             {"email", ""},
                             {"geoInfo", ""},
                             {"profilePhotoPath", ""},
                             {"designURLs", ""},
                             {"custominfo", ""},
                             {"coins", "0"},
                             {"likedUserDesignIDs", likedIds},
                             {"totalLikeCount", "0"},
                             {"loginCount", std::to_string(loginCount)}}));
}

// Writes one record per design, with fields parted by @ and closed by a semicolon. The end time
// and the server's own time are both sent: secondsLeft 60 gives 1000060 against 1000000, so the
// time left does not hang on the real clock. No rows give an empty text.
support::Reply BrowserFixture::List(const std::vector<DesignRow>& rows) {
    constexpr int kServerTime = 1'000'000;
    std::string text;
    for (const DesignRow& row : rows)
        text += fmt::format(
            "{0}@name@{0}.png@@{1}@{2}@0@{3}@BeforeAfter@1@0@{1}_profileImage.png@0@c1@{4}@{5}@{6:d}@{7};",
            row.id, row.owner, row.location, row.likes, row.secondsTaken, kServerTime + row.secondsLeft,
            row.locked, kServerTime);
    return Reply::Ok(text);
}

support::Reply BrowserFixture::Picture(int width, int height) {
    engine::Texture picture(width, height);
    picture.Fill(engine::Color::Hex(0x88AACC));
    return Reply::Ok(platform::AsText(engine::EncodePng(picture)));
}

void BrowserFixture::Open() {
    game.Pages().GameController->GoTo(ScreenType::Competition);
    game.WaitForScreen(ScreenType::Competition);
}

// The browser shows kMostCards at most, so a longer list must not be waited for in full.
void BrowserFixture::OpenLibrary(const std::vector<DesignRow>& rows) {
    server.On(PHPPaths::getallmydesigns, List(rows));
    Open();
    WaitForCards(std::min(rows.size(), Competition::kMostCards));
}

// Waits for exactly this many cards, with their pictures shown. A count of 0 is met at once if no
// card is there yet, even before a list has come.
void BrowserFixture::WaitForCards(std::size_t count) {
    game.WaitUntil([&] {
        const auto hasPicture = [](DesignItem* card) { return card->DesignImage->IsEnabled(); };
        return Cards().size() == count && std::ranges::all_of(Cards(), hasPicture);
    });
    game.Step(2);
}

// Returns after two frames if loading has not begun, so the action that starts it must come first.
void BrowserFixture::WaitUntilLoaded() {
    game.WaitUntil([&] { return !Browser().Loading->IsActive(); });
    game.Step(2);
}

void BrowserFixture::StepUntilAsked(std::string_view pathEnd, std::size_t count) {
    game.WaitUntil([&] { return Asked(pathEnd) >= count; });
}

// Turns the time into whole frames and finishes open requests before each one, so the outcome does
// not depend on how fast replies arrive.
void BrowserFixture::Pass(float seconds) {
    for (int frames = engine::RoundToInt(seconds / game.kFrameTime); frames > 0; --frames) {
        support::FinishRequests(platform::Get<Http>());
        game.Step();
    }
}

// Skips inactive children and those without a DesignItem. The scene owns the cards, so the
// pointers are good only as long as it keeps them.
std::vector<DesignItem*> BrowserFixture::Cards() const {
    std::vector<DesignItem*> cards;
    for (const engine::SceneObject* child : Browser().DesignsScrollView->content->Owner().Children()) {
        if (child->IsActive() && child->Get<DesignItem>())
            cards.push_back(child->Get<DesignItem>());
    }
    return cards;
}

std::vector<int> BrowserFixture::ShownIds() const {
    std::vector<int> ids;
    for (const DesignItem* card : Cards())
        ids.push_back(card->designID);
    return ids;
}

// The card must have a child of this name, as the result of Find is used unchecked.
void BrowserFixture::TapOn(const DesignItem& card, std::string_view button) {
    game.Tap(*card.Owner().Find(button));
}

// Reads a field from the newest request to this path. If there was none, size() - 1 wraps around
// to a huge index and at() throws.
std::string BrowserFixture::Sent(std::string_view pathEnd, std::string_view field) const {
    const auto requests = server.Requests(pathEnd);
    return accounts::SeparatorRecord::Read(requests.at(requests.size() - 1).Field("info").value())
        .Text(field);
}
