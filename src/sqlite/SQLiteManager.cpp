#include "sqlite/SQLiteManager.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/DataDirectory.h"

namespace {
// True for a file that holds bytes but not the header every SQLite database starts with. An empty
// file is a database still to be written; a file that cannot be read is left alone.
bool holdsSomethingElse(const std::filesystem::path& file) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its final '\0', 16 bytes
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size == 0) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    char head[sizeof kHeader] = {};
    in.read(head, sizeof head);
    return in.gcount() < static_cast<std::streamsize>(sizeof head) ||
           !std::equal(head, head + sizeof head, kHeader);
}
}  // namespace

SQLiteManager& SQLiteManager::getInstance() {
    static SQLiteManager manager;
    return manager;
}

void SQLiteManager::openDatabase(const std::string& fileName) {
    if (!connection) connection = std::make_shared<qor::SqlDatabase>();
    qor::DataDirectory::ensure();
    const auto file = qor::DataDirectory::file(fileName);
    file_ = file;
    replacing_ = false;
    connection->open(file, [file](bool ok) {
        if (ok) qor::logInfo("SQLiteManager: picture database open at ", file.string());
    });
    createTables();
}

void SQLiteManager::createTables() {
    // Queued behind the open; failures are ignored (pictures are then downloaded again).
    connection->execute(
        "CREATE TABLE IF NOT EXISTS tbl_items (id INTEGER PRIMARY KEY AUTOINCREMENT, sItemId TEXT, "
        "sItemTempId TEXT, sItemInfo TEXT, sItemImage TEXT)");
    connection->execute(
        "CREATE TABLE IF NOT EXISTS tbl_bigItems (id INTEGER PRIMARY KEY AUTOINCREMENT, sItemId TEXT, "
        "sItemTempId TEXT, sItemImage TEXT)");
    // One row per item and template: the first stored stays, later copies are not kept. Files
    // written before the key existed keep their oldest row of each pair.
    for (const char* table : {"tbl_items", "tbl_bigItems"}) {
        const std::string name(table);
        connection->execute("DELETE FROM " + name + " WHERE id NOT IN (SELECT MIN(id) FROM " + name +
                            " GROUP BY sItemId, sItemTempId)");
        connection->execute("CREATE UNIQUE INDEX IF NOT EXISTS " + name + "_item ON " + name +
                            " (sItemId, sItemTempId)");
    }
}

void SQLiteManager::write(std::string sql, std::vector<std::string> params) {
    std::weak_ptr<qor::SqlDatabase> used = connection;
    connection->execute(sql, params, [this, used, sql, params](qor::SqlResult result) {
        // The manager lives for the whole run; a write given to an earlier connection stays there.
        if (result.ok || used.lock() != connection || !replaceBrokenFile()) return;
        connection->execute(sql, params);
    });
}

bool SQLiteManager::replaceBrokenFile() {
    if (replacing_) return true;
    if (!connection || connection->isOpen() || !holdsSomethingElse(file_)) return false;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    if (ec) {
        qor::logError("SQLiteManager: ", file_.string(), " is not a database and cannot be removed (", ec.message(),
                      "); pictures are not kept until the file is deleted");
        return false;
    }
    qor::logWarn("SQLiteManager: ", file_.string(),
                 " was not a database; replaced by an empty one (its pictures are downloaded again)");
    replacing_ = true;
    connection->open(file_, [this](bool) { replacing_ = false; });
    createTables();
    return true;
}

namespace {
// An empty value is stored as the text "null".
std::string stored(const std::string& value) { return value.empty() ? std::string("null") : value; }
}  // namespace

void SQLiteManager::insertToDB(const SQLItemRow& item) {
    if (!connection) return;
    // One row per item: a row stored without details (by a slot chain) is completed in place by
    // the first write that has them, details and picture together; a row with details stays.
    write("INSERT INTO tbl_items (sItemId, sItemTempId, sItemInfo, sItemImage) VALUES (?1, ?2, ?3, ?4) "
          "ON CONFLICT (sItemId, sItemTempId) DO UPDATE SET sItemInfo = excluded.sItemInfo, "
          "sItemImage = excluded.sItemImage "
          "WHERE tbl_items.sItemInfo = 'null' AND excluded.sItemInfo <> 'null'",
          {stored(item.itemId), stored(item.itemTempId),
           item.itemInfo && !item.itemInfo->empty() ? *item.itemInfo : "null", item.itemImage});
}

void SQLiteManager::insertBigItems(const SQLItemRow& item) {
    if (!connection) return;
    write("INSERT OR IGNORE INTO tbl_bigItems (sItemId, sItemTempId, sItemImage) VALUES (?1, ?2, ?3)",
          {stored(item.itemId), stored(item.itemTempId), item.itemImage});
}

void SQLiteManager::deleteItemRow(const std::string& rowId) {
    if (!connection) return;
    write("DELETE FROM tbl_items WHERE id = ?1", {rowId});
}

void SQLiteManager::deleteBigItemRow(const std::string& rowId) {
    if (!connection) return;
    write("DELETE FROM tbl_bigItems WHERE id = ?1", {rowId});
}

std::shared_ptr<SQLiteCommands> SQLiteManager::command(const std::string& itemId, const std::string& itemTempId,
                                                       SQLiteCommands::Callback callback) {
    auto cmd = SQLiteCommands::create(connection);
    cmd->callback = std::move(callback);
    cmd->data = SQLItemIds{itemId, itemTempId};
    return cmd;
}

void SQLiteManager::getItemFromDB(const std::string& itemId, const std::string& itemTempId,
                                  SQLiteCommands::Callback callback) {
    command(itemId, itemTempId, std::move(callback))->getItemFromDB();
}

void SQLiteManager::getItemByItemId(const std::string& itemId, const std::string& itemTempId,
                                    SQLiteCommands::Callback callback) {
    command(itemId, itemTempId, std::move(callback))->getItemByItemId();
}

void SQLiteManager::getBigItemFromDB(const std::string& itemId, const std::string& itemTempId,
                                     SQLiteCommands::Callback callback) {
    command(itemId, itemTempId, std::move(callback))->getBigItemFromDB();
}

void SQLiteManager::getAllItemFromDB(std::function<void(const SQLResult&)> callback) {
    SQLiteCommands::create(connection)->getAllItemFromDB(std::move(callback));
}
