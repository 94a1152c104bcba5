#pragma once

#include <initializer_list>
#include <string>
#include <utility>

/// A separator record, spelt out here so that the tests do not lean on the code that they check.
inline std::string Record(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    std::string text;
    for (const auto& [name, value] : pairs)
        text += name + "$#@fnv*&%" + value + "$#@fs*&%";
    return text;
}
