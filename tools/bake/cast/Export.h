#pragma once

#include "cast/Portrait.h"

#include <nlohmann/json_fwd.hpp>

namespace bake::cast {

/// Writes a character's pictures below the asset folder and returns its entry for cast.json.
nlohmann::ordered_json Export(const Character& character, const Portrait& portrait,
                              const std::filesystem::path& assets);

} // namespace bake::cast
