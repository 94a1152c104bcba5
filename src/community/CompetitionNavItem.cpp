/*
 * Passes a tab's tap on to the browser, and marks the chosen tab by colour, by its mark and by
 * disabling its button.
 */
#include "community/CompetitionNavItem.h"

#include "community/Competition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/pages.h"

void CompetitionNavItem::OnClick() {
    white::pages->Competition->ChoseNavItem(*this);
}

void CompetitionNavItem::Highlight(bool highlight) {
    label->color = symbol->color = highlight ? selectedTextColor : defaultTextColor;
    selectedMark->SetActive(highlight);
    Button->interactable = !highlight;
}
