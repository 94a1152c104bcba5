/*
 * Shows the chosen topic's text and disables its button, while the buttons of the other topics
 * become usable again.
 */
#include "shell/HowToPlay.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/pages.h"

void HowToPlayItem::OnClick() {
    white::pages->HowToPlay->SwitchTo(*this);
}

void HowToPlay::SwitchTo(const HowToPlayItem& item) {
    for (const auto& other : howToPlayItems)
        other->Button->interactable = other != &item;
    instructionsText->text = item.Instructions;
}
