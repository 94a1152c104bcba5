/*
 * Loads settings from a JSON file at construction and writes them back on Save. Load sets aside a
 * file that cannot be read or parsed, and Format writes what Parse reads. Lookups and edits happen
 * in the base class, whose unsaved flag decides whether Save touches the disk.
 */
#include "platform/settings/FileSettings.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/url/PercentEncoding.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

template <class Integer>
std::optional<MemorySettings::Value> Narrow(Integer number) {
    // A stored number may be wider than int: 2147483648 does not fit 32 bits and gives nothing
    // instead of wrapping.
    if (!std::in_range<int>(number))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<MemorySettings::Value> ParseValue(const json& stored) {
    if (stored.is_string())
        return PercentDecode(stored.get_ref<const std::string&>());
    // is_number_integer also accepts unsigned numbers, so these go first: 18446744073709551615
    // read as int64 would become -1 and pass as a valid int.
    if (stored.is_number_unsigned())
        return Narrow(stored.get<std::uint64_t>());
    if (stored.is_number_integer())
        return Narrow(stored.get<std::int64_t>());
    return std::nullopt;
}

std::string Format(const MemorySettings::Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values) {
        const int* number = std::get_if<int>(&value);
        // Encoded text is plain ASCII, so dump meets no invalid UTF-8, on which it would throw.
        document[PercentEncode(key)] =
            number ? json(*number) : json(PercentEncode(std::get<std::string>(value)));
    }
    return document.dump(2) + '\n';
}

MemorySettings::Values Load(const fs::path& file) {
    std::error_code error;
    // A missing file, as on a first run, gives empty settings without a warning.
    if (!fs::exists(file, error))
        return {};
    if (const std::optional<Bytes> bytes = ReadFile(file))
        if (std::optional<MemorySettings::Values> values = FileSettings::Parse(AsText(*bytes)))
            return *std::move(values);

    // Renaming keeps the old contents, which the next write would otherwise replace.
    const fs::path aside = fs::path(file) += ".damaged";
    fs::rename(file, aside, error);
    LogWarning("The settings file {} is damaged and {}; starting with the defaults", file.string(),
               error ? "cannot be set aside" : "was set aside as " + aside.filename().string());
    return {};
}

} // namespace

// The base is initialised before `file`, so Load sees the path before it is moved from.
FileSettings::FileSettings(fs::path path) : MemorySettings(Load(path)), file(std::move(path)) {}

bool FileSettings::Save() {
    if (!HasUnsavedChanges())
        return true;
    try {
        ReplaceFile(file, AsBytes(Format(All())), FileAccess::OwnerOnly, FileFlush::LeaveToSystem);
    } catch (const std::system_error& error) {
        LogError("The settings were not saved: {}", error.what());
        return false;
    }
    // The base clears the unsaved flag, so this comes after the write; a failed write leaves it
    // set and the next Save tries again.
    return MemorySettings::Save();
}

std::optional<MemorySettings::Values> FileSettings::Parse(std::string_view text) {
    // With exceptions off, a syntax error gives a discarded value, which is not an object either.
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object())
        return std::nullopt;
    Values parsed;
    for (const auto& [storedKey, storedValue] : document.items()) {
        std::optional<std::string> key = PercentDecode(storedKey);
        std::optional<Value> value = ParseValue(storedValue);
        // The string "%4" or the number 1.5 drops its entry. When two stored keys decode to the
        // same one, emplace keeps the first.
        if (key && value)
            parsed.emplace(*std::move(key), *std::move(value));
    }
    return parsed;
}

} // namespace platform
