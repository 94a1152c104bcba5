#include "engine/assets/Assets.h"
#include "scenes/MainScene.h"
#include "shell/HowToPlay.h"

#include <nlohmann/json.hpp>

using namespace theme;

namespace scenes {
namespace {

constexpr float kHelpIconSize = 58;

HowToPlayItem& AddTopic(SceneObject& grid, const nlohmann::json& topic) {
    const std::string name = topic.at("name");
    Button& button = AddBareButton(grid, name);
    // The open topic's button is the disabled one: its cover fades away and bares the highlight.
    button.disabledAlpha = 0;
    SceneObject& face = FaceOf(button);
    AddPanel(button.Owner(), "Highlight", kGold).GetRect().Fill(Insets::All(1));
    AddPanel(face, "Cover", kSand);
    face.MoveToLastSibling();
    const Insets pictureRoom{kSmall, 28, kSmall, kSmall};
    // A topic that is no tool's own, such as turning the head, has a plain symbol: a tool's picture there
    // would send the player looking for that tool.
    if (topic.contains("icon"))
        AddIcon(button.Owner(), topic.at("icon"), kHelpIconSize, kTeal).GetRect().Fill(pictureRoom);
    else
        AddPicture(button.Owner(), "Picture", topic.at("picture")).GetRect().Fill(pictureRoom);
    AddLabel(button.Owner(), "Caption", name, kCaption.In(kInk)).GetRect().AlongBottom(22, kTiny);

    auto& item = button.Owner().Add<HowToPlayItem>();
    item.Instructions = topic.at("text");
    item.Button = button;
    button.onClick.Subscribe(item, &HowToPlayItem::OnClick);
    return item;
}

} // namespace

void BuildHelpPage(MainScene& scene) {
    const auto screen = scene.AddScreen<HowToPlay>("Help", ScreenType::HowToPlay, BackgroundType::BricksDark);
    scene.registry.HowToPlay = screen.controller;
    AddPageTitle(screen.area, "How to play");
    AddBackButton(screen.area, ScreenType::MainMenu);

    SceneObject& card = AddStackedCard(screen.area, "Card", 448);
    card.GetRect().anchoredPosition.y = -kLarge;
    auto& grid = card.CreateRect("Topics").Add<GridLayout>();
    grid.columns = 4;
    grid.cellSize = {94, 100};
    grid.spacing = Vec2{kSmall};
    const auto table = nlohmann::json::parse(Assets::ReadText("data/help.json"));
    for (const auto& topic : table.at("topics"))
        screen.controller.howToPlayItems.emplace_back(AddTopic(grid.Owner(), topic));

    Text& instructions = AddLabel(card, "Instructions", "", kBody.Sized(21));
    instructions.GetRect().AlongTop(310);
    screen.controller.instructionsText = instructions;
}

} // namespace scenes
