#pragma once

#include "Client/Dto/Values.h"
#include "platform/files/Files.h"

namespace Trimvale::Client::Dto {

enum class DesignPublishScope : std::int32_t { Public, Private, FollowersOnly, InviteOnly };

/// A design as the service keeps it.
struct DesignDto {
    Guid id;
    Text userId;
    Text designAssetUrl;
    std::vector<std::string> designImageUrls;
    DateTime startTimestamp;
    std::int32_t sessionDuration = 0;
    DesignPublishScope scope = DesignPublishScope::Public;
    std::int32_t likes = 0;
    Text displayName;
    Text description;

    static void Members(auto& self, auto&& visit) {
        visit("id", self.id);
        visit("userId", self.userId);
        visit("designAssetUrl", self.designAssetUrl);
        visit("designImageUrls", self.designImageUrls);
        visit("startTimestamp", self.startTimestamp);
        visit("sessionDuration", self.sessionDuration);
        visit("scope", self.scope);
        visit("likes", self.likes);
        visit("displayName", self.displayName);
        visit("description", self.description);
    }
};

struct CreateDesignRequest {
    Text userId;
    std::optional<platform::Bytes> designContent;
    std::vector<platform::Bytes> designImages;
    Text displayName;
    Text description;
    DateTime startTimestamp;
    std::int32_t sessionDuration = 0;
    DesignPublishScope scope = DesignPublishScope::Public;

    static void Members(auto& self, auto&& visit) {
        visit("userId", self.userId);
        visit("designContent", self.designContent);
        visit("designImages", self.designImages);
        visit("displayName", self.displayName);
        visit("description", self.description);
        visit("startTimestamp", self.startTimestamp);
        visit("sessionDuration", self.sessionDuration);
        visit("scope", self.scope);
    }
};

} // namespace Trimvale::Client::Dto
