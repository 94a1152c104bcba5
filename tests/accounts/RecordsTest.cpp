#include "accounts/Records.h"
#include "accounts/AccountInfo.h"
#include "accounts/BarberResultPhotoInfo.h"
#include "accounts/PHPPaths.h"
#include "accounts/protocol/Requests.h"
#include "accounts/protocol/SeparatorRecord.h"
#include "accounts/protocol/Text.h"
#include "platform/config/Config.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace accounts;
using testing::ElementsAre;
using Page = CompetitionPageType;

TEST(SeparatorRecordTest, ReadsThroughWhiteSpaceAndStrayText) {
    const auto record = SeparatorRecord::Read(
        Record({{"  id", "+12"}, {"\nuser\nname", " \n ann \n"}, {"empty", ""}, {"more", "a$#@fnv*&%b"}}) +
        "tail");
    EXPECT_EQ(record.Integer("id"), 12);
    EXPECT_EQ(record.Text("username"), "ann");
    EXPECT_EQ(record.Text("empty"), "");
    EXPECT_EQ(record.Text("more"), "a");
    EXPECT_THROW(record.Text("tail"), RecordError);
    EXPECT_THROW(SeparatorRecord::Read(Record({{"id", "1"}, {" id", "1"}})), RecordError);
    for (const char* bad : {"", "+", "+-1", "1.0", "1 2", "0x1", "2147483648"})
        EXPECT_THROW(SeparatorRecord::Read(Record({{"id", bad}})).Integer("id"), RecordError) << bad;
}

TEST(SeparatorRecordTest, NeverWritesAValueThatWouldChangeTheFields) {
    for (const char* value : {"a$#@fs*&%coins", "a$#@fnv*&%b", "a$#@f\nnv*&%b"})
        EXPECT_THROW(SeparatorRecord::Write({{"username", value}}), RecordError) << value;
    EXPECT_EQ(SeparatorRecord::Write({{"a", "$#@fs*&"}, {"b", -3}}), Record({{"a", "$#@fs*&"}, {"b", "-3"}}));
}

std::string AccountReply(const std::string& liked, const std::string& totalLikes = "4") {
    return Record({{"loginCount", "9"},
                   {"id", "7"},
                   {"username", "ann"},
                   {"password", "P"},
                   {"nickname", "Ann"},
                   {"email", "E"},
                   {"geoInfo", "G"},
                   {"profilePhotoPath", "p.png"},
                   {"designURLs", "D"},
                   {"custominfo", "C"},
                   {"coins", "30"},
                   {"likedUserDesignIDs", liked},
                   {"totalLikeCount", totalLikes},
                   {"unknown", "x"}});
}

TEST(AccountRecordTest, GoesBackAsItCameWithoutCoinsOrLikeTotal) {
    const AccountInfo account = ParseAccountReply(AccountReply(",40,,12"));
    EXPECT_EQ(account.coins, 30);
    EXPECT_EQ(account.totalLikeCount, 4);
    EXPECT_EQ(AccountChangeRecord(account), Record({{"id", "7"},
                                                    {"username", "ann"},
                                                    {"password", "P"},
                                                    {"nickname", "Ann"},
                                                    {"email", "E"},
                                                    {"geoInfo", "G"},
                                                    {"profilePhotoPath", "p.png"},
                                                    {"designURLs", "D"},
                                                    {"custominfo", "C"},
                                                    {"likedUserDesignIDs", ",12,40"},
                                                    {"loginCount", "9"}}));
    EXPECT_EQ(ParseAccountReply(AccountReply("")).likedToCommaSeparatedString(), "");
}

TEST(AccountRecordTest, BalanceIsReportedOnlyWhenTheReplyIsSoundThatFar) {
    std::vector<int> balances;
    const auto note = [&](const AccountInfo& account) { balances.push_back(account.coins); };
    EXPECT_THROW(ParseAccountReply(ReplaceAll(AccountReply(""), "coins", "other"), note), RecordError);
    EXPECT_THAT(balances, ElementsAre());
    EXPECT_THROW(ParseAccountReply(AccountReply("", "many"), note), RecordError);
    EXPECT_THROW(ParseAccountReply(AccountReply("1,x"), note), RecordError);
    EXPECT_THAT(balances, ElementsAre(30, 30));
}

TEST(EndpointTableTest, EachAddressHasItsHostAndSuffixesJoinWithTwoSlashes) {
    platform::Services services;
    auto& config = services.Provide<platform::Config>();
    config.accountHost = "one.example";
    config.secondHost = "two.example:8443";
    const std::string scripts = "/trimvaleapp/account-system_trimvale_v1_4/";
    const std::pair<std::string, std::string> addresses[] = {
        {PHPPaths::basePath() + PHPPaths::loginPhp, "https://one.example" + scripts + "/checklogin.php"},
        {PHPPaths::user_designs(), "https://one.example/trimvaleapp/user-assets/userdesign/"},
        {PHPPaths::user_upload(), "https://one.example/trimvaleapp/user-assets/upload/"},
        {PHPPaths::user_assets_path(), "https://one.example/trimvaleapp/user-assets/"},
        {PHPPaths::user_popup_message(), "https://one.example" + scripts + "get-message.php"},
        {PHPPaths::SocialSignUp(), "https://one.example" + scripts + "social_signup.php"},
        {PHPPaths::SocialSignIn(), "https://one.example" + scripts + "social_login.php"},
        {PHPPaths::CheckUniqueUsername(), "https://one.example" + scripts + "check_username.php"},
        {PHPPaths::UpdateCoin(), "https://two.example:8443" + scripts + "updatecoins.php"},
        {PHPPaths::TournamentEndTime(), "https://two.example:8443" + scripts + "event/get-endtime.php"},
        {ProfilePictureAddress(ProfilePictureName("a b")),
         "https://one.example/trimvaleapp/user-assets/upload/a%20b_profileImage.png"},
    };
    for (const auto& [address, expected] : addresses)
        EXPECT_EQ(address, expected);
}

class DesignListTest : public testing::Test {
protected:
    DesignListTest() { services.Provide<platform::Config>().accountHost = "host.example"; }

    static std::string Row(std::string_view id, int likes = 0, std::string_view caption = "") {
        return fmt::format("{}@n@n.png@{}@ann@Unknown@1700@{}@FourSides@1@0@ann.png@0@c13@95;", id, caption,
                           likes);
    }

    static std::vector<int> Ids(const std::vector<BarberResultPhotoInfo>& designs) {
        std::vector<int> ids;
        for (const BarberResultPhotoInfo& design : designs)
            ids.push_back(design.id);
        return ids;
    }

    platform::Services services;
};

TEST_F(DesignListTest, ReadsALibraryRowAndWritesItBack) {
    const std::string row =
        " 5@name@../a b?.png@hi@ann@Oslo@1700@3@BeforeAfter@1@0@x#.png@1@c13@90061@2000@1@1800@more;\n";
    const auto designs = ParseDesignList(row, "@", ";", Page::MyLibrary, "ann");
    ASSERT_EQ(designs.size(), 1u);
    const BarberResultPhotoInfo& design = designs[0];
    EXPECT_EQ(design.imageURL, "https://host.example/trimvaleapp/user-assets/userdesign/..%2Fa%20b%3F.png");
    EXPECT_EQ(design.ownerProfileImageURL, "https://host.example/trimvaleapp/user-assets/upload/x%23.png");
    EXPECT_EQ(design.completionTimeString, "01:01:01");
    EXPECT_EQ(design.ServerCurentTime, 1800);
    EXPECT_TRUE(design.canMakeChanges);
    EXPECT_EQ(DesignChangeRecord(design), Record({{"id", "5"},
                                                  {"imageName", "name"},
                                                  {"imageURL", "../a b?.png"},
                                                  {"caption", "hi"},
                                                  {"likeCount", "3"},
                                                  {"isLike", "0"},
                                                  {"ownerName", "ann"},
                                                  {"location", "Oslo"},
                                                  {"dateTime", "1700"},
                                                  {"templateType", "BeforeAfter"},
                                                  {"shared", "1"},
                                                  {"deleted", "0"},
                                                  {"ownerProfileImageURL", "x#.png"},
                                                  {"isSelfie", "1"},
                                                  {"ModelType", "c13"},
                                                  {"completionTime", "90061"},
                                                  {"expiryTime", "2000"},
                                                  {"isLock", "1"}}));

    const auto elsewhere = ParseDesignList(row, "@", ";", Page::SharedDesigns, "Ann").at(0);
    EXPECT_FALSE(elsewhere.canMakeChanges);
    EXPECT_EQ(elsewhere.ExpiryTime + elsewhere.IsLock + elsewhere.ServerCurentTime, 0);
    EXPECT_EQ(BarberResultPhotoInfo::SecondsToString(-95), "00:01:35");
}

TEST_F(DesignListTest, DropsBadRowsAndSortsForThePage) {
    const std::string list =
        Row("2", 9) + Row("3", 1) + Row("x") + Row("8", 0, "a@b") + "1@2@3;" + Row("4", 5);
    EXPECT_THAT(Ids(ParseDesignList(list, "@", ";", Page::SharedDesigns, "")), ElementsAre(4, 3, 2));
    EXPECT_THAT(Ids(ParseDesignList(list, "@", ";", Page::TopDesigns, "")), ElementsAre(2, 4, 3));
    EXPECT_THAT(Ids(ParseDesignList(list, "@", ";", Page::MyLibrary, "")), ElementsAre());
    EXPECT_THAT(Ids(ParseLegacyDesignList(list, "@", ";", Page::MyLibrary, "")), ElementsAre(3, 2));
}

TEST_F(DesignListTest, CountsEachRowOnce) {
    EXPECT_EQ(CountDesigns(""), 0);
    EXPECT_EQ(
        CountDesigns(Row("1", 0, "FourSides") + Row("2", 0, "my BeforeAfter; nice") + Row("3", 0, "a@b")), 3);
}

TEST(ProviderReplyTest, FindsTheIdOfTheUserObjectOnly) {
    const struct {
        std::string body;
        std::optional<int> id;
    } cases[] = {
        {R"({"id":3,"user" : { "name":"a", "id" : "17" }})", 17},
        {R"({"user":null,"user":{"id":8,"valid":"id"}})", 8},
        {R"({"user":{"name":"a"},"id":3})", std::nullopt},
        {R"({"user":{"id":0}})", std::nullopt},
        {R"({"user":{"id":99999999999}})", std::nullopt},
        {R"({"user":{)" + std::string(1'000'000, ' ') + R"("id":5}})", 5},
    };
    for (const auto& [body, id] : cases)
        EXPECT_EQ(ParseProviderUserId(body), id) << body.substr(0, 60);
}

} // namespace
