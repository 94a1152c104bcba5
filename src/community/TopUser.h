#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One row of the top-players reply.
struct TopUser {
    int id = 0;
    std::string username, nickname, location, profilePhotoPath;
    int totalLikeCount = 0;

    /// Skips the rows that lack a field or hold a bad number.
    static std::vector<TopUser> ParseList(std::string_view reply, std::size_t most);
};
