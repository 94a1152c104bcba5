/*
 * Tests saving, loading, cloning and converting records with two managers, Compact and Graph. The
 * fixture gives each test a temporary folder, fresh managers, a log in memory and a worker pool,
 * and Await drives the workers until a promise settles. Typed tests hold both managers to the same
 * rules. The remaining tests cover forged compact records, memory use, the differences between the
 * two, batches, conversion and first use from many workers.
 */
#include "foundation/FileManagers/FileManagerExtension.h"
#include "foundation/FileManagers/ObjectGraphFileManager.h"
#include "platform/log/MemoryLog.h"
#include "platform/workers/WorkerPool.h"
#include "support/TempFolder.h"

#include <glm/vec2.hpp>
#include <gmock/gmock.h>

#include <random>

namespace FileManagers {
namespace {

namespace fs = std::filesystem;
using foundation::MessageOf;
using platform::Bytes;
using testing::ElementsAre;
using testing::HasSubstr;
using Compact = CompactFormatterFileManager;
using Graph = ObjectGraphFileManager;

enum class Side { Front, Back };

// Mixes text, an enum, a fixed array, nested containers and an optional value, so that one round
// trip covers them all.
struct Style {
    std::string title;
    Side side = Side::Front;
    std::array<bool, 2> flags{};
    std::vector<glm::vec2> outline;
    std::map<std::string, std::vector<int>> tags;
    std::optional<double> length;

    bool operator==(const Style&) const = default;
    template <class Archive>
    void serialize(Archive& archive) {
        // One function serves both reading and writing, so this order is the order in the file.
        // Changing it makes older records unreadable.
        archive(title, side, flags, outline, tags, length);
    }
};

const Style kBob{std::string(200, 'b'), Side::Back, {true, false}, {{1, 2}, {3, 4}}, {{"a", {5, 6}}}, 0.5};

// Each link holds the next, so reading a chain goes one level deeper per link.
struct Link {
    std::shared_ptr<Link> next;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(next);
    }
};

/// Reads like an `int`, and fails half way through being written when it is negative.
struct Fragile {
    int value = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        // The value is written before the throw, so a failed save has already produced part of its
        // output. Reading doesn't throw, even for a negative value.
        archive(value);
        if (std::is_same_v<Archive, RecordWriter> && value < 0)
            throw std::runtime_error("fragile");
    }
};

class FileManagerTest : public testing::Test {
protected:
    // Runs after the members are set up. The managers are shared static state, so each test
    // installs new ones instead of inheriting those of the test before.
    FileManagerTest() {
        services.Provide<platform::Folders>().persistentData = folder.Path();
        Compact::instance(std::make_shared<Compact>());
        Graph::instance(std::make_shared<Graph>());
    }

    template <class T>
    Promise<T> Settled(Promise<T> promise) {
        // Finished work is handed over by Poll on this thread, and a handler may queue more, so
        // the loop asks again after each round. The promise that comes back may be a rejected one.
        while (workers.IsBusy()) {
            workers.WaitForProgress();
            services.Poll();
        }
        return promise;
    }

    template <class T>
    T Await(Promise<T> promise) {
        // Value throws the stored error of a rejected promise, which is what the EXPECT_THROW
        // checks around Await rely on.
        return Settled(promise).Value();
    }

    std::vector<std::string> Errors() const { return log.Messages(platform::LogLevel::Error); }

    // Declared first and so destroyed last, after the services and their workers. The path below
    // is built from it and must follow it.
    const support::TempFolder folder;
    const Path file = folder / "record";
    platform::Services services;
    // Refers to an object provided through services, so services must be declared above it. The
    // same goes for the workers.
    platform::MemoryLog& log = services.Provide<platform::Log, platform::MemoryLog>();
    platform::WorkerPool& workers = services.Provide<platform::WorkerPool>();
};

template <class Manager>
class EitherFileManager : public FileManagerTest {};
using Managers = testing::Types<Compact, Graph>;
TYPED_TEST_SUITE(EitherFileManager, Managers);

TYPED_TEST(EitherFileManager, EveryWayOfNamingAFileReachesTheSameOne) {
    using M = TypeParam;
    const Path root = this->folder.Path();
    const Path path = root / "a/b/n";
    fs::create_directories(path.parent_path());

    // Joining an absolute path discards what stands before it, so "replaced" vanishes and the
    // parts give root/a/b/n.
    const FileInfo saved = this->Await(M::SaveData(kBob, "n", {"replaced", root, "a", "b"}));
    EXPECT_EQ(saved.FullName, path);
    EXPECT_TRUE(saved.Exists);
    EXPECT_EQ(this->Await(FileManagerExtension::RetrieveFile<Style, M>(saved)), kBob);
    EXPECT_EQ(this->Await(M::template RetrieveData<Style>("n", {root, "a/b"})), kBob);
    EXPECT_EQ(this->Await(M::template RetrieveDataAppPath<Style>("a/b/n")), kBob);
    // Taking reads the record and then removes the file, as the next line checks.
    EXPECT_EQ(this->Await(M::template TakeDataAppPath<Style>("n", {"a", "b"})), kBob);
    EXPECT_FALSE(fs::exists(path));

    EXPECT_EQ(this->Await(M::SaveDataAppPath(kBob, "n", {"a", "b"})).FullName, path);
    EXPECT_FALSE(this->Await(M::DeleteDataAppPath("a/b/n")).Exists);
    EXPECT_FALSE(fs::exists(path));
    // The file is already gone. Deleting it again must count as success and log nothing.
    EXPECT_FALSE(this->Await(M::DeleteData("n", {root, "a/b"})).Exists);
    EXPECT_THAT(this->Errors(), testing::IsEmpty());

    // Given a folder instead of a file, the call must fail and leave the folder in place.
    EXPECT_TRUE(M::DeleteAllData(path.parent_path()).Error());
    EXPECT_TRUE(fs::is_directory(path.parent_path()));
}

TYPED_TEST(EitherFileManager, AFailedSaveOrTakeLeavesTheFileAsItWas) {
    using M = TypeParam;
    this->Await(M::SaveData(Fragile{5}, this->file));

    // Fails after its value has been written. The 5 read back further down shows that the
    // half-made record never replaced the old one.
    EXPECT_EQ(MessageOf(this->Settled(M::SaveData(Fragile{-1}, this->file)).Error()), "fragile");
    EXPECT_THAT(this->Errors(), ElementsAre("fragile"));
    // The record holds a Fragile, so reading it as a Style fails. A take must not remove a file
    // that it couldn't read.
    EXPECT_THROW(this->Await(M::template TakeData<Style>(this->file)), RecordError);
    EXPECT_EQ(this->Await(M::template TakeAllData<Fragile>(this->file)).value, 5);
    // The successful take removed the record, and the failed save must not have left a partial
    // file behind either.
    EXPECT_TRUE(fs::is_empty(this->folder.Path()));
}

TYPED_TEST(EitherFileManager, DamagedBytesAreRefusedWithoutHarm) {
    using M = TypeParam;
    const Bytes whole = M::Serialize(kBob);
    // Tries each proper prefix from one byte up. Size 0 is left out because Graph reads an empty
    // span as a default value. An empty file, tested below, is refused by both.
    for (std::size_t size = 1; size < whole.size(); ++size)
        EXPECT_THROW(M::template Deserialize<Style>(std::span(whole).first(size)), RecordError) << size;
    platform::ReplaceFile(this->file, {});
    EXPECT_THROW(this->Await(M::template RetrieveData<Style>(this->file)), RecordError);

    // The sanitizers are the judges here: a mangled record may also happen to be a valid one.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        Bytes mangled = whole;
        // The start lies at least seven bytes before the end and the run is at most six long, so
        // the fill stays inside the buffer.
        std::fill_n(mangled.begin() + random() % (whole.size() - 6), 1 + random() % 6, random() % 256);
        try {
            // Serializing the result again touches each value that was read. An exception other
            // than RecordError is not caught and fails the test.
            M::Serialize(M::template Deserialize<Style>(mangled));
        } catch (const RecordError&) {
        }
    }
}

TYPED_TEST(EitherFileManager, ACloneSharesNothingWithItsSourceAndKeepsItsShape) {
    const auto shared = std::make_shared<Style>(kBob);
    const std::vector<std::shared_ptr<Style>> source{shared, nullptr, shared};

    for (const auto& copy : {TypeParam::Clone(source), this->Await(TypeParam::PromisedClone(source))}) {
        // The third element must be the very pointer of the first: two references to one object
        // stay two references to one copy.
        ASSERT_THAT(copy, ElementsAre(testing::Pointee(kBob), nullptr, copy.at(0)));
        EXPECT_NE(copy[0], shared);
    }
    EXPECT_EQ(TypeParam::Clone(std::shared_ptr<Style>()), nullptr);
    EXPECT_THROW(TypeParam::Clone(Fragile{-1}), std::runtime_error);
    EXPECT_EQ(MessageOf(this->Settled(TypeParam::PromisedClone(Fragile{-1})).Error()), "fragile");
    // A failed clone reports its error to the caller and writes nothing to the log, unlike a
    // failed save.
    EXPECT_THAT(this->Errors(), testing::IsEmpty());
}

TEST_F(FileManagerTest, HostileCountsDepthsAndReferencesAreRefused) {
    // Puts the compact format's opening bytes in front, so that a refusal comes from the payload
    // and not from the header.
    auto record = [](std::string payload) {
        payload.insert(0, "TVC1");
        return Bytes(payload.begin(), payload.end());
    };
    using namespace std::string_literals;
    // A little-endian 1 with its top bit set announces a new object with the number 1. Later the
    // plain 1 refers back to it, and 0 is null. The s suffix is needed because the text contains
    // zero bytes.
    const std::string newObject = "\x01\0\0\x80"s;

    // The count claims far more elements than the record has bytes.
    EXPECT_THROW(Compact::Deserialize<std::vector<Style>>(record("\xff\xff\xff\xff\xff\x7f")), RecordError);
    // Each byte says that another one follows, so the length has no end.
    EXPECT_THROW(Compact::Deserialize<std::string>(record(std::string(20, '\xff'))), RecordError);
    EXPECT_THROW(Compact::Deserialize<bool>(record("\x02")), RecordError);
    // The first byte is a complete bool. The byte left over after it makes the record invalid.
    EXPECT_THROW(Compact::Deserialize<bool>(record("\x01\x01")), RecordError);

    std::string endless;
    // Describes 100,000 links, each inside the one before. The reader has to stop at a depth
    // limit, as following them all could use up the stack.
    for (int i = 0; i < 100'000; ++i)
        endless += newObject;
    EXPECT_THROW(Compact::Deserialize<Link>(record(endless)), RecordError);

    using Mixed = std::map<std::shared_ptr<char>, std::shared_ptr<Style>>;
    // One entry, with a new char object as key and null as value.
    EXPECT_EQ(Compact::Deserialize<Mixed>(record("\x01" + newObject + "c\0\0\0\0"s)).size(), 1u);
    // Here the value refers to object 1, which is the char. Accepting it would treat a char as a
    // Style.
    EXPECT_THROW(Compact::Deserialize<Mixed>(record("\x01" + newObject + "c\x01\0\0\0"s)), RecordError);
}

/// Notes the largest block that its lists ask for.
template <class T>
struct Measured : std::allocator<T> {
    using value_type = T;
    // One per element type and not reset between uses, so the checks depend on what has been
    // allocated before them.
    static inline std::size_t largest = 0;

    Measured() = default;
    template <class U>
    explicit Measured(const Measured<U>&) {}

    T* allocate(std::size_t n) {
        largest = std::max(largest, n * sizeof(T));
        return std::allocator<T>::allocate(n);
    }
};

/// Large in memory, and one byte in a file.
struct Bulky {
    std::array<std::uint8_t, 4096> unsaved{};
    bool saved = false;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(saved);
    }
};

TEST_F(FileManagerTest, AListThatClaimsManyElementsCostsNoMoreMemoryThanTheFileHolds) {
    // A count of 20000 that the file could back with as many bytes, all of them too short or invalid.
    Bytes claim{'T', 'V', 'C', '1', 0xa0, 0x9c, 0x01};
    // A byte of 2 is no valid bool, so the first Bulky already fails. As numbers, 20000 elements
    // would need 160000 bytes, which the record plainly lacks.
    claim.resize(claim.size() + 20000, 2);

    using BulkyList = std::vector<Bulky, Measured<Bulky>>;
    using NumberList = std::vector<std::uint64_t, Measured<std::uint64_t>>;
    EXPECT_THROW(Compact::Deserialize<BulkyList>(claim), RecordError);
    EXPECT_THROW(Compact::Deserialize<NumberList>(claim), RecordError);
    // Reserving for the whole count would ask for about 80 MB, while the record has 20007 bytes.
    EXPECT_LE(Measured<Bulky>::largest, claim.size());
    // Has to stand before the NumberList values below, which allocate through the same counter.
    EXPECT_EQ(Measured<std::uint64_t>::largest, 0u);

    const std::vector<BulkyList> lists(2, BulkyList(3, Bulky{.saved = true}));
    EXPECT_EQ(Compact::Clone(lists).at(1).size(), 3u);
    EXPECT_EQ(Compact::Clone(NumberList{1, 2, 3}), (NumberList{1, 2, 3}));
}

TEST_F(FileManagerTest, TheBackEndsDifferInTimingFoldersAndNull) {
    const Path nested = folder / "new/record";
    // Compact works on a worker, so its promise is pending at first. Graph has settled by the time
    // it returns, which is why its results are read without Settled.
    const Promise<int> later = Compact::RetrieveData<int>(nested);
    EXPECT_TRUE(later.IsPending());
    EXPECT_THAT(MessageOf(Settled(later).Error()), HasSubstr(nested.string()));
    EXPECT_EQ(MessageOf(Graph::RetrieveData<int>(nested).Error()), "No such file or directory");

    // Compact refuses to save into a folder that doesn't exist and doesn't make it. Graph creates
    // the folder.
    EXPECT_THROW(Await(Compact::SaveData(1, nested)), std::system_error);
    EXPECT_FALSE(fs::exists(nested.parent_path()));
    EXPECT_TRUE(Graph::SaveData(1, nested).Value().Exists);
    EXPECT_THROW(Graph::RetrieveData<float>(nested).Value(), RecordError);
    EXPECT_TRUE(Graph::SaveData(1, "bare-name").Error());

    // Graph writes a null as no bytes at all, and reads no bytes as a default value.
    EXPECT_TRUE(Graph::Serialize(std::optional<Style>()).empty());
    EXPECT_EQ(Graph::Deserialize<Style>({}), Style{});
}

TEST_F(FileManagerTest, BatchesKeepTheirOrderAndLogAFailureTwice) {
    const std::vector<FileInfo> files = Await(Compact::SaveAllData<int>(folder.Path(), {{1, "a"}, {2, "b"}}));
    Await(Compact::SaveAllData<int>({{3, folder / "c"}}));
    EXPECT_THAT(Await(Compact::RetrieveAllData<int>(files)), ElementsAre(1, 2));
    EXPECT_THAT(Await(Compact::RetrieveAllDataIn<int>(folder.Path(), {"c", "a", "b"})), ElementsAre(3, 1, 2));

    const Paths paths{folder / "c", folder / "missing", folder / "b", folder / "a"};
    auto notB = [](const FileInfo& info) { return info.FullName.filename() != "b"; };
    // The filter drops "b" but would let "missing" pass, so the call itself has to leave out files
    // that don't exist. The rest keep the order of the paths: c, then a.
    EXPECT_THAT(Await(Compact::RetrieveAllData<int>(notB, "unused", paths)), ElementsAre(3, 1));
    EXPECT_THAT(Errors(), testing::IsEmpty());

    const std::string failure = MessageOf(Settled(Compact::RetrieveAllData<int>(paths)).Error());
    EXPECT_THAT(failure, HasSubstr("missing"));
    // One failure gives two log lines with the same text as the promise's error.
    EXPECT_THAT(Errors(), ElementsAre(failure, failure));
}

TEST_F(FileManagerTest, ConvertSaveChangesTheFormatAndNeverLosesTheRecord) {
    Await(Compact::SaveData(kBob, file));
    EXPECT_EQ(Await(Compact::ConvertSave<Style, Graph>(file)), kBob);
    EXPECT_EQ(Await(Graph::RetrieveData<Style>(file)), kBob);

    // An int has the same bytes as a Fragile, so the record reads well and then fails while Graph
    // writes it. The original must still be there in the compact format.
    Await(Compact::SaveData(-1, file));
    EXPECT_EQ(MessageOf(Settled(Compact::ConvertSave<Fragile, Graph>(file)).Error()), "fragile");
    EXPECT_EQ(Await(Compact::RetrieveData<int>(file)), -1);
}

TEST_F(FileManagerTest, AManagerFirstUsedOnManyWorkersIsMadeOnce) {
    // Removes the manager that the fixture installed, so the sixteen clones compete to make a new
    // one. The single message in the log shows that just one was made.
    Compact::instance(nullptr);
    std::vector<Promise<Style>> clones;
    for (int i = 0; i < 16; ++i)
        clones.push_back(FileManager::PromisedClone(kBob));
    EXPECT_THAT(Await(Promise<Style>::All(clones)), testing::Each(kBob));
    EXPECT_THAT(
        Errors(),
        ElementsAre("CompactFormatterFileManager could not be found! Creating a dummy to prevent a crash."));
}

} // namespace
} // namespace FileManagers
