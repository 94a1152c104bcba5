/*
 * Joins the account record to storage, the coin display and the backend, leaving the parsing and
 * writing of records to helpers.
 */
#include "accounts/AccountInfo.h"

#include "accounts/AccountManager.h"
#include "accounts/PHPPaths.h"
#include "accounts/StoredKeys.h"
#include "accounts/protocol/Requests.h"
#include "engine/ui/Text.h"
#include "haircut/CutHair.h"
#include "platform/settings/StoredSettings.h"
#include "shell/pages.h"

using namespace accounts;

void accounts::ShowCoinBalance(int coins) {
    white::pages->CutHair->CoinsCount->text = std::to_string(coins);
}

AccountInfo AccountInfo::Make(std::string_view dataAsText) {
    return ParseAccountReply(dataAsText, [](const AccountInfo& account) {
        auto& stored = platform::Get<platform::StoredSettings>();
        // Runs during parsing, as soon as the coins are read, so later fields of `account` are not
        // filled in yet.
        stored.SetInt(key::kCoin, account.coins);
        stored.SetString(key::kUsername, account.username);
        ShowCoinBalance(account.coins);
    });
}

void AccountInfo::UploadChanges(Completed completed) const {
    const auto ended = [completed](const platform::HttpResult& result) {
        if (completed)
            completed(result.IsSuccess());
    };
    // The record builder uses `this` and must run before this call returns; `ended` owns a copy of
    // `completed` and may run later.
    SendChangeRecord(
        PHPPaths::setAccountInfo, id, [this] { return AccountChangeRecord(*this); }, ended);
}
