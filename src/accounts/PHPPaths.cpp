/*
 * Builds absolute addresses from the configured hosts and the header's path constants, and names
 * the players' picture files. The configuration is read again on each call, so no address is kept
 * here. The coin and tournament scripts are on the second host; the other addresses use the
 * account host.
 */
#include "accounts/PHPPaths.h"

#include "platform/config/Config.h"
#include "platform/url/PercentEncoding.h"

namespace {

std::string AccountHost() {
    return "https://" + platform::Get<platform::Config>().accountHost;
}

std::string SecondHost() {
    return "https://" + platform::Get<platform::Config>().secondHost;
}

} // namespace

// The folder ends in a slash, so the script names appended in this file have none in front.
std::string PHPPaths::basePath() {
    return AccountHost() + kScriptsFolder;
}

std::string PHPPaths::user_designs() {
    return user_assets_path() + kDesignsFolder;
}

std::string PHPPaths::user_upload() {
    return user_assets_path() + kUploadFolder;
}

std::string PHPPaths::user_assets_path() {
    return AccountHost() + kAssetsFolder;
}

std::string PHPPaths::user_popup_message() {
    return basePath() + "get-message.php";
}

std::string PHPPaths::UpdateCoin() {
    return SecondHost() + kScriptsFolder + "updatecoins.php";
}

std::string PHPPaths::TournamentEndTime() {
    return SecondHost() + kScriptsFolder + "event/get-endtime.php";
}

std::string PHPPaths::SocialSignUp() {
    return basePath() + "social_signup.php";
}

std::string PHPPaths::SocialSignIn() {
    return basePath() + "social_login.php";
}

std::string PHPPaths::CheckUniqueUsername() {
    return basePath() + "check_username.php";
}

namespace accounts {

std::string ProfilePictureName(std::string_view username) {
    return std::string(username) + "_profileImage.png";
}

// For ann this gives ann_profileImage_, while her profile picture is ann_profileImage.png.
std::string DesignPicturePrefix(std::string_view username) {
    return std::string(username) + "_profileImage_";
}

// Only the file name is encoded, since the slashes of the folder must survive.
std::string DesignPictureAddress(std::string_view fileName) {
    return PHPPaths::user_designs() + platform::PercentEncode(fileName);
}

std::string ProfilePictureAddress(std::string_view fileName) {
    return PHPPaths::user_upload() + platform::PercentEncode(fileName);
}

} // namespace accounts
