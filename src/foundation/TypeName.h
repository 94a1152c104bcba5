#pragma once

#include <string>
#include <typeinfo>

namespace foundation {

/// The name of a class without its namespaces and template arguments.
std::string SimpleTypeName(const std::type_info& type);

} // namespace foundation
