#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture;
}
class BarberResultPhotoInfo;

/// What a design card shows. The pictures are null until they have been downloaded.
struct DesignItemInfo {
    std::shared_ptr<engine::Texture> ProfilePicture;
    std::string profileName;
    std::string location;
    std::string TimeTakenText;
    int totalLikes = 0;
    std::shared_ptr<engine::Texture> HairDesign;
    int id = 0;
    /// These three come with the player's own library only. The times are on the backend's clock.
    int ExpiryTime = 0;
    int Islocked = 0;
    int CurrentServerTime = 0;
    std::shared_ptr<BarberResultPhotoInfo> source;
};
