#pragma once

#include "foundation/SingletonComponent.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Trimvale_::Screens::Dialog {

/// One button of the dialog box.
class DialogBoxResponse {
public:
    /// No label and no action.
    static const DialogBoxResponse Empty;

    static DialogBoxResponse Create(std::string responseName, std::function<void()> responseAction);

    const std::string& ResponseName() const { return _responseName; }
    const std::function<void()>& ResponseAction() const { return _responseAction; }

private:
    std::string _responseName;
    std::function<void()> _responseAction;
};

/// The modal question box. A button runs its action and no more: an action that should close the box calls
/// `Hide`. A tap outside closes it without any action.
class DialogBox : public Trimvale::SingletonComponent<DialogBox> {
public:
    engine::Handle<engine::SceneObject> _rootObject, _cancelPanel, _yesNoPanel;
    engine::Handle<engine::Button> _tapToCloseButton;
    engine::Handle<engine::Text> _titleLabel, _yesLabel, _noLabel, _cancelLabel;
    engine::Handle<engine::Button> _yesButton, _noButton, _cancelButton;

    static void Show(std::string title, const DialogBoxResponse& yesResponse,
                     const DialogBoxResponse& noResponse, const DialogBoxResponse& cancelResponse);
    static void Show(std::string title, const DialogBoxResponse& yesResponse,
                     const DialogBoxResponse& noResponse);
    static void Show(std::string title, const DialogBoxResponse& dismissResponse);
    static void Hide();

    /// Both of the following; the box stays open.
    static void ClearDialogBox();
    static void RemoveAllButtonListeners();
    static void ClearAllLabels();

protected:
    void OnCreate() override;
};

} // namespace Trimvale_::Screens::Dialog
