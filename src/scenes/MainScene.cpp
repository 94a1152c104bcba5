/*
 * Assembles the main scene. BuildMainScene first makes the registry with its two cameras, then the
 * shared MainScene with its canvases, then the navigation, and then runs the page builders. They
 * communicate through the registry and the MainScene, where each leaves references that later ones
 * dereference, so the order of calls matters.
 */
#include "scenes/MainScene.h"

#include "engine/scene/Scenes.h"
#include "foundation/LegacySystemToggleManager.h"
#include "scenes/GameScenes.h"
#include "shell/GameController.h"
#include "shell/ScreenBackground.h"
#include "shell/ScreenItem.h"
#include "shell/Screens.h"
#include "shell/desktop/DeviceSheet.h"

namespace scenes {
namespace {

const Vec3 kCameraPosition{0, 0, -10};

Camera& AddCamera(std::string name) {
    auto& camera = Scenes::CreateRoot(std::move(name)).Add<Camera>();
    camera.GetTransform().SetLocalPosition(kCameraPosition);
    camera.backgroundColor = theme::kInk;
    return camera;
}

// Turns an overlay into a canvas drawn by the given camera, so that it becomes part of that
// camera's picture; a plain AddOverlay canvas lies over it.
Canvas& AddCanvas(std::string name, int sortingOrder, Camera& camera) {
    Canvas& canvas = *AddOverlay(std::move(name), sortingOrder).Get<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.camera = camera;
    return canvas;
}

::pages& BuildRegistry() {
    SceneObject& holder = Scenes::CreateRoot("Registry");
    auto& registry = holder.Add<::pages>();
    holder.Add<white>().pagesR = registry;

    registry.Camera = AddCamera("MainCamera");
    registry.Camera->orthographicSize = kMainCameraSize;
    registry.PhotoCam = AddCamera("PhotoCam");
    // The mask is a bit set with one bit for each layer: 1 << 9 lets this camera see layer 9 and
    // nothing else.
    registry.PhotoCam->cullingMask = 1 << layer::kPortrait;
    registry.PhotoCam->Owner().SetActive(false);
    return registry;
}

void BuildNavigation(MainScene& scene) {
    scene.AddController<Trimvale::LegacySystemToggleManager>("LegacySwitch");
    scene.registry.GameController = scene.AddController<GameController>("GameController");
    // AddPage appends to this component's list, so it must exist before the first AddScreen call.
    scene.registry.Screens = scene.AddController<Screens>("Screens");

    SceneObject& backdrop = scene.backdropCanvas.Owner().CreateRect("ScreenBackground");
    auto& loader = backdrop.Add<ScreenBackground>();
    loader.Image = backdrop.Add<Image>();
    loader.Image->fit = ImageFit::Cover;
    // Nothing to see until the first backdrop has loaded.
    loader.Image->sprite = std::make_shared<Texture>();
    loader.backgrounds = {{BackgroundType::Bricks, "backdrops/Bricks.png"},
                          {BackgroundType::BricksDark, "backdrops/BricksDark.png"},
                          {BackgroundType::Entrance, "backdrops/Entrance.png"},
                          {BackgroundType::Salon, "backdrops/Salon.png"}};
    scene.registry.ScreenBackground = loader;
}

} // namespace

SceneObject& AddOverlay(std::string name, int sortingOrder) {
    SceneObject& root = Scenes::CreateRootRect(std::move(name));
    root.layer = layer::kInterface;
    root.Add<Canvas>().sortingOrder = sortingOrder;
    // The test is on the number alone, so a canvas given this order for another reason gets a
    // DeviceSheet too. BuildDialogBox, which uses another order, adds its own.
    if (sortingOrder == sorting::kDeviceSheets)
        root.Add<DeviceSheet>();
    return root;
}

SceneObject& MainScene::AddPage(SceneObject& controller, std::string name, ScreenType type,
                                BackgroundType backdrop) {
    SceneObject& page = mainCanvas.Owner().CreateRect(std::move(name));
    // A page starts hidden, while its ScreenItem sits on the controller's object, which stays
    // active and can hold the page's entry meanwhile.
    page.SetActive(false);
    auto& item = controller.Add<ScreenItem>();
    item.ScreenType = type;
    item.BackgroundType = backdrop;
    item.Page = page;
    registry.Screens->ScreenItems.emplace_back(item);
    return page;
}

void BuildMainScene() {
    ::pages& registry = BuildRegistry();
    // The canvases take the main camera from the registry, which is why BuildRegistry has to
    // finish first. Members not listed here start empty and are filled by the builders.
    MainScene scene{registry, Scenes::CreateRoot("Controllers"),
                    AddCanvas("BackdropCanvas", sorting::kBackdrop, *registry.Camera),
                    AddCanvas("MainCanvas", sorting::kPages, *registry.Camera)};
    BuildNavigation(scene);

    // Runs before the other pages because they attach to scene.menu; BuildProfilePage, for one,
    // dereferences scene.menu.profile.
    BuildMainMenu(scene);
    BuildSettingsPage(scene);
    BuildHelpPage(scene);

    // The haircut
    BuildHaircut(scene);

    // Result pictures
    BuildGallery(scene);
    BuildShareSheetOverlay(scene);

    // Accounts
    BuildAccountForms(scene);
    // Dereferences registry.Login and registry.AccountManager, so both must be filled by now.
    BuildProfilePage(scene);

    // Community
    BuildCommunityPage(scene);

    // Advertising, missions, rating and notices
    BuildAdvertising(scene);
    BuildMissionBoard(scene);
    BuildRatingPage(scene);
    BuildMenuServices(scene);

    // Over every page
    BuildToast(scene);
    BuildDialogBox();
    BuildIntro();
}

} // namespace scenes
