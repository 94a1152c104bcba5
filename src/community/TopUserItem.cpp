/*
 * Fills a ranked row's two labels and passes a tap on to the competition page.
 */
#include "community/TopUserItem.h"

#include "community/Competition.h"
#include "engine/ui/Text.h"
#include "shell/pages.h"

#include <fmt/core.h>

void TopUserItem::SetInfo(const std::string& playername, const std::string& playerLocation, int likes,
                          int position) {
    Text->text = playername;
    if (!playerLocation.empty() && playerLocation != "Unknown")
        Text->text += "\n" + playerLocation;
    // One like reads "1 Like", while 0 reads "0 Likes".
    Text->text += fmt::format("\n{} Like{}", likes, likes == 1 ? "" : "s");
    Number->text = std::to_string(position);
}

void TopUserItem::Click() {
    // SetInfo leaves these inherited names alone, so they must be filled separately.
    white::pages->Competition->ShowUsersDesigns(username, nickname);
}
