#pragma once

#include <string>
#include <string_view>

/// Every address of the account backend, and the separators of its records.
///
/// Absolute addresses depend on the configured hosts and so are functions. The constants are suffixes:
/// a request goes to `basePath() + suffix`, with the two slashes at the join that the backend expects.
class PHPPaths {
    using Text = const char*;

public:
    PHPPaths() = delete;

    /// The folders of a host.
    static constexpr Text kScriptsFolder = "/trimvaleapp/account-system_trimvale_v1_4/";
    static constexpr Text kAssetsFolder = "/trimvaleapp/user-assets/";
    /// The two below `kAssetsFolder`.
    static constexpr Text kDesignsFolder = "userdesign/";
    static constexpr Text kUploadFolder = "upload/";

    static std::string basePath();
    static std::string user_designs();
    static std::string user_upload();
    static std::string user_assets_path();
    static std::string user_popup_message();
    static std::string UpdateCoin();
    static std::string TournamentEndTime();
    static std::string SocialSignUp();
    static std::string SocialSignIn();
    static std::string CheckUniqueUsername();

    static constexpr Text fieldsSeparator = "$#@fs*&%";
    static constexpr Text fieldNameValueSeparator = "$#@fnv*&%";

    static constexpr Text getAccountInfo = "/getaccountinfo.php";
    static constexpr Text setAccountInfo = "/setaccountinfo.php";
    static constexpr Text barberresultphotoregister = "/barberresultphotoregister.php";
    static constexpr Text getalluserdesigns = "/getalluserdesigns.php";
    static constexpr Text getallmydesigns = "/getallmydesigns.php";
    static constexpr Text getallselfiedesigns = "/getallphotohaircutdesigns.php";
    static constexpr Text getallsearcheduserdesigns = "/getallsearcheduserdesigns.php";
    static constexpr Text getallsearchedmylikeddesigns = "/getallsearchedmylikeddesigns.php";
    static constexpr Text setuserdesigninfo = "/setuserdesigninfo.php";
    static constexpr Text gettopusersstat = "/gettopusersstat.php";
    static constexpr Text getalltopdesigns = "/getalltopdesigns.php";
    static constexpr Text loginPhp = "/checklogin.php";
    static constexpr Text registerPhp = "/register.php";
    static constexpr Text passResetPhp = "/requestpasswordreset.php";
    static constexpr Text uploadProfileImage = "/uploadimage.php";
    static constexpr Text uploadHairDesign = "/uploaduserdesign.php";
    static constexpr Text RequestAccountDeletion = "/deleteuser.php";
    static constexpr Text ExtendExpiryTime = "/update-expiry-time.php";
    static constexpr Text LockImage = "/update-is-lock.php";

    // Scripts that the backend has and the game does not call.
    static constexpr Text verifyPasswordExistence = "/verifypasswordexistence.php";
    static constexpr Text facebookRegisterPhp = "/facebookregister.php";
    static constexpr Text twitterRegisterPhp = "/twitterregister.php";
    static constexpr Text instagramRegisterPhp = "/instagramregister.php";
    static constexpr Text checkSimilarAccountInAccounts = "/checksimilaraccountinaccounts.php";
    static constexpr Text barberresultphotoregister_photohaircut =
        "/barberresultphotoregister_photohaircut.php";
    static constexpr Text getalluserdesignsfromid = "/getalluserdesignsfromid.php";
    static constexpr Text getallolderuserdesignsfromid = "/getallolderuserdesignsfromid.php";
    static constexpr Text getallmydesignsfromid = "/getallmydesignsfromid.php";
    static constexpr Text getalldesignsbyuserid = "/getalldesignsbyuserid.php";
    static constexpr Text getallsearcheduserdesignsfromid = "/getallsearcheduserdesignsfromid.php";
    static constexpr Text getallsearchedmylikeddesignsfromid = "/getallsearchedmylikeddesignsfromid.php";
    static constexpr Text getalloldersearcheduserdesignsfromid = "/getalloldersearcheduserdesignsfromid.php";
    static constexpr Text getalltopdesignsfromid = "/getalltopdesignsfromid.php";
    static constexpr Text getallphotohaircutdesigns = "/getallphotohaircutdesigns.php";
    static constexpr Text getallphotohaircutdesignsfromid = "/getallphotohaircutdesignsfromid.php";
    static constexpr Text settotallikecount = "/settotallikecount.php";
    static constexpr Text getsettotallikecount = "/getsettotallikecount.php";
    static constexpr Text settotallogincount = "/settotallogincount.php";
    static constexpr Text setlogincount = "/setlogincount.php";
    static constexpr Text getapilock = "/getapilock.php";
    static constexpr Text getadmininfo = "/getadmininfo.php";
    static constexpr Text getRegFormPhP = "/getregistrationform.php";
};

namespace accounts {

/// The name under which a player's profile picture is uploaded and fetched.
std::string ProfilePictureName(std::string_view username);
/// A design's picture is named by this, its upload time and ".png".
std::string DesignPicturePrefix(std::string_view username);

/// Where a picture is fetched from. The file name is percent-encoded, so it stays one path segment.
std::string DesignPictureAddress(std::string_view fileName);
std::string ProfilePictureAddress(std::string_view fileName);

} // namespace accounts
