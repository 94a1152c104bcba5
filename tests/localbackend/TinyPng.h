#pragma once

#include "accounts/protocol/Ciphers.h"

/// A whole PNG file of one pixel.
inline std::string TinyPng() {
    return std::string(platform::AsText(accounts::FromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4FBINAAPdAaKuAPeHAAAAAElFTkSuQmCC")));
}
