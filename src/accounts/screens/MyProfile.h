#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "shell/IScreen.h"

#include <string>
#include <vector>

namespace engine {
class ProceduralImage;
class Text;
} // namespace engine

/// The profile screen. It can be visited by anybody, and offers a guest the way to an account.
class MyProfile : public engine::Component, public IScreen {
public:
    /// Disabled while there is no picture, so that what lies behind it shows.
    engine::Handle<engine::ProceduralImage> profileImage;
    engine::Handle<engine::Text> nameLabel;
    std::vector<engine::Handle<engine::SceneObject>> shownToPlayer, shownToGuest;

    void toggled(bool on) override;

    /// Asks for the permission that `PickImage` needs.
    void StartPhotoSelection();
    /// The picked picture, at most `maxSize` on a side, is shown for a moment and goes on to
    /// `LoadImageCallback`.
    void PickImage(int maxSize);
    /// Uploads the centre square of `image`, and shows it once the backend has it.
    void LoadImageCallback(const std::string& error, const engine::TexturePtr& image);
    void ShowError(std::string s);

    void Logout();

protected:
    void OnStart() override;

private:
    void PlayerChanged();
    void ShowPlayer();
    void ShowPicture(engine::Sprite picture);
    void FetchPicture();
    engine::Routine LoadPicked(std::string path, int maxSize);
    void ShowPreview(const engine::TexturePtr& image);
    void RemovePreview();

    engine::Handle<engine::SceneObject> preview;
    /// Started by `FetchPicture`.
    engine::RoutineHandle download;
};
