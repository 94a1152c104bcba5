#pragma once

#include "platform/files/Files.h"

#include <cereal/cereal.hpp>
#include <cereal/types/array.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <glm/fwd.hpp>

#include <bit>
#include <typeindex>

// A record names its fields, in a fixed order, in a member that needs none of these headers:
//
//     template <class Archive>
//     void serialize(Archive& archive) { archive(Title, Offset, Sides); }
//
// Fields may be numbers, scoped enumerations, strings, GLM vectors, other records, and vectors, arrays, maps,
// optionals and smart pointers of those. A field left out of the list is neither stored nor cloned.

namespace FileManagers {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

/// The bytes are not a record of the type asked for, or the record cannot be written.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a recursive record from overflowing the stack. The writer has it too, so that whatever is written
/// can be read back.
class NestingLimit {
public:
    void Enter();
    void Leave() { --depth; }

private:
    int depth = 0;
};

class RecordWriter : public cereal::OutputArchive<RecordWriter> {
public:
    explicit RecordWriter(std::string_view header);

    void Write(const void* data, std::size_t size);
    /// Seven bits to a byte, the lowest first.
    void WriteCount(std::uint64_t count);

    platform::Bytes bytes;
    NestingLimit nesting;
};

/// Stands in for cereal's own binary reader, which believes whatever length, truth value and object
/// reference a file gives it. Everything here throws `RecordError` instead.
class RecordReader : public cereal::InputArchive<RecordReader> {
public:
    RecordReader(std::string_view header, std::span<const std::uint8_t> bytes);

    void Read(void* data, std::size_t size);
    bool ReadBool();
    /// An element takes a byte at least, so all counts together cannot exceed the size of the file. That
    /// keeps what is allocated in proportion to it.
    std::uint64_t ReadCount();
    /// Throws unless that many bytes are still to be read.
    void RequireBytes(std::size_t size) const;
    void RequireEnd() const;

    void Remember(std::uint32_t id, std::type_index type, std::shared_ptr<void> object);
    std::shared_ptr<void> Recall(std::uint32_t id, std::type_index type) const;

    NestingLimit nesting;

private:
    std::span<const std::uint8_t> rest;
    std::uint64_t elementsAllowed;
    std::map<std::pair<std::uint32_t, std::type_index>, std::shared_ptr<void>> sharedObjects;
};

template <class D>
platform::Bytes WriteRecord(std::string_view header, const D& record) {
    RecordWriter writer(header);
    writer(record);
    return std::move(writer.bytes);
}

template <class D>
D ReadRecord(std::string_view header, std::span<const std::uint8_t> bytes) {
    RecordReader reader(header, bytes);
    D record{};
    reader(record);
    reader.RequireEnd();
    return record;
}

// The hooks through which cereal drives the two archives.

template <class Archive>
concept RecordArchive = std::same_as<Archive, RecordWriter> || std::same_as<Archive, RecordReader>;

template <class T>
concept Number = std::is_arithmetic_v<T>;

template <Number T>
void save(RecordWriter& writer, const T& number) {
    writer.Write(&number, sizeof number);
}

template <Number T>
void load(RecordReader& reader, T& number) {
    if constexpr (std::is_same_v<T, bool>)
        number = reader.ReadBool();
    else
        reader.Read(&number, sizeof number);
}

/// Truth values are kept out of blocks, so that each is checked.
template <class T>
concept BlockOfNumbers = !std::is_same_v<std::remove_cv_t<std::remove_pointer_t<std::decay_t<T>>>, bool>;

template <BlockOfNumbers T>
void save(RecordWriter& writer, const cereal::BinaryData<T>& block) {
    writer.Write(block.data, block.size);
}

template <BlockOfNumbers T>
void load(RecordReader& reader, cereal::BinaryData<T>& block) {
    reader.Read(block.data, block.size);
}

template <class T>
void save(RecordWriter& writer, const cereal::SizeTag<T>& tag) {
    writer.WriteCount(tag.size);
}

template <class T>
void load(RecordReader& reader, cereal::SizeTag<T>& tag) {
    tag.size = reader.ReadCount();
}

template <RecordArchive Archive, class T>
void serialize(Archive& archive, cereal::NameValuePair<T>& named) {
    archive(named.value);
}

template <RecordArchive Archive, glm::length_t Length, class T, glm::qualifier Precision>
void serialize(Archive& archive, glm::vec<Length, T, Precision>& vector) {
    for (glm::length_t i = 0; i < Length; ++i)
        archive(vector[i]);
}

/// Unlike cereal's, this grows the list only as its elements turn out to be there, so that a count that lies
/// costs no more memory than the bytes behind it, whatever the size of one element.
template <class T, class A>
requires(!std::is_same_v<T, bool>) void load(RecordReader& reader, std::vector<T, A>& vector) {
    cereal::size_type count = 0;
    reader(cereal::make_size_tag(count));
    vector.clear();
    if constexpr (std::is_arithmetic_v<T>) {
        const auto size = static_cast<std::size_t>(count) * sizeof(T);
        reader.RequireBytes(size);
        vector.resize(static_cast<std::size_t>(count));
        reader(cereal::binary_data(vector.data(), size));
    } else {
        for (cereal::size_type i = 0; i < count; ++i)
            reader(vector.emplace_back());
    }
}

/// As cereal does it, except that a reference back to an object must be to one of the same type, and to one
/// that has been read whole: an object that held a reference to itself, or to one that holds it, would never
/// be freed.
template <class T>
void load(RecordReader& reader, cereal::memory_detail::PtrWrapper<std::shared_ptr<T>&>& wrapper) {
    std::uint32_t id = 0;
    reader(id);
    if (!(id & cereal::detail::msb_32bit)) {
        wrapper.ptr = std::static_pointer_cast<T>(reader.Recall(id, typeid(T)));
        return;
    }
    const auto object = std::make_shared<std::remove_const_t<T>>();
    reader(*object);
    reader.Remember(id & ~cereal::detail::msb_32bit, typeid(T), object);
    wrapper.ptr = object;
}

template <RecordArchive Archive, class T>
void prologue(Archive& archive, const T&) {
    archive.nesting.Enter();
}

template <RecordArchive Archive, class T>
void epilogue(Archive& archive, const T&) {
    archive.nesting.Leave();
}

} // namespace FileManagers

CEREAL_SETUP_ARCHIVE_TRAITS(FileManagers::RecordReader, FileManagers::RecordWriter)
