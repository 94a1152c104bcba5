#pragma once

#include "platform/clock/Clock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A record lists its members for Json.h, in the order in which they are written:
//
//     static void Members(auto& self, auto&& visit) { visit("email", self.email); }

namespace Trimvale::Client::Dto {

/// No text at all, which is `null` in JSON, is not the empty text.
using Text = std::optional<std::string>;

/// A 128-bit identifier; as text, 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    static std::optional<Guid> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const Guid&) const = default;
};

/// A moment; as text, ISO 8601. The zero time is the start of the year 1.
struct DateTime {
    platform::Clock::UtcTime utc = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

    /// A text without a zone is in UTC. Digits finer than a microsecond are dropped.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2025-03-14T12:00:00Z", with a fraction when there is one.
    std::string ToString() const;
    /// "2025-03-14T12:00:00".
    std::string ToSortableString() const;

    bool operator==(const DateTime&) const = default;
};

} // namespace Trimvale::Client::Dto
