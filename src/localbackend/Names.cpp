/*
 * Decides which names, row texts and picture bytes the server accepts, by pure checks that keep no
 * state and answer true or false.
 */
#include "localbackend/Names.h"

#include "accounts/UserNames.h"

#include <algorithm>
#include <cstdint>

namespace localbackend {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kLongestText = 100;

/// The signature and the head of the first chunk, which goes on with the width and the height.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
// The suffix keeps the null bytes: as a plain C string this would end at its first byte and match
// every file.
constexpr std::string_view kPngEnd = "\0\0\0\0IEND\xAE\x42\x60\x82"sv;
constexpr std::size_t kPngIntegerSize = 4;
constexpr std::uint32_t kLongestPictureSide = 4096;

bool IsPlain(std::string_view name, std::size_t longest) {
    // Tested apart, since all_of is true for an empty name.
    return !name.empty() && name.size() <= longest &&
           std::ranges::all_of(name, accounts::IsUserNameCharacter);
}

// Takes the highest byte first: 00 00 02 80 gives 2 * 256 + 128 = 640.
bool IsPictureSide(std::string_view bigEndian) {
    std::uint32_t side = 0;
    for (const unsigned char byte : bigEndian)
        side = side << 8 | byte;
    return side >= 1 && side <= kLongestPictureSide;
}

} // namespace

bool IsUserName(std::string_view name) {
    return IsPlain(name, accounts::kLongestUserName);
}

bool IsPictureName(std::string_view name) {
    return IsPlain(name, kLongestText) && name.ends_with(".png");
}

bool IsRowText(std::string_view text) {
    // Counts bytes, not characters. The unsigned parameter keeps the bytes of UTF-8 text from
    // comparing as negative, and so as control characters.
    return text.size() <= kLongestText &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == '@' || c == ';'; });
}

bool IsPng(std::string_view bytes) {
    if (!bytes.starts_with(kPngStart) || !bytes.ends_with(kPngEnd))
        return false;
    // The two marks cannot overlap, so at least the 12 bytes of the end mark follow here, and both
    // substr calls stay in range.
    bytes.remove_prefix(kPngStart.size());
    return IsPictureSide(bytes.substr(0, kPngIntegerSize)) &&
           IsPictureSide(bytes.substr(kPngIntegerSize, kPngIntegerSize));
}

} // namespace localbackend
