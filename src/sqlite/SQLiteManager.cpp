#include "sqlite/SQLiteManager.h"

#include "platform/core/Log.h"
#include "platform/store/DataDirectory.h"

SQLiteManager& SQLiteManager::getInstance() {
    static SQLiteManager manager;
    return manager;
}

void SQLiteManager::openDatabase(const std::string& fileName) {
    if (!connection) connection = std::make_shared<qor::SqlDatabase>();
    qor::DataDirectory::ensure();
    const auto file = qor::DataDirectory::file(fileName);
    connection->open(file, [file](bool ok) {
        if (ok) qor::logInfo("SQLiteManager: picture database open at ", file.string());
    });
    // Queued behind the open; failures are ignored (pictures are then downloaded again).
    connection->execute(
        "CREATE TABLE IF NOT EXISTS tbl_items (id INTEGER PRIMARY KEY AUTOINCREMENT, sItemId TEXT, "
        "sItemTempId TEXT, sItemInfo TEXT, sItemImage TEXT)");
    connection->execute(
        "CREATE TABLE IF NOT EXISTS tbl_bigItems (id INTEGER PRIMARY KEY AUTOINCREMENT, sItemId TEXT, "
        "sItemTempId TEXT, sItemImage TEXT)");
}

void SQLiteManager::insertToDB(const SQLItemRow& item) {
    if (!connection) return;
    connection->execute("INSERT INTO tbl_items (sItemId, sItemTempId, sItemInfo, sItemImage) VALUES (?1, ?2, ?3, ?4)",
                        {item.itemId, item.itemTempId, item.itemInfo && !item.itemInfo->empty() ? *item.itemInfo : "null",
                         item.itemImage});
}

void SQLiteManager::insertBigItems(const SQLItemRow& item) {
    if (!connection) return;
    connection->execute("INSERT INTO tbl_bigItems (sItemId, sItemTempId, sItemImage) VALUES (?1, ?2, ?3)",
                        {item.itemId, item.itemTempId, item.itemImage});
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
