#pragma once

#include "haircut/CutHair.h"
#include "support/game/Game.h"

namespace support {

/// The game, with a player who knows the way round the haircut. Places on the customer are given as in the
/// character's pictures: from 0 to 1, left to right and bottom to top.
class Barber : public Game {
public:
    using Game::Game;

    ::CutHair& Haircut() const { return *Pages().CutHair; }

    /// From the main menu, up to the loading screen.
    void Choose(CharacterType type);
    /// From the main menu, until the player is free to cut.
    void Seat(CharacterType type);
    /// Back to the main menu.
    void Leave();
    /// `tool` names a button of the tool bar.
    void Take(const std::string& tool, int size = 0);
    void Stroke(engine::Vec2 from, engine::Vec2 to, int frames = 8);
    void Hold(std::string_view button, float seconds);
    /// Waits until turning is allowed, turns one side on, and lets the side be applied.
    void Turn(std::string_view button = "RotateRight");

    engine::Vec2 OnScreen(engine::Vec2 place) const;
    engine::Color32 HairAt(engine::Vec2 place) const { return PixelAt(*Haircut().HairTexture, place); }
    engine::Color32 WhiskersAt(engine::Vec2 place) const {
        return PixelAt(*Haircut().WhiskersTexture, place);
    }
    static engine::Color32 PixelAt(const engine::Texture& texture, engine::Vec2 place);

    /// Gives a character, before it is chosen, blocks of plain colour for hair and whiskers on every side,
    /// hanging from `scalp`.
    void Dress(CharacterType type, const std::vector<engine::Rect>& blocks, engine::Rect scalp,
               engine::Color32 color);
};

} // namespace support
