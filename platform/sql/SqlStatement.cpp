/*
 * Wraps one SQLite prepared statement, from prepare() through binding and step() to finalize().
 * Failures of SQLite calls go through check(), which turns the result code into text in error_.
 * The bind methods and step() refuse to run unless ok() holds, so a caller may bind several values
 * and look at the error afterwards. stepFailed_ links step() with reset(), because SQLite reports
 * a failed step a second time on reset.
 */
#include "platform/sql/SqlStatement.h"

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace qor {

SqlStatement::SqlStatement(SqlStatement&& other) noexcept { *this = std::move(other); }

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
    if (this != &other) {
        // Releases the statement held so far, which the assignment below would leak. Nulling the
        // source afterwards leaves one owner to finalize the handle.
        finalize();
        db_ = other.db_;
        stmt_ = other.stmt_;
        error_ = std::move(other.error_);
        stepFailed_ = other.stepFailed_;
        other.db_ = nullptr;
        other.stmt_ = nullptr;
    }
    return *this;
}

bool SqlStatement::check(int rc, const char* what) {
    if (rc == SQLITE_OK) return true;
    // The message belongs to the connection's latest call, so it is copied at once, before another
    // call replaces it.
    error_ = concat(what, ": ", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    return false;
}

bool SqlStatement::prepare(sqlite3* db, std::string_view sql) {
    finalize();
    error_.clear();
    stepFailed_ = false;
    db_ = db;
    if (!db) {
        error_ = "prepare: no open database";
        return false;
    }
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (!check(rc, "prepare")) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return false;
    }
    // SQLite reports success with a null statement when the text holds nothing but blanks or
    // comments, so this is turned into an error here.
    if (!stmt_) {
        error_ = "prepare: the statement text is empty";
        return false;
    }
    return true;
}

bool SqlStatement::bindText(int index, std::string_view value) {
    if (!ok()) return false;
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's view need not
    // outlive it.
    return check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT),
                 "bind");
}

bool SqlStatement::bindNull(int index) {
    if (!ok()) return false;
    return check(sqlite3_bind_null(stmt_, index), "bind");
}

SqlStatement::Step SqlStatement::step() {
    if (!ok()) return Step::Error;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return Step::Row;
    if (rc == SQLITE_DONE) return Step::Done;
    stepFailed_ = true;
    check(rc, "step");
    return Step::Error;
}

bool SqlStatement::reset() {
    if (!stmt_) return false;
    error_.clear();
    // sqlite3_reset keeps bound values; clearing them makes parameters that are not bound again
    // read as NULL.
    const bool cleared = check(sqlite3_clear_bindings(stmt_), "clear bindings");
    const int rc = sqlite3_reset(stmt_);
    // After a failed step, reset repeats that step's error (already reported by step()); the
    // statement is usable again all the same.
    const bool wasReset = rc == SQLITE_OK || stepFailed_;
    stepFailed_ = false;
    if (!wasReset) check(rc, "reset");
    return wasReset && cleared;
}

void SqlStatement::finalize() {
    if (stmt_) {
        const int rc = sqlite3_finalize(stmt_);
        // Finalize reports the last step's error again; that error was recorded when it happened.
        (void)rc;
        // Nulling the handle makes a repeated call do nothing.
        stmt_ = nullptr;
    }
}

int SqlStatement::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

std::string SqlStatement::columnName(int index) const {
    const char* name = stmt_ ? sqlite3_column_name(stmt_, index) : nullptr;
    return name ? name : "";
}

std::optional<std::string> SqlStatement::columnText(int index) const {
    // The type is asked before the text is fetched, because fetching may convert the value and
    // leave its type undefined.
    if (!stmt_ || sqlite3_column_type(stmt_, index) == SQLITE_NULL) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    // Asked after the text, so that it counts the bytes of the converted form: the integer 1234
    // gives 4. Using this size also keeps zero bytes inside the text.
    const int size = sqlite3_column_bytes(stmt_, index);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

}  // namespace qor
