#pragma once

#include "cast/Character.h"

#include <iosfwd>
#include <vector>

namespace bake::cast {

/// Reads characters.json. A bad entry throws `std::runtime_error` with its name and what is wrong.
std::vector<Character> ReadCharacterTable(std::istream& table);

} // namespace bake::cast
