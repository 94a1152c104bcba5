/*
 * Plays the consent steps locally. Update, LoadForm and Show queue their work in due, which Poll
 * runs. The queued work reads required and the error fields when it runs, not when it was asked
 * for.
 */
#include "platform/consent/LocalConsent.h"

namespace platform {

class LocalConsent::Form : public ConsentForm {
public:
    explicit Form(LocalConsent& consent) : consent(consent) {}

    void Show(ConsentCompletion dismissed) override {
        // Captures the consent object rather than the form, so the form may be destroyed before
        // the answer comes.
        consent.due.Add([&consent = consent, dismissed = std::move(dismissed)] {
            if (!consent.showError) {
                ++consent.formsShown;
                consent.status = ConsentStatus::Obtained;
            }
            dismissed(consent.showError);
        });
    }

private:
    LocalConsent& consent;
};

void LocalConsent::Update(const ConsentRequestParameters& parameters, ConsentCompletion completion) {
    lastRequest = parameters;
    due.Add([this, completion = std::move(completion)] {
        // Once obtained, consent outlasts later updates; a failed update leaves the status as it
        // was.
        if (!updateError && status != ConsentStatus::Obtained)
            status = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        completion(updateError);
    });
}

void LocalConsent::LoadForm(FormLoaded completion) {
    due.Add([this, completion = std::move(completion)] {
        if (loadError)
            return completion(nullptr, loadError);
        ++formsLoaded;
        completion(std::make_unique<Form>(*this), std::nullopt);
    });
}

} // namespace platform
