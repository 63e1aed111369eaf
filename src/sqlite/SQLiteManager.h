// SQLiteManager: the picture database (item pictures and details). Opens the file in the data
// directory asynchronously and creates tbl_items and tbl_bigItems when absent; stores rows with
// their values bound as parameters; each query runs in its own SQLiteCommands. A file that is not
// a database reads as nothing stored, and the next write replaces it with a fresh database (the
// write and those queued behind it are then stored there). Each table keeps one row per item id
// and template id: the first stored wins, so the file does not grow with every download, except
// that a tbl_items row stored without details is completed in place (details and picture) by the
// first write that has them; a stored picture found unreadable is removed by its row id so that
// the next download can take its place. Callbacks run on a later loop turn, never inside the
// call; they must capture their owner weakly. Singleton for the whole run; main thread only.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/sql/SqlDatabase.h"
#include "sqlite/SQLiteCommands.h"

// A row to store. itemInfo is the details as JSON object text; empty is stored as "null", and so
// is an empty item id. insertBigItems ignores itemInfo.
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
    // Removes one row (by its id column), e.g. a stored picture that no longer decodes.
    void deleteItemRow(const std::string& rowId);
    void deleteBigItemRow(const std::string& rowId);
    void getItemFromDB(const std::string& itemId, const std::string& itemTempId, SQLiteCommands::Callback callback);
    void getItemByItemId(const std::string& itemId, const std::string& itemTempId, SQLiteCommands::Callback callback);
    void getBigItemFromDB(const std::string& itemId, const std::string& itemTempId, SQLiteCommands::Callback callback);
    void getAllItemFromDB(std::function<void(const SQLResult&)> callback);

private:
    SQLiteManager() = default;
    void createTables();
    // Runs a write; one that fails because the file is not a database runs again on its replacement.
    void write(std::string sql, std::vector<std::string> params);
    // True when the write that just failed should run again: the broken file has been replaced now,
    // or its replacement is still opening.
    bool replaceBrokenFile();

    std::filesystem::path file_;
    bool replacing_ = false;
    std::shared_ptr<SQLiteCommands> command(const std::string& itemId, const std::string& itemTempId,
                                            SQLiteCommands::Callback callback);
};
