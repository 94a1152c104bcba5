#pragma once

#include "platform/DeferredCalls.h"
#include "platform/consent/Consent.h"

namespace platform {

/// House ads collect nothing, so there is nothing to agree to and no form. A test may require consent all the
/// same, and then the form answers itself.
class LocalConsent : public Consent {
public:
    bool required = false;
    /// While set, that step fails with this text.
    FormError updateError, loadError, showError;

    ConsentRequestParameters lastRequest;
    int formsLoaded = 0;
    int formsShown = 0;

    void Update(const ConsentRequestParameters& parameters, ConsentCompletion completion) override;
    ConsentStatus Status() const override { return status; }
    bool IsFormAvailable() const override { return required && status != ConsentStatus::Unknown; }
    void LoadForm(FormLoaded completion) override;
    void Poll() override { due.Run("a consent completion"); }

private:
    class Form;

    ConsentStatus status = ConsentStatus::Unknown;
    DeferredCalls due;
};

} // namespace platform
