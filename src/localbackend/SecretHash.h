#pragma once

#include <string>
#include <string_view>

namespace localbackend {

/// What is kept in place of a secret: a fresh salt and the scrypt hash under it, as text.
std::string HashSecret(std::string_view secret);

bool SecretMatches(std::string_view secret, std::string_view kept);

} // namespace localbackend
