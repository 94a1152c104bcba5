/*
 * Fetches the latest app version, stores it, and has the menu's handler compare it with the
 * installed one. One manager is kept across scene loads, and its request reports through a success
 * or a failure callback.
 */
#include "engagement/NetworkAPIManager.h"

#include "engagement/GamePlayHandler.h"
#include "engagement/JsonReply.h"
#include "engagement/webhandler/WebRequest.h"
#include "engine/scene/Scenes.h"
#include "platform/log/Log.h"
#include "platform/settings/StoredSettings.h"

using namespace com::zevrin::webhandler;
using engagement::ReadJsonMember;

void NetworkAPIManager::OnCreate() {
    if (instance) {
        Owner().Destroy();
    } else {
        instance = this;
        engine::Scenes::KeepAcrossLoads(Owner());
    }
    GetAppVersionURL = baseURL + GetAppVersionURL;
}

void NetworkAPIManager::CallGetAppVersion() {
    // The outcome travels through the stored settings and GamePlayHandler, so the callbacks have
    // nothing to do.
    GetAppVersion([] {}, [] {});
}

void NetworkAPIManager::GetAppVersion(std::function<void()> OnDone, std::function<void()> OnError) {
    const auto succeeded = [OnDone = std::move(OnDone), OnError](const std::string& body) {
        const auto version = ReadJsonMember(body, {"data", "value"});
        // Only a body that is no JSON object fails here. A missing value is stored as the text
        // null, which CompareVersions reads as 0, so no update is asked for.
        if (!version)
            return OnError();
        // Must come before CheckUpdateRequired, which reads this setting.
        platform::Get<platform::StoredSettings>().SetString(GamePlayHandler::kAppVersionKey, version->text);
        if (GamePlayHandler::instance)
            GamePlayHandler::instance->CheckUpdateRequired();
        OnDone();
    };
    const auto failed = [OnError](const std::string& text, FailureKind) {
        const auto message = ReadJsonMember(text, {"message"});
        platform::LogInfo("Error fetching app version: {}", message ? message->value : "");
        OnError();
    };
    const RequestData nothing;
    WebRequest(*this, &nothing, GetAppVersionURL, RequestMethod::GET, EncodeMethod::JSON, succeeded, failed);
}
