/*
 * Holds the values in a map, with a flag that tells whether they changed since the last Save.
 * Typed reads go through Lookup and both setters through Set, which raises the flag only for a
 * real change.
 */
#include "platform/settings/MemorySettings.h"

namespace platform {

template <class Kind>
const Kind* MemorySettings::Lookup(std::string_view key) const {
    const auto found = values.find(key);
    // Null means a missing key or a value of the other kind. The pointer leads into the map, so
    // use it before the map changes.
    return found == values.end() ? nullptr : std::get_if<Kind>(&found->second);
}

int MemorySettings::GetInt(std::string_view key, int fallback) const {
    const int* value = Lookup<int>(key);
    return value ? *value : fallback;
}

std::string MemorySettings::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Lookup<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool MemorySettings::HasKey(std::string_view key) const {
    return values.contains(key);
}

void MemorySettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void MemorySettings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void MemorySettings::Set(std::string_view key, Value value) {
    // Variants are equal only when kind and value both match, so the string "5" over the integer 5
    // is a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    unsaved = true;
}

void MemorySettings::DeleteKey(std::string_view key) {
    // Deleting an unknown key must not clear the flag of an earlier change, hence the |=.
    unsaved |= values.erase(std::string(key)) > 0;
}

void MemorySettings::DeleteAll() {
    unsaved |= !values.empty();
    values.clear();
}

bool MemorySettings::Save() {
    unsaved = false;
    return true;
}

} // namespace platform
