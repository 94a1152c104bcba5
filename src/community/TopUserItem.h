#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

/// One row of the top-players reply.
struct TopUser {
    int id = 0;
    std::string username, nickname, location, profilePhotoPath;
    int totalLikeCount = 0;

    /// Skips the rows that lack a field or hold a bad number.
    static std::vector<TopUser> ParseList(std::string_view reply, std::size_t most);
};

/// One ranked row; a tap opens that player's designs.
class TopUserItem : public engine::Component, public TopUser {
public:
    engine::Handle<engine::Text> Number, Text;

    void SetInfo(const std::string& playername, const std::string& playerLocation, int likes, int position);
    void Click();
};
