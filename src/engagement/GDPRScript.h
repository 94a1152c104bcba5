#pragma once

#include "engine/scene/Component.h"
#include "platform/consent/Consent.h"

/// Asks at the start whether ads need the player's consent, and shows the form when they do.
class GDPRScript : public engine::Component {
protected:
    void OnStart() override;

private:
    void OnConsentInfoUpdated(const platform::FormError& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::unique_ptr<platform::ConsentForm> form, const platform::FormError& error);
    void OnShowForm(const platform::FormError& error);

    std::unique_ptr<platform::ConsentForm> _consentForm;
};

/// Marks the object that stands for the iOS tracking-consent controller.
class IOSATTConntroller : public engine::Component {};
