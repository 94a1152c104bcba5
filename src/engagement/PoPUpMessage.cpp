#include "engagement/PoPUpMessage.h"

#include "accounts/PHPPaths.h"
#include "engagement/GamePlayHandler.h"
#include "engagement/JsonReply.h"
#include "engagement/webhandler/WebExchange.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace com::zevrin::webhandler;

namespace {

/// A list that springs back comes to rest within rounding of its end, on either side.
constexpr float kEndTolerance = 0.5f;

std::string MessageOf(const platform::HttpResult& result) {
    if (!result.IsSuccess())
        return "Connection Timed Out! Check Your Network Conncetion or Try Again Later";
    return engagement::ReadJsonMember(result.response->body, {"message"})
        .value_or(engagement::JsonMember{})
        .text;
}

} // namespace

void PoPUpMessage::OnEnable() {
    if (!scrollView || !OkayButton)
        return;
    OkayButton->Owner().SetActive(false);
    Message->text.clear();
    scrollView->ScrollTo(0);
    Loading->SetActive(true);
    StartRoutine(GetDataFromAPI());
}

Routine PoPUpMessage::GetDataFromAPI() {
    const WebExchange exchange(GetRequest(PHPPaths::user_popup_message()));
    co_await exchange.Completion();
    Message->text = MessageOf(exchange.Result());
    Loading->SetActive(false);
    OkayButton->interactable = true;
    OkayButton->Owner().SetActive(true);
    BuildNumber->text = "Version " + GamePlayHandler::instance->currentBuildNumber;
}

void PoPUpMessage::OnScrollValueChanged(Vec2) {
    const LayoutRect& content = *scrollView->content;
    const float seen = content.anchoredPosition.y + scrollView->GetRect().Size().y;
    OkayButton->interactable = seen >= content.Size().y - kEndTolerance;
}

void PoPUpMessage::OnClickOkayBtn() {
    PoPup->SetActive(false);
    MainMenu->SetActive(true);
}
