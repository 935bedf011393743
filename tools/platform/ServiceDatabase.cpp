#include "ServiceDatabase.h"

#include "GeoDistance.h"

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DataFileStart.h"
#include "model/RecordReader.h"

namespace quorvi {

namespace {

using platform::Json;

[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

// metres(lon1, lat1, lon2, lat2) in SQL.
void metres(sqlite3_context* context, int, sqlite3_value** values) {
    sqlite3_result_double(context, metresBetween(sqlite3_value_double(values[0]), sqlite3_value_double(values[1]),
                                                 sqlite3_value_double(values[2]), sqlite3_value_double(values[3])));
}

sqlite3* openFile(const std::filesystem::path& file) {
    sqlite3* db = DataFileStart::openFile(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_create_function(db, "metres", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &metres, nullptr,
                            nullptr);
    return db;
}

void bind(sqlite3* db, sqlite3_stmt* statement, int index, const Json& value) {
    int status;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        status =
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else if (value.is_boolean()) {
        status = sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0);
    } else if (value.is_number_integer()) {
        status = sqlite3_bind_int64(statement, index, value.get<sqlite3_int64>());
    } else if (value.is_number()) {
        status = sqlite3_bind_double(statement, index, value.get<double>());
    } else {
        status = sqlite3_bind_null(statement, index);
    }
    if (status != SQLITE_OK) fail(db, "cannot bind parameter " + std::to_string(index));
}

Json columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                               static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        default:
            return nullptr;
    }
}

}  // namespace

ServiceDatabase::ServiceDatabase(const std::filesystem::path& folder) {
    DataFileStart::prepare(folder);
    const std::filesystem::path file = folder / kFileName;
    db_ = openFile(file);
    // Readers go on while a request writes.
    run("PRAGMA journal_mode = WAL", {});
}

ServiceDatabase::~ServiceDatabase() {
    sqlite3_close(db_);
}

std::vector<Json> ServiceDatabase::query(std::string_view sql, const std::vector<Json>& bindings) {
    return run(sql, bindings);
}

std::optional<Json> ServiceDatabase::queryRow(std::string_view sql, const std::vector<Json>& bindings) {
    std::vector<Json> rows = run(sql, bindings);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void ServiceDatabase::execute(std::string_view sql, const std::vector<Json>& bindings) {
    run(sql, bindings);
}

void ServiceDatabase::transaction(const std::function<void()>& work) {
    std::lock_guard lock(mutex_);
    if (transactionDepth_ > 0) {
        ++transactionDepth_;
        try {
            work();
        } catch (...) {
            --transactionDepth_;
            throw;
        }
        --transactionDepth_;
        return;
    }
    run("BEGIN IMMEDIATE", {});
    transactionDepth_ = 1;
    try {
        work();
    } catch (...) {
        transactionDepth_ = 0;
        run("ROLLBACK", {});
        throw;
    }
    transactionDepth_ = 0;
    run("COMMIT", {});
}

std::vector<Json> ServiceDatabase::run(std::string_view sql, const std::vector<Json>& bindings) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        fail(db_, "cannot prepare \"" + std::string(sql) + "\"");
    }
    std::vector<Json> rows;
    try {
        for (size_t i = 0; i < bindings.size(); ++i)
            bind(db_, statement, static_cast<int>(i + 1), bindings[i]);
        int status;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            Json row = Json::object();
            const int columns = sqlite3_column_count(statement);
            for (int column = 0; column < columns; ++column) {
                row[sqlite3_column_name(statement, column)] = columnValue(statement, column);
            }
            rows.push_back(std::move(row));
        }
        if (status != SQLITE_DONE) fail(db_, "cannot run \"" + std::string(sql) + "\"");
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
    sqlite3_finalize(statement);
    return rows;
}

std::string columnText(const Json& value) {
    return textValue(&value).value_or("");
}

double columnNumber(const Json& value) {
    return value.is_number() ? value.get<double>() : 0;
}

bool customerExists(ServiceDatabase& database, long long customerId) {
    return database.queryRow("SELECT customerid FROM customer WHERE customerid = ?", {customerId}).has_value();
}

std::string offerText(const std::string& name) {
    const std::string mark = "】";
    const size_t at = name.find(mark);
    return at == std::string::npos ? name : name.substr(at + mark.size());
}

std::string likePattern(const std::string& keyword) {
    std::string pattern = "%";
    for (char c : keyword) {
        if (c == '%' || c == '_' || c == '\\') pattern.push_back('\\');
        pattern.push_back(c);
    }
    return pattern + "%";
}

}  // namespace quorvi
