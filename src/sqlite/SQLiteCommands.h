// SQLiteCommands: one query of the picture database. It holds the caller's callback and id pair,
// runs its SELECT on the manager's connection, and calls the callback once, on a later turn of
// the loop, with the result (or with no result when the query failed); the callback is then
// dropped. The object keeps itself alive until then. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sql/SqlDatabase.h"

// The pair a query is given and hands back unchanged.
struct SQLItemIds {
    std::string itemId;
    std::string itemTempId;
};

// A query result: data is the list of matching rows in the order they were stored (ascending id),
// each a map from column name to value; absent when no row matched.
struct SQLResult {
    std::optional<std::vector<qor::SqlRow>> data;
};

class SQLiteCommands : public std::enable_shared_from_this<SQLiteCommands> {
public:
    // result is empty when the query failed.
    using Callback = std::function<void(const std::optional<SQLResult>& result, const SQLItemIds& data)>;

    static std::shared_ptr<SQLiteCommands> create(std::shared_ptr<qor::SqlDatabase> connection) {
        return std::shared_ptr<SQLiteCommands>(new SQLiteCommands(std::move(connection)));
    }

    Callback callback;
    SQLItemIds data;

    // Rows of tbl_items with data.itemTempId.
    void getItemFromDB();
    // Rows of tbl_items with both data.itemId and data.itemTempId.
    void getItemByItemId();
    // Rows of tbl_bigItems with data.itemTempId.
    void getBigItemFromDB();
    // Every row of tbl_items; done runs with the result on success and not at all on failure.
    void getAllItemFromDB(std::function<void(const SQLResult&)> done);

private:
    explicit SQLiteCommands(std::shared_ptr<qor::SqlDatabase> connection) : connection_(std::move(connection)) {}
    void query(std::string sql, std::vector<std::string> params);
    void finish(const qor::SqlResult& result);

    std::shared_ptr<qor::SqlDatabase> connection_;
};
