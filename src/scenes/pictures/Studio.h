#pragma once

#include "scenes/Widgets.h"

/// What the photo shoot, the result page and the gallery share.
namespace scenes::studio {

/// The wall's colour, from top to bottom.
inline constexpr Color kTop = Color::Hex(0x6B3A7A);
inline constexpr Color kBottom = Color::Hex(0x221A33);

/// Scattered along the top and the foot of a scaled area, clear of a picture in its middle.
void AddConfetti(SceneObject& area);
/// The wall with its confetti, filling a scaled area. The pointer does not pass through it.
SceneObject& AddWall(SceneObject& area, std::string name);
/// A button that takes an equal share of its row.
Button& AddAction(SceneObject& row, std::string name, std::string caption, const theme::ButtonStyle& style,
                  std::string icon);

} // namespace scenes::studio
