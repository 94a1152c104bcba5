/*
 * Finds the EXIF orientation tag in a picture's bytes and translates its value through a table
 * into mirror and transpose steps.
 */
#include "platform/picker/PhotoOrientation.h"

#include <libexif/exif-data.h>

#include <array>
#include <memory>

namespace platform {
namespace {

/// By the value of the orientation tag, from 1.
constexpr std::array<PhotoOrientation, 8> kOrientations{{
    {false, false, false},
    {true, false, false},
    {true, true, false},
    {false, true, false},
    {false, false, true},
    {false, true, true},
    {true, true, true},
    {true, false, true},
}};

} // namespace

PhotoOrientation ReadPhotoOrientation(std::span<const std::uint8_t> file) {
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif{
        exif_data_new_from_data(file.data(), static_cast<unsigned>(file.size())), exif_data_unref};
    const ExifEntry* entry =
        exif ? exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    // exif_get_short reads two bytes, so an entry of another format or a smaller size is turned
    // away first.
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < sizeof(ExifShort))
        return {};
    const std::size_t value = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
    // Value 6 takes index 5, {false, true, true}: mirror the rows, then transpose. 0 and 9 lie
    // outside the table and change nothing.
    return value >= 1 && value <= kOrientations.size() ? kOrientations[value - 1] : PhotoOrientation{};
}

} // namespace platform
