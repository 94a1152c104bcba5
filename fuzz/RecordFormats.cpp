// Records as either file manager reads them back from disk. Whatever is read must write out and read back
// to the same bytes.

#include "Target.h"
#include "foundation/FileManagers/CompactFormatterFileManager.h"
#include "foundation/FileManagers/ObjectGraphFileManager.h"
#include "haircut/characters/CharacterInfo.h"

#include <glm/vec2.hpp>

namespace fuzz {

enum class Mood : std::int8_t { Calm, Cross };

/// Every kind of field that a record may hold, shared and nested ones included.
struct Everything {
    std::string title;
    Mood mood = Mood::Calm;
    std::array<bool, 3> flags{};
    std::vector<glm::vec2> outline;
    std::map<std::string, std::vector<std::int64_t>> tags;
    std::optional<double> length;
    std::shared_ptr<Everything> next;
    std::shared_ptr<Everything> again;
    std::unique_ptr<std::string> note;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(title, mood, flags, outline, tags, length, next, again, note);
    }
};

} // namespace fuzz

namespace {

using namespace FileManagers;
using fuzz::Everything;

template <class Manager, class Record>
void RoundTrip(fuzz::Input bytes) {
    Record record;
    try {
        record = Manager::template Deserialize<Record>(bytes);
    } catch (const RecordError&) {
        return;
    }
    const platform::Bytes written = Manager::Serialize(record);
    const platform::Bytes again = Manager::Serialize(Manager::template Deserialize<Record>(written));
    if (written != again)
        __builtin_trap();
}

} // namespace

FUZZ_TARGET(RecordFormats) {
    const auto [selector, rest] = fuzz::Split(input);
    switch (selector % 4) {
    case 0:
        return RoundTrip<CompactFormatterFileManager, Everything>(rest);
    case 1:
        return RoundTrip<ObjectGraphFileManager, Everything>(rest);
    case 2:
        return RoundTrip<CompactFormatterFileManager, std::vector<CharacterInfo>>(rest);
    default:
        return RoundTrip<ObjectGraphFileManager, std::vector<CharacterInfo>>(rest);
    }
}
