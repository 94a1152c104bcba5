#include "localbackend/Scripts.h"

#include "accounts/AccountInfo.h"
#include "accounts/BarberResultPhotoInfo.h"
#include "accounts/PHPPaths.h"
#include "accounts/Records.h"
#include "localbackend/TinyPng.h"
#include "platform/clock/ManualClock.h"
#include "platform/config/Config.h"
#include "platform/log/MemoryLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace localbackend;
using namespace std::chrono_literals;
using std::chrono::days;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Design = BarberResultPhotoInfo;
using Fields = decltype(Request::fields);

class ScriptsTest : public testing::Test {
protected:
    ScriptsTest() {
        services.Provide<platform::Config>();
        Restart();
    }

    void Restart() { scripts.emplace(folder.Path(), clock, "1.2.3"); }

    Reply Post(const char* script, Fields fields, std::string fileName = "") {
        return scripts->Answer(
            {Request::Method::Post, PHPPaths::kScriptsFolder + std::string(script), fields, fileName});
    }

    Reply Get(const std::string& path) { return scripts->Answer({Request::Method::Get, path}); }

    Reply SignUp(const std::string& name, const std::string& email) {
        return Post(
            PHPPaths::registerPhp,
            {{"newAccountInfo", Record({{"username", name}, {"email", email}, {"password", "SECRET"}})}});
    }

    Reply LogIn(const std::string& name, const std::string& password = "SECRET") {
        return Post(PHPPaths::loginPhp, {{"username", name}, {"password", password}});
    }

    AccountInfo Account(const std::string& id) {
        return accounts::ParseAccountReply(Post(PHPPaths::getAccountInfo, {{"id", id}}).body);
    }

    Reply Register(const std::string& owner, const std::string& picture, bool shared = true,
                   bool selfie = false, const std::string& model = "c13") {
        const std::string info = Record({{"imageName", "name"},
                                         {"imageURL", picture},
                                         {"ownerName", owner},
                                         {"location", "Unknown"},
                                         {"dateTime", "1"},
                                         {"templateType", "FourSides"},
                                         {"shared", shared ? "1" : "0"},
                                         {"isSelfie", selfie ? "1" : "0"},
                                         {"modelType", model},
                                         {"completionTime", "95"}});
        return Post(PHPPaths::barberresultphotoregister, {{"info", info}});
    }

    Design Upload(const std::string& owner, bool shared = true, bool selfie = false) {
        const std::string picture = owner + "_profileImage_" + std::to_string(++uploads) + ".png";
        EXPECT_EQ(Post(PHPPaths::uploadHairDesign, {{"file", TinyPng()}}, picture).body, "success");
        EXPECT_EQ(Register(owner, picture, shared, selfie).body, "success");
        return Library(owner).at(0);
    }

    Reply Change(const Design& design) {
        return Post(PHPPaths::setuserdesigninfo,
                    {{"id", std::to_string(design.id)}, {"info", accounts::DesignChangeRecord(design)}});
    }

    std::vector<Design> Library(const std::string& owner) {
        return accounts::ParseDesignList(Post(PHPPaths::getallmydesigns, {{"username", owner}}).body, "@",
                                         ";", CompetitionPageType::MyLibrary, owner);
    }

    std::vector<int> Listed(const char* script, Fields fields = {}) {
        const Reply reply = Post(script, fields);
        EXPECT_EQ(reply.status, Status::Ok);
        std::vector<int> ids;
        for (const Design& design :
             accounts::ParseDesignList(reply.body, "@", ";", CompetitionPageType::TopDesigns, ""))
            ids.push_back(design.id);
        return ids;
    }

    Reply PictureOf(const Design& design) {
        return Get("/trimvaleapp/user-assets/userdesign/" + design.originalImageURL);
    }

    support::TempFolder folder;
    platform::Services services;
    platform::MemoryLog& log = services.Provide<platform::Log, platform::MemoryLog>();
    platform::ManualClock clock;
    std::optional<Scripts> scripts;
    int uploads = 0;
};

TEST_F(ScriptsTest, AccountsAreUniqueAndNeedTheirPassword) {
    EXPECT_EQ(SignUp("success1", "AAAA").body, "success");
    EXPECT_EQ(SignUp("SUCCESS1", "BBBB").body, "Duplicate entry for key 'username_UNIQUE'");
    EXPECT_EQ(SignUp("bob", "AAAA").body, "Duplicate entry for key 'email_UNIQUE'");
    for (const char* name :
         {"", "a@b", "a;b", "a-b", "../a", "a b", "x' OR '1'='1", "abcdefghijklmnopqrstuvwxy"})
        EXPECT_EQ(SignUp(name, "CCCC").status, Status::BadRequest) << name;

    Restart();
    EXPECT_EQ(LogIn("success1").body, "1");
    EXPECT_EQ(LogIn("success1", "WRONG").status, Status::Forbidden);
    EXPECT_EQ(LogIn("' OR ''='").status, Status::Forbidden);
    EXPECT_EQ(Post(PHPPaths::RequestAccountDeletion, {{"username", "success1"}, {"password", ""}}).status,
              Status::Forbidden);
    EXPECT_THAT(std::string(platform::AsText(*platform::ReadFile(folder / "accounts.sqlite"))),
                Not(HasSubstr("SECRET")));

    EXPECT_THAT(Post(PHPPaths::passResetPhp, {{"email", "AAAA"}}).body,
                testing::AllOf(HasSubstr("no mail"), Not(HasSubstr("success"))));
    EXPECT_THAT(Post(PHPPaths::passResetPhp, {{"email", "BBBB"}}).body, HasSubstr("the specified email"));
}

TEST_F(ScriptsTest, AnAccountChangeCannotTakeTheAccountOver) {
    SignUp("ann", "AAAA");
    Post("updatecoins.php", {{"username", "ann"}, {"coins", "70"}});
    const AccountInfo forged{.id = 1,
                             .username = "eve",
                             .password = "MINE",
                             .email = "EEEE",
                             .likedUserDesignIDs = {4, 2},
                             .loginCount = 3};
    EXPECT_EQ(
        Post(PHPPaths::setAccountInfo, {{"id", "1"}, {"info", accounts::AccountChangeRecord(forged)}}).body,
        "success");

    const AccountInfo account = Account("1");
    EXPECT_EQ(account.username, "ann");
    EXPECT_EQ(account.email, "AAAA");
    EXPECT_EQ(account.password, "");
    EXPECT_EQ(account.coins, 70);
    EXPECT_EQ(account.loginCount, 3);
    EXPECT_THAT(account.likedUserDesignIDs, ElementsAre(2, 4));
    EXPECT_EQ(LogIn("ann").body, "1");
}

TEST_F(ScriptsTest, ProviderIdentitiesSignUpAndLogIn) {
    const auto signUp = [&](const char* id, const char* name, const char* email) {
        return Post("social_signup.php", {{"id", id},
                                          {"method", "apple"},
                                          {"email", email},
                                          {"username", name},
                                          {"password", "SECRET"}})
            .body;
    };
    const auto logIn = [&](const char* id) {
        return Post("social_login.php", {{"id", id}, {"method", "apple"}}).body;
    };

    EXPECT_THAT(logIn("uid-two"), HasSubstr(R"("message":"User does not exist")"));
    EXPECT_THAT(signUp("uid-one", "ann", ""), HasSubstr("success"));
    EXPECT_THAT(signUp("uid-two", "bob", ""), HasSubstr("success")) << "two may withhold their address";
    EXPECT_THAT(signUp("uid-one", "cat", ""), HasSubstr("Apple ID already exists"));
    EXPECT_EQ(logIn("uid-two"), R"({"status":"success","user":{"id":2}})");
    EXPECT_EQ(Post("check_username.php", {{"username", "bob"}}).body, R"({"available":false})");
    EXPECT_EQ(Post("check_username.php", {{"username", "cat"}}).body, R"({"available":true})");
    EXPECT_THAT(std::string(platform::AsText(*platform::ReadFile(folder / "accounts.sqlite"))),
                Not(HasSubstr("uid-")));
}

TEST_F(ScriptsTest, ListsShowWhatIsSharedAndRankByLikes) {
    SignUp("ann", "AAAA");
    SignUp("bob", "BBBB");
    SignUp("cat", "CCCC");
    Upload("ann");
    Upload("ann", false, true);
    Design liked = Upload("bob", true, true);
    liked.likeCount = 2;
    Change(liked);

    EXPECT_EQ(Library("ann").size(), 2u);
    EXPECT_THAT(Listed(PHPPaths::getalluserdesigns), ElementsAre(3, 1));
    EXPECT_THAT(Listed(PHPPaths::getalltopdesigns), ElementsAre(3, 1));
    EXPECT_THAT(Listed(PHPPaths::getallselfiedesigns), ElementsAre(3));
    EXPECT_THAT(Listed(PHPPaths::getallsearcheduserdesigns, {{"username", "ann"}}), ElementsAre(1));
    EXPECT_THAT(Listed(PHPPaths::getallsearchedmylikeddesigns,
                       {{"username", "cat"}, {"likedUserDesignIds", ",2,3,9"}}),
                ElementsAre(3));
    EXPECT_EQ(Get(PHPPaths::kScriptsFolder + std::string(PHPPaths::gettopusersstat)).body,
              "2-bob-bob-Unknown-bob_profileImage.png-2;1-ann-ann-Unknown-ann_profileImage.png-0;");
    EXPECT_EQ(Account("2").totalLikeCount, 2);
}

TEST_F(ScriptsTest, DesignsLastAWeekUnlessLockedOrExtended) {
    SignUp("ann", "AAAA");
    const Design plain = Upload("ann");
    Design locked = Upload("ann");
    Design extended = Upload("ann");
    EXPECT_EQ(plain.ExpiryTime - plain.ServerCurentTime, 7 * 86400);
    Post(PHPPaths::LockImage, {{"id", "2"}, {"isLock", "1"}});
    Post(PHPPaths::ExtendExpiryTime, {{"id", "3"}});
    for (Design* likedElsewhere : {&locked, &extended}) {
        likedElsewhere->ExpiryTime = likedElsewhere->IsLock = 0;
        Change(*likedElsewhere);
    }

    clock.Advance(days(7) - 1s);
    EXPECT_THAT(Listed(PHPPaths::getalluserdesigns), ElementsAre(3, 2, 1));
    clock.Advance(1s);
    EXPECT_THAT(Listed(PHPPaths::getalluserdesigns), ElementsAre(3, 2));
    EXPECT_EQ(PictureOf(plain).status, Status::NotFound);
    clock.Advance(days(7));
    EXPECT_THAT(Listed(PHPPaths::getalluserdesigns), ElementsAre(2));

    Post(PHPPaths::ExtendExpiryTime, {{"id", "2"}});
    Post(PHPPaths::LockImage, {{"id", "2"}, {"isLock", "0"}});
    const Design unlocked = Library("ann").at(0);
    EXPECT_EQ(unlocked.ExpiryTime - unlocked.ServerCurentTime, 7 * 86400);
    EXPECT_EQ(Post(PHPPaths::ExtendExpiryTime, {{"id", "1"}}).status, Status::NotFound);
}

TEST_F(ScriptsTest, DeletionTakesThePicturesAndSparesOtherPlayers) {
    SignUp("ann", "AAAA");
    SignUp("ann_profileImage_1", "BBBB");
    Design first = Upload("ann");
    const Design second = Upload("ann");
    const Design other = Upload("ann_profileImage_1");
    Post(PHPPaths::uploadProfileImage, {{"file", TinyPng()}}, "ann_profileImage.png");
    const std::string portrait = "/trimvaleapp/user-assets/upload/ann_profileImage.png";
    EXPECT_EQ(Get(portrait).body, TinyPng());

    first.deleted = true;
    EXPECT_EQ(Change(first).body, "success");
    first.deleted = false;
    EXPECT_EQ(Change(first).status, Status::NotFound) << "a late like brought it back";
    EXPECT_EQ(PictureOf(first).status, Status::NotFound);

    EXPECT_EQ(Post(PHPPaths::RequestAccountDeletion, {{"username", "ann"}, {"password", "SECRET"}}).body,
              "success");
    EXPECT_EQ(PictureOf(second).status, Status::NotFound);
    EXPECT_EQ(Get(portrait).status, Status::NotFound);
    EXPECT_EQ(PictureOf(other).body, TinyPng());
    EXPECT_THAT(Listed(PHPPaths::getalluserdesigns), ElementsAre(other.id));
    SignUp("ann", "AAAA");
    EXPECT_EQ(LogIn("ann").body, "3");
}

TEST_F(ScriptsTest, RefusesWhatIsNotAPlainPngOfAPlayer) {
    SignUp("ann", "AAAA");
    SignUp("bob", "BBBB");
    const std::string png = TinyPng();
    const std::string name = "ann_profileImage_1.png";
    const struct {
        std::string name, content;
    } uploadCases[] = {
        {"ann_profileImage_/../../x.png", png},
        {"ann_profileImage_1.php", png},
        {"nobody_profileImage_1.png", png},
        {"", png},
        {name, "GIF89a"},
        {name, png.substr(0, png.size() - 1)},
        {name, std::string(png).replace(16, 1, "\x01")},
        {name, std::string(png).insert(33, PictureFolder::kLargestPicture, 'x')},
    };
    for (const auto& upload : uploadCases)
        EXPECT_NE(Post(PHPPaths::uploadHairDesign, {{"file", upload.content}}, upload.name).status,
                  Status::Ok)
            << upload.name;
    EXPECT_FALSE(std::filesystem::exists(folder / "pictures"));

    EXPECT_EQ(Register("ann", name).status, Status::BadRequest) << "no picture yet";
    Post(PHPPaths::uploadHairDesign, {{"file", png}}, name);
    EXPECT_EQ(Register("bob", name).status, Status::BadRequest) << "somebody else's picture";
    EXPECT_EQ(Register("ann", name, true, false, "c;1@2").status, Status::BadRequest);
    EXPECT_EQ(Get("/trimvaleapp/user-assets/userdesign/../../accounts.sqlite").status, Status::BadRequest);
    EXPECT_EQ(Post(PHPPaths::getadmininfo, {}).status, Status::NotFound);
    EXPECT_EQ(Post(PHPPaths::loginPhp, {}).status, Status::BadRequest);
}

TEST_F(ScriptsTest, ADamagedDatabaseIsSetAside) {
    scripts.reset();
    platform::ReplaceFile(folder / "accounts.sqlite", platform::Bytes(4096, 'x'));
    Restart();
    EXPECT_EQ(SignUp("ann", "AAAA").body, "success");
    EXPECT_TRUE(std::filesystem::exists(folder / "accounts.sqlite.damaged"));
    EXPECT_TRUE(log.Contains("damaged"));
}

} // namespace
