/*
 * Holds the size check behind the header's copy templates and the one copy that converts between
 * pixel formats.
 */
#include "foundation/PixelArrayExtensions.h"

#include "foundation/ColorARGB32.h"

#include <bit>

using namespace engine;

void PixelArrayExtensions::RequireRoom(std::size_t needed, std::size_t available) {
    if (available < needed)
        throw std::out_of_range("array is shorter than nativeArray");
}

void PixelArrayExtensions::CopyChangeFormat(std::span<const Color32> nativeArray, std::span<Color32> array,
                                            PixelFormat fromFormat, PixelFormat toFormat) {
    // Comes before the format test, so a short array throws even for a pair that would copy
    // nothing.
    if (array.size() < nativeArray.size())
        throw std::out_of_range("array is shorter than nativeArray by " +
                                std::to_string(nativeArray.size() - array.size()));
    // Color32 merely carries the raw bytes here: the cast relabels them as ARGB, and the lambda's
    // return type makes the conversion.
    if (fromFormat == PixelFormat::ARGB32 && toFormat == PixelFormat::RGBA32)
        std::transform(nativeArray.begin(), nativeArray.end(), array.begin(),
                       [](Color32 raw) -> Color32 { return std::bit_cast<ColorARGB32>(raw); });
}
