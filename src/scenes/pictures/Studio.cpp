/*
 * Builds the decoration and the buttons that the picture pages have in common. The wall is a
 * gradient panel that carries its own confetti, while a page with another kind of wall can add the
 * confetti alone.
 */
#include "scenes/pictures/Studio.h"

namespace scenes::studio {
namespace {

using namespace theme;

struct Speck {
    /// In fractions of the area.
    float x, y;
    float degrees;
    Color color;
};
constexpr Speck kSpecks[] = {
    {0.06f, 0.90f, 25, kGold},   {0.17f, 0.975f, -40, kTeal}, {0.29f, 0.925f, 70, kCoral},
    {0.43f, 0.965f, -15, kGold}, {0.57f, 0.93f, 40, kTeal},   {0.70f, 0.975f, -60, kCoral},
    {0.82f, 0.92f, -25, kGold},  {0.95f, 0.965f, 55, kTeal},  {0.04f, 0.10f, -35, kCoral},
    {0.13f, 0.025f, 50, kGold},  {0.86f, 0.03f, -55, kTeal},  {0.96f, 0.12f, 20, kGold}};
const Vec2 kSpeckSize{18, 7};

} // namespace

void AddConfetti(SceneObject& area) {
    SceneObject& confetti = area.CreateRect("Confetti");
    for (const auto& [x, y, degrees, color] : kSpecks) {
        LayoutRect& rect = AddPanel(confetti, "Speck", color.WithAlpha(0.8f), 3).GetRect();
        rect.Place(anchor::kCenter, {}, kSpeckSize);
        // Must follow Place, which sets the anchors to the centre. With both anchors on one point
        // the speck keeps its size, and in an area 1000 wide the first one sits 60 from the left.
        rect.anchorMin = rect.anchorMax = {x, y};
        rect.localRotation = EulerRotation({0, 0, degrees});
    }
}

SceneObject& AddWall(SceneObject& area, std::string name) {
    ProceduralImage& wall = AddPanel(area, std::move(name), kTop, 0);
    wall.gradientTo = kBottom;
    wall.takesPointer = true;
    AddConfetti(wall.Owner());
    return wall.Owner();
}

Button& AddAction(SceneObject& row, std::string name, std::string caption, const ButtonStyle& style,
                  std::string icon) {
    Button& button = AddButton(row, std::move(name), std::move(caption), style, std::move(icon));
    ShareWidth(button.Owner());
    return button;
}

} // namespace scenes::studio
