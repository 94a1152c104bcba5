#pragma once

#include "Client/Dto/Values.h"

#include <map>

namespace Trimvale::Client::Dto {

/// One thing that the player did.
struct TrackingEventDto {
    std::string eventName;
    std::string actionName;
    std::string appName;
    std::string pageName;
    /// When the event was made, in UTC.
    std::string timestamp = DateTime{platform::Get<platform::Clock>().UtcNow()}.ToSortableString();
    std::map<std::string, std::string> properties;
    bool connected = true;
    std::string groupId;

    static void Members(auto& self, auto&& visit) {
        visit("eventName", self.eventName);
        visit("actionName", self.actionName);
        visit("appName", self.appName);
        visit("pageName", self.pageName);
        visit("timestamp", self.timestamp);
        visit("properties", self.properties);
        visit("connected", self.connected);
        visit("groupId", self.groupId);
    }
};

} // namespace Trimvale::Client::Dto
