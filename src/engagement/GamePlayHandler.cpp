/*
 * Backs the main menu with a version check, outgoing links, a notice and a tournament countdown.
 * Shortly after creation it asks NetworkAPIManager for the latest version, which comes back
 * through the stored settings and a call to CheckUpdateRequired. The countdown is a separate path:
 * GetDataFromAPI fetches and parses the end time, then starts the routine that rewrites the label.
 */
#include "engagement/GamePlayHandler.h"

#include "accounts/PHPPaths.h"
#include "accounts/protocol/Text.h"
#include "engagement/JsonReply.h"
#include "engagement/NetworkAPIManager.h"
#include "engagement/TimeLeft.h"
#include "engagement/webhandler/WebExchange.h"
#include "engine/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "platform/clock/Calendar.h"
#include "platform/config/Config.h"
#include "platform/settings/StoredSettings.h"
#include "platform/url/UrlOpener.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;
using namespace com::zevrin::webhandler;
using platform::Clock;

namespace {

constexpr float kVersionCheckDelay = 2;

// Strips quotes from both ends, so "1.2.0" in quotes gives 1.2.0. For text that is empty or all
// quotes, the first search finds nothing, the prefix becomes the whole text, and the result is
// empty.
std::string_view WithoutQuotes(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of('"'), text.size()));
    return text.substr(0, text.find_last_not_of('"') + 1);
}

/// Reads exactly "yyyy-MM-dd HH:mm:ss".
std::optional<Clock::LocalTime> ParseDateTime(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    // The comparison covers length as well, so a missing or extra character fails. The digit
    // positions read below rely on this check.
    if (!std::ranges::equal(text, kShape, fits))
        return std::nullopt;
    const auto at = [&](std::size_t start, std::size_t digits = 2) {
        return accounts::ParseInt(text.substr(start, digits)).value();
    };
    return platform::JoinTime({at(0, 4), at(5), at(8), at(11), at(14), at(17)});
}

} // namespace

void GamePlayHandler::OnCreate() {
    if (!instance)
        instance = this;
    TV2Link = TV2AndroidLink;
    for (SceneObject* button : {SignInWithApple.Get(), SignUpWithApple.Get()}) {
        if (button)
            button->SetActive(false);
    }
    // NetworkAPIManager::instance must be set by the time this fires.
    CallLater(kVersionCheckDelay, [this] { CallAPI(); });
}

void GamePlayHandler::CallAPI() {
    NetworkAPIManager::instance->CallGetAppVersion();
}

void GamePlayHandler::CheckUpdateRequired() {
    // With no version stored, 0.0.0 is never newer than the installed one, so no panel appears.
    const std::string latest = platform::Get<platform::StoredSettings>().GetString(kAppVersionKey, "0.0.0");
    if (CompareVersions(Application::Version(), WithoutQuotes(latest)) >= 0)
        return;
    // Or-ing keeps an earlier true: on a second call the menu is already hidden by the first, and
    // a plain assignment would forget to bring it back.
    updateHidMenu |= MainMenu->IsActiveSelf();
    MainMenu->SetActive(false);
    UpdatePanal->SetActive(true);
}

void GamePlayHandler::PostponeUpdate() {
    UpdatePanal->SetActive(false);
    // Clearing the flag while reading it keeps a second call from reopening the menu over another
    // panel.
    if (std::exchange(updateHidMenu, false))
        MainMenu->SetActive(true);
}

// Parts compare as numbers, so 1.10 is newer than 1.9, and 1.2 equals 1.2.0 because the absent
// part counts as 0.
int GamePlayHandler::CompareVersions(std::string_view version1, std::string_view version2) {
    const auto first = accounts::Split(version1, "."), second = accounts::Split(version2, ".");
    const auto number = [](const std::vector<std::string_view>& parts, std::size_t i) {
        return i < parts.size() ? accounts::ParseInt(parts[i]).value_or(0) : 0;
    };
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (const int a = number(first, i), b = number(second, i); a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}

void GamePlayHandler::UpdateGame() {
    OpenLink(platform::Get<platform::Config>().storeLink);
}

void GamePlayHandler::OpenLink(const std::string& url) {
    platform::Get<platform::UrlOpener>().Open(url);
}

void GamePlayHandler::ActivatePopUpMessage() {
    MainMenu->SetActive(false);
    PopUpMessage->SetActive(true);
}

Routine GamePlayHandler::GetDataFromAPI() {
    const WebExchange exchange(GetRequest(PHPPaths::TournamentEndTime()));
    co_await exchange.Completion();
    if (!exchange.Result().IsSuccess())
        co_return;
    const auto member = engagement::ReadJsonMember(exchange.Result().response->body, {"datetime"});
    // A missing member becomes empty text, which fails the shape check, so no countdown starts.
    if (const auto end = ParseDateTime(member ? member->value : "")) {
        targetDateTime = *end;
        StartRoutine(StartCountdown());
    }
}

Routine GamePlayHandler::StartCountdown() {
    const Clock& clock = platform::Get<Clock>();
    // The clock is read anew on each pass, so late wake-ups do not add up. An end time already
    // past leaves the label untouched.
    for (auto now = clock.LocalNow(); now < targetDateTime; now = clock.LocalNow()) {
        // Rounds down to whole seconds, so 1.9 seconds left counts as 1.
        const TimeLeft left(std::chrono::floor<std::chrono::seconds>(targetDateTime - now).count());
        TournamentEndDate->text = fmt::format("Tournament will be end in {}D: {}H: {}M: {}S", left.days,
                                              left.hours, left.minutes, left.seconds);
        co_await WaitForSeconds{1};
    }
}
