#include "accounts/screens/AccountForm.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

void AccountForm::Submit() {
    if (submitButton->IsInteractable())
        submitButton->onClick();
}

void AccountForm::OnDisable() {
    // This also runs while the scene is torn down, when any of them may be gone.
    for (const auto& field : fields) {
        if (field)
            field->SetText("");
    }
    if (message)
        message->text.clear();
}
