#pragma once

#include "engine/scene/Component.h"
#include "haircut/characters/CharacterType.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

/// The catalogue address of a character's portrait.
std::string ThumbnailAddress(CharacterType type);

/// Keeps the player company on the character-loading page: who is coming, how far they are, and a tip.
class WaitingCustomer : public engine::Component {
public:
    engine::Handle<engine::Image> portrait;
    engine::Handle<engine::Text> caption, tip;
    /// Shown one after the other as the load goes on.
    std::vector<std::string> captions;
    /// The next one for each customer.
    std::vector<std::string> tips;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    std::size_t nextTip = 0;
};

/// Fills a ring as the haircut controller loads a character, smoothing its half-second steps.
class LoadProgressRing : public engine::Component {
public:
    engine::Handle<engine::Image> ring;

protected:
    void OnEnable() override;
    void OnLateFrame() override;
};
