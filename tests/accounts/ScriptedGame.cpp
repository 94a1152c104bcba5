#include "accounts/ScriptedGame.h"

#include "platform/config/Config.h"
#include "platform/credentials/Credentials.h"
#include "platform/workers/WorkerPool.h"
#include "shell/GameController.h"

using namespace std::chrono_literals;
using platform::HttpOutcome;
using support::Reply;

platform::HttpRequestId SabotagedHttp::Send(platform::HttpRequest request, Completion completion,
                                            UploadProgress progress) {
    if (!next || !request.url.ends_with(next->first))
        return CurlHttp::Send(std::move(request), std::move(completion), std::move(progress));
    const auto [script, outcome] = *std::exchange(next, std::nullopt);

    server.On(script, outcome == HttpOutcome::Error ? Reply::HangUp() : Reply::Ok("success").Held());
    server.StallHandshakes(outcome == HttpOutcome::ConnectionTimedOut);
    if (outcome == HttpOutcome::ConnectionTimedOut)
        limits.connectTime = 50ms;
    if (outcome == HttpOutcome::ProcessingTimedOut)
        limits.processingTime = 50ms;
    const auto ended = [this, completion](const platform::HttpResult& result) {
        server.StallHandshakes(false);
        completion(result);
    };
    const platform::HttpRequestId id = CurlHttp::Send(std::move(request), ended, std::move(progress));
    limits = {};
    if (outcome == HttpOutcome::Aborted)
        Abort(id);
    return id;
}

ScriptedGame::ScriptedGame()
    : game({.provide = [this](platform::Services& services) {
          http = &services.Provide<platform::Http, SabotagedHttp>(server);
          server.TrustIn(*http);
          auto& config = platform::Get<platform::Config>();
          config.accountHost = config.secondHost = server.Host();
          config.aesKey = std::string(60, 'k');
      }}) {}

std::string ScriptedGame::StoredCredential() {
    return platform::Get<platform::Credentials>().Get("encp");
}

void ScriptedGame::Arrange(const std::string& script, const Ending& ending) {
    if (const auto* reply = std::get_if<Reply>(&ending.how))
        server.On(script, *reply);
    else
        http->FailNext(script, std::get<HttpOutcome>(ending.how));
}

void ScriptedGame::Settle() {
    const auto isQuiet = [this] {
        return !http->IsBusy() && !platform::Get<platform::WorkerPool>().IsBusy();
    };
    do {
        game.WaitUntil(isQuiet);
        game.Step(2);
    } while (!isQuiet());
}

void ScriptedGame::Open(ScreenType screen) {
    game.Pages().GameController->GoTo(screen);
    game.WaitForScreen(screen);
}

void ScriptedGame::LogInAs(const std::string& name, int id) {
    server.On("/checklogin.php", Reply::Ok(std::to_string(id)));
    Manager().Login(name, "secret-1", true, {});
    Settle();
    ASSERT_EQ(Manager().UserID, id);
}

support::WireRequest ScriptedGame::LastRequest(const std::string& script) {
    const std::vector<support::WireRequest> requests = server.Requests(script);
    if (requests.empty())
        throw std::runtime_error("Nothing was sent to " + script);
    return requests.back();
}
