/*
 * Takes the player through consent as a chain of callbacks: update the status, load a form if
 * there is one, and show it if consent is required. An error at any step is logged and ends the
 * chain.
 */
#include "engagement/GDPRScript.h"

#include "platform/config/Config.h"
#include "platform/log/Log.h"

using namespace platform;

void GDPRScript::OnStart() {
    const ConsentRequestParameters parameters{
        .tagForUnderAgeOfConsent = false,
        .debugSettings = {DebugGeography::EuropeanEconomicArea, {Get<Config>().consentTestDevice}}};
    Get<Consent>().Update(parameters, Guard(std::bind_front(&GDPRScript::OnConsentInfoUpdated, this)));
}

void GDPRScript::OnConsentInfoUpdated(const FormError& error) {
    if (error)
        return LogError("{}", *error);
    if (Get<Consent>().IsFormAvailable())
        LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
    Get<Consent>().LoadForm(Guard(std::bind_front(&GDPRScript::OnLoadConsentForm, this)));
}

void GDPRScript::OnLoadConsentForm(std::unique_ptr<ConsentForm> form, const FormError& error) {
    if (error)
        return LogError("{}", *error);
    // Stored before showing, because the parameter would destroy the form on return.
    _consentForm = std::move(form);
    // The reload after a shown form comes through here too, so a form appears again while consent
    // stays required.
    if (Get<Consent>().Status() == ConsentStatus::Required)
        _consentForm->Show(Guard(std::bind_front(&GDPRScript::OnShowForm, this)));
}

void GDPRScript::OnShowForm(const FormError& error) {
    if (error)
        return LogError("{}", *error);
    // A form shows once, so another is kept ready.
    LoadConsentForm();
}
