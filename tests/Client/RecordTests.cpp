/*
 * Pins down the text form of the client's records and what the log may show of a reply. Records
 * are parsed and written again, so most expectations compare whole JSON texts, where member names,
 * order and defaults all count.
 */
#include "Client/Dto/Account.h"
#include "Client/Dto/ApiResponse.h"
#include "Client/Dto/Design.h"
#include "Client/Dto/Lists.h"
#include "Client/Redaction.h"

#include <gmock/gmock.h>

namespace Trimvale::Client {
namespace {

using namespace Dto;

template <class T>
void ExpectRoundTrip(const std::string& text) {
    // The text must already be in the writer's own form, without spaces and with members in order,
    // or the comparison fails.
    EXPECT_EQ(ToJsonText(FromJsonText<T>(text)), text);
}

TEST(RestRecords, EveryMemberIsReadAndWrittenUnderItsNameInOrder) {
    ExpectRoundTrip<UserDto>(
        R"({"id":"7","roles":["admin"],"firstName":"Zoë","lastName":"","email":"e","userName":"u","phoneNumber":null,)"
        R"("emailConfirmed":true,"designs":["00112233-4455-6677-8899-aabbccddeeff"],"followerCount":2,)"
        R"("followingCount":-3,"profileImageUrl":"p"})");
    ExpectRoundTrip<CreateDesignRequest>(
        R"({"userId":"7","designContent":"AP8=","designImages":["AQ==",""],"displayName":"n","description":"d",)"
        R"("startTimestamp":"2024-02-29T23:59:58.000500Z","sessionDuration":9,"scope":3})");
    // `TotalCount` begins with a capital, unlike its neighbours, and must be read and written that
    // way.
    ExpectRoundTrip<ApiResponse<PagedResponse<PagedRequest>>>(
        R"({"success":true,"statusCode":99,"errors":[{"code":"c","description":"d"}],"message":"m",)"
        R"("data":{"items":[{"maxResultCount":1,"skipCount":2}],"TotalCount":5}})");
}

TEST(RestRecords, WhatIsMissingKeepsItsDefault) {
    // `UserName` differs from `userName` in case, so it is skipped like the unknown `extra`, and a
    // null list leaves the default one.
    const auto user = FromJsonText<UserDto>(R"({"UserName": "case matters", "designs": null, "extra": [1]})");
    EXPECT_EQ(ToJsonText(user), ToJsonText(UserDto{}));
    EXPECT_TRUE(FromJsonText<ListResponse<DesignDto>>("{}").Items().empty());

    // Without a message of its own, the response takes the name of its status code.
    EXPECT_EQ(ToJsonText(ApiResponse<>(false, ApiResultStatusCode::ExpiredToken, std::nullopt)),
              R"({"success":false,"statusCode":7,"errors":null,"message":"ExpiredToken","data":null})");
    const ErrorDto error{ErrorCode::NotFound, "Gone"};
    EXPECT_EQ(error.ToString(), R"({"code":"not-found-error","description":"Gone"})");
    EXPECT_STREQ(ErrorDtoExtensions::ToException(error).what(), "Gone");
}

TEST(RestRecords, TimesAreReadInAnyZone) {
    // A time without a zone counts as UTC. An offset of +01:00 is subtracted, which moves 00:30 to
    // 23:30 the day before, and -00:30 is added. Digits past the sixth are cut, not rounded:
    // .1234567 becomes .123456.
    const std::pair<const char*, const char*> cases[] = {
        {"2025-01-01T00:30:00", "2025-01-01T00:30:00Z"},
        {"2025-01-01T00:30:00.5+01:00", "2024-12-31T23:30:00.500000Z"},
        {"2025-01-01T00:30:00.1234567-00:30", "2025-01-01T01:00:00.123456Z"},
    };
    for (const auto& [given, inUtc] : cases)
        EXPECT_EQ(DateTime::Parse(given).value().ToString(), inUtc);
}

TEST(RestRecords, AMemberOfTheWrongKindFailsTheRecord) {
    // 2147483648 is one more than a 32-bit int holds, the id is one digit short, and February has
    // no 30th. The last text nests 100,000 arrays in a member the record does not know: even
    // skipped input must end in a JsonError and not exhaust the stack.
    for (const std::string& text : std::vector<std::string>{
             "",
             "[]",
             R"({"likes": 2147483648})",
             R"({"likes": 1e300})",
             R"({"likes": 1e999})",
             R"({"userId": 7})",
             R"({"designImageUrls": "one"})",
             R"({"id": "00112233-4455-6677-8899-aabbccddeef"})",
             R"({"startTimestamp": "2025-02-30T00:00:00"})",
             R"({"startTimestamp": "2025-02-03T00:00:00."})",
             R"({"extra": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         })
        EXPECT_THROW(FromJsonText<DesignDto>(text), JsonError) << text.substr(0, 60);
    EXPECT_THROW(FromJsonText<CreateDesignRequest>(R"({"designContent": "A*=="})"), JsonError);
}

TEST(Redaction, SecretsAreMaskedAndTheRestStaysReadable) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"data": [{"RefreshToken": {"v": "s3"}, "name": "Ann"}], "message": "Token expired"})",
         R"({"data":[{"RefreshToken":"***","name":"Ann"}],"message":"Token expired"})"},
        {R"({"access\u0054oken": "s3"})", R"({"accessToken":"***"})"},
        {R"(["Bad header Bearer s3, sorry", "/next?token=s3&page=2", "eyJs3.s3.s3"])",
         R"(["Bad header Bearer ***, sorry","/next?token=***&page=2","eyJ***"])"},
        {R"({"accessToken": "s3)", "(19 bytes)"},
        {"\x89PNG\r\n\x1a\n", "(8 bytes)"},
        {"Bad Gateway", "Bad Gateway"},
        {std::string(5000, 'x'), std::string(4096, 'x') + "..."},
    };
    for (const auto& [body, logged] : cases)
        EXPECT_EQ(Redaction::MaskBody(body), logged);
}

} // namespace
} // namespace Trimvale::Client
