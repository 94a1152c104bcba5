/*
 * Cuts, trims, searches and converts text for the protocol parsers. Splitting and trimming return
 * views into the caller's text, so that text must outlive them.
 */
#include "accounts/protocol/Text.h"

#include <algorithm>
#include <charconv>

namespace accounts {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Changes ASCII letters only, whatever the locale, so the bytes of multi-byte characters stay as
// they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would match at the front for ever, so it yields the whole text as one
    // piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos)
            break;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    text = TrimFront(text);
    // For nothing but white space the search gives npos, and adding 1 wraps it to 0, an empty
    // result.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string_view TrimFront(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    const std::vector<std::string_view> pieces = Split(text, part);
    std::string result(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i)
        result.append(replacement).append(pieces[i]);
    return result;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return part.empty() || !std::ranges::search(text, part, {}, Lower, Lower).empty();
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a plus sign, so it is removed here, but only before a digit: "+5" is 5
    // and "+-5" fails.
    if (text.size() > 1 && text[0] == '+' && IsDigit(text[1]))
        text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing characters fail as overflow does, so "12a" is not 12.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::size_t CharacterCount(std::string_view text) {
    // Counts the bytes that do not continue a character, so a two-byte letter counts once.
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace accounts
