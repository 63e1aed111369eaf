// SqlStatement: one prepared SQLite statement with RAII finalize. Every SQLite return code is
// checked; a failure is kept as error() and the statement refuses further work.
// Used on the thread that owns its connection (the main thread).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qor {

class SqlStatement {
public:
    enum class Step { Row, Done, Error };

    SqlStatement() = default;
    SqlStatement(sqlite3* db, std::string_view sql) { prepare(db, sql); }
    ~SqlStatement() { finalize(); }
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool prepare(sqlite3* db, std::string_view sql);
    // Parameters are numbered from 1.
    bool bindText(int index, std::string_view value);
    bool bindNull(int index);
    Step step();
    bool reset();
    void finalize();

    int columnCount() const;
    std::string columnName(int index) const;
    // The column of the current row as text; empty optional for SQL NULL.
    std::optional<std::string> columnText(int index) const;

    bool ok() const { return stmt_ != nullptr && error_.empty(); }
    const std::string& error() const { return error_; }

private:
    bool check(int rc, const char* what);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::string error_;
    bool stepFailed_ = false;
};

}  // namespace qor
