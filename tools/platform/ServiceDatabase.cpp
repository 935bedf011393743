#include "ServiceDatabase.h"

#include "GeoDistance.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "SeedSql.h"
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

sqlite3* openFile(const std::filesystem::path& file, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_create_function(db, "metres", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &metres, nullptr,
                            nullptr);
    return db;
}

// Names the seed a database was made from (its user_version), so a file from an older seed,
// whose tables the services no longer match, is set aside rather than failing request by request.
int seedVersion() {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : SeedSql::text()) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash & 0x7fffffffu) | 1;
}

// The files SQLite keeps beside a database. They hold part of it: one left beside a fresh
// database of the same name would be read into it.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path named = file;
    named += std::string(suffix);
    return named;
}

bool present(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

bool companionPresent(const std::filesystem::path& file) {
    return std::ranges::any_of(kCompanions, [&](std::string_view suffix) { return present(withSuffix(file, suffix)); });
}

// A file or folder marked read-only is left as it is, even by a process that could write it anyway.
bool writable(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(path.c_str(), W_OK) == 0;
}

void refuseReadOnly(const std::filesystem::path& file) {
    for (std::string_view suffix : {std::string_view(), kCompanions[0], kCompanions[1], kCompanions[2]}) {
        const std::filesystem::path part = withSuffix(file, suffix);
        if (present(part) && !writable(part))
            throw std::runtime_error(part.string() + " is read-only; make it writable or move it away, and start again");
    }
}

// Gives the database and its companions the first free name of platform.sqlite.older,
// .older-2, ..., never over an earlier one. Every part gets its new name before any loses its
// old one, and the database loses its last, so an interruption never leaves an old log beside
// a fresh database; a reader still holding the files goes on with them under their new names.
std::filesystem::path setAside(const std::filesystem::path& file) {
    const bool hasDatabase = present(file);
    for (int n = 1;; ++n) {
        const std::filesystem::path aside = withSuffix(file, n == 1 ? ".older" : ".older-" + std::to_string(n));
        std::error_code error;
        // A set-aside of this same file that was interrupted is finished under its name.
        const bool resumed = hasDatabase && present(aside) && std::filesystem::equivalent(file, aside, error);
        const bool taken = present(aside) || companionPresent(aside);
        if (taken && !resumed) continue;
        for (std::string_view suffix : {std::string_view(), kCompanions[0], kCompanions[1], kCompanions[2]}) {
            const std::filesystem::path from = withSuffix(file, suffix);
            const std::filesystem::path to = withSuffix(aside, suffix);
            if (!present(from) || ::link(from.c_str(), to.c_str()) == 0) continue;
            const int failure = errno;
            if (failure == EEXIST && std::filesystem::equivalent(from, to, error)) continue;
            throw std::runtime_error("cannot set " + from.string() + " aside as " + to.string() + ": " +
                                     std::strerror(failure) + "; nothing was removed");
        }
        for (std::string_view suffix : {kCompanions[0], kCompanions[1], kCompanions[2], std::string_view()}) {
            const std::filesystem::path from = withSuffix(file, suffix);
            if (::unlink(from.c_str()) != 0 && errno != ENOENT)
                throw std::runtime_error("cannot remove " + from.string() + " after keeping it as " +
                                         withSuffix(aside, suffix).string() + ": " + std::strerror(errno));
        }
        return aside;
    }
}

enum class Inspection { current, setAside, changed };

// Sets the file aside when an older seed made it. A writer of another process holds it back:
// moved under it, the writer would go on in the set-aside file while this one starts afresh, so
// the start is refused instead.
Inspection setAsideIfOlder(const std::filesystem::path& file, std::filesystem::path& aside) {
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(openFile(file, SQLITE_OPEN_READWRITE), &sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    const bool isDatabase = sqlite3_prepare_v2(db.get(), "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
                            sqlite3_step(statement) == SQLITE_ROW;
    const int version = isDatabase ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (version == seedVersion()) return Inspection::current;
    refuseReadOnly(file);
    if (isDatabase) {
        const int begun = sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (begun == SQLITE_BUSY || begun == SQLITE_LOCKED)
            throw std::runtime_error(file.string() + " was made from an older seed and another process is writing it "
                                     "(a quorvi-platform still running on this folder?); stop that and start again");
    }
    int moved = 0;
    sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    // Another server starting on this folder set it aside first.
    if (moved) return Inspection::changed;
    aside = setAside(file);
    // Closed under its new name, the old file is neither checkpointed nor has its log removed.
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return Inspection::setAside;
}

// Seeds a file of its own and links it into place, so an interrupted seeding never leaves a
// half-filled database behind and a database another process placed meanwhile is never
// replaced; false when one was there first.
bool seed(const std::filesystem::path& file) {
    const std::filesystem::path seeding = withSuffix(file, ".seeding-" + std::to_string(::getpid()));
    std::filesystem::remove(seeding);
    sqlite3* db = openFile(seeding);
    std::string script = "BEGIN;\n" + std::string(SeedSql::text()) + "\nPRAGMA user_version = " +
                         std::to_string(seedVersion()) + ";\nCOMMIT;";
    char* error = nullptr;
    if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        sqlite3_close(db);
        std::filesystem::remove(seeding);
        throw std::runtime_error("cannot seed " + file.string() + ": " + message);
    }
    sqlite3_close(db);
    const bool placed = ::link(seeding.c_str(), file.c_str()) == 0;
    const int failure = errno;
    std::filesystem::remove(seeding);
    if (!placed && failure != EEXIST)
        throw std::runtime_error("cannot place the seeded " + file.string() + ": " + std::strerror(failure));
    return placed;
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
    std::filesystem::create_directories(folder);
    if (!writable(folder))
        throw std::runtime_error("cannot write in " + folder.string() + "; make it writable and start again");
    const std::filesystem::path file = folder / kFileName;
    // Goes round again only when another process starting on this folder placed or moved the file meanwhile.
    for (int round = 0;; ++round) {
        if (round == 10) throw std::runtime_error("cannot settle " + file.string() + ": other processes keep changing it");
        std::filesystem::path aside;
        if (present(file)) {
            const Inspection found = setAsideIfOlder(file, aside);
            if (found == Inspection::current) break;
            if (found == Inspection::changed) continue;
            std::cerr << "quorvi-platform: " << file.string() << " was made from an older seed; kept as "
                      << aside.string() << ", seeding afresh\n";
        } else if (companionPresent(file)) {
            aside = setAside(file);
            std::cerr << "quorvi-platform: the log of a removed " << file.string() << " was left behind; kept as "
                      << aside.string() << "-wal/-shm/-journal, seeding afresh\n";
        }
        if (seed(file)) break;
    }
    refuseReadOnly(file);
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
