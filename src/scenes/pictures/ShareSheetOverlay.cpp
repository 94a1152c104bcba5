/*
 * Builds the share overlay and hands its presenter the parts to fill in. A scrim holds a stacked
 * card, filled from top to bottom with a header, the preview, two paragraphs and a row of actions.
 * The texts start out empty, and the buttons call straight into the presenter.
 */
#include "scenes/MainScene.h"
#include "scenes/pictures/Studio.h"
#include "shell/desktop/ShareSheetPresenter.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kPreviewHeight = 250;

void AddPreview(SceneObject& card, ShareSheetPresenter& presenter) {
    SceneObject& room = card.CreateRect("PreviewRoom");
    room.GetRect().sizeDelta.y = kPreviewHeight;
    presenter.preview = AddPanel(room, "Preview", kWhite, kSmall);
    // The fitter sits on the preview and not on its room, so the picture's shape can change while
    // the room keeps its height in the stack.
    presenter.previewShape = presenter.preview->Owner().Add<AspectRatioFitter>();
}

void AddActions(SceneObject& card, ShareSheetPresenter& presenter) {
    SceneObject& row = AddRow(card, "Actions", kButtonHeight, 12).Owner();
    studio::AddAction(row, "OpenFile", "Open", kPrimaryButton, "open_in_new")
        .onClick.Subscribe(presenter, &ShareSheetPresenter::OpenFile);
    studio::AddAction(row, "CopyPath", "Copy path", kSecondaryButton, "content_copy")
        .onClick.Subscribe(presenter, &ShareSheetPresenter::CopyPath);
}

} // namespace

void BuildShareSheetOverlay(MainScene& scene) {
    auto& presenter = scene.AddController<ShareSheetPresenter>("ShareSheetController");
    presenter.sheet = AddScrim(AddOverlay("ShareSheetOverlay", sorting::kDeviceSheets), "ShareSheet");
    SceneObject& card = AddStackedCard(AddScaledArea(*presenter.sheet), "Card");
    card.Get<VerticalLayout>()->padding.top = 0;
    card.Get<VerticalLayout>()->spacing = 12;

    SceneObject& header = card.CreateRect("Header");
    // The header takes kSmall less of the stack than the band in it is tall, so the band reaches
    // that far into the spacing below.
    header.GetRect().sizeDelta.y = kHeaderHeight - kSmall;
    SceneObject& band = header.CreateRect("Band");
    band.GetRect().AlongTop(kHeaderHeight, 0, -kLarge);
    presenter.defaultTitle = "Share";
    presenter.title = AddLabel(band, "Title", "", kCardTitle);
    AddCloseButton(band).onClick.Subscribe(presenter, &ShareSheetPresenter::Close);

    AddPreview(card, presenter);
    presenter.subject = AddParagraph(card, "Subject", "", kHeading);
    presenter.text = AddParagraph(card, "Text", "", kBody.In(kMutedInk));
    AddActions(card, presenter);
}

} // namespace scenes
