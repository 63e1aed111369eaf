// SqlDatabase: an SQLite connection used asynchronously from the event loop. open() and execute()
// only queue work; the work runs on a later turn of the loop, in the order it was given (so
// statements given before the open completes wait for it), and each callback runs on the loop
// thread right after its statement, never inside the call that queued it. A file that is not a
// database is logged once at open, and every statement on it fails. Main thread only.
#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace qor {

class EventLoop;

// One result row: column name to value (SQL NULL reads as empty text).
using SqlRow = std::map<std::string, std::string>;

struct SqlResult {
    bool ok = false;
    std::string error;
    // Every row of the statement, in the order SQLite returned them.
    std::vector<SqlRow> rows;
};

class SqlDatabase {
public:
    using Callback = std::function<void(SqlResult)>;

    explicit SqlDatabase(EventLoop* loop = nullptr);
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    // Opens (creating if absent) the file; a connection opened earlier is closed once the statements
    // given before this call have run. done(ok) is optional.
    void open(std::filesystem::path file, std::function<void(bool ok)> done = {});
    // Runs one statement with its parameters bound in order (?1, ?2, ...); callback is optional.
    void execute(std::string sql, std::vector<std::string> params = {}, Callback callback = {});

    // True once an open has completed on a file that is a database.
    bool isOpen() const;
    size_t pendingCount() const;

    struct State;

private:
    void enqueue(std::function<void(State&)> job);
    std::shared_ptr<State> state_;
};

}  // namespace qor
