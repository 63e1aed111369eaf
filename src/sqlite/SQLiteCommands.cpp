/*
 * Turns each lookup into a SELECT with bound values, whose outcome passes through query and finish
 * to the stored callback; getAllItemFromDB bypasses both and reports to its own argument.
 */
#include "sqlite/SQLiteCommands.h"

#include "platform/core/EventLoop.h"

namespace {
SQLResult toResult(const qor::SqlResult& r) {
    SQLResult out;
    // With no matching rows data stays absent, while a failed query makes finish pass no SQLResult
    // at all.
    if (!r.rows.empty()) out.data = r.rows;
    return out;
}
}  // namespace

void SQLiteCommands::getItemFromDB() {
    query("SELECT * FROM tbl_items WHERE sItemTempId = ?1 ORDER BY id", {data.itemTempId});
}

void SQLiteCommands::getItemByItemId() {
    query("SELECT * FROM tbl_items WHERE sItemId = ?1 AND sItemTempId = ?2 ORDER BY id",
          {data.itemId, data.itemTempId});
}

void SQLiteCommands::getBigItemFromDB() {
    query("SELECT * FROM tbl_bigItems WHERE sItemTempId = ?1 ORDER BY id", {data.itemTempId});
}

void SQLiteCommands::getAllItemFromDB(std::function<void(const SQLResult&)> done) {
    // Without a connection done never runs, whereas query still posts a finish.
    if (!connection_) return;
    connection_->execute("SELECT * FROM tbl_items ORDER BY id", {},
                         [self = shared_from_this(), done = std::move(done)](qor::SqlResult r) {
                             if (r.ok && done) done(toResult(r));
                         });
}

void SQLiteCommands::query(std::string sql, std::vector<std::string> params) {
    auto self = shared_from_this();
    if (!connection_) {
        // Never during the call, even with no database at all.
        qor::EventLoop::main().post([self] { self->finish(qor::SqlResult{}); });
        return;
    }
    connection_->execute(std::move(sql), std::move(params), [self](qor::SqlResult r) { self->finish(r); });
}

void SQLiteCommands::finish(const qor::SqlResult& result) {
    // Emptied before the call, so a second finish does nothing and a callback set from inside this
    // one is not wiped.
    Callback cb = std::move(callback);
    callback = nullptr;
    if (!cb) return;
    if (result.ok) {
        cb(toResult(result), data);
    } else {
        cb(std::nullopt, data);
    }
}
