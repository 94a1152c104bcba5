#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "scenes/Theme.h"
#include "shell/ScreenType.h"

class BackButton;
class ToggleButton;

/// The parts that pages are made of. Each is a new child of `parent`. One with no natural size fills the
/// parent and the others sit at its centre, until `GetRect().Place(...)` or a layout moves them.
namespace scenes {

using namespace engine;

/// An area laid out in theme units: see `CanvasScaler`.
SceneObject& AddScaledArea(SceneObject& parent, std::string name = "Area");

ProceduralImage& AddPanel(SceneObject& parent, std::string name, Color color,
                          float radius = theme::kControlRadius);
/// A soft shadow under the parent's rectangle; add it before what casts it.
ProceduralImage& AddShadow(SceneObject& parent, float radius, float softness = 20);
/// A cream card with a shadow. The pointer does not pass through it.
SceneObject& AddCard(SceneObject& parent, std::string name, float radius = theme::kCardRadius);
/// A card that stacks its children and is as high as they need.
SceneObject& AddStackedCard(SceneObject& parent, std::string name, float width = 440);
/// Dims and blocks everything behind it.
SceneObject& AddScrim(SceneObject& parent, std::string name);

Text& AddLabel(SceneObject& parent, std::string name, std::string text,
               const theme::TextStyle& style = theme::kBody);
/// A label that is as high as its text, for stacks.
Text& AddParagraph(SceneObject& parent, std::string name, std::string text,
                   const theme::TextStyle& style = theme::kBody);
Text& AddIcon(SceneObject& parent, std::string symbol, float size, Color color = theme::kInk);
/// A picture of the catalogue, whole and undistorted.
Image& AddPicture(SceneObject& parent, std::string name, const std::string& address);
SceneObject& AddSpinner(SceneObject& parent, std::string name, float size = 56, Color color = theme::kCoral);

/// Children side by side, centred and as high as the row.
HorizontalLayout& AddRow(SceneObject& parent, std::string name, float height, float spacing = theme::kSmall);
/// Children one below the other, as wide as the column, which is as high as they need.
VerticalLayout& AddColumn(SceneObject& parent, std::string name, float spacing = theme::kMedium);
/// Gives a child of a row this share of the row's spare width, and no width of its own.
void ShareWidth(SceneObject& child, float share = 1);
/// A list with a scroll bar. Its `content` is empty and wants a layout that fits it to its children.
ScrollView& AddScrollView(SceneObject& parent, std::string name,
                          ScrollView::Direction direction = ScrollView::Direction::Vertical);

/// A button with nothing to see yet: its looks go under `FaceOf` it.
Button& AddBareButton(SceneObject& parent, std::string name);
SceneObject& FaceOf(const Control& control);
/// A raised plate, with the symbol `icon` (if any) before the caption.
Button& AddButton(SceneObject& parent, std::string name, std::string caption,
                  const theme::ButtonStyle& style = theme::kPrimaryButton, std::string icon = "");
Text& CaptionOf(const Control& control);
Button& AddIconButton(SceneObject& parent, std::string name, std::string icon,
                      const theme::ButtonStyle& style = theme::kLightButton,
                      float size = theme::kIconButtonSize);
/// Makes the button lead to a screen.
void LeadTo(Button& button, ScreenType screen);

Toggle& AddCheckBox(SceneObject& parent, std::string name, std::string caption);
/// A row with a symbol, a caption and an on-off switch; a tap anywhere on it flips the switch.
ToggleButton& AddSwitch(SceneObject& parent, std::string name, std::string caption, std::string icon);
TextInput& AddTextField(SceneObject& parent, std::string name, std::string placeholder,
                        std::string icon = "");

/// The title across the top of a page.
Text& AddPageTitle(SceneObject& area, std::string title);
/// The round button named "Back" at the top left, which the back key works too.
BackButton& AddBackButton(SceneObject& area, ScreenType backTo);
/// The same for a panel that is no screen of its own; the caller says what its click does.
Button& AddCloseButton(SceneObject& area);

} // namespace scenes
