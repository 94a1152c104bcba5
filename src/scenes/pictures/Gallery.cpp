/*
 * Builds the gallery of saved designs: a scrolling panel, a loading mark, a note for an empty wall
 * and two card templates. LoadImages gets handles to all of these and the templates as functions
 * that make a card under a given parent. Each card carries its own Imageinfo, which answers that
 * card's buttons. The panel and loading mark start hidden, and the menu's gallery button calls
 * OpenGallery.
 */
#include "pictures/gallery/Imageinfo.h"
#include "pictures/gallery/LoadImages.h"
#include "scenes/MainScene.h"
#include "scenes/pictures/Studio.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kItemWidth = 440, kItemPadding = 12;

/// `aspect` is the picture's width over its height.
Template ItemTemplate(float aspect) {
    // The aspect is captured by value, since the template is called long after ItemTemplate has
    // returned.
    return [aspect](SceneObject& parent) -> SceneObject& {
        SceneObject& card = AddStackedCard(parent, "Design", kItemWidth);
        card.Get<VerticalLayout>()->padding = Insets::All(kItemPadding);
        card.Get<VerticalLayout>()->spacing = kItemPadding;
        auto& item = card.Add<Imageinfo>();
        // The radius is smaller by the padding, so the photo's corners run parallel to the card's.
        item.image = AddPanel(card, "Photo", kWhite, kCardRadius - kItemPadding);
        // The photo is 440 - 24 = 416 wide, so aspect 2 gives a height of 208 and aspect 1 gives
        // 416.
        item.image->GetRect().sizeDelta.y = (kItemWidth - 2 * kItemPadding) / aspect;

        SceneObject& row = AddRow(card, "Buttons", 54, kItemPadding).Owner();
        studio::AddAction(row, "Share", "Share", kSecondaryButton, "share")
            .onClick.Subscribe(item, &Imageinfo::ShareWithAd);
        studio::AddAction(row, "ToAlbum", "To photos", kQuietButton, "download")
            .onClick.Subscribe(item, &Imageinfo::SaveToGalleryWithAd);
        return card;
    };
}

SceneObject& AddEmptyNote(SceneObject& panel) {
    SceneObject& note = AddStackedCard(panel, "EmptyNote", kItemWidth);
    AddPicture(note, "Image", "tools/Scissors.png").GetRect().sizeDelta.y = 132;
    AddParagraph(note, "Title", "Nothing on the wall yet", kCardTitle);
    AddParagraph(note, "Hint",
                 "Give somebody a new look, tap Finish and save the picture. It will hang here.",
                 kBody.In(kMutedInk));
    return note;
}

} // namespace

void BuildGallery(MainScene& scene) {
    auto& gallery = scene.AddController<LoadImages>("LoadImages");
    gallery.MainMenuPanal = scene.menu.panel;
    gallery.BeforeAfterImage = ItemTemplate(2);
    gallery.FourSidesImage = ItemTemplate(1);
    scene.menu.gallery->onClick.Subscribe(gallery, &LoadImages::OpenGallery);

    // A sibling of the gallery panel, not its child, so it can show while the panel is still
    // hidden.
    gallery.loadingMark = studio::AddWall(*scene.menu.area, "GalleryLoading");
    AddSpinner(*gallery.loadingMark, "Spinner", 72, kGold);
    gallery.loadingMark->SetActive(false);

    SceneObject& panel = studio::AddWall(*scene.menu.area, "GalleryPanel");
    panel.SetActive(false);
    gallery.GalleryPanal = panel;
    AddPageTitle(panel, "Gallery");
    AddCloseButton(panel).onClick.Subscribe(gallery, &LoadImages::BackFromGallery);

    gallery.list = AddScrollView(panel, "Designs");
    gallery.list->GetRect().Fill({.top = kHeaderHeight});
    gallery.ImagesParent = gallery.list->content->Owner();
    auto& column = gallery.ImagesParent->Add<VerticalLayout>();
    // The content grows with its cards, which gives the list something to scroll. Without
    // stretching, the cards keep the width set in their template.
    column.fitContent = true;
    column.stretchChildren = false;
    column.spacing = kMedium;
    column.padding = {.bottom = kLarge, .top = kSmall};
    // Placed beside the list and not in its content, so it takes no slot in the column and is not
    // mistaken for a design.
    gallery.emptyNote = AddEmptyNote(panel);
}

} // namespace scenes
