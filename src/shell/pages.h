#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Camera;
class Texture;
} // namespace engine

class AccountManager;
class Authentication;
class CharacterScaleUp;
class ChoosePhotoToUpload;
class ColorPicker;
class Competition;
class CountUp;
class CutHair;
class ForgotPassword;
class GameController;
class HairFalls;
class HairParticleSystem;
class HintToStartGame;
class HowToPlay;
class LoadingCharacterForCut;
class Login;
class MainMenuButtons;
class Music;
class MyProfile;
class RateUs;
class RechooseToolButton;
class Register;
class ScreenBackground;
class Screens;
class Toast;
class ToolCursor;
class ToolSize;
class UndoButton;

/// The registry: every screen controller and shared object of the main scene, as `white::pages->CutHair`.
/// The scene sets the references and nothing replaces them.
class pages : public engine::Component {
public:
    static inline engine::Handle<pages> Instance;

    engine::Handle<engine::Camera> Camera;
    engine::Handle<::GameController> GameController;
    engine::Handle<::Screens> Screens;
    engine::Handle<Authentication> auth;
    engine::Handle<::MainMenuButtons> MainMenuButtons;
    engine::Handle<::HowToPlay> HowToPlay;
    engine::Handle<::HintToStartGame> HintToStartGame;
    engine::Handle<::CutHair> CutHair;
    engine::Handle<::ToolSize> ToolSize;
    engine::Handle<::RechooseToolButton> RechooseToolButton;
    engine::Handle<::ToolCursor> ToolCursor;
    engine::Handle<::CharacterScaleUp> CharacterScaleUp;
    engine::Handle<::UndoButton> UndoButton;
    engine::Handle<::HairFalls> HairFalls;
    engine::Handle<::CountUp> CountUp;
    engine::Handle<::Music> Music;
    engine::Handle<::ColorPicker> ColorPicker;
    engine::Handle<::Register> Register;
    engine::Handle<::ForgotPassword> ForgotPassword;
    engine::Handle<::AccountManager> AccountManager;
    engine::Handle<::Login> Login;
    engine::Handle<engine::Camera> PhotoCam;
    engine::Handle<::ChoosePhotoToUpload> ChoosePhotoToUpload;
    engine::Handle<::Competition> Competition;
    engine::Handle<::MyProfile> MyProfile;
    engine::Handle<::RateUs> RateUs;
    engine::Handle<::HairParticleSystem> HairParticleSystem;
    engine::Handle<engine::SceneObject> CharacterHolder;
    engine::Handle<::Toast> Toast;
    engine::Handle<::LoadingCharacterForCut> LoadingCharacterForCut;
    engine::Handle<::ScreenBackground> ScreenBackground;

    /// Empties the textures, one a frame, and then releases unused assets. Does nothing without a registry.
    static void CleanupTextures(std::vector<std::shared_ptr<engine::Texture>> textures);

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// Holds the registry for all code to reach.
class white : public engine::Component {
public:
    static inline engine::Handle<::pages> pages;

    engine::Handle<::pages> pagesR;

    /// Finds the registry in the scene when `pages` is empty.
    static void Ready();

protected:
    void OnCreate() override { pages = pagesR; }
    void OnStart() override { pages = pagesR; }
};
