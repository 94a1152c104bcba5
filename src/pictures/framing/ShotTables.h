#pragma once

#include "engine/Application.h"
#include "engine/graphics/RenderTexture.h"
#include "pictures/framing/ScreenshotTransformer.h"

#include <ranges>

/// A dictionary that is filled when the scene is built and only read afterwards.
template <class Key, class Value>
class ReadOnlyTable {
public:
    using Entries = std::map<Key, Value>;

    explicit ReadOnlyTable(Entries entries = {}) : entries(std::move(entries)) {}

    bool ContainsKey(Key key) const { return entries.contains(key); }
    std::size_t Count() const { return entries.size(); }
    auto Keys() const { return std::views::keys(entries); }
    auto Values() const { return std::views::values(entries); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    /// Throws for a missing key.
    const Value& operator[](Key key) const { return entries.at(key); }
    bool TryGetValue(Key key, Value& value) const {
        if (ContainsKey(key))
            value = entries.at(key);
        return ContainsKey(key);
    }

private:
    Entries entries;
};

/// What the photo camera draws into on each platform.
class PlatformTextureTable : public ReadOnlyTable<engine::RuntimePlatform, engine::RenderTexturePtr> {
public:
    using ReadOnlyTable::ReadOnlyTable;
};

using ScreenshotTransformerPtr = std::shared_ptr<ScreenshotTransformer>;

/// Each character's recipe. Looking one up never fails, but the fallback is neither counted nor listed.
class ScreenshotTransformerTable : public ReadOnlyTable<CharacterType, ScreenshotTransformerPtr> {
public:
    ScreenshotTransformerTable(Entries entries, ScreenshotTransformerPtr fallback)
        : ReadOnlyTable(std::move(entries)), _fallbackScreenTransformer(std::move(fallback)) {}

    const ScreenshotTransformerPtr& operator[](CharacterType key) const {
        return ContainsKey(key) ? ReadOnlyTable::operator[](key) : _fallbackScreenTransformer;
    }
    bool TryGetValue(CharacterType key, ScreenshotTransformerPtr& value) const {
        value = (*this)[key];
        return true;
    }

private:
    ScreenshotTransformerPtr _fallbackScreenTransformer;
};
