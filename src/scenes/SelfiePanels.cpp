/*
 * Builds the selfie part of the haircut page: a step for the photo, a step for the hair, a bottom
 * bar and a strip of hairstyles. AddSelfiePanels connects two parties. SelfiePanel gets lists of
 * objects sorted by the state in which they belong on screen, such as with or without a photo,
 * while CutHair gets the larger parts and the buttons' clicks. The style list itself is only
 * registered as a template and is built on demand.
 */
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "haircut/selection/CharacterItem.h"
#include "haircut/selfie/SelfieCamera.h"
#include "haircut/selfie/SelfiePanel.h"
#include "scenes/HaircutExtras.h"

namespace scenes {
namespace {

using namespace theme;
using haircut_layout::kMargin;

// Names the list object and is both the template's key and the address given to CutHair; the uses
// must agree.
constexpr const char* kStyleListAddress = "SelfieChooseHairContainer";
constexpr float kBarHeight = 84, kStyleSize = 92, kHintHeight = 36;

// One pill of advice: a symbol, the wording for each kind of input, and a width set by hand. A
// longer text needs a larger width, as "Shift + wheel to turn" has 184 where the shorter ones have
// 138.
struct Hint {
    const char* icon;
    const char* withMouse;
    const char* withFingers;
    float width;
};
constexpr Hint kMoveHint{"open_with", "Drag to move", "Drag to move", 138};
constexpr Hint kSizeHint{"zoom_in", "Wheel to size", "Pinch to size", 138};
constexpr Hint kTurnHint{"rotate_right", "Shift + wheel to turn", "Twist to turn", 184};

SceneObject& AddHints(SceneObject& parent, std::string name, std::initializer_list<Hint> hints) {
    // Linux stands for a machine with a mouse; on every other platform the finger gestures are
    // named.
    const bool hasMouse = Application::Platform() == RuntimePlatform::Linux;
    SceneObject& row = AddRow(parent, std::move(name), kHintHeight, kTiny).Owner();
    row.GetRect().AlongTop(kHintHeight, kHeaderHeight);
    for (const Hint& hint : hints) {
        SceneObject& pill = AddPanel(row, "Hint", kInk.WithAlpha(0.8f), ProceduralImage::kRound).Owner();
        pill.GetRect().Place(anchor::kCenter, {}, {hint.width, kHintHeight});
        AddIcon(pill, hint.icon, 20, kGold).GetRect().Place(anchor::kLeft, {kSmall, 0}, {22, 22});
        // The left inset of 28 keeps the text clear of the symbol, which is 22 wide.
        AddLabel(pill, "Text", hasMouse ? hint.withMouse : hint.withFingers, kCaption.Sized(14).In(kCream))
            .GetRect()
            .Fill({.left = 28, .right = kTiny});
    }
    return row;
}

/// What belongs to one step, with its title.
SceneObject& AddStep(SceneObject& parent, std::string name, std::string title) {
    SceneObject& step = parent.CreateRect(std::move(name));
    AddPageTitle(step, std::move(title));
    return step;
}

SceneObject& AddInvitation(SceneObject& step, SelfieCamera& camera) {
    SceneObject& card = AddStackedCard(step, "Invitation", 400);
    AddIcon(card, "add_a_photo", 84, kTeal).GetRect().AlongTop(96);
    AddParagraph(card, "Heading", "Take the chair yourself!", kHeading);
    AddParagraph(card, "Advice", "A photo from the front works best, with the face in the middle.");
    AddButton(card, "ChoosePhoto", "Choose a photo", kPrimaryButton, "photo_library")
        .onClick.Subscribe(camera, &SelfieCamera::ChoosePhoto);
    // Offered only where AddHints also assumes a mouse.
    if (Application::Platform() == RuntimePlatform::Linux)
        AddParagraph(card, "DropHint", "or drop one on this window", kCaption);
    return card;
}

void AddSteps(CutHair& controller, SelfiePanel& panel) {
    SceneObject& top = panel.Owner();
    SceneObject& photoStep = AddStep(top, "PhotoStep", "1. Your photo");
    // Set before anything else is added, because AddInvitation below and AddBottomBar later
    // dereference panel.camera to subscribe to it.
    panel.camera = photoStep.Add<SelfieCamera>();
    panel.whileTakingPhoto.emplace_back(photoStep);
    panel.withoutPhoto.emplace_back(AddInvitation(photoStep, *panel.camera));
    // Moving is not mentioned here; the hint for it appears in the hair step alone.
    panel.withPhoto.emplace_back(AddHints(photoStep, "PhotoHints", {kSizeHint, kTurnHint}));
    panel.whileReading.emplace_back(AddSpinner(photoStep, "Reading"));

    SceneObject& hairStep = AddStep(top, "HairStep", "2. Your new hair");
    AddHints(hairStep, "HairHints", {kMoveHint, kSizeHint, kTurnHint});
    // CutHair gets the whole step, so the title and hints go along with it when it is shown or
    // hidden.
    controller.SelfieHairRotate = hairStep;

    // Placed on the parent of both steps, so one button serves either of them.
    AddCloseButton(top).onClick.Subscribe(controller, &CutHair::SelfieBack);
}

/// A caption, with room for a symbol before it.
SceneObject& AddStatus(SceneObject& slot, std::string name, std::string caption) {
    SceneObject& status = slot.CreateRect(std::move(name));
    Text& label = AddLabel(status, "Caption", std::move(caption), kHeading.Sized(20));
    label.alignment = anchor::kLeft;
    // The inset of 56 is the room for the symbol that AddBottomBar places at the left, 38 wide.
    label.GetRect().Fill({.left = 56});
    return status;
}

SceneObject& AddBottomBar(SceneObject& area, CutHair& controller, SelfiePanel& panel) {
    SceneObject& bar = AddShelf(area, "SelfieBottomBar", kMargin, kBarHeight);
    SceneObject& row = AddRow(bar, "Row", kButtonHeight).Owner();
    // Half the difference on each side leaves the row exactly kButtonHeight high: a button height
    // of 60 would give an inset of (84 - 60) / 2 = 12.
    row.GetRect().Fill(Insets::All((kBarHeight - kButtonHeight) / 2));

    // The change button and the three status lines share this one slot and overlap. They belong to
    // different state lists of the panel, which decides what is seen; a new line here needs a list
    // as well, or it would stay on top of the others.
    SceneObject& slot = row.CreateRect("Status");
    ShareWidth(slot);
    Button& another = AddButton(slot, "AnotherPhoto", "Change", kQuietButton, "photo_library");
    another.GetRect().Fill();
    another.onClick.Subscribe(*panel.camera, &SelfieCamera::ChoosePhoto);
    panel.withPhoto.emplace_back(another.Owner());

    const auto placeSymbol = [](LayoutRect& symbol) { symbol.Place(anchor::kLeft, {kSmall, 0}, {38, 38}); };
    SceneObject& waiting = AddStatus(slot, "NoPhoto", "No photo yet");
    placeSymbol(AddIcon(waiting, "face", 38, kMutedInk).GetRect());
    panel.withoutPhoto.emplace_back(waiting);
    SceneObject& styling = AddStatus(slot, "Styling", "Styling…");
    placeSymbol(AddLoadProgressRing(styling, 6).GetRect());
    panel.whileStyling.emplace_back(styling);
    SceneObject& styled = AddStatus(slot, "Styled", "Looking good!");
    placeSymbol(AddIcon(styled, "check_circle", 38, kTeal).GetRect());
    panel.whenStyled.emplace_back(styled);

    SceneObject& gate = row.CreateRect("Gate");
    ShareWidth(gate);
    // The panel gets the group around the button and CutHair gets the button itself, so each has
    // its own object to act on.
    panel.continueGate = gate.Add<CanvasGroup>();
    controller.SelfieContinueButton =
        AddButton(gate, "Continue", "Continue", kPrimaryButton, "arrow_forward");
    controller.SelfieContinueButton->GetRect().Fill();
    controller.SelfieContinueButton->onClick.Subscribe(controller, &CutHair::SelfieContinue);
    return bar;
}

void AddStyle(SceneObject& list, CharacterType type) {
    const std::string name{ToString(type)};
    Button& button = AddBareButton(list, name);
    button.GetRect().Place(anchor::kCenter, {}, Vec2{kStyleSize});
    SceneObject& face = FaceOf(button);
    AddPanel(face, "Plate", Color::Hex(0xCBEBE6));
    auto& picture = AddPanel(face, "Hair", kWhite);
    picture.sprite = Assets::StreamTexture("characters/" + name + "/hairstyle.png");
    // An outline, not a filled plate, so the hairstyle stays visible under it. The option gets its
    // object as the mark of the chosen style.
    auto& mark = AddPanel(face, "Chosen", kCoral);
    mark.borderWidth = kTiny;

    auto& option = AddClickBehaviour<SelfieHairOption>(button);
    option.CharacterType = type;
    option.Image = picture;
    option.chosenMark = mark.Owner();
}

// The selfie's own style comes first: it is what a first selfie wears until another is chosen.
SceneObject& BuildStyleList(SceneObject& parent) {
    SceneObject& list = parent.CreateRect(kStyleListAddress);
    // The width of 0 is a starting value: fitContent below lets the row grow with its tiles, and
    // the strip scrolls over what doesn't fit.
    list.GetRect().Place(anchor::kLeft, {}, {0, kStyleSize});
    auto& row = list.Add<HorizontalLayout>();
    row.fitContent = true;
    row.spacing = kSmall;
    AddStyle(list, CharacterType::Selfie);
    // Reads the characters when the template is built, so CutHair must have them by then. The
    // selfie's style was added above and is passed over here, or it would appear twice.
    for (const CharacterInfoPtr& character : white::pages->CutHair->CharacterInfos)
        if (character->CharacterType != CharacterType::Selfie)
            AddStyle(list, character->CharacterType);
    return list;
}

SceneObject& AddStyleStrip(SceneObject& area, CutHair& controller) {
    // The first sum is the distance from the bottom: the bar's own margin, its height of 84 and a
    // small gap, so the strip stands just above the bar. The second leaves kLarge of spare height
    // around the tiles.
    SceneObject& card = AddShelf(area, "HairStyles", kMargin + kBarHeight + kSmall, kStyleSize + kLarge);
    ScrollView& strip = AddScrollView(card, "Strip", ScrollView::Direction::Horizontal);
    strip.GetRect().Fill({.left = 12, .right = 12});

    controller.SelfieChooseHairScrollView = strip;
    controller.SelfieChooseHairObj = strip.Owner();
    controller.SelfieChooseHairContainerAddress = kStyleListAddress;
    Assets::RegisterTemplate(kStyleListAddress, BuildStyleList);
    return card;
}

} // namespace

// AddSteps has to run before AddBottomBar, which needs the camera it creates.
void AddSelfiePanels(const HaircutPage& page) {
    CutHair& controller = page.controller;
    auto& panel = page.area.CreateRect("Selfie").Add<SelfiePanel>();
    AddSteps(controller, panel);
    controller.SelfieHint = panel.Owner();
    controller.SelfieBottomBar = AddBottomBar(page.area, controller, panel);
    controller.MiddleSelfieChooseHair = AddStyleStrip(page.area, controller);

    // Everything starts hidden, and only after it has been built and wired. SelfieHint is the
    // panel's own object, so hiding it hides both steps and the close button too.
    for (SceneObject* part :
         {controller.SelfieHint, controller.SelfieBottomBar, controller.MiddleSelfieChooseHair})
        part->SetActive(false);
}

} // namespace scenes
