#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace localbackend {

/// An SQLite file that only its owner can read. Every operation throws `std::runtime_error` on failure.
class Database {
public:
    /// SQL is fixed when the program is compiled; whatever comes from outside can only be a `Value`.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };
    using Value = std::variant<std::int64_t, std::string_view>;
    /// Every column as text, which is how the protocol wants it. NULL is the empty text.
    using Row = std::vector<std::string>;

    /// Makes the file if need be and runs `schema` on it. A damaged file is set aside for an empty one.
    Database(const std::filesystem::path& file, Sql schema);

    std::vector<Row> Query(Sql sql, std::initializer_list<Value> values = {});
    bool Any(Sql sql, std::initializer_list<Value> values) { return !Query(sql, values).empty(); }
    /// Whether any row was changed.
    bool Change(Sql sql, std::initializer_list<Value> values);

private:
    int Open(const std::filesystem::path& file, Sql schema);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace localbackend
