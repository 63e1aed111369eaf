// SQLiteManager: the picture database (item pictures and details). Opens the file in the data
// directory asynchronously and creates tbl_items and tbl_bigItems when absent; stores rows with
// their values bound as parameters; each query runs in its own SQLiteCommands. Callbacks run on a
// later loop turn, never inside the call; they must capture their owner weakly. Singleton for the
// whole run; main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/sql/SqlDatabase.h"
#include "sqlite/SQLiteCommands.h"

// A row to store. itemInfo is the details as JSON object text; empty is stored as "null".
// insertBigItems ignores itemInfo.
struct SQLItemRow {
    std::string itemId;
    std::string itemTempId;
    std::optional<std::string> itemInfo;
    std::string itemImage;
};

class SQLiteManager {
public:
    static SQLiteManager& getInstance();

    // The open database connection; null before the first openDatabase.
    std::shared_ptr<qor::SqlDatabase> connection;

    void openDatabase(const std::string& fileName);
    void insertToDB(const SQLItemRow& item);
    void insertBigItems(const SQLItemRow& item);
    void getItemFromDB(const std::string& itemId, const std::string& itemTempId, SQLiteCommands::Callback callback);
    void getItemByItemId(const std::string& itemId, const std::string& itemTempId, SQLiteCommands::Callback callback);
    void getBigItemFromDB(const std::string& itemId, const std::string& itemTempId, SQLiteCommands::Callback callback);
    void getAllItemFromDB(std::function<void(const SQLResult&)> callback);

private:
    SQLiteManager() = default;
    std::shared_ptr<SQLiteCommands> command(const std::string& itemId, const std::string& itemTempId,
                                            SQLiteCommands::Callback callback);
};
