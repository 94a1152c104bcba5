#include "accounts/protocol/Sealwick.h"

#include "accounts/protocol/AS_Methods.h"
#include "platform/config/Config.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::AsBytes;
using platform::Bytes;
using Sealwick::CompressionType;
using Sealwick::CryptType;
using Seal = Sealwick::Sealwick;

constexpr auto kPlain = CompressionType::None;

std::string Hex(accounts::ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Text(accounts::ByteView bytes) {
    return std::string(platform::AsText(bytes));
}

Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2)
        bytes.push_back(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

class SealwickTest : public testing::Test {
protected:
    SealwickTest() { config.aesKey = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX"; }

    /// What a command writes when it reads `input`.
    std::string Pipe(const std::string& command, std::string_view input = "") {
        platform::ReplaceFile(folder / "in", AsBytes(input));
        const auto line = fmt::format("cd '{}' && ({}) <in >out 2>errors", folder.Path().string(), command);
        EXPECT_EQ(std::system(line.c_str()), 0) << command;
        return Text(platform::ReadFile(folder / "out").value());
    }

    void MakeRsaKeys() {
        config.rsaPrivateKey = Pipe("openssl genrsa -traditional 2047 | tee key.pem");
        config.rsaPublicKey = Pipe("openssl rsa -in key.pem -pubout");
    }

    support::TempFolder folder;
    platform::Services services;
    platform::Config& config = services.Provide<platform::Config>();
};

TEST_F(SealwickTest, HashIsSha512OfTheAsciiForm) {
    // FIPS 180-2, appendix C.1.
    EXPECT_EQ(AS_Methods::Hash("abc"), "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
                                       "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F");
    const std::string digest = "openssl dgst -sha512 -r | cut -c1-128 | tr -d '\\n' | tr a-f A-F";
    EXPECT_EQ(AS_Methods::Hash(""), Pipe(digest));
    EXPECT_EQ(AS_Methods::Hash("pä€s"), Pipe(digest, "p??s"));
}

TEST_F(SealwickTest, AesMatchesThePublishedVector) {
    // NIST SP 800-38A, F.2.5; a block of padding follows.
    const accounts::AesKeys keys{FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                                 FromHex("000102030405060708090a0b0c0d0e0f")};
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const Bytes sealed = Seal::Encrypt_(plain, CryptType::AES, kPlain, keys);
    ASSERT_EQ(sealed.size(), 48u);
    EXPECT_EQ(Hex(sealed).substr(0, 64), "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(Seal::Decrypt_(sealed, CryptType::AES, kPlain, keys), plain);
}

TEST_F(SealwickTest, KeyStringGivesTheKeyAndTheReversedIv) {
    const struct {
        std::string keyString, key, iv;
    } cases[] = {
        {config.aesKey, "0123456789abcdefghijklmnopqrstuv", "XWVUTSRQPONMLKJI"},
        {"abcde", "abcdeabcdeabcdeabcdeabcdeabcdeab", "edcbaedcbaedcbae"},
    };
    for (const auto& [keyString, key, iv] : cases) {
        config.aesKey = keyString;
        const auto tool =
            fmt::format("openssl enc -aes-256-cbc -a -A -K {} -iv {}", Hex(AsBytes(key)), Hex(AsBytes(iv)));
        for (const std::string text :
             {"", "ann@example.org", "sixteen bytes...", "zoë@example.org, at length"}) {
            const std::string theirs = Pipe(tool, text);
            EXPECT_EQ(Seal::Encrypt(text, CryptType::AES, kPlain), theirs);
            EXPECT_EQ(Seal::Decrypt(theirs, CryptType::AES, kPlain), text);
        }
    }
}

TEST_F(SealwickTest, RsaModesAgreeWithOpensslBothWays) {
    MakeRsaKeys();
    const std::string open = "openssl pkeyutl -decrypt -inkey key.pem";
    const std::string seal = "openssl pkeyutl -encrypt -inkey key.pem";
    const std::string full(245, 'x');

    const std::string blocks = Text(Seal::Encrypt_(AsBytes(full + "y"), CryptType::RSA, kPlain));
    ASSERT_EQ(blocks.size(), 512u);
    EXPECT_EQ(Pipe(open, blocks.substr(0, 256)), full);
    EXPECT_EQ(Pipe(open, blocks.substr(256)), "y");
    EXPECT_EQ(Text(Seal::Decrypt_(AsBytes(Pipe(seal, full) + Pipe(seal, "z")), CryptType::RSA, kPlain)),
              full + "z");

    const std::string hybrid = Text(Seal::Encrypt_(AsBytes("ten bytes."), CryptType::RSAwAES, kPlain));
    ASSERT_EQ(hybrid.size(), 256u + 16u);
    const std::string keys = Pipe(open, hybrid.substr(0, 256));
    const std::string aes = fmt::format("openssl enc -aes-256-cbc -K {} -iv {}",
                                        Hex(AsBytes(keys.substr(0, 32))), Hex(AsBytes(keys.substr(32))));
    EXPECT_EQ(Pipe(aes + " -d", hybrid.substr(256)), "ten bytes.");
    EXPECT_EQ(
        Text(Seal::Decrypt_(AsBytes(Pipe(seal, keys) + Pipe(aes, "theirs")), CryptType::RSAwAES, kPlain)),
        "theirs");
    const std::string again = Text(Seal::Encrypt_(AsBytes("ten bytes."), CryptType::RSAwAES, kPlain));
    EXPECT_NE(again.substr(256), hybrid.substr(256)) << "the AES key is not fresh";

    for (const CryptType mode : {CryptType::AES, CryptType::RSA, CryptType::RSAwAES}) {
        for (const CompressionType packing : {kPlain, CompressionType::BZip2}) {
            for (const std::string& text : {std::string(), full + full + "é"})
                EXPECT_EQ(Seal::Decrypt(Seal::Encrypt(text, mode, packing), mode, packing), text);
        }
    }
    EXPECT_THROW(Seal::Decrypt_(AsBytes(blocks.substr(1)), CryptType::RSA, kPlain), std::runtime_error);
    EXPECT_THROW(Seal::Decrypt_(AsBytes("short"), CryptType::RSAwAES, kPlain), std::runtime_error);
    EXPECT_THROW(Seal::Decrypt_(AsBytes(Pipe(seal, "no key")), CryptType::RSAwAES, kPlain),
                 std::runtime_error);
}

TEST_F(SealwickTest, CompressionAgreesWithBzip2BothWays) {
    for (const std::string& text : {std::string(), std::string(100'000, 'a') + "end"}) {
        const std::string theirs = Pipe("bzip2 -9", text);
        EXPECT_EQ(Text(Seal::BZip2Compress_(AsBytes(text))), theirs);
        EXPECT_EQ(Text(Seal::BZip2Depress_(AsBytes(theirs))), text);
        EXPECT_THROW(Seal::BZip2Depress_(AsBytes(theirs.substr(0, theirs.size() - 4))), std::runtime_error);
    }

    // Packed first, then sealed; and opened the other way round.
    const auto aes =
        fmt::format("openssl enc -aes-256-cbc -a -A -K {} -iv {}",
                    Hex(AsBytes("0123456789abcdefghijklmnopqrstuv")), Hex(AsBytes("XWVUTSRQPONMLKJI")));
    const std::string text = "ann@example.org, ann@example.org, ann@example.org";
    const std::string theirs = Pipe("bzip2 -9 | " + aes, text);
    EXPECT_EQ(Seal::Encrypt(text, CryptType::AES, CompressionType::BZip2), theirs);
    EXPECT_EQ(Seal::Decrypt(theirs, CryptType::AES, CompressionType::BZip2), text);
    EXPECT_EQ(Pipe(aes + " -d | bzip2 -d", Seal::Encrypt(text, CryptType::AES, CompressionType::BZip2)),
              text);
}

TEST_F(SealwickTest, BadEnvelopesAndMissingKeysThrow) {
    const std::string good = Seal::Encrypt("ann@example.org", CryptType::AES, kPlain);
    for (const std::string& bad : {std::string("not base64!"), good.substr(1), good + "-", std::string(),
                                   std::string("AAAAAAAAAAAAAAAAAAAAAA==")})
        EXPECT_THROW(Seal::Decrypt(bad, CryptType::AES, kPlain), std::runtime_error) << bad;

    config.rsaPublicKey = "not a key";
    EXPECT_THROW(Seal::Encrypt("x", CryptType::RSA, kPlain), std::runtime_error);
    config.aesKey.clear();
    EXPECT_THROW(Seal::Encrypt("x", CryptType::AES, kPlain), std::runtime_error);
}

} // namespace
