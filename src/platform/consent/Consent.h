#pragma once

#include "platform/Services.h"

#include <optional>
#include <string>

namespace platform {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class DebugGeography { Disabled = 0, EuropeanEconomicArea = 1 };

/// Makes the listed devices, and only those, count as being somewhere else.
struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

/// What went wrong, or nothing.
using FormError = std::optional<std::string>;
using ConsentCompletion = std::function<void(const FormError&)>;

class ConsentForm {
public:
    virtual ~ConsentForm() = default;

    /// `dismissed` runs when the player has answered.
    virtual void Show(ConsentCompletion dismissed) = 0;
};

/// The advertising network's record of what the player has agreed to.
class Consent : public Service {
public:
    using FormLoaded = std::function<void(std::unique_ptr<ConsentForm> form, const FormError&)>;

    virtual void Update(const ConsentRequestParameters& parameters, ConsentCompletion completion) = 0;
    /// These two are as of the last `Update` or answered form.
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(FormLoaded completion) = 0;
};

} // namespace platform
