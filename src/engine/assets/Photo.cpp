/*
 * Turns the bytes of a photo file into an upright texture of limited size. LoadPhoto reads,
 * decodes, shrinks, turns and applies in that order; shrinking first leaves fewer pixels to turn
 * one by one. LoadPhotoAsync runs the same steps on a worker pool.
 */
#include "engine/assets/Photo.h"

#include "engine/graphics/ImageCodec.h"
#include "platform/files/Files.h"
#include "platform/picker/PhotoOrientation.h"
#include "platform/workers/WorkerPool.h"

namespace engine {
namespace {

constexpr std::size_t kLargestPhotoFile = std::size_t{96} << 20;

TexturePtr ScaledDown(TexturePtr photo, int largestSide) {
    const int longerSide = std::max(photo->Width(), photo->Height());
    if (largestSide <= 0 || longerSide <= largestSide)
        return photo;
    const auto scaled = [&](int side) {
        // With a limit of 1000, 4000 x 3000 becomes 1000 x 750. The factor 1.0 moves the sum to
        // double, so the product cannot overflow an int. A 5000 x 2 strip would round to a height
        // of 0, so 1 is the least.
        return std::max(RoundToInt(1.0 * side * largestSide / longerSide), 1);
    };
    return Resampled(*photo, scaled(photo->Width()), scaled(photo->Height()), FilterMode::Bilinear);
}

TexturePtr Upright(TexturePtr photo, platform::PhotoOrientation orientation) {
    if (orientation == platform::PhotoOrientation{})
        return photo;
    const int width = photo->Width(), height = photo->Height();
    const Vec2i size = orientation.transpose ? Vec2i{height, width} : Vec2i{width, height};
    auto upright = std::make_shared<Texture>(size.x, size.y, photo->Format());

    for (int y = 0; y < height; ++y) {
        // Texture rows count from the bottom, while the orientation is worked out from the top, so
        // y is flipped here and back when writing. With only `transpose` set, the top right pixel
        // (3, 2) of a 4 x 3 photo has row 0 and column 3, and lands at (0, 0), the bottom left of
        // the 3 x 4 result.
        const int rowFromTop = orientation.mirrorRows ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const int column = orientation.mirrorColumns ? width - 1 - x : x;
            const Vec2i to = orientation.transpose ? Vec2i{rowFromTop, column} : Vec2i{column, rowFromTop};
            upright->SetPixel32(to.x, size.y - 1 - to.y, photo->GetPixel32(x, y));
        }
    }
    return upright;
}

} // namespace

TexturePtr LoadPhoto(const std::filesystem::path& file, int largestSide) {
    const auto bytes = platform::ReadFile(file, kLargestPhotoFile);
    auto photo = std::make_shared<Texture>();
    if (!bytes || !DecodeImage(*bytes, *photo))
        return nullptr;
    photo = ScaledDown(std::move(photo), largestSide);
    photo = Upright(std::move(photo), platform::ReadPhotoOrientation(*bytes));
    photo->Apply();
    return photo;
}

TextureLoad LoadPhotoAsync(std::filesystem::path file, int largestSide) {
    auto load = std::make_shared<ValueOperation<TexturePtr>>();
    auto photo = std::make_shared<TexturePtr>();
    platform::Get<platform::WorkerPool>().Run(
        [photo, file = std::move(file), largestSide] { *photo = LoadPhoto(file, largestSide); },
        [photo, load](std::exception_ptr) {
            // Still null when the file was unusable or the worker threw, so the load finishes
            // either way.
            load->result = std::move(*photo);
            load->Finish();
        });
    return load;
}

} // namespace engine
