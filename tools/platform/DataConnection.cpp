/*
 * Holds one SQLite connection with a cache of prepared statements keyed by SQL text, and registers
 * the SQL function metres on open. prepared finds or prepares a statement and records whether it
 * only reads; run binds the values, steps through the rows, converts each column to Json and lets
 * a Reset guard return the statement to its unbound state. A reading connection is also set
 * query_only and never keeps a writing statement, so run throws before executing one.
 */
#include "DataConnection.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "DataFileStart.h"
#include "GeoDistance.h"

namespace quorvi {

namespace {

using platform::Json;

// A null handle means SQLite could not allocate one, so no error text exists to read.
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

// metres(lon1, lat1, lon2, lat2) in SQL.
void metres(sqlite3_context* context, int, sqlite3_value** values) {
    sqlite3_result_double(context, metresBetween(sqlite3_value_double(values[0]), sqlite3_value_double(values[1]),
                                                 sqlite3_value_double(values[2]), sqlite3_value_double(values[3])));
}

// Booleans bind as 0 or 1, integers as 64-bit, other numbers as doubles, and every other kind,
// null included, as NULL.
void bind(sqlite3* db, sqlite3_stmt* statement, int index, const Json& value) {
    int status;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // SQLITE_TRANSIENT makes SQLite copy the text, so the Json may be released before the
        // statement steps.
        status =
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else if (value.is_boolean()) {
        status = sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0);
    } else if (value.is_number_integer()) {
        // The integer test comes before the general number test so integers are not bound as
        // doubles.
        status = sqlite3_bind_int64(statement, index, value.get<sqlite3_int64>());
    } else if (value.is_number()) {
        status = sqlite3_bind_double(statement, index, value.get<double>());
    } else {
        status = sqlite3_bind_null(statement, index);
    }
    if (status != SQLITE_OK) fail(db, "cannot bind parameter " + std::to_string(index));
}

Json columnValue(sqlite3_stmt* statement, int column) {
    // Goes by the stored type of this row's value, so one column can give numbers in one row and
    // text in another; BLOB and NULL both become null.
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
            // The byte count is used instead of the terminator, so text with embedded zero bytes
            // keeps its full length.
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                               static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        default:
            return nullptr;
    }
}

// A kept statement goes back reset and unbound, so it holds no read of the file open between
// calls and no value of the last one.
class Reset {
  public:
    explicit Reset(sqlite3_stmt* statement) : statement_(statement) {}
    ~Reset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Reset(const Reset&) = delete;
    Reset& operator=(const Reset&) = delete;

  private:
    sqlite3_stmt* statement_;
};

}  // namespace

DataConnection::DataConnection(const std::filesystem::path& file, Use use)
    : db_(DataFileStart::openFile(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)), use_(use) {
    // Registered as deterministic, so SQLite may reuse its result for equal arguments within a
    // statement.
    sqlite3_create_function(db_, "metres", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &metres, nullptr,
                            nullptr);
    // Should a change ever reach it, the file refuses it rather than taking it outside the writer.
    if (use_ == Use::read) sqlite3_exec(db_, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
}

DataConnection::~DataConnection() {
    for (auto& [sql, kept] : kept_) sqlite3_finalize(kept.statement);
    sqlite3_close(db_);
}

DataConnection::Kept& DataConnection::prepared(std::string_view sql) {
    const std::string text(sql);
    if (auto found = kept_.find(text); found != kept_.end()) return found->second;
    // Once the bound is reached, every cached statement is finalized at once; example: the 257th
    // distinct text clears all 256 and then becomes the only entry. References to earlier entries
    // become invalid.
    if (kept_.size() >= kKeptStatements) {
        for (auto& [unused, kept] : kept_) sqlite3_finalize(kept.statement);
        kept_.clear();
    }
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite the statement will be reused many times.
    if (sqlite3_prepare_v3(db_, text.data(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
        fail(db_, "cannot prepare \"" + text + "\"");
    }
    Kept kept{statement, sqlite3_stmt_readonly(statement) != 0};
    // A reading connection never runs it: only whether it reads is kept.
    if (use_ == Use::read && !kept.readsOnly) {
        sqlite3_finalize(statement);
        kept.statement = nullptr;
    }
    return kept_.emplace(text, kept).first->second;
}

bool DataConnection::readsOnly(std::string_view sql) {
    return prepared(sql).readsOnly;
}

std::vector<Json> DataConnection::run(std::string_view sql, const std::vector<Json>& bindings) {
    sqlite3_stmt* statement = prepared(sql).statement;
    if (statement == nullptr) throw std::logic_error("a change run on a reading connection: " + std::string(sql));
    // Built before binding, so the statement is reset and unbound even when a bind or step throws.
    Reset reset(statement);
    for (size_t i = 0; i < bindings.size(); ++i) bind(db_, statement, static_cast<int>(i + 1), bindings[i]);
    std::vector<Json> rows;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Json row = Json::object();
        const int columns = sqlite3_column_count(statement);
        for (int column = 0; column < columns; ++column)
            row[sqlite3_column_name(statement, column)] = columnValue(statement, column);
        rows.push_back(std::move(row));
    }
    // Any status other than SQLITE_DONE throws, and rows read before the failure are dropped.
    if (status != SQLITE_DONE) fail(db_, "cannot run \"" + std::string(sql) + "\"");
    return rows;
}

}  // namespace quorvi
