#pragma once

#include "accounts/AccountManager.h"
#include "platform/http/CurlHttp.h"
#include "platform/settings/StoredSettings.h"
#include "support/ScriptedServer.h"
#include "support/game/Photographer.h"

#include <gmock/gmock.h>

#include <variant>

/// Real HTTPS to the scripted server, which can bring one request to any of the ends that have no response.
class SabotagedHttp : public platform::CurlHttp {
public:
    explicit SabotagedHttp(support::ScriptedServer& server) : server(server) {}

    void FailNext(std::string script, platform::HttpOutcome outcome) { next = {std::move(script), outcome}; }

    platform::HttpRequestId Send(platform::HttpRequest request, Completion completion,
                                 UploadProgress progress) override;

private:
    support::ScriptedServer& server;
    std::optional<std::pair<std::string, platform::HttpOutcome>> next;
};

/// The whole game, with the scripted server as its account host.
class ScriptedGame : public testing::Test {
protected:
    /// One way for a request to end, and what the player is then told.
    struct Ending {
        std::variant<support::Reply, platform::HttpOutcome> how;
        testing::Matcher<std::string> text;
    };

    static constexpr const char* kScripts = "/trimvaleapp/account-system_trimvale_v1_4/";

    ScriptedGame();

    AccountManager& Manager() { return *game.Pages().AccountManager; }
    static platform::StoredSettings& Stored() { return platform::Get<platform::StoredSettings>(); }
    static std::string StoredCredential();

    void Arrange(const std::string& script, const Ending& ending);
    /// Steps until no request is left, nor one that follows from it.
    void Settle();
    void Open(ScreenType screen);
    void LogInAs(const std::string& name, int id);
    support::WireRequest LastRequest(const std::string& script);

    support::ScriptedServer server;
    SabotagedHttp* http = nullptr;
    support::Photographer game;
};
