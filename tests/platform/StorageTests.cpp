/*
 * Checks files, settings, configuration, log and default folders against a real temporary folder,
 * including saves that run out of space or are killed half way. Those saves happen in a child
 * process through EXPECT_EXIT, so the limits and signals do not reach the test process, while the
 * files the child leaves behind can be inspected afterwards. The fixture's file lies in folders
 * that do not exist until the first write makes them.
 */
#include "platform/config/Config.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/log/DesktopLog.h"
#include "platform/log/MemoryLog.h"
#include "platform/settings/FileSettings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <numeric>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class StorageTest : public testing::Test {
protected:
    void Write(std::string_view text) const { ReplaceFile(file, AsBytes(text)); }
    static std::string TextOf(const fs::path& path) { return std::string(AsText(ReadFile(path).value())); }

    const support::TempFolder folder;
    const fs::path file = folder / "made/on/demand";
    Services services;
    MemoryLog& log = services.Provide<Log, MemoryLog>();
};

/// Makes every write beyond `bytes` fail, as a full disk would, or kill the process half way.
void LimitFileSize(rlim_t bytes, sighandler_t onExcess) {
    // The hard limit drops along with the soft one, and an ordinary process cannot raise it again,
    // so this belongs in a child process.
    const rlimit size{bytes, bytes};
    // The default action of SIGXFSZ would otherwise write a core file.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_FSIZE, &size);
    ::setrlimit(RLIMIT_CORE, &noCore);
    // Ignoring the signal turns the excess into a write that fails with EFBIG; the default action
    // ends the process in the middle of the save.
    std::signal(SIGXFSZ, onExcess);
}

TEST_F(StorageTest, OnlyRegularFilesWithinTheLimitAreRead) {
    Write("12345");
    EXPECT_EQ(ReadFile(file, 5).value().size(), 5u);
    // One byte too many gives nothing at all, not a shortened text.
    EXPECT_EQ(ReadFile(file, 4), std::nullopt);
    // Opening a pipe that has no writer normally blocks, so a plain read would hang here.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const char* name : {"pipe", "made", "missing"})
        EXPECT_EQ(ReadFile(folder / name), std::nullopt) << name;
}

TEST_F(StorageTest, AFullDiskOrAKillInMidSaveLeavesTheOldSettings) {
    FileSettings settings(file);
    settings.SetInt("Coin", 4);
    ASSERT_TRUE(settings.Save());
    settings.SetInt("Coin", 6);
    // 5000 characters cannot fit under the limit of 1000 bytes, so the saves below are sure to be
    // cut short.
    settings.SetString("Long", std::string(5000, 'x'));

    EXPECT_EXIT(
        {
            LimitFileSize(1000, SIG_IGN);
            std::_Exit(!settings.Save() && settings.HasUnsavedChanges() && log.Contains("not saved") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // The one entry is the settings file: the failed save has cleared away its partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);

    EXPECT_EXIT((LimitFileSize(1000, SIG_DFL), settings.Save()), testing::KilledBySignal(SIGXFSZ), "");
    // Still 4 and not 6, as the new text goes to a partial file and the old one stays untouched
    // until that is complete.
    EXPECT_EQ(FileSettings(file).GetInt("Coin"), 4);
}

TEST_F(StorageTest, APartialFileOfAKilledRunIsRemovedAndThoseOfRunningOnesStay) {
    FileSettings settings(file);
    settings.SetString("Long", std::string(5000, 'x'));
    EXPECT_EXIT((LimitFileSize(1000, SIG_DFL), settings.Save()), testing::KilledBySignal(SIGXFSZ), "");
    const fs::path folderOfFile = file.parent_path();
    ASSERT_EQ(std::distance(fs::directory_iterator(folderOfFile), {}), 1) << "the kill left its partial file";
    // This run's, its parent's, and two that no run writes.
    for (const std::string& name :
         {fmt::format(".partial-{}-0", ::getpid()), fmt::format(".partial-{}-3", ::getppid()),
          std::string(".partial-"), std::string(".partial-12x-1")})
        ReplaceFile(folderOfFile / name, AsBytes("kept"));
    fs::remove(file);

    // The search goes down into subfolders. It removes the file of the killed child, whose process
    // is gone, and spares those of this process and its parent, which still run, and the two names
    // without a proper process number.
    EXPECT_EQ(RemoveLeftoverPartialFiles(folder.Path()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folderOfFile), {}), 4);
    EXPECT_EQ(RemoveLeftoverPartialFiles(folder / "missing"), 0);
}

TEST_F(StorageTest, SettingsComeBackWithAnyBytesAndAreWrittenOnlyAfterAChange) {
    std::string everyByte(256, 0);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    FileSettings first(file);
    // Key and value hold all 256 byte values, the zero included. The added %41 looks like an
    // escape and must not come back as the letter A.
    first.SetString(everyByte, everyByte + "%41");
    first.SetInt("least", INT_MIN);
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    ASSERT_TRUE(first.Save());
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    FileSettings second(file);
    EXPECT_EQ(second.GetString(everyByte), everyByte + "%41");
    EXPECT_EQ(second.GetInt("least"), INT_MIN);
    // A number asked for as a string gives the default, not its digits.
    EXPECT_EQ(second.GetString("least", "other kind"), "other kind");
    EXPECT_FALSE(second.HasKey("gone"));

    // With the file gone, its absence after the next Save shows that nothing was written: setting
    // an equal value or deleting a missing key is no change.
    fs::remove(file);
    second.SetInt("least", INT_MIN);
    second.DeleteKey("gone");
    EXPECT_TRUE(second.Save());
    EXPECT_FALSE(fs::exists(file));
    // This is a change, so the next Save writes the file again, now empty of keys.
    second.DeleteAll();
    EXPECT_TRUE(second.Save());
    EXPECT_EQ(TextOf(file), "{}\n");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StorageTest, ABadValueReadsAsItsDefaultAndADamagedFileIsSetAside) {
    // 4294967297 is 2^32 + 1 and would read as 1 if cut to 32 bits, and -2147483649 is one below
    // INT_MIN. The fraction, the list and the unfinished escape are dropped too.
    Write(R"({"good": 3, "huge": 4294967297, "low": -2147483649, "real": 1.5, "list": [1], "escape": "%4"})");
    EXPECT_EQ(FileSettings(file).All(), (MemorySettings::Values{{"good", 3}}));

    // An empty file, an object that is not closed, and 100,000 nested arrays, which could exhaust
    // the stack of a parser that recurses at each level.
    for (const std::string& damaged :
         {std::string(), std::string(R"({"Coin": 3)"), std::string(100'000, '[')}) {
        Write(damaged);
        log.Clear();
        EXPECT_TRUE(FileSettings(file).All().empty());
        EXPECT_TRUE(log.Contains("set aside"));
        EXPECT_EQ(TextOf(fs::path(file) += ".damaged"), damaged);
    }
}

TEST_F(StorageTest, AConfigurationSetsWhatItNames) {
    // The file must exist, as Load rejects a caFile it cannot read. Its name is resolved against
    // the folder of the configuration.
    ReplaceFile(file.parent_path() / "ca.pem", {});
    Write(
        R"({"accountHost": "accounts.example:8443", "restBaseUrl": "https://api.example/", "caFile": "ca.pem"})");
    Config config;
    config.Load(file);
    EXPECT_EQ(config.accountHost, "accounts.example:8443");
    EXPECT_EQ(config.restBaseUrl, "https://api.example/");
    EXPECT_EQ(config.caFile, file.parent_path() / "ca.pem");
    // A key that the file does not name keeps its default.
    EXPECT_EQ(config.developmentHost, "localhost:5001");
}

TEST_F(StorageTest, ABadConfigurationIsOneLineThatQuotesNoValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"aesKey\": \"secret", "not valid JSON at line 2"},
        {"", "not valid JSON at line 1"},
        {R"({"aesKey": 1e999})", "not valid JSON"},
        {"[]", "one JSON object"},
        {R"({"aes\nKey": "secret"})", R"(unknown key "aes\nKey")"},
        {R"({"aesKey": ["secret"]})", "must be a string"},
        {R"({"secondHost": "https://secret"})", "without scheme"},
        {R"({"restBaseUrl": "http://secret/"})", "https://"},
        {R"({"caFile": "secret.pem"})", "cannot be read"},
    };
    // Each message has to name the file and the complaint on one line without quoting a value. The
    // line break inside the unknown key therefore appears as a backslash and an n.
    for (const auto& [text, complaint] : cases) {
        Write(text);
        EXPECT_THAT([&] { Config().Load(file); }, testing::ThrowsMessage<std::runtime_error>(
                                                      AllOf(HasSubstr(file.string()), HasSubstr(complaint),
                                                            Not(HasSubstr("secret")), Not(HasSubstr("\n")))));
    }
    EXPECT_THROW(Config().Load(folder / "missing"), std::runtime_error);
}

TEST_F(StorageTest, TheLogFileHasEveryLineAtOnceAndTheGameCanDoWithoutIt) {
    testing::internal::CaptureStderr();
    DesktopLog working(file);
    // Braces and percent signs must come out as written, not be taken for placeholders.
    working.Write(LogLevel::Info, "quiet {0} %s");
    working.Write(LogLevel::Warning, "loud");
    // A regular file stands where the folder would have to be, so this log has standard error
    // alone.
    DesktopLog(file / "below-a-file").Write(LogLevel::Error, "homeless");

    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("loud"), HasSubstr("cannot be written"), HasSubstr("homeless"),
                      Not(HasSubstr("quiet"))));
    // The log is still open here, so its lines cannot have waited for it to close.
    EXPECT_THAT(TextOf(file), AllOf(HasSubstr("quiet {0} %s"), HasSubstr("loud")));
}

TEST_F(StorageTest, DefaultFoldersFollowTheDesktop) {
    ReplaceFile(folder / ".config/user-dirs.dirs",
                AsBytes("# Made for you\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
    // The absolute data folder is taken, while the relative cache folder is ignored in favour of
    // .cache under HOME. The pictures folder comes from user-dirs.dirs, with $HOME filled in.
    auto followsTheDesktop = [&] {
        ::clearenv();
        ::setenv("HOME", folder.Path().c_str(), 1);
        ::setenv("XDG_DATA_HOME", "/elsewhere", 1);
        ::setenv("XDG_CACHE_HOME", "relative", 1);
        Folders folders;
        folders.UseDesktopDefaults();
        return folders.persistentData == "/elsewhere/trimvale" &&
               folders.temporaryCache == folder / ".cache/trimvale" && folders.pictures == folder / "Bilder";
    };
    // In a process of its own, as it changes the environment.
    EXPECT_EXIT(std::_Exit(followsTheDesktop() ? 0 : 1), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace platform
