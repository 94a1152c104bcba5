#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Asks the REST service for the game's current version. The first one outlives scene loads, and later ones
/// destroy themselves.
class NetworkAPIManager : public engine::Component {
public:
    static inline engine::Handle<NetworkAPIManager> instance;

    /// Ends in "/".
    std::string baseURL;

    void CallGetAppVersion();
    /// Stores the answer and has it checked. One of the two callbacks runs afterwards.
    void GetAppVersion(std::function<void()> OnDone, std::function<void()> OnError);

protected:
    void OnCreate() override;

private:
    std::string GetAppVersionURL = "api/v1/version/trimvale1";
};
