#pragma once

#include "localbackend/Messages.h"

#include <filesystem>
#include <functional>

namespace localbackend {

/// A folder of uploaded pictures. Only plain names are accepted, so nothing outside it can be reached.
class PictureFolder {
public:
    static constexpr std::size_t kLargestPicture = 8 << 20;

    explicit PictureFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Keeps the request's file. This and `Fetch` throw a `Refusal` when they cannot.
    Reply Accept(const Request& upload) const;
    Reply Fetch(std::string_view name) const;

    bool Has(std::string_view name) const;
    void Remove(std::string_view name) const;
    void RemoveIf(const std::function<bool(const std::string& name)>& unwanted) const;

private:
    std::filesystem::path PathOf(std::string_view name) const;

    std::filesystem::path folder;
};

} // namespace localbackend
