/*
 * Builds the page shown after a haircut, where the player picks one of two prints and then saves
 * or uploads it. ChoosePhotoToUpload holds the parts that change, SaveImages does the saving, and
 * the CutHair controller takes the way back. The page is one column: a prompt, two print slots and
 * the share part. PrintSlots sets the slots' heights from which of them are active, and the column
 * then places them. The saver is left in the scene for other builders, so this has to run before
 * they read it.
 */
#include "pictures/ChoosePhotoToUpload.h"
#include "pictures/gallery/SaveImages.h"
#include "scenes/HaircutExtras.h"
#include "scenes/pictures/Studio.h"
#include "shell/NavigationButtons.h"

#include <algorithm>

namespace scenes {
namespace {

using namespace theme;

/// The card round a picture, which is deeper at the foot for its caption.
constexpr Insets kMount{10, 42, 10, 10};

/// Sizes the prints' slots just before the column lines them up. While both prints are offered they share
/// the height in proportion to their pictures' heights, so that the two cards come out equally wide. Once one
/// is chosen it takes no more height than its card needs, and the column centres what it holds, so no gap
/// opens between the card and the buttons below it.
class PrintSlots : public LayoutController {
public:
    struct Slot {
        Handle<LayoutElement> element;
        /// Of the picture, width over height.
        float aspect;
    };
    std::vector<Slot> slots;

    void LayoutBeforeChildren() override {
        const auto shown = [](const Slot& slot) { return slot.element->Owner().IsActiveSelf(); };
        // Looks at each slot's own active flag, so the sizes come out right even if a parent is
        // inactive. A hidden slot is left untouched below.
        const bool both = std::ranges::all_of(slots, shown);
        for (const Slot& slot : slots) {
            LayoutElement& element = *slot.element;
            if (both) {
                // The mount is the same for both and is taken off first; the rest is shared by the
                // flexible heights, 0.5 for aspect 2 and 1 for aspect 1. With 600 left over, the
                // pictures get 200 and 400, and both are 400 wide.
                element.preferredHeight = kMount.bottom + kMount.top;
                element.flexibleHeight = 1 / slot.aspect;
            } else if (shown(slot)) {
                // The height at which the picture fills the column's width. At width 440 the
                // picture is 420 wide, so aspect 2 needs 210 + 52 = 262 and aspect 1 needs 420 +
                // 52 = 472.
                const float needed = (GetRect().Size().x - kMount.left - kMount.right) / slot.aspect +
                                     kMount.bottom + kMount.top;
                // On a short screen the card gets just the room that is left, and the picture in
                // it becomes narrower to keep its shape.
                element.preferredHeight = std::clamp(needed, 0.f, RoomFor(element.Owner()));
                // Clears the share left from when both prints were shown; otherwise the slot would
                // still stretch and open a gap.
                element.flexibleHeight = 0;
            }
        }
    }

private:
    /// The column's height less the other shown children and the spacing.
    float RoomFor(const SceneObject& slot) const {
        const float spacing = Owner().Get<VerticalLayout>()->spacing;
        // One spacing is added up front because the loop takes one off per shown child, though n
        // children have n - 1 gaps. With height 800, spacing 16 and others of 30 and 200, the
        // result is 816 - 16 - 46 - 216 = 538.
        float room = GetRect().Size().y + spacing;
        for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
            const SceneObject& child = Owner().Child(i);
            // Hidden children and those without a rectangle take no space in the column, so they
            // cost neither height nor spacing. The slot itself costs its spacing but not its
            // height, which is what is being worked out.
            if (child.IsActiveSelf() && child.FindRect())
                room -= (&child == &slot ? 0 : child.FindRect()->Size().y) + spacing;
        }
        return room;
    }
};

// The parts of a print that the page keeps. They are references into the scene tree, so a Choice
// owns nothing.
struct Choice {
    SceneObject& slot;
    Button& button;
    Image& picture;
};

/// A print that is as large as fits its slot.
Choice AddChoice(SceneObject& column, bool isFourSides) {
    const std::string name = isFourSides ? "FourSides" : "BeforeAndAfter";
    SceneObject& slot = column.CreateRect(name + "Slot");
    const float aspect = isFourSides ? 1 : 2;
    // The column must already have its PrintSlots. Registering here ties the slot's height to the
    // same aspect that shapes the picture below.
    column.Get<PrintSlots>()->slots.push_back({slot.Add<LayoutElement>(), aspect});
    SceneObject& room = slot.CreateRect("Room");
    // The room is the slot less the mount, and the shape inside it has the picture's proportions.
    // In a slot of 440 by 262 that leaves 420 by 210, an exact fit for aspect 2.
    room.GetRect().Fill(kMount);
    SceneObject& shape = room.CreateRect("Shape");
    shape.Add<AspectRatioFitter>().aspectRatio = aspect;

    Button& button = AddBareButton(shape, name);
    // Negative insets push the button out past the shape by the mount, so the card surrounds the
    // picture. The photo is then inset by the same mount and lands exactly on the shape.
    button.GetRect().Fill({-kMount.left, -kMount.bottom, -kMount.right, -kMount.top});
    button.pressedScale = 0.97f;
    // A disabled print keeps its full opacity, so the picture does not fade when it can no longer
    // be tapped.
    button.disabledAlpha = 1;
    AddClickBehaviour<ChoosePhotoToUploadButton>(button).isFourSides = isFourSides;

    SceneObject& card = AddCard(FaceOf(button), "Card", kControlRadius);
    AddLabel(card, "Caption", isFourSides ? "From every side" : "Before and after", kCardTitle.Sized(24))
        .GetRect()
        .AlongBottom(kMount.bottom);
    Image& picture = AddPanel(card, "Photo", kWhite, kSmall);
    picture.GetRect().Fill(kMount);
    return {slot, button, picture};
}

// Both buttons go to the saver and not to the page; the page just gets the row, to show or hide it
// as a whole.
void AddSaveButtons(SceneObject& card, ChoosePhotoToUpload& page, SaveImages& saver) {
    SceneObject& row = AddRow(card, "SaveButtonHolder", kButtonHeight, 12).Owner();
    page.SaveButtonHolder = row;
    studio::AddAction(row, "Save", "Save", kPrimaryButton, "photo_library")
        .onClick.Subscribe(saver, &SaveImages::SaveImageToGame);
    studio::AddAction(row, "ToAlbum", "To photos", kQuietButton, "download")
        .onClick.Subscribe(saver, &SaveImages::SaveImageToGalleryWithAd);
}

void AddUploadControls(SceneObject& card, ChoosePhotoToUpload& page) {
    // The upload row, the share row, the reminder and the response are stored one by one, so each
    // can be shown without the others.
    page.UploadButtonHolder = AddRow(card, "UploadButtonHolder", kButtonHeight).Owner();
    studio::AddAction(*page.UploadButtonHolder, "Upload", "Upload to the community", kSecondaryButton,
                      "cloud_upload")
        .onClick.Subscribe(page, &ChoosePhotoToUpload::Upload);

    page.ShareToggleHolder = AddRow(card, "ShareToggleHolder", 44).Owner();
    page.ShareToggle = AddCheckBox(*page.ShareToggleHolder, "ShareToggle", "Share with all players");
    page.ShareToggle->GetRect().sizeDelta.x = 250;

    page.FriendlyReminder =
        AddParagraph(card, "FriendlyReminder", "Keep it kind: anyone can see a shared design.", kCaption)
            .Owner();
    page.ResponseText = AddParagraph(card, "ResponseText", "", kHeading.Sized(17));
}

// The action card and the button for going back to the choice share one holder, so hiding
// ShareHolder takes away both.
void AddSharePart(SceneObject& column, ChoosePhotoToUpload& page, SaveImages& saver) {
    SceneObject& holder = AddColumn(column, "ShareHolder", kTiny).Owner();
    page.ShareHolder = holder;
    SceneObject& card = AddStackedCard(holder, "Actions");
    card.Get<VerticalLayout>()->padding = Insets::All(kMedium);
    card.Get<VerticalLayout>()->spacing = 10;
    AddSaveButtons(card, page, saver);
    AddUploadControls(card, page);

    Button& again =
        AddButton(holder, "ChooseAgain", "Use the other picture", {Color::Clear(), kCream}, "swap_horiz");
    again.GetRect().sizeDelta.y = 50;
    again.onClick.Subscribe(page, &ChoosePhotoToUpload::GoToChoosePicture);
    page.chooseAgain = again.Owner();
}

void AddHeader(SceneObject& root, ChoosePhotoToUpload& page, CutHair& haircut) {
    AddPageTitle(root, "What a look!");
    page.BackToCutHairButtonHolder = root.CreateRect("BackToCutHairButtonHolder");
    AddCloseButton(*page.BackToCutHairButtonHolder).onClick.Subscribe(haircut, &CutHair::BackToCutHair);

    // It leaves as the haircut's back button does. Disabled, the component leaves the back key alone.
    Button& home = AddIconButton(root, "Home", "home");
    // The offset centres the button in the header: a button of 60 in a header of 100 would start
    // 20 below the top.
    home.GetRect().Place(anchor::kTopRight, {-kMedium, (kIconButtonSize - kHeaderHeight) / 2},
                         Vec2{kIconButtonSize});
    auto& leave = AddClickBehaviour<BackButton>(home);
    leave.BackTo = ScreenType::MainMenu;
    leave.SetEnabled(false);
}

} // namespace

void AddResultPage(MainScene& scene, const HaircutPage& parts) {
    SceneObject& root = studio::AddWall(parts.area, "ResultPage");
    root.SetActive(false);
    auto& page = root.Add<ChoosePhotoToUpload>();
    // The registry gets the component, while the haircut controller's member of the same name gets
    // the page's root object.
    scene.registry.ChoosePhotoToUpload = page;
    parts.controller.ChoosePhotoToUpload = root;
    // A controller of the scene and not part of this page, so hiding the page does not switch it
    // off.
    scene.saveImages = scene.AddController<SaveImages>("SaveImages");

    AddHeader(root, page, parts.controller);

    SceneObject& column = root.CreateRect("Column");
    column.GetRect().Fill({kLarge, kMedium, kLarge, kHeaderHeight});
    // Ahead of the layout, which it feeds.
    column.Add<PrintSlots>();
    auto& layout = column.Add<VerticalLayout>();
    layout.spacing = kMedium;
    layout.alignment = anchor::kCenter;
    page.ChooseYourTemplate =
        AddParagraph(column, "ChooseYourTemplate", "Tap the picture you like best", kHeading.In(kCream))
            .Owner();

    const Choice beforeAndAfter = AddChoice(column, false);
    page.BeforeAndAfter = beforeAndAfter.slot;
    page.BeforeAndAfterButton = beforeAndAfter.button;
    page.BeforeAndAfterImage = beforeAndAfter.picture;
    const Choice fourSides = AddChoice(column, true);
    page.FourSides = fourSides.slot;
    page.FourSidesButton = fourSides.button;
    page.FourSidesImage = fourSides.picture;
    // Comes last in the column, below the prints, and needs the saver created above.
    AddSharePart(column, page, *scene.saveImages);
}

} // namespace scenes
