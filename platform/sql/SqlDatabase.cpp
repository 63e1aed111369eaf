/*
 * Runs SQLite work as queued jobs on the event loop. open() and execute() wrap their work in a
 * closure, enqueue() appends it and postDrain() schedules one drain(), which runs the jobs in
 * order against the shared State. The connection, the queue and the flags live in State so that a
 * drain in progress can outlast the SqlDatabase, for example when a callback destroys it.
 */
#include "platform/sql/SqlDatabase.h"

#include <sqlite3.h>

#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/sql/SqlStatement.h"

namespace qor {

struct SqlDatabase::State {
    EventLoop* loop = nullptr;
    sqlite3* db = nullptr;
    std::string file;
    bool closed = false;
    bool drainPosted = false;
    std::deque<std::function<void(State&)>> jobs;

    ~State() { closeDb(); }
    void closeDb() {
        if (!db) return;
        // sqlite3_close refuses while statements are unfinalized; sqlite3_close_v2 then accepts
        // the handle and frees it once the last of them is finalized.
        if (sqlite3_close(db) != SQLITE_OK) {
            logWarn("SqlDatabase: closing ", file, " left statements open: ", sqlite3_errmsg(db));
            sqlite3_close_v2(db);
        }
        db = nullptr;
    }
};

namespace {

void postDrain(const std::shared_ptr<SqlDatabase::State>& state);

void drain(const std::weak_ptr<SqlDatabase::State>& weak) {
    std::shared_ptr<SqlDatabase::State> state = weak.lock();
    if (!state) return;
    // Cleared before the jobs run, so that a callback which queues more work can post the next
    // drain. If it stayed set, postDrain() would return early and that work would wait forever.
    state->drainPosted = false;
    // Only the jobs present now; ones their callbacks add wait for the next turn.
    size_t count = state->jobs.size();
    // With three jobs queued and the first adding a fourth, count is 3 and the fourth waits. The
    // closed test is repeated for each job because a callback may destroy the database.
    while (count-- > 0 && !state->closed && !state->jobs.empty()) {
        // Taken out of the queue before it runs, since the destructor clears the queue and would
        // otherwise destroy the closure being executed.
        auto job = std::move(state->jobs.front());
        state->jobs.pop_front();
        job(*state);
    }
    if (!state->closed && !state->jobs.empty()) postDrain(state);
}

void postDrain(const std::shared_ptr<SqlDatabase::State>& state) {
    if (state->drainPosted) return;
    state->drainPosted = true;
    // A weak pointer lets a drain still waiting in the loop find the state gone and do nothing.
    std::weak_ptr<SqlDatabase::State> weak = state;
    state->loop->post([weak] { drain(weak); });
}

SqlResult run(SqlDatabase::State& s, const std::string& sql, const std::vector<std::string>& params) {
    SqlResult result;
    if (!s.db) {
        result.error = "the database is not open";
        return result;
    }
    SqlStatement st(s.db, sql);
    // SQLite numbers parameters from 1, so params[0] goes to ?1. Binding stops at the first
    // failure.
    for (size_t i = 0; i < params.size() && st.ok(); ++i) st.bindText(static_cast<int>(i + 1), params[i]);
    if (!st.ok()) {
        result.error = st.error();
        return result;
    }
    for (;;) {
        SqlStatement::Step step = st.step();
        if (step == SqlStatement::Step::Done) break;
        if (step == SqlStatement::Step::Error) {
            result.error = st.error();
            // Rows read before the error are dropped, so a failed result carries no partial data.
            result.rows.clear();
            return result;
        }
        SqlRow row;
        // Columns that share a name share one entry, and the rightmost value stays.
        for (int c = 0; c < st.columnCount(); ++c) row[st.columnName(c)] = st.columnText(c).value_or("");
        result.rows.push_back(std::move(row));
    }
    result.ok = true;
    return result;
}

}  // namespace

SqlDatabase::SqlDatabase(EventLoop* loop) : state_(std::make_shared<State>()) {
    state_->loop = loop ? loop : &EventLoop::main();
}

SqlDatabase::~SqlDatabase() {
    // Jobs still queued are dropped without their callbacks being called; the flag stops a drain
    // that is running further up the stack.
    state_->closed = true;
    state_->jobs.clear();
    state_->closeDb();
}

void SqlDatabase::enqueue(std::function<void(State&)> job) {
    state_->jobs.push_back(std::move(job));
    postDrain(state_);
}

void SqlDatabase::open(std::filesystem::path file, std::function<void(bool)> done) {
    enqueue([file = std::move(file), done = std::move(done)](State& s) {
        // The old connection goes first, so a failed open leaves no database open rather than the
        // previous one.
        s.closeDb();
        s.file = file.string();
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(s.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        bool ok = rc == SQLITE_OK;
        if (!ok) {
            logError("SqlDatabase: cannot open ", s.file, ": ", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc),
                     "; check the data directory's permissions");
            // SQLite can hand back a handle even when opening fails, and it has to be closed too;
            // closing null does nothing.
            sqlite3_close(db);
            db = nullptr;
        } else {
            // Opening is lazy; reading the schema proves the file is a database.
            SqlStatement probe(db, "SELECT count(*) FROM sqlite_master");
            if (!probe.ok() || probe.step() != SqlStatement::Step::Row) {
                logError("SqlDatabase: ", s.file, " is not a usable database (", probe.error(),
                         "); its queries will fail; delete the file to have it made again");
                // The probe must be finalized before the close, which SQLite refuses while a
                // statement is open.
                probe.finalize();
                sqlite3_close(db);
                db = nullptr;
                ok = false;
            }
        }
        s.db = db;
        // Called after s.db is set, so isOpen() already gives the new answer inside the callback.
        if (done) done(ok);
    });
}

void SqlDatabase::execute(std::string sql, std::vector<std::string> params, Callback callback) {
    enqueue([sql = std::move(sql), params = std::move(params), callback = std::move(callback)](State& s) {
        SqlResult result = run(s, sql, params);
        if (!result.ok) logDebug("SqlDatabase: statement failed on ", s.file, ": ", result.error);
        if (callback) callback(std::move(result));
    });
}

bool SqlDatabase::isOpen() const { return state_->db != nullptr; }
size_t SqlDatabase::pendingCount() const { return state_->jobs.size(); }

}  // namespace qor
