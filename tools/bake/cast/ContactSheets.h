#pragma once

#include "cast/Portrait.h"

namespace bake::cast {

/// The whole cast from four sides at a glance: one sheet with hair and one without.
class ContactSheets {
public:
    explicit ContactSheets(int characters);

    /// Characters of different indices may be added from different threads at once.
    void Add(int index, const Portrait& portrait);
    void Save(const std::filesystem::path& folder) const;

private:
    Picture withHair;
    Picture withoutHair;
};

} // namespace bake::cast
