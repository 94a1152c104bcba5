#pragma once

#include "scenes/Widgets.h"
#include "shell/pages.h"

class SaveImages;

namespace scenes {

namespace layer {
inline constexpr int kInterface = 5;
/// The stickers' bin.
inline constexpr int kImageLayer = 8;
/// What the photo camera sees besides the main camera: the customer, stickers and the shot's background.
inline constexpr int kPortrait = 9;
} // namespace layer

/// Half the screen's height in world units. The photo camera's framing is fixed in those, so this decides how
/// much of the screen a picture takes in: a little more than its width.
inline constexpr float kMainCameraSize = 3.9f;

/// Root canvases, from back to front.
namespace sorting {
inline constexpr int kBackdrop = -10, kPages = 0, kPhotoShoot = 5, kDeviceSheets = 10, kDialog = 20,
                     kToast = 30, kIntro = 40;
} // namespace sorting

/// A screen while it is being built.
template <class Controller>
struct ScreenParts {
    /// On an object that stays active.
    Controller& controller;
    /// Shown and hidden by the switcher; its units are pixels.
    SceneObject& page;
    /// The page's scaled area, where most things go.
    SceneObject& area;
};

/// The places on the main menu that other pages wire to.
struct MenuParts {
    /// The page's scaled area. Panels that replace the menu for a while (gallery, missions, notice) go here.
    Handle<SceneObject> area;
    /// The menu proper, which those panels hide.
    Handle<SceneObject> panel;
    Handle<Button> gallery, missions, notice, profile;
    Handle<Text> coins;
    /// A row for link buttons at the foot of the menu.
    Handle<SceneObject> links;
};

/// The main scene while it is being built: what the pages' builders share. No hook runs until all are done.
struct MainScene {
    ::pages& registry;
    /// The parent of objects that stay active: see `AddController`.
    SceneObject& controllers;
    /// Both fill the main camera's view.
    Canvas& backdropCanvas;
    Canvas& mainCanvas;
    MenuParts menu;
    /// The settings page's switches for the haircut.
    Handle<ToggleButton> toolSoundsSwitch, toolCursorSwitch;
    Handle<SaveImages> saveImages;
    /// The account forms' identity-provider buttons.
    Handle<SceneObject> signInWithApple, signUpWithApple;

    /// A component on an object of its own that stays active.
    template <class T>
    T& AddController(std::string name) {
        return controllers.CreateChild(std::move(name)).Add<T>();
    }

    /// A page named `name` + "Page", its controller and their entry in the switcher.
    template <class Controller>
    ScreenParts<Controller> AddScreen(const std::string& name, ScreenType type, BackgroundType backdrop) {
        Controller& controller = AddController<Controller>(name + "Controller");
        SceneObject& page = AddPage(controller.Owner(), name + "Page", type, backdrop);
        return {controller, page, AddScaledArea(page)};
    }

private:
    SceneObject& AddPage(SceneObject& controller, std::string name, ScreenType type, BackgroundType backdrop);
};

/// A root canvas that is drawn over the cameras' pictures.
SceneObject& AddOverlay(std::string name, int sortingOrder);

// One builder for each page, in the order in which they run.

void BuildMainMenu(MainScene& scene);
void BuildSettingsPage(MainScene& scene);
void BuildHelpPage(MainScene& scene);

// The haircut
void BuildHaircut(MainScene& scene);
void BuildSelectionPage(MainScene& scene);
void BuildCharacterLoadingPage(MainScene& scene);
void BuildImagePickerOverlay(MainScene& scene);

// Result pictures
void BuildGallery(MainScene& scene);
void BuildShareSheetOverlay(MainScene& scene);

// Accounts
void BuildAccountForms(MainScene& scene);
void BuildProfilePage(MainScene& scene);

// Community
void BuildCommunityPage(MainScene& scene);

// Advertising, missions, rating and notices
void BuildAdvertising(MainScene& scene);
void BuildMissionBoard(MainScene& scene);
void BuildRatingPage(MainScene& scene);
void BuildMenuServices(MainScene& scene);

// Over every page
void BuildToast(MainScene& scene);
void BuildDialogBox();
void BuildIntro();

} // namespace scenes
