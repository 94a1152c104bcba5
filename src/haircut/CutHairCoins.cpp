/*
 * Posts the stored username and coin balance as a form to the PHPPaths::UpdateCoin() address, with
 * the balance turned into text; the empty handler ignores the reply, so the caller does not learn
 * the outcome.
 */
#include "haircut/CutHair.h"

#include "accounts/PHPPaths.h"
#include "accounts/StoredKeys.h"
#include "accounts/protocol/Requests.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"
#include "platform/settings/StoredSettings.h"

using namespace platform;

void CutHair::UpdateCoins() {
    const auto& settings = Get<StoredSettings>();
    const std::string username = settings.GetString(accounts::key::kUsername);
    const std::string coins = std::to_string(settings.GetInt(accounts::key::kCoin));
    Get<Http>().Send(accounts::FormPost(PHPPaths::UpdateCoin(), {{"username", username}, {"coins", coins}}),
                     [](const HttpResult&) {});
    LogInfo("{}Username", username);
}
