#pragma once

#include "platform/Services.h"

#include <filesystem>
#include <string>

namespace platform {

/// What differs between installations: hosts, keys, ad units and links. An empty text means "not set".
/// The configuration file is one JSON object of strings whose keys are the names of these fields.
class Config : public Service {
public:
    // A host is a name with an optional port, without scheme or path; all are spoken to over HTTPS.

    /// Serves the account scripts and the design and profile pictures.
    std::string accountHost;
    /// Serves the coin balance and the tournament's end.
    std::string secondHost;
    /// The hosts among which the REST client chooses: the game's own, the maker's other platform, and a
    /// developer's machine.
    std::string trimvaleHost;
    std::string halvornHost;
    std::string developmentHost = "localhost:5001";
    /// Where the version check asks: "https://", a host and a path that ends in "/".
    std::string restBaseUrl;
    /// Certificate authorities (PEM) to trust besides the system's; relative to the configuration file.
    std::filesystem::path caFile;

    // Secrets shared with the account host. Never log them.

    std::string aesKey;
    /// PEM text: X.509 SubjectPublicKeyInfo.
    std::string rsaPublicKey;
    /// PEM text: PKCS#1.
    std::string rsaPrivateKey;

    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
    /// The hashed identifier of the device on which the consent form is tested.
    std::string consentTestDevice;

    /// This game's page in the store.
    std::string storeLink;
    std::string secondGameAndroidLink;
    std::string secondGameIosLink;
    std::string websiteLink;
    std::string privacyPolicyLink;

    /// Sets the fields that `file` names and leaves the others. Throws `std::runtime_error` with one line
    /// for the user, which never quotes a value.
    void Load(const std::filesystem::path& file);
};

} // namespace platform
