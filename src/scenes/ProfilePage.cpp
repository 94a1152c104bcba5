#include "accounts/AccountManager.h"
#include "accounts/screens/Login.h"
#include "accounts/screens/MyProfile.h"
#include "scenes/MainScene.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kCardWidth = 440;
constexpr float kPortraitSize = 156;
constexpr float kPortraitRim = 6;
constexpr float kLinkHeight = 46;
/// In pixels.
constexpr int kLargestPick = 512;

void AddPortrait(SceneObject& card, MyProfile& profile) {
    SceneObject& rim = AddPanel(card, "Portrait", kTeal, ProceduralImage::kRound).Owner();
    rim.GetRect().Place(anchor::kTop, {0, -kLarge}, Vec2{kPortraitSize});
    const auto addDisc = [&](std::string name, Color color) -> ProceduralImage& {
        ProceduralImage& disc = AddPanel(rim, std::move(name), color, ProceduralImage::kRound);
        disc.GetRect().Fill(Insets::All(kPortraitRim));
        return disc;
    };
    AddIcon(addDisc("Placeholder", kSand).Owner(), "face", kPortraitSize * 0.66f, kMutedInk);
    profile.profileImage = addDisc("ProfileImage", kWhite);
    profile.profileImage->fit = ImageFit::Cover;
}

void AddIdentityCard(SceneObject& area, MyProfile& profile) {
    constexpr float kCaptionHeight = 56;
    SceneObject& card = AddCard(area, "Identity");
    card.GetRect().Place(anchor::kTop, {0, -kHeaderHeight - kSmall},
                         {kCardWidth, kLarge + kPortraitSize + kCaptionHeight + kLarge});
    AddPortrait(card, profile);

    const auto addCaption = [&](std::string name, std::string text, const TextStyle& style) -> Text& {
        Text& label = AddLabel(card, std::move(name), std::move(text), style);
        label.GetRect().AlongBottom(kCaptionHeight, kMedium, kLarge);
        return label;
    };
    profile.nameLabel = addCaption("Name", "", kHeading.Sized(30));
    profile.shownToGuest.push_back(
        addCaption("GuestNote", "You are playing as a guest. Log in to upload designs and collect likes.",
                   kBody)
            .Owner());
}

void AddActions(MainScene& scene, SceneObject& area, MyProfile& profile) {
    SceneObject& card = AddStackedCard(area, "Actions", kCardWidth);
    card.GetRect().Place(anchor::kBottom, {0, kHuge}, {kCardWidth, 0});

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
        scene.AddScreen<MyProfile>("MyProfile", ScreenType::MyProfile, BackgroundType::Bricks);
    scene.registry.MyProfile = profile;
    AddPageTitle(area, "My Profile");
    AddBackButton(area, ScreenType::MainMenu);
    AddIdentityCard(area, profile);
    AddActions(scene, area, profile);
    LeadTo(*scene.menu.profile, ScreenType::MyProfile);
}

} // namespace scenes
