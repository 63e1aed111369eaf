/*
 * Drives SqlDatabase and SqlStatement against real SQLite, with ManualLoop standing in for the
 * event loop. Calls to open and execute only queue work; nothing reaches a callback until
 * ml.advance(0) runs the loop, so the tests queue first, advance once, then check what the
 * callbacks recorded. The last test leaves the loop out and steps statements directly on an
 * in-memory connection.
 */
#include "platform/sql/SqlDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/sql/SqlStatement.h"
#include "tests_support/ManualLoop.h"
#include "unit/platform/store/TempDataDir.h"

using qor::SqlDatabase;
using qor::SqlResult;
using qor::SqlStatement;

TEST(SqlDatabase, WorkWaitsForTheOpenAndRunsInOrderNeverInsideTheCall) {
    TempDataDir tmp;
    std::filesystem::create_directories(tmp.root);
    ManualLoop ml;
    SqlDatabase db(&ml.loop);
    std::vector<std::string> order;
    // Given before the open: it must wait for it.
    db.execute("CREATE TABLE t (v TEXT)", {}, [&](SqlResult r) { order.push_back(r.ok ? "create" : "create-failed"); });
    db.open(tmp.root / "a.db", [&](bool ok) { order.push_back(ok ? "open" : "open-failed"); });
    db.execute("CREATE TABLE t (v TEXT)", {}, [&](SqlResult r) { order.push_back(r.ok ? "create" : "create-failed"); });
    // The text goes in as the bound parameter ?1, so its quotes need no escaping and must come
    // back unchanged.
    db.execute("INSERT INTO t VALUES (?1)", {"it's \"quoted\""}, [&](SqlResult r) { order.push_back(r.ok ? "insert" : "insert-failed"); });
    std::vector<qor::SqlRow> rows;
    db.execute("SELECT v FROM t", {}, [&](SqlResult r) {
        rows = r.rows;
        order.push_back("select");
    });
    // Still empty after five queued calls: a callback that ran inside execute or open would show
    // up here.
    EXPECT_TRUE(order.empty());
    ml.advance(0);
    // The first CREATE fails because its turn comes before the open. That is also why the
    // identical CREATE after the open succeeds: no table t exists yet.
    EXPECT_EQ(order, (std::vector<std::string>{"create-failed", "open", "create", "insert", "select"}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("v"), "it's \"quoted\"");
}

TEST(SqlDatabase, FileThatIsNotADatabaseFailsEveryQueryWithoutCrashing) {
    TempDataDir tmp;
    TempDataDir::write(tmp.root / "bad.db", std::string(4096, 'G'));
    ManualLoop ml;
    SqlDatabase db(&ml.loop);
    LogCapture log;
    // Starts true so that a callback that never runs fails the test as well.
    bool opened = true;
    int failures = 0;
    db.open(tmp.root / "bad.db", [&](bool ok) { opened = ok; });
    db.execute("CREATE TABLE IF NOT EXISTS t (v TEXT)", {}, [&](SqlResult r) { failures += !r.ok; });
    // Adds 1 only if the query failed and also returned no rows; with the CREATE before it, the
    // total must be 2.
    db.execute("SELECT * FROM t", {}, [&](SqlResult r) { failures += !r.ok && r.rows.empty(); });
    ml.advance(0);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(failures, 2);
    // One line for the file, although two queries failed on it.
    EXPECT_EQ(log.count("not a usable database"), 1u);
}

TEST(SqlDatabase, ErrorsAreResultsAndDestroyingDropsPendingCallbacks) {
    TempDataDir tmp;
    std::filesystem::create_directories(tmp.root);
    ManualLoop ml;
    auto db = std::make_unique<SqlDatabase>(&ml.loop);
    SqlResult syntax, missingTable;
    db->open(tmp.root / "c.db");
    db->execute("SELEKT nonsense", {}, [&](SqlResult r) { syntax = r; });
    db->execute("SELECT * FROM none WHERE a = ?1", {"x"}, [&](SqlResult r) { missingTable = r; });
    int late = 0;
    db->execute("SELECT 1", {}, [&](SqlResult) {
        ++late;
        db.reset();  // a callback may end its own database
    });
    // Queued behind the callback that destroys the database, so it must be dropped and late stays
    // at 1.
    db->execute("SELECT 2", {}, [&](SqlResult) { ++late; });
    ml.advance(0);
    EXPECT_FALSE(syntax.ok);
    EXPECT_FALSE(syntax.error.empty());
    EXPECT_FALSE(missingTable.ok);
    EXPECT_EQ(late, 1);
    EXPECT_FALSE(db);

    SqlDatabase other(&ml.loop);
    other.open(tmp.root / "d.db");
    other.execute("SELECT 1", {}, [&](SqlResult) { ++late; });
    {
        // Destroyed before the loop runs, so its callback never fires. Only the one from other
        // does, taking late from 1 to 2.
        SqlDatabase gone(&ml.loop);
        gone.execute("SELECT 1", {}, [&](SqlResult) { ++late; });
    }
    ml.advance(0);
    EXPECT_EQ(late, 2);
}

TEST(SqlStatement, ChecksEveryStep) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    {
        SqlStatement bad(raw, "NOT SQL");
        // A failed prepare still leaves an object that can be called: step reports Error and
        // binding returns false.
        EXPECT_FALSE(bad.ok());
        EXPECT_EQ(bad.step(), SqlStatement::Step::Error);
        EXPECT_FALSE(bad.bindText(1, "x"));

        SqlStatement create(raw, "CREATE TABLE t (v TEXT NOT NULL)");
        EXPECT_EQ(create.step(), SqlStatement::Step::Done);
        SqlStatement insert(raw, "INSERT INTO t VALUES (?1)");
        // The statement has the single parameter ?1, so index 2 is refused.
        EXPECT_FALSE(insert.bindText(2, "out of range"));
        EXPECT_TRUE(insert.reset());
        EXPECT_TRUE(insert.bindNull(1));
        EXPECT_EQ(insert.step(), SqlStatement::Step::Error);  // NOT NULL
        // SQLite wants a reset between a step and new bindings, even when the step failed.
        EXPECT_TRUE(insert.reset());
        EXPECT_TRUE(insert.bindText(1, "a"));
        EXPECT_EQ(insert.step(), SqlStatement::Step::Done);
        SqlStatement select(raw, "SELECT v, NULL AS n FROM t");
        ASSERT_EQ(select.step(), SqlStatement::Step::Row);
        EXPECT_EQ(select.columnName(0), "v");
        EXPECT_EQ(select.columnText(0), "a");
        // SQL NULL reads as no value, not as text.
        EXPECT_FALSE(select.columnText(1));
        EXPECT_EQ(select.step(), SqlStatement::Step::Done);
        SqlStatement moved = std::move(select);
        EXPECT_TRUE(moved.ok());
        // The move hands over the statement, leaving the source not ok, so it is finalized once.
        EXPECT_FALSE(select.ok());
    }
    // SQLite answers SQLITE_BUSY here while a statement is still open, hence the inner block that
    // ends them first.
    EXPECT_EQ(sqlite3_close(raw), SQLITE_OK);  // every statement was finalized
}
