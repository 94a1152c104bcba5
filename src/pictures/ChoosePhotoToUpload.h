#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine

/// The result page: the player chooses one of the two pictures, and then saves or uploads it.
class ChoosePhotoToUpload : public engine::Component {
    using ObjectHandle = engine::Handle<engine::SceneObject>;

public:
    /// The most designs that an account may hold.
    static constexpr int kDesignLimit = 5;

    /// Shown before the choice, and after it.
    ObjectHandle ChooseYourTemplate, ShareHolder;
    engine::Handle<engine::Image> BeforeAndAfterImage, FourSidesImage;
    ObjectHandle BeforeAndAfter, FourSides;
    engine::Handle<engine::Button> BeforeAndAfterButton, FourSidesButton;
    ObjectHandle FriendlyReminder, BackToCutHairButtonHolder;
    engine::Handle<engine::Text> ResponseText;
    engine::Handle<engine::Toggle> ShareToggle;
    ObjectHandle ShareToggleHolder, UploadButtonHolder, SaveButtonHolder;
    /// Leads back to the choice, which a selfie does not have.
    ObjectHandle chooseAgain;

    /// Seconds on the stopwatch when the pictures were taken.
    int completionTime = 0;
    bool isFourSides = false;
    /// The name of a `CharacterType`.
    std::string modelType;
    int totalDesigns = 0;

    void GoToChoosePicture();
    /// The caller tells the saver too.
    void Choose(bool fourSides);
    void GoToUpload();

    /// Has the player's designs counted first. Sends nothing unless somebody is logged in.
    void Upload();
    void GoToUploading();
    void YouHaveThisManyDesignsPreUpload(int designs);
    void DoUpload();
    void UploadComplete(bool success, const std::string& response);
    void Uploaded();

private:
    void SetChoosing(bool choosing);
    void ShowUploadControls(bool shown);
};

class ChoosePhotoToUploadButton : public engine::Component {
public:
    bool isFourSides = false;

    void OnClick();
};

/// The haircut screen's picture button.
class Picture : public engine::Component {
public:
    void OnClick();
};
