/*
 * Writes and reads records as name and value pairs with one separator inside each pair and another
 * after it. As the format has no escapes, `Write` refuses a value that `Read` would split in the
 * wrong place.
 */
#include "accounts/protocol/SeparatorRecord.h"

#include "accounts/PHPPaths.h"
#include "accounts/protocol/Text.h"

#include <fmt/core.h>

namespace accounts {
namespace {

std::string WithoutLineFeeds(std::string_view text) {
    return ReplaceAll(text, "\n", "");
}

} // namespace

std::string SeparatorRecord::Write(std::initializer_list<RecordField> fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        // Readers drop line feeds, so a separator that is broken by one is still a separator.
        const std::string asRead = WithoutLineFeeds(value);
        if (Contains(asRead, PHPPaths::fieldsSeparator) ||
            Contains(asRead, PHPPaths::fieldNameValueSeparator))
            throw RecordError(fmt::format("The {} holds characters that cannot be sent.", name));
        text.append(name).append(PHPPaths::fieldNameValueSeparator);
        // The value goes out with its line feeds, which `Read` removes. The separator follows the
        // last pair too, so reading ends on an empty piece.
        text.append(value).append(PHPPaths::fieldsSeparator);
    }
    return text;
}

SeparatorRecord SeparatorRecord::Read(std::string_view text) {
    SeparatorRecord record;
    for (const std::string_view piece : Split(text, PHPPaths::fieldsSeparator)) {
        const std::string pair = WithoutLineFeeds(piece);
        const std::vector<std::string_view> parts = Split(pair, PHPPaths::fieldNameValueSeparator);
        // A piece without a name separator, such as that empty last one, is skipped. Names are
        // compared after trimming, so two that differ only in outer blanks count as the same.
        if (parts.size() >= 2 && !record.values.emplace(Trim(parts[0]), Trim(parts[1])).second)
            throw RecordError("The record names a field twice.");
    }
    return record;
}

const std::string& SeparatorRecord::Text(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end())
        throw RecordError(fmt::format("The record has no {}.", name));
    return found->second;
}

int SeparatorRecord::Integer(std::string_view name) const {
    if (const std::optional<int> value = ParseInt(Text(name)))
        return *value;
    throw RecordError(fmt::format("The record's {} is not an integer.", name));
}

} // namespace accounts
