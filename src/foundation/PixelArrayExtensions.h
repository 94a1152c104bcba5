#pragma once

#include "engine/graphics/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

/// Checked copies between a texture's raw pixel memory (`nativeArray`) and other arrays. Each copies as many
/// elements as `nativeArray` has, and writes nothing when it throws.
class PixelArrayExtensions {
public:
    template <class T>
    static void CopyFromFast(std::span<T> nativeArray, std::span<const std::type_identity_t<T>> array) {
        RequireRoom(nativeArray.size(), array.size());
        std::copy_n(array.begin(), nativeArray.size(), nativeArray.begin());
    }
    template <class T>
    static void CopyFromFast(std::span<T> nativeArray, const std::vector<std::type_identity_t<T>>* array) {
        CopyFromFast(nativeArray, NotNull(array));
    }

    template <class T>
    static void CopyToFast(std::span<T> nativeArray, std::span<std::remove_const_t<T>> array) {
        RequireRoom(nativeArray.size(), array.size());
        std::copy(nativeArray.begin(), nativeArray.end(), array.begin());
    }
    template <class T>
    static void CopyToFast(std::span<T> nativeArray, std::vector<std::remove_const_t<T>>* array) {
        CopyToFast(nativeArray, NotNull(array));
    }

    template <class T>
    static void FlushArray(std::span<T> nativeArray, const T& data) {
        std::fill(nativeArray.begin(), nativeArray.end(), data);
    }

    /// Knows ARGB32 to RGBA32 only; for any other pair of formats it copies nothing.
    static void CopyChangeFormat(std::span<const engine::Color32> nativeArray,
                                 std::span<engine::Color32> array, engine::PixelFormat fromFormat,
                                 engine::PixelFormat toFormat);

private:
    static void RequireRoom(std::size_t needed, std::size_t available);

    template <class Array>
    static Array& NotNull(Array* array) {
        if (!array)
            throw std::invalid_argument("array is null");
        return *array;
    }
};
