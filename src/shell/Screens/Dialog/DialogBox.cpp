/*
 * Fills and shows one shared dialog box through static calls, which all reach the instance that
 * `OnCreate` registers. Both shorter forms of `Show` go through the one with three answers and
 * then hide the panel they do not need. Every showing begins by clearing the box, since labels and
 * listeners stay on it between questions.
 */
#include "shell/Screens/Dialog/DialogBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace Trimvale_::Screens::Dialog {
namespace {

// An answer without an action gets no listener, so pressing its button does nothing.
void Offer(const DialogBoxResponse& response, Text& label, Button& button) {
    label.text = response.ResponseName();
    if (response.ResponseAction())
        button.onClick.Subscribe(response.ResponseAction());
}

} // namespace

const DialogBoxResponse DialogBoxResponse::Empty;

DialogBoxResponse DialogBoxResponse::Create(std::string responseName, std::function<void()> responseAction) {
    DialogBoxResponse response;
    response._responseName = std::move(responseName);
    response._responseAction = std::move(responseAction);
    return response;
}

void DialogBox::OnCreate() {
    instance(this);
    Scenes::KeepAcrossLoads(Owner());
    // Subscribed once for good: `RemoveAllButtonListeners` leaves this button out, so a tap
    // outside keeps working for every question.
    _tapToCloseButton->onClick.Subscribe(&DialogBox::Hide);
    _rootObject->SetActive(false);
}

void DialogBox::Show(std::string title, const DialogBoxResponse& yesResponse,
                     const DialogBoxResponse& noResponse, const DialogBoxResponse& cancelResponse) {
    // Subscribing adds to the listeners already there. Without this, a button would also run the
    // action of the previous question.
    ClearDialogBox();
    DialogBox& box = instance();
    box._titleLabel->text = std::move(title);
    Offer(yesResponse, *box._yesLabel, *box._yesButton);
    Offer(noResponse, *box._noLabel, *box._noButton);
    Offer(cancelResponse, *box._cancelLabel, *box._cancelButton);
    // An earlier, shorter question may have left either panel hidden.
    box._yesNoPanel->SetActive(true);
    box._cancelPanel->SetActive(true);
    box._rootObject->SetActive(true);
}

void DialogBox::Show(std::string title, const DialogBoxResponse& yesResponse,
                     const DialogBoxResponse& noResponse) {
    Show(std::move(title), yesResponse, noResponse, DialogBoxResponse::Empty);
    // Only after the full `Show`, which turns both panels on.
    instance()._cancelPanel->SetActive(false);
}

void DialogBox::Show(std::string title, const DialogBoxResponse& dismissResponse) {
    // The single answer uses the cancel button, so the yes and no panel can go as a whole.
    Show(std::move(title), DialogBoxResponse::Empty, DialogBoxResponse::Empty, dismissResponse);
    instance()._yesNoPanel->SetActive(false);
}

void DialogBox::Hide() {
    // Also lets go of the actions, and of whatever they captured, while the box is hidden.
    ClearDialogBox();
    instance()._rootObject->SetActive(false);
}

void DialogBox::ClearDialogBox() {
    RemoveAllButtonListeners();
    ClearAllLabels();
}

void DialogBox::RemoveAllButtonListeners() {
    const DialogBox& box = instance();
    for (const auto& button : {box._yesButton, box._noButton, box._cancelButton})
        button->onClick.UnsubscribeAll();
}

void DialogBox::ClearAllLabels() {
    const DialogBox& box = instance();
    for (const auto& label : {box._titleLabel, box._yesLabel, box._noLabel, box._cancelLabel})
        label->text.clear();
}

} // namespace Trimvale_::Screens::Dialog
