/*
 * Signs up a new user at three window sizes, picks a tall picture and checks that its preview
 * stays clear of the page's texts and buttons. The preview is a plane in the world while the
 * page's parts are laid out in the interface, so the plane's corners go through the page's camera
 * first and both are then compared as rectangles on the screen.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "platform/files/Files.h"
#include "platform/picker/DesktopImagePicker.h"
#include "support/game/Photographer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

/// By more than rounding.
bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kRounding = 0.01f;
    // Both sides of the shared area must exceed the tolerance, so rectangles that meet along an
    // edge do not count.
    const Rect overlap = a.ClippedTo(b);
    return overlap.width > kRounding && overlap.height > kRounding;
}

/// The picture that the profile page shows for a while after a pick, on the screen.
Rect PreviewOnScreen(support::Game& game) {
    const Transform& plane = game.Find("PickedPicture").GetTransform();
    // Takes the scale as the full width and height, which holds for a plane one unit wide without
    // a scaled parent.
    const Vec3 half = plane.localScale / 2.f;
    const Camera& camera = *game.Pages().Camera;
    const Vec2 low{camera.WorldToScreenPoint(plane.Position() - Vec3{half.x, half.y, 0})};
    const Vec2 high{camera.WorldToScreenPoint(plane.Position() + Vec3{half.x, half.y, 0})};
    // Sorting the corners keeps width and height positive whichever way the camera maps them.
    return Rect::Between(glm::min(low, high), glm::max(low, high));
}

TEST(ProfilePicturePreview, CoversNeitherTheNameNorTheButtons) {
    for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{1200, 1600}}) {
        const std::string at = fmt::format("{}x{}", size.x, size.y);
        support::Game game({.size = size});
        game.Tap("MainMenuPage/Profile");
        game.WaitForScreen(ScreenType::MyProfile);
        game.Tap("MyProfilePage/SignUp");
        game.WaitForScreen(ScreenType::Register);
        game.Fill("RegisterPage/Username", "snipper");
        game.Fill("RegisterPage/Email", "snipper@example.org");
        game.Fill("RegisterPage/Password", "short-back-and-sides");
        game.Tap("RegisterPage/SignUp");
        game.WaitForScreen(ScreenType::MyProfile);

        // A portrait photo as tall as a phone's screen.
        const std::filesystem::path file = game.DataFolder() / "tall.png";
        Texture photo{90, 160};
        photo.Fill(Color::White());
        platform::ReplaceFile(file, EncodePng(photo));
        game.Tap("MyProfilePage/ChangePicture");
        // The tap has to come first, because the picker is used here without a check that there is
        // one.
        platform::DesktopImagePicker::Current()->Choose(file);
        game.WaitUntilShown("PickedPicture");
        game.Step();
        const Rect preview = PreviewOnScreen(game);
        // The photo's ratio is 160 / 90, about 1.78, so 1.7 allows for rounding but fails for a
        // preview that is squashed or cropped square.
        EXPECT_GT(preview.height, preview.width * 1.7f) << at;
        for (const char* part : {"MyProfilePage/Name", "MyProfilePage/Identity", "MyProfilePage/Actions",
                                 "MyProfilePage/ChangePicture", "MyProfilePage/LogOut"}) {
            const Rect bounds = ScreenRect(game.Find(part).GetRect());
            EXPECT_FALSE(Overlap(preview, bounds)) << at << ": over " << part;
            // Without this a layout could pass by pushing a button off the screen to make room for
            // the preview.
            EXPECT_TRUE(bounds.y >= 0 && bounds.Max().y <= static_cast<float>(size.y)) << at << ": " << part;
        }
        game.SaveFrame("profile-preview-" + at);
    }
}

} // namespace
