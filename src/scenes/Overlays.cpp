/*
 * Builds the overlays that lie over the pages, each on a canvas of its own: the toast, the dialog
 * box and the intro. Their sorting orders put a toast (30) over a dialog (20) and the intro (40)
 * over both. The builders create empty texts and hand the parts to a component, which fills and
 * shows them at run time.
 */
#include "scenes/MainScene.h"
#include "shell/BackKeyShortcut.h"
#include "shell/Intro.h"
#include "shell/Screens/Dialog/DialogBox.h"
#include "shell/Toast.h"
#include "shell/desktop/DeviceSheet.h"

using namespace theme;

namespace scenes {

void BuildToast(MainScene& scene) {
    SceneObject& area = AddScaledArea(AddOverlay("Toast", sorting::kToast));
    SceneObject& holder = AddColumn(area, "ToastHolder", 2).Owner();
    // Hangs from the top, below the header. The height of 0 leaves it to the column to grow with
    // the title and text.
    holder.GetRect().Place(anchor::kTop, {0, -kHeaderHeight}, {420, 0});
    holder.Get<VerticalLayout>()->padding = {kLarge, kMedium, kLarge, 12};
    AddShadow(holder, kCardRadius);
    ProceduralImage& plate = AddPanel(holder, "Plate", kInk, kCardRadius);
    // The plate is a child of the column it backs. Without this the layout would stack it above
    // the title as one more row.
    plate.Owner().Add<LayoutElement>().ignoreLayout = true;
    AddPanel(plate.Owner(), "Rim", kGold, kCardRadius).borderWidth = 2;

    // The component lives under the scene's controllers, apart from the holder, so it stays active
    // whatever happens to the holder.
    auto& toast = scene.AddController<Toast>("ToastController");
    toast.ToastHolder = holder;
    toast.ToastGroup = holder.Add<CanvasGroup>();
    toast.Title = AddParagraph(holder, "Title", "", kHeading.In(kGold));
    toast.Text = AddParagraph(holder, "Text", "", kBody.In(kCream));
    scene.registry.Toast = toast;
}

void BuildDialogBox() {
    SceneObject& canvas = AddOverlay("DialogBox", sorting::kDialog);
    auto& box = canvas.Add<Trimvale_::Screens::Dialog::DialogBox>();
    SceneObject& root = AddScaledArea(canvas, "Dialog");
    box._rootObject = root;
    box._tapToCloseButton = AddScrim(root, "Outside").Add<Button>();
    // The back key of a phone closes a question as a tap beside it does, and goes no further.
    root.Add<DeviceSheet>();
    root.Add<BackKeyCloses>().close = &Trimvale_::Screens::Dialog::DialogBox::Hide;

    SceneObject& card = AddStackedCard(root, "Card", 420);
    box._titleLabel = AddParagraph(card, "Title", "", kHeading);
    // The return type is spelled out because a lambda would otherwise deduce Button and return a
    // copy, not the button in the scene.
    const auto addChoice = [](SceneObject& panel, const char* name, const ButtonStyle& style) -> Button& {
        Button& button = AddButton(panel, name, "", style);
        ShareWidth(button.Owner());
        return button;
    };
    box._yesNoPanel = AddRow(card, "YesNo", kButtonHeight, kMedium).Owner();
    box._noButton = addChoice(*box._yesNoPanel, "No", kQuietButton);
    box._yesButton = addChoice(*box._yesNoPanel, "Yes", kPrimaryButton);
    box._cancelPanel = AddRow(card, "Single", kButtonHeight).Owner();
    box._cancelButton = addChoice(*box._cancelPanel, "Cancel", kSecondaryButton);
    box._yesLabel = CaptionOf(*box._yesButton);
    box._noLabel = CaptionOf(*box._noButton);
    box._cancelLabel = CaptionOf(*box._cancelButton);
}

void BuildIntro() {
    SceneObject& canvas = AddOverlay("Intro", sorting::kIntro);
    auto& intro = canvas.Add<Intro>();
    intro.black = canvas.CreateRect("Black").Add<Image>();
    // Catches the pointer over the whole canvas, so clicks don't reach the pages beneath during
    // the intro.
    intro.black->takesPointer = true;

    // Where the loader had it, so that the logo holds still while all around it goes dark.
    SceneObject& area = AddScaledArea(canvas);
    const auto addLogo = [&](const char* name) -> SceneObject& {
        SceneObject& logo = AddPicture(area, name, "logo/title.png").Owner();
        logo.GetRect().Place(anchor::kCenter, {0, 80}, {430, 224});
        logo.SetActive(false);
        return logo;
    };
    // Both logos start inactive in the same place, one in each stage's list, so going from one to
    // the other doesn't move the picture.
    intro.activateStage1 = {addLogo("FirstLogo")};
    intro.activateStage2 = {addLogo("SecondLogo")};
}

} // namespace scenes
