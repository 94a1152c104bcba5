// The design lists of the community pages, in the current and the legacy form.

#include "Target.h"
#include "accounts/BarberResultPhotoInfo.h"

FUZZ_TARGET(DesignLists) {
    fuzz::Configured();
    const auto [selector, rest] = fuzz::Split(input);
    const std::string_view text = fuzz::Text(rest);
    // The remainder keeps the page type within 0 to 8; a first byte of 13 gives 4.
    const auto type = static_cast<CompetitionPageType>(selector % 9);
    const auto designs = accounts::ParseDesignList(text, accounts::kDesignFieldSeparator,
                                                   accounts::kDesignRowSeparator, type, "player");
    // Both parsers get the same text and separators, and no exception is caught here, so one that
    // escapes either of them counts as a failure.
    const auto legacy = accounts::ParseLegacyDesignList(text, accounts::kDesignFieldSeparator,
                                                        accounts::kDesignRowSeparator, type, "player");
    (void)accounts::CountDesigns(text);
    // Times taken from the text go on to the formatter, whatever their value.
    for (const auto& design : designs)
        (void)BarberResultPhotoInfo::SecondsToString(design.ServerCurentTime);
    (void)legacy;
}
