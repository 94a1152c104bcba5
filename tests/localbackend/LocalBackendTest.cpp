#include "localbackend/LocalBackend.h"

#include "accounts/PHPPaths.h"
#include "accounts/Records.h"
#include "accounts/protocol/Requests.h"
#include "localbackend/Identity.h"
#include "localbackend/PictureFolder.h"
#include "localbackend/TinyPng.h"
#include "platform/clock/ManualClock.h"
#include "platform/config/Config.h"
#include "platform/files/Folders.h"
#include "platform/http/CurlHttp.h"
#include "platform/log/MemoryLog.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using accounts::BodyOf;
using accounts::FormPost;
using accounts::ScriptPost;
using platform::HttpOutcome;

class LocalBackendTest : public testing::Test {
protected:
    /// Ends the run before, if there was one, and begins another on the same data.
    void Launch(const std::string& accountHost = "") {
        services.emplace();
        log = &services->Provide<platform::Log, platform::MemoryLog>();
        services->Provide<platform::Clock, platform::ManualClock>();
        services->Provide<platform::Folders>().WriteBelow(folder.Path());
        services->Provide<platform::Http, platform::CurlHttp>();
        config = &services->Provide<platform::Config>();
        config->accountHost = accountHost;
        localbackend::StartUnlessHostsAreConfigured(*services, "1.2.3");
    }

    static platform::HttpResult Ask(platform::HttpRequest request,
                                    platform::Http& http = platform::Get<platform::Http>()) {
        platform::HttpResult result;
        http.Send(std::move(request), [&](const platform::HttpResult& reply) { result = reply; });
        support::FinishRequests(http);
        return result;
    }

    static nlohmann::json AskJson(const std::string& url) {
        return nlohmann::json::parse(BodyOf(Ask({.url = url})));
    }

    support::TempFolder folder;
    std::optional<platform::Services> services;
    platform::Config* config = nullptr;
    platform::MemoryLog* log = nullptr;
};

TEST_F(LocalBackendTest, ServesFormsFilesAndNoticesOverTls) {
    Launch();
    const std::string account = Record({{"username", "ann"}, {"email", "a+b/c="}, {"password", "P"}});
    EXPECT_EQ(BodyOf(Ask(ScriptPost(PHPPaths::registerPhp, {{"newAccountInfo", account}}))), "success");
    EXPECT_THAT(std::string(BodyOf(Ask(ScriptPost(PHPPaths::getAccountInfo, {{"id", "1"}})))),
                testing::HasSubstr(Record({{"email", "a+b/c="}})));
    EXPECT_TRUE(Ask(FormPost(PHPPaths::UpdateCoin(), {{"username", "ann"}, {"coins", "5"}})).IsSuccess());
    EXPECT_TRUE(
        Ask({.url = PHPPaths::basePath() + PHPPaths::gettopusersstat, .fields = {{"id", "1"}}}).IsSuccess());
    EXPECT_TRUE(Ask(ScriptPost(PHPPaths::getallsearchedmylikeddesigns,
                               {{"username", "ann"}, {"likedUserDesignIds", std::string(20'000, ',')}}))
                    .IsSuccess());

    const auto upload = [](const std::string& png) {
        return Ask(accounts::PictureUpload(PHPPaths::uploadProfileImage, {png.begin(), png.end()},
                                           "ann_profileImage.png"));
    };
    const std::string large = TinyPng().insert(33, 2 << 20, '\r');
    EXPECT_TRUE(upload(large).IsSuccess());
    EXPECT_FALSE(
        upload(TinyPng().insert(33, 2 * localbackend::PictureFolder::kLargestPicture, 'x')).IsSuccess());
    EXPECT_TRUE(BodyOf(Ask({.url = accounts::ProfilePictureAddress("ann_profileImage.png")})) == large);

    EXPECT_EQ(AskJson(config->restBaseUrl + "api/v1/version/trimvale1")["data"]["value"], "1.2.3");
    EXPECT_TRUE(AskJson(PHPPaths::user_popup_message())["message"].is_string());
    EXPECT_TRUE(AskJson(PHPPaths::TournamentEndTime())["datetime"].is_string());
}

TEST_F(LocalBackendTest, AdmitsOnlyTheHolderOfItsOwnCertificate) {
    Launch();
    const auto own = localbackend::Identity::LoadOrCreate(localbackend::DataFolder());
    const auto other = localbackend::Identity::LoadOrCreate(folder / "another installation");
    const auto outcomeWith = [&](const std::string& certificate, const std::string& key) {
        platform::CurlHttp client;
        client.TrustOrigin("https://" + config->accountHost, {own.certificate, certificate, key});
        return Ask({.url = PHPPaths::user_popup_message()}, client).outcome;
    };
    EXPECT_EQ(outcomeWith("", ""), HttpOutcome::Error);
    EXPECT_EQ(outcomeWith(other.certificate, other.privateKey), HttpOutcome::Error);
    EXPECT_EQ(outcomeWith(own.certificate, own.privateKey), HttpOutcome::Finished);
}

TEST_F(LocalBackendTest, KeepsItsSecretsForTheOwnerAndAcrossRuns) {
    Launch();
    const std::string key = config->aesKey;
    EXPECT_THAT(key, testing::MatchesRegex("[A-Za-z0-9]{60}"));
    EXPECT_FALSE(log->Contains(key));
    const fs::path data = localbackend::DataFolder();
    for (const fs::path& path : {data, data / "identity.pem", data / "aes.key", data / "accounts.sqlite"})
        EXPECT_EQ(fs::status(path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;

    const auto certificate = platform::ReadFile(data / "identity.pem");
    Launch();
    EXPECT_EQ(config->aesKey, key);
    EXPECT_EQ(platform::ReadFile(data / "identity.pem"), certificate);

    fs::resize_file(data / "identity.pem", certificate->size() - 80);
    Launch();
    EXPECT_TRUE(Ask({.url = PHPPaths::user_popup_message()}).IsSuccess());
}

TEST_F(LocalBackendTest, StaysOutOfTheWayWhenNotWantedOrNotPossible) {
    Launch("accounts.example");
    EXPECT_EQ(PHPPaths::basePath() + PHPPaths::loginPhp,
              "https://accounts.example/trimvaleapp/account-system_trimvale_v1_4//checklogin.php");
    EXPECT_FALSE(fs::exists(localbackend::DataFolder()));

    platform::ReplaceFile(localbackend::DataFolder(), platform::AsBytes("a file in the folder's place"));
    Launch();
    EXPECT_TRUE(log->Contains("could not start"));
    EXPECT_EQ(config->accountHost, "");
}

} // namespace
