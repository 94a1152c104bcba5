#include "pictures/ChoosePhotoToUpload.h"
#include "pictures/gallery/SaveImages.h"
#include "scenes/HaircutExtras.h"
#include "scenes/pictures/Studio.h"
#include "shell/NavigationButtons.h"

namespace scenes {
namespace {

using namespace theme;

/// The card round a picture, which is deeper at the foot for its caption.
constexpr Insets kMount{10, 42, 10, 10};

struct Choice {
    SceneObject& slot;
    Button& button;
    Image& picture;
};

/// A print that is as large as fits its `share` of the column's spare height.
Choice AddChoice(SceneObject& column, bool isFourSides, float share) {
    const std::string name = isFourSides ? "FourSides" : "BeforeAndAfter";
    SceneObject& slot = column.CreateRect(name + "Slot");
    slot.Add<LayoutElement>().flexibleHeight = share;
    SceneObject& room = slot.CreateRect("Room");
    room.GetRect().Fill(kMount);
    SceneObject& shape = room.CreateRect("Shape");
    shape.Add<AspectRatioFitter>().aspectRatio = isFourSides ? 1 : 2;

    Button& button = AddBareButton(shape, name);
    button.GetRect().Fill({-kMount.left, -kMount.bottom, -kMount.right, -kMount.top});
    button.pressedScale = 0.97f;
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

void AddSaveButtons(SceneObject& card, ChoosePhotoToUpload& page, SaveImages& saver) {
    SceneObject& row = AddRow(card, "SaveButtonHolder", kButtonHeight, 12).Owner();
    page.SaveButtonHolder = row;
    studio::AddAction(row, "Save", "Save", kPrimaryButton, "photo_library")
        .onClick.Subscribe(saver, &SaveImages::SaveImageToGame);
    studio::AddAction(row, "ToAlbum", "To photos", kQuietButton, "download")
        .onClick.Subscribe(saver, &SaveImages::SaveImageToGalleryWithAd);
}

void AddUploadControls(SceneObject& card, ChoosePhotoToUpload& page) {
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
    scene.registry.ChoosePhotoToUpload = page;
    parts.controller.ChoosePhotoToUpload = root;
    scene.saveImages = scene.AddController<SaveImages>("SaveImages");

    AddHeader(root, page, parts.controller);

    SceneObject& column = root.CreateRect("Column");
    column.GetRect().Fill({kLarge, kMedium, kLarge, kHeaderHeight});
    column.Add<VerticalLayout>().spacing = kMedium;
    page.ChooseYourTemplate =
        AddParagraph(column, "ChooseYourTemplate", "Tap the picture you like best", kHeading.In(kCream))
            .Owner();

    const Choice beforeAndAfter = AddChoice(column, false, 2);
    page.BeforeAndAfter = beforeAndAfter.slot;
    page.BeforeAndAfterButton = beforeAndAfter.button;
    page.BeforeAndAfterImage = beforeAndAfter.picture;
    const Choice fourSides = AddChoice(column, true, 3.4f);
    page.FourSides = fourSides.slot;
    page.FourSidesButton = fourSides.button;
    page.FourSidesImage = fourSides.picture;
    AddSharePart(column, page, *scene.saveImages);
}

} // namespace scenes
