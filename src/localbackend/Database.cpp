#include "localbackend/Database.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <sqlite3.h>

namespace localbackend {
namespace {

/// A second copy of the game may be using the same file.
constexpr int kBusyPatienceMs = 2000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    const std::string_view text = std::get<std::string_view>(value);
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row CurrentRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; std::string & field : row) {
        if (const unsigned char* text = sqlite3_column_text(statement, column++))
            field = reinterpret_cast<const char*>(text);
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file, Sql schema) : connection(nullptr, sqlite3_close) {
    int result = Open(file, schema);
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        connection.reset();
        const std::filesystem::path aside = file.string() + ".damaged";
        std::filesystem::rename(file, aside);
        platform::LogWarning("The local server's database is damaged and was set aside as {}",
                             aside.string());
        result = Open(file, schema);
    }
    Check(result);
}

int Database::Open(const std::filesystem::path& file, Sql schema) {
    // SQLite would make it readable by all. Its journal takes the permissions of the file.
    if (!std::filesystem::exists(file))
        platform::ReplaceFile(file, {}, platform::FileAccess::OwnerOnly);

    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    connection.reset(opened);
    if (result != SQLITE_OK)
        return result;
    sqlite3_busy_timeout(opened, kBusyPatienceMs);
    return sqlite3_exec(opened, schema.text, nullptr, nullptr, nullptr);
}

std::vector<Database::Row> Database::Query(Sql sql, std::initializer_list<Value> values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int index = 1; const Value& value : values)
        Check(Bind(prepared, index++, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(CurrentRow(prepared));
    Check(result);
    return rows;
}

bool Database::Change(Sql sql, std::initializer_list<Value> values) {
    Query(sql, values);
    return sqlite3_changes(connection.get()) > 0;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(fmt::format("Database: {}", sqlite3_errmsg(connection.get())));
}

} // namespace localbackend
