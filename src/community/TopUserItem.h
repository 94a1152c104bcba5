#pragma once

#include "community/TopUser.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// One ranked row; a tap opens that player's designs.
class TopUserItem : public engine::Component, public TopUser {
public:
    engine::Handle<engine::Text> Number, Text;

    void SetInfo(const std::string& playername, const std::string& playerLocation, int likes, int position);
    void Click();
};
