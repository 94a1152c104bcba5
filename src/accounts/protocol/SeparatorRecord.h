#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace accounts {

/// A record that cannot be read or written. The message names the field and never holds its value.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One pair of a record that is being written.
struct RecordField {
    RecordField(std::string_view name, std::string value) : name(name), value(std::move(value)) {}
    /// Truth values come this way too, and so are written as 1 and 0.
    RecordField(std::string_view name, int value) : name(name), value(std::to_string(value)) {}

    std::string_view name;
    std::string value;
};

/// The text form in which account and design records travel, in both directions.
class SeparatorRecord {
public:
    /// The format has no escapes, so a value that holds a separator throws `RecordError`.
    static std::string Write(std::initializer_list<RecordField> fields);

    /// Throws `RecordError` when a name comes twice.
    static SeparatorRecord Read(std::string_view text);

    /// There are no defaults: a missing field or a bad integer throws `RecordError`.
    const std::string& Text(std::string_view name) const;
    int Integer(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace accounts
