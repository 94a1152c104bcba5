/*
 * Turns records into a header followed by bare values, and back. The writer appends to `bytes`;
 * the reader strips the header and then eats `rest` from the front, so values must be read in the
 * order in which they were written. Checks go through `Require`, which throws before a bad size or
 * count is used.
 */
#include "foundation/FileManagers/RecordArchive.h"

#include <algorithm>

namespace FileManagers {
namespace {

/// Counts cereal's wrappers too; one link of a chain of pointers takes about five.
constexpr int kDeepestNesting = 1000;

constexpr int kBitsPerCountByte = 7;
constexpr std::uint8_t kMoreFollows = 0x80;

void Require(bool holds, const char* otherwise) {
    if (!holds)
        throw RecordError(otherwise);
}

} // namespace

void NestingLimit::Enter() {
    Require(++depth <= kDeepestNesting, "The record is nested too deeply");
}

RecordWriter::RecordWriter(std::string_view header)
    : OutputArchive(this), bytes(header.begin(), header.end()) {}

void RecordWriter::Write(const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

// The top bit of a byte says that another follows: 300 is stored as 0xAC, 0x02 and read back as 44
// + (2 << 7).
void RecordWriter::WriteCount(std::uint64_t count) {
    for (; count >= kMoreFollows; count >>= kBitsPerCountByte)
        bytes.push_back(static_cast<std::uint8_t>(count | kMoreFollows));
    bytes.push_back(static_cast<std::uint8_t>(count));
}

RecordReader::RecordReader(std::string_view header, std::span<const std::uint8_t> bytes)
    : InputArchive(this), elementsAllowed(bytes.size()) {
    Require(platform::AsText(bytes).starts_with(header),
            "The bytes are not a record of this format and type");
    rest = bytes.subspan(header.size());
}

void RecordReader::Read(void* data, std::size_t size) {
    RequireBytes(size);
    std::copy_n(rest.begin(), size, static_cast<std::uint8_t*>(data));
    rest = rest.subspan(size);
}

bool RecordReader::ReadBool() {
    std::uint8_t byte = 0;
    Read(&byte, 1);
    // Copying any other byte straight into a `bool` would be undefined behaviour.
    Require(byte <= 1, "The record holds a truth value that is neither");
    return byte == 1;
}

std::uint64_t RecordReader::ReadCount() {
    constexpr const char* kTooMany = "The record claims more elements than it can hold";
    std::uint64_t count = 0;
    std::uint8_t byte = kMoreFollows;
    for (int shift = 0; byte & kMoreFollows; shift += kBitsPerCountByte) {
        // Allows nine bytes, or 63 bits, and keeps the shift below the width of the type.
        Require(shift + kBitsPerCountByte < 64, kTooMany);
        Read(&byte, 1);
        count |= static_cast<std::uint64_t>(byte & ~kMoreFollows) << shift;
    }
    Require(count <= elementsAllowed, kTooMany);
    // All lists draw on one budget: in a record of 100 bytes, a count of 60 leaves 40 for every
    // later one, nested or not.
    elementsAllowed -= count;
    return count;
}

void RecordReader::RequireBytes(std::size_t size) const {
    Require(size <= rest.size(), "The record is cut short");
}

void RecordReader::RequireEnd() const {
    Require(rest.empty(), "The record is followed by bytes that are not part of it");
}

// The type is part of the key, so that `Recall` cannot hand out an object that its caller would
// cast to a different type.
void RecordReader::Remember(std::uint32_t id, std::type_index type, std::shared_ptr<void> object) {
    sharedObjects[{id, type}] = std::move(object);
}

std::shared_ptr<void> RecordReader::Recall(std::uint32_t id, std::type_index type) const {
    // cereal writes a null pointer as id 0.
    if (id == 0)
        return nullptr;
    const auto found = sharedObjects.find({id, type});
    Require(found != sharedObjects.end(), "The record refers to an object that it does not hold");
    return found->second;
}

} // namespace FileManagers
