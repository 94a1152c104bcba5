/*
 * Demangles a runtime type's name and strips its template arguments, then its namespaces.
 */
#include "foundation/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace foundation {

std::string SimpleTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = readable ? readable.get() : type.name();
    name = name.substr(0, name.find('<'));
    // Without a colon, `npos + 1` wraps to 0 and keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace foundation
