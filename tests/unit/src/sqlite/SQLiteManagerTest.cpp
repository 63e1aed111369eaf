/*
 * These tests drive the shared SQLiteManager against real database files in a temporary data
 * directory. Inserts and lookups are only issued by the calls; their answers arrive when the test
 * advances the manual loop, so each test issues its calls, advances, then checks. Lookup answers
 * are gathered in Captured values through capture(), while tables() and one DROP TABLE go straight
 * to the manager's connection. The later tests swap in files that are not databases, or break a
 * table, to pin down when stored data is kept and when the file is replaced.
 */
#include "sqlite/SQLiteManager.h"

#include <gtest/gtest.h>

#include "platform/store/DataDirectory.h"
#include "tests_support/ManualLoop.h"
#include "unit/platform/store/TempDataDir.h"

namespace {

// An answer has three outcomes: result empty means the database could not be read, result set with
// empty data means no row matched, and result with data holds the rows. calls is counted apart
// because an empty result looks the same as a callback that has not run yet.
struct Captured {
    int calls = 0;
    std::optional<SQLResult> result;
    SQLItemIds data;
};

SQLiteCommands::Callback capture(Captured& c) {
    // The callback holds a reference to c, so the Captured must stay alive until the loop advance
    // that delivers the answer.
    return [&c](const std::optional<SQLResult>& result, const SQLItemIds& data) {
        ++c.calls;
        c.result = result;
        c.data = data;
    };
}

struct PictureDb : ::testing::Test {
    TempDataDir tmp;
    ManualMainLoop loop;
    // The manager is a singleton that outlives the fixture, so SetUp has to open the database
    // again to move it to this test's own directory.
    SQLiteManager& db = SQLiteManager::getInstance();
    void SetUp() override {
        db.openDatabase("qor_database.db");
        loop.advance(0);
    }
    std::vector<std::string> tables() {
        std::vector<std::string> names;
        // The row callback writes into the local names, so the loop must be advanced before
        // returning; without that the list would come back empty.
        db.connection->execute("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", {},
                               [&](qor::SqlResult r) {
                                   for (auto& row : r.rows) names.push_back(row["name"]);
                               });
        loop.advance(0);
        return names;
    }
};

}  // namespace

TEST_F(PictureDb, FreshOpenCreatesBothTablesAndFindsNothing) {
    EXPECT_TRUE(std::filesystem::exists(tmp.root / "qor_database.db"));
    auto names = tables();
    EXPECT_NE(std::find(names.begin(), names.end(), "tbl_items"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "tbl_bigItems"), names.end());
    Captured a, b, c;
    db.getItemFromDB("000000001", "T1", capture(a));
    db.getItemByItemId("000000001", "T1", capture(b));
    db.getBigItemFromDB("000000001", "T1", capture(c));
    EXPECT_EQ(a.calls + b.calls + c.calls, 0);  // never during the call
    loop.advance(0);
    // A lookup that matches nothing still answers once, with a result whose data is empty. The ids
    // asked for are handed back, so a caller can tell which request an answer belongs to.
    for (Captured* x : {&a, &b, &c}) {
        EXPECT_EQ(x->calls, 1);
        ASSERT_TRUE(x->result);
        EXPECT_FALSE(x->result->data);
        EXPECT_EQ(x->data.itemId, "000000001");
        EXPECT_EQ(x->data.itemTempId, "T1");
    }
}

TEST_F(PictureDb, ARepeatedInsertKeepsTheFirstRowAndOtherItemsAddRowsOldestFirst) {
    db.insertToDB({"000000001", "T1", std::string(R"({"name":"Sword"})"), "first"});
    db.insertToDB({"000000001", "T1", std::string(R"({"name":"Sword"})"), "second"});
    // An item without details is stored with the text "null" in sItemInfo, not with a missing
    // column, as the check on the second row shows.
    db.insertToDB({"000000002", "T1", std::nullopt, "other item"});
    db.insertBigItems({"000000001", "T1", std::nullopt, "big"});
    db.insertBigItems({"000000001", "T1", std::nullopt, "big again"});
    Captured byId, byTemplate, big;
    db.getItemByItemId("000000001", "T1", capture(byId));
    // The item id plays no part in this lookup: "ignored" matches no row, yet both items with
    // template T1 come back.
    db.getItemFromDB("ignored", "T1", capture(byTemplate));
    db.getBigItemFromDB("ignored", "T1", capture(big));
    loop.advance(0);
    ASSERT_TRUE(byId.result && byId.result->data);
    ASSERT_EQ(byId.result->data->size(), 1u);  // first row wins: one row per item
    EXPECT_EQ(byId.result->data->at(0).at("sItemImage"), "first");
    ASSERT_TRUE(byTemplate.result && byTemplate.result->data);
    ASSERT_EQ(byTemplate.result->data->size(), 2u);
    EXPECT_EQ(byTemplate.result->data->at(0).at("sItemImage"), "first");
    EXPECT_EQ(byTemplate.result->data->at(1).at("sItemInfo"), "null");
    // Column values arrive as text, so the ids are converted before comparing; as strings "10"
    // would sort before "9".
    EXPECT_LT(std::stoi(byTemplate.result->data->at(0).at("id")), std::stoi(byTemplate.result->data->at(1).at("id")));
    ASSERT_TRUE(big.result && big.result->data);
    ASSERT_EQ(big.result->data->size(), 1u);
    EXPECT_EQ(big.result->data->at(0).at("sItemImage"), "big");
    EXPECT_EQ(big.result->data->at(0).count("sItemInfo"), 0u);

    int all = 0;
    // The -1 separates an answer without data from a callback that never ran, which leaves 0.
    db.getAllItemFromDB([&](const SQLResult& r) { all = r.data ? static_cast<int>(r.data->size()) : -1; });
    loop.advance(0);
    EXPECT_EQ(all, 2);
}

TEST_F(PictureDb, ARowStoredWithoutDetailsIsCompletedInPlaceOnce) {
    struct Write {
        std::optional<std::string> info;
        const char* image;
        const char* keptInfo;  // the row after the write
        const char* keptImage;
    };
    // The writes run in order on one row, so each expectation depends on the writes before it. The
    // first stores "null" with "chain", the second changes nothing, and the third brings details
    // and replaces both columns. From then on the row has details, so neither new details nor
    // another image alters it.
    const Write writes[] = {
        {std::nullopt, "chain", "null", "chain"},                          // a slot chain's thumbnail
        {std::nullopt, "chain again", "null", "chain"},                    // no details: nothing to complete
        {std::string(R"({"itemName":"Axe"})"), "bag", R"({"itemName":"Axe"})", "bag"},  // the bag completes it
        {std::string(R"({"itemName":"Other"})"), "later", R"({"itemName":"Axe"})", "bag"},
        {std::nullopt, "chain later", R"({"itemName":"Axe"})", "bag"},
    };
    std::string rowId;
    for (const Write& w : writes) {
        SCOPED_TRACE(w.image);
        db.insertToDB({"000000001", "K1001", w.info, w.image});
        Captured byId;
        db.getItemByItemId("000000001", "K1001", capture(byId));
        loop.advance(0);
        ASSERT_TRUE(byId.result && byId.result->data);
        ASSERT_EQ(byId.result->data->size(), 1u);
        const auto& row = byId.result->data->front();
        EXPECT_EQ(row.at("sItemInfo"), w.keptInfo);
        EXPECT_EQ(row.at("sItemImage"), w.keptImage);
        // The id seen after the first write must stay the same through the other four, which shows
        // the row is updated in place and not deleted and inserted again.
        if (rowId.empty()) rowId = row.at("id");
        EXPECT_EQ(row.at("id"), rowId);
    }
}

TEST_F(PictureDb, IdsWithQuotesAreBoundNotWritten) {
    // One id carries a double quote and the other closes a single-quoted literal and adds an
    // always-true condition, so pasting either into the SQL text would break the statement or
    // change its meaning.
    const std::string quote = "9\"00", apostrophe = "9'00' OR '1'='1";
    db.insertToDB({quote, apostrophe, std::nullopt, "q"});
    // This row gives the second lookup something to find if its ids were read as SQL: the OR
    // condition would then match every row, and miss would hold data.
    db.insertToDB({"plain", "plain", std::nullopt, "p"});
    Captured hit, miss;
    db.getItemByItemId(quote, apostrophe, capture(hit));
    db.getItemByItemId("x' OR '1'='1", "y\" OR \"1\"=\"1", capture(miss));
    loop.advance(0);
    ASSERT_TRUE(hit.result && hit.result->data);
    ASSERT_EQ(hit.result->data->size(), 1u);
    EXPECT_EQ(hit.result->data->at(0).at("sItemId"), quote);
    EXPECT_EQ(hit.data.itemTempId, apostrophe);
    ASSERT_TRUE(miss.result);
    EXPECT_FALSE(miss.result->data);
    // SQLite itself adds sqlite_sequence once a table uses AUTOINCREMENT, hence three names for
    // two tables.
    EXPECT_EQ(tables().size(), 3u);  // tbl_items, tbl_bigItems, sqlite_sequence: nothing dropped
}

TEST_F(PictureDb, ReopeningKeepsRowsAndABrokenFileGivesNoResult) {
    db.insertToDB({"1", "T", std::nullopt, "img"});
    // The insert is still waiting for a loop advance when the same file is reopened, so this also
    // checks that a pending write is not lost.
    db.openDatabase("qor_database.db");
    Captured kept;
    db.getItemFromDB("1", "T", capture(kept));
    loop.advance(0);
    ASSERT_TRUE(kept.result && kept.result->data);

    TempDataDir::write(tmp.root / "broken.db", "this is not a database file, not at all, no");
    LogCapture log;
    db.openDatabase("broken.db");
    Captured failed;
    db.getItemFromDB("1", "T", capture(failed));
    db.insertToDB({"1", "T", std::nullopt, "img"});
    int all = 0;
    // This callback takes a plain SQLResult and so cannot be told of a failure. On a broken file
    // it is not called at all, whereas the single lookup is called once with an empty result.
    db.getAllItemFromDB([&](const SQLResult&) { ++all; });
    loop.advance(0);
    EXPECT_EQ(failed.calls, 1);
    EXPECT_FALSE(failed.result);
    EXPECT_EQ(failed.data.itemTempId, "T");
    EXPECT_EQ(all, 0);
    EXPECT_GE(log.count("broken.db"), 1u);
}

TEST_F(PictureDb, ABrokenFileIsReplacedByTheNextWrite) {
    TempDataDir::write(tmp.root / "garbage.db", "this is not a database file, not at all, no");
    LogCapture log;
    db.openDatabase("garbage.db");
    Captured before;
    // The lookup is issued ahead of the writes, so it meets the file while it is still broken and
    // must fail; it does not wait for the replacement.
    db.getItemFromDB("1", "T", capture(before));
    db.insertToDB({"1", "T", std::nullopt, "small"});
    db.insertToDB({"2", "T", std::nullopt, "second"});
    db.insertBigItems({"1", "T", std::nullopt, "big"});
    loop.advance(0);
    // The second advance gives work queued during the first one its turn before the file is
    // inspected.
    loop.advance(0);
    EXPECT_EQ(before.calls, 1);
    EXPECT_FALSE(before.result);  // nothing stored can be read from the broken file
    // rfind with position 0 can match only at the very start, so a result of 0 means the file now
    // begins with the SQLite header text.
    EXPECT_EQ(TempDataDir::read(tmp.root / "garbage.db").rfind("SQLite format 3", 0), 0u);
    EXPECT_GE(log.count("garbage.db"), 2u);

    Captured small, big;
    db.getItemFromDB("1", "T", capture(small));
    db.getBigItemFromDB("1", "T", capture(big));
    loop.advance(0);
    ASSERT_TRUE(small.result && small.result->data);
    ASSERT_EQ(small.result->data->size(), 2u);  // every write given while the file was broken
    EXPECT_EQ(small.result->data->at(0).at("sItemImage"), "small");
    EXPECT_EQ(small.result->data->at(1).at("sItemImage"), "second");
    ASSERT_TRUE(big.result && big.result->data);
    EXPECT_EQ(big.result->data->at(0).at("sItemImage"), "big");
}

TEST_F(PictureDb, AWorkingDatabaseIsNeverReplacedWhenAWriteFails) {
    db.insertToDB({"1", "T", std::nullopt, "kept"});
    loop.advance(0);
    // Dropping the table makes the next insert fail while the file stays a valid database. If any
    // failed write led to a replacement, the row stored above would be gone.
    db.connection->execute("DROP TABLE tbl_bigItems");
    db.insertBigItems({"1", "T", std::nullopt, "fails"});
    loop.advance(0);
    loop.advance(0);
    Captured kept;
    db.getItemFromDB("1", "T", capture(kept));
    loop.advance(0);
    ASSERT_TRUE(kept.result && kept.result->data);
    EXPECT_EQ(kept.result->data->at(0).at("sItemImage"), "kept");
}
