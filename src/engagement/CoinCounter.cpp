/*
 * Copies the stored coin balance into a label late in the frame, so whoever changes it need not
 * notify the label.
 */
#include "engagement/CoinCounter.h"

#include "accounts/StoredKeys.h"
#include "engine/ui/Text.h"
#include "platform/settings/StoredSettings.h"

void CoinCounter::OnLateFrame() {
    label->text = std::to_string(platform::Get<platform::StoredSettings>().GetInt(accounts::key::kCoin));
}
