#include "Client/Dto/Values.h"

#include "platform/clock/Calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Trimvale::Client::Dto {
namespace {

using namespace std::chrono;

constexpr std::string_view kGuidShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr std::string_view kTimeShape = "9999-99-99T99:99:99";
constexpr std::size_t kMicrosecondDigits = 6;

/// In a shape, "9" stands for a decimal digit and "x" for a hexadecimal one.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape, [](unsigned char c, char wanted) {
        return wanted == '9' ? std::isdigit(c) != 0 : wanted == 'x' ? std::isxdigit(c) != 0 : c == wanted;
    });
}

int NumberAt(std::string_view text, std::size_t start, std::size_t digits, int base = 10) {
    int number = 0;
    std::from_chars(text.data() + start, text.data() + start + digits, number, base);
    return number;
}

/// Removes a leading ".123" from `text`.
microseconds TakeFraction(std::string_view& text) {
    if (!HasShape(text.substr(0, 2), ".9"))
        return {};
    std::string digits(text.substr(1, text.find_first_not_of("0123456789", 1) - 1));
    text.remove_prefix(1 + digits.size());
    digits.resize(kMicrosecondDigits, '0');
    return microseconds(NumberAt(digits, 0, kMicrosecondDigits));
}

std::optional<minutes> ParseZone(std::string_view text) {
    if (text.empty() || text == "Z")
        return minutes(0);
    if (!HasShape(text, "+99:99") && !HasShape(text, "-99:99"))
        return std::nullopt;
    const minutes offset = hours(NumberAt(text, 1, 2)) + minutes(NumberAt(text, 4, 2));
    return text.starts_with('-') ? -offset : offset;
}

} // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (!HasShape(text, kGuidShape))
        return std::nullopt;
    std::string digits(text);
    std::erase(digits, '-');
    Guid guid;
    for (std::size_t i = 0; i < guid.bytes.size(); ++i)
        guid.bytes[i] = static_cast<std::uint8_t>(NumberAt(digits, 2 * i, 2, 16));
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (kGuidShape[text.size()] == '-')
            text += '-';
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!HasShape(text.substr(0, kTimeShape.size()), kTimeShape))
        return std::nullopt;
    const auto local =
        platform::JoinTime({NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2),
                            NumberAt(text, 11, 2), NumberAt(text, 14, 2), NumberAt(text, 17, 2)});
    text.remove_prefix(kTimeShape.size());
    const microseconds fraction = TakeFraction(text);
    const std::optional<minutes> zone = ParseZone(text);
    if (!local || !zone)
        return std::nullopt;
    return DateTime{platform::Clock::UtcTime(local->time_since_epoch() + fraction - *zone)};
}

std::string DateTime::ToString() const {
    const microseconds fraction = utc - floor<seconds>(utc);
    return ToSortableString() + (fraction.count() == 0 ? "Z" : fmt::format(".{:06}Z", fraction.count()));
}

std::string DateTime::ToSortableString() const {
    const platform::CalendarTime at = platform::SplitTime(platform::Clock::LocalTime(utc.time_since_epoch()));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute,
                       at.second);
}

} // namespace Trimvale::Client::Dto
