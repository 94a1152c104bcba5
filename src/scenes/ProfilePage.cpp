#include "accounts/AccountManager.h"
#include "accounts/screens/Login.h"
#include "accounts/screens/MyProfile.h"
#include "scenes/MainScene.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kCardWidth = 440;
constexpr float kPortraitRim = 6;
constexpr float kCaptionHeight = 56;
constexpr float kLinkHeight = 46;
/// A picked picture is shown in the middle of the screen, one world unit wide, at its own proportions, and
/// the main camera sees the whole screen's height in world units. The cards stand clear of a portrait photo
/// as tall as a phone's screen (16:9): this share of the screen's height above and below the middle.
constexpr float kPreviewReach = 16.f / 9 / 2 / (2 * kMainCameraSize);
/// Between the cards and such a picture.
constexpr float kPreviewMargin = kSmall;
/// In pixels.
constexpr int kLargestPick = 512;

/// Head and shoulders that grow with the disc, as a symbol of the icon font would not.
void AddSilhouette(SceneObject& disc) {
    const auto addPart = [&](std::string name, Vec2 from, Vec2 to) {
        LayoutRect& rect =
            AddPanel(disc, std::move(name), Mix(kSand, kMutedInk, 0.55f), ProceduralImage::kRound).GetRect();
        rect.anchorMin = from;
        rect.anchorMax = to;
    };
    addPart("Head", {0.33f, 0.48f}, {0.67f, 0.82f});
    addPart("Shoulders", {0.21f, 0.19f}, {0.79f, 0.44f});
}

void AddPortrait(SceneObject& card, MyProfile& profile) {
    SceneObject& room = card.CreateRect("Portrait");
    room.GetRect().Fill({.bottom = kCaptionHeight + kLarge, .top = kLarge});
    SceneObject& rim = AddPanel(room, "Rim", kTeal, ProceduralImage::kRound).Owner();
    rim.Add<AspectRatioFitter>();
    const auto addDisc = [&](std::string name, Color color) -> ProceduralImage& {
        ProceduralImage& disc = AddPanel(rim, std::move(name), color, ProceduralImage::kRound);
        disc.GetRect().Fill(Insets::All(kPortraitRim));
        return disc;
    };
    AddSilhouette(addDisc("Placeholder", kSand).Owner());
    profile.profileImage = addDisc("ProfileImage", kWhite);
    profile.profileImage->fit = ImageFit::Cover;
}

void AddIdentityCard(SceneObject& area, MyProfile& profile) {
    SceneObject& card = AddCard(area, "Identity");
    LayoutRect& rect = card.GetRect();
    rect.anchorMin = {0.5f, 0.5f + kPreviewReach};
    rect.anchorMax = anchor::kTop;
    rect.SetOffsetMin({-kCardWidth / 2, kPreviewMargin});
    rect.SetOffsetMax({kCardWidth / 2, -kHeaderHeight});
    AddPortrait(card, profile);

    const auto addCaption = [&](std::string name, std::string text, const TextStyle& style) -> Text& {
        Text& label = AddLabel(card, std::move(name), std::move(text), style);
        label.GetRect().AlongBottom(kCaptionHeight, kMedium, kLarge);
        return label;
    };
    profile.nameLabel = addCaption("Name", "", kHeading.Sized(30));
    // A name is one word, and the longest is wider than the card in this size.
    profile.nameLabel->overflow = Text::Overflow::Shrink;
    profile.shownToGuest.push_back(
        addCaption("GuestNote", "You are playing as a guest. Log in to upload designs and collect likes.",
                   kBody)
            .Owner());
}

void AddActions(MainScene& scene, SceneObject& area, MyProfile& profile) {
    SceneObject& card = AddStackedCard(area, "Actions", kCardWidth);
    LayoutRect& rect = card.GetRect();
    rect.anchorMin.y = rect.anchorMax.y = 0.5f - kPreviewReach;
    rect.pivot = anchor::kTop;
    rect.anchoredPosition.y = -kPreviewMargin;

    Button& pick = AddButton(card, "ChangePicture", "Change picture", kPrimaryButton, "photo_camera");
    pick.onClick.Subscribe(profile, &MyProfile::StartPhotoSelection);
    pick.onClick.Subscribe(profile, [&profile] { profile.PickImage(kLargestPick); });
    Button& logOut = AddButton(card, "LogOut", "Log out", kSecondaryButton, "exit_to_app");
    logOut.onClick.Subscribe(profile, &MyProfile::Logout);
    profile.shownToPlayer = {pick.Owner(), logOut.Owner()};

    Login& login = *scene.registry.Login;
    const auto offerToGuest = [&](Button& button, ScreenType form) {
        button.onClick.Subscribe(login, [&login] { login.ReturnTo(ScreenType::MyProfile); });
        LeadTo(button, form);
        profile.shownToGuest.push_back(button.Owner());
    };
    offerToGuest(AddButton(card, "LogIn", "Log in"), ScreenType::Login);
    offerToGuest(AddButton(card, "SignUp", "Create an account", kSecondaryButton), ScreenType::Register);

    Button& remove = AddButton(card, "DeleteAccount", "Delete account", {Color::Clear(), kAlert});
    remove.GetRect().AlongTop(kLinkHeight);
    remove.onClick.Subscribe(*scene.registry.AccountManager, &AccountManager::AccountDeletionButtonTapped);
}

} // namespace

void BuildProfilePage(MainScene& scene) {
    auto [profile, page, area] =
        scene.AddScreen<MyProfile>("MyProfile", ScreenType::MyProfile, BackgroundType::BricksDark);
    scene.registry.MyProfile = profile;
    AddPageTitle(area, "My Profile");
    AddBackButton(area, ScreenType::MainMenu);
    AddIdentityCard(area, profile);
    AddActions(scene, area, profile);
    LeadTo(*scene.menu.profile, ScreenType::MyProfile);
}

} // namespace scenes
