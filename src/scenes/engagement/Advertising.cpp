/*
 * Sets up advertising: an AdsManager on a root of its own with unit ids from the configuration, a
 * consent controller, and a house advert made of ordinary interface objects. The house advert
 * starts hidden. HouseAdPresenter receives the clicks and holds handles to the card, status text,
 * dial and done button, which the helpers fill in while they build. The presenter therefore has to
 * exist before BuildHouseAd runs.
 */
#include "scenes/MainScene.h"

#include "engagement/AdsManager.h"
#include "engagement/GDPRScript.h"
#include "engine/scene/Scenes.h"
#include "platform/config/Config.h"
#include "shell/BackKeyShortcut.h"
#include "shell/desktop/HouseAdPresenter.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Color kDeepTeal = Color::Hex(0x14585F);
constexpr float kDialSize = 26;

void AddHouseMessage(SceneObject& area) {
    SceneObject& column = AddColumn(area, "Message", kLarge).Owner();
    column.GetRect().Place(anchor::kCenter, {0, 40}, {420, 0});
    AddPicture(column, "Logo", "logo/title.png").GetRect().sizeDelta.y = 220;
    AddParagraph(column, "Slogan", "Every day is a good hair day", kPageTitle.Sized(34));
    SceneObject& tools = AddRow(column, "Tools", 84, kMedium).Owner();
    // The loop variable is a std::string so that + joins the path: Comb becomes tools/Comb.png.
    for (const std::string tool : {"Scissors", "Comb", "Clippers", "Brush"})
        AddPicture(tools, tool, "tools/" + tool + ".png").GetRect().sizeDelta.x = 84;
    AddParagraph(column, "Pitch", "Snip, fade, comb and colour.\nThe next customer is already waiting!",
                 kBody.Sized(21).In(kCream));
}

void AddHouseCountdown(SceneObject& area, HouseAdPresenter& presenter) {
    SceneObject& pill = AddPanel(area, "Countdown", kInk.WithAlpha(0.4f), ProceduralImage::kRound).Owner();
    pill.GetRect().Place(anchor::kTopLeft, {kMedium, -kLarge}, {280, 46});
    AddLabel(pill, "Kind", "Ad", kHeading.Sized(18).In(kGold))
        .GetRect()
        .Place(anchor::kLeft, {12, 0}, {36, 46});
    presenter.status = AddLabel(pill, "Status", "", kHeading.Sized(18).In(kCream));
    // Starts 4 past the "Ad" label, which covers 12 to 48 from the left.
    presenter.status->GetRect().Fill({.left = 52, .right = kMedium});
    presenter.status->alignment = anchor::kLeft;

    ProceduralImage& dial = AddPanel(pill, "Dial", kGold, ProceduralImage::kRound);
    dial.GetRect().Place(anchor::kRight, {-10, 0}, Vec2{kDialSize});
    // These two lines fix where the dial's fill starts and which way it runs. No amount is set
    // here; the presenter gets the dial.
    dial.fillOrigin = FillOrigin::Top;
    dial.fillClockwise = false;
    presenter.dial = dial;
}

void BuildHouseAd(HouseAdPresenter& presenter) {
    ProceduralImage& card = AddPanel(AddOverlay("Ads", sorting::kDeviceSheets), "HouseAd", kTeal, 0);
    card.gradientTo = kDeepTeal;
    card.takesPointer = true;
    // The whole card is a button, so a press on the advert that no control above it takes counts
    // as a click. The close and continue buttons sit deeper in the same card and lead to Close
    // instead.
    card.Owner().Add<Button>().onClick.Subscribe(presenter, &HouseAdPresenter::Click);
    card.Owner().SetActive(false);
    presenter.card = card.Owner();

    SceneObject& area = AddScaledArea(card.Owner());
    AddHouseMessage(area);
    AddHouseCountdown(area, presenter);

    Button& close = AddIconButton(area, "CloseAd", "close");
    close.GetRect().Place(anchor::kTopRight, {-kMedium, -20}, Vec2{kIconButtonSize});
    // Ties the back key to this button, so key and tap share one route, HouseAdPresenter::Close.
    // The Continue button ends there too.
    close.Owner().Add<BackKeyShortcut>().button = close;
    close.onClick.Subscribe(presenter, &HouseAdPresenter::Close);
    Button& done = AddButton(area, "Continue", "Continue", kCoinButton, "check");
    done.GetRect().Place(anchor::kBottom, {0, 56}, {280, kButtonHeight});
    done.onClick.Subscribe(presenter, &HouseAdPresenter::Close);
    presenter.doneButton = done.Owner();
}

} // namespace

void BuildAdvertising(MainScene& scene) {
    const auto& config = platform::Get<platform::Config>();
    auto& ads = Scenes::CreateRoot("AdsManager").Add<AdsManager>();
    ads.InterstitialID = config.interstitialAdUnit;
    ads.RewardedID = config.rewardedAdUnit;

    // IOSATTConntroller joins GDPRScript on the Consent object, so the two share its lifetime and
    // active state.
    scene.AddController<GDPRScript>("Consent").Owner().Add<IOSATTConntroller>();
    BuildHouseAd(scene.AddController<HouseAdPresenter>("HouseAdPresenter"));
}

} // namespace scenes
