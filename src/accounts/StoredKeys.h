#pragma once

/// The stored settings that belong to the account.
namespace accounts::key {

/// The last password log-in.
inline constexpr const char* kLoginName = "usn";
inline constexpr const char* kUserId = "usi";
inline constexpr const char* kEncryptedEmail = "ence";
/// In `platform::Credentials`, never in the stored settings.
inline constexpr const char* kPasswordValue = "encp";

/// The account last read from the backend, which is the one that coin changes are sent to.
inline constexpr const char* kUsername = "Username";
inline constexpr const char* kCoin = "Coin";

inline constexpr const char* kLocation = "Location";
inline constexpr const char* kEmailConsentGiven = "EmailConsentGiven";

/// An identity provider's.
inline constexpr const char* kIsSocialLoggedIn = "IsSocialLoggedIn";
inline constexpr const char* kGoogleId = "GoogleID";
inline constexpr const char* kProviderUserId = "UID";
inline constexpr const char* kProviderEmail = "Email";
inline constexpr const char* kProviderName = "MethodName";
inline constexpr const char* kAppleUserId = "AppleUserId";
inline constexpr const char* kAppleEmail = "AppleEmail";

} // namespace accounts::key
