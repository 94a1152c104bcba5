#pragma once

#include "support/game/Barber.h"

namespace support {

/// A barber who also knows the stickers, the result page and the gallery.
class Photographer : public Barber {
public:
    using Barber::Barber;

    /// Opens the sticker list if need be, and taps that sticker.
    engine::SceneObject& PlaceSticker(int number);
    /// Also drags it to a place on the customer.
    engine::SceneObject& PlaceSticker(int number, engine::Vec2 place);
    /// Closes the tool bar if it is open, and takes the pictures.
    void Finish();
    void OpenGallery();

    std::filesystem::path DesignsFolder() const;
    std::filesystem::path AlbumFolder() const;
};

/// Sorted; none when there is no such folder.
std::vector<std::string> FileNames(const std::filesystem::path& folder);
/// The largest difference in any channel, from 0 to 255.
int Distance(engine::Color32 a, engine::Color32 b);

} // namespace support
