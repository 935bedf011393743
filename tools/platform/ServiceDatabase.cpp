/*
 * Owns one database file behind a single writing connection, held under mutex_, and a pool of
 * reading connections capped by readerLimit(). run() routes each statement: a read outside a
 * transaction goes to a borrowed reader, while a change, or any statement the transaction's own
 * thread runs, goes to the writer. Statements once found to change data are remembered in changes_
 * and skip the reader afterwards. transaction() counts its depth so nested calls share one
 * transaction, and only the outermost level begins, commits or rolls back.
 */
#include "ServiceDatabase.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "DataConnection.h"
#include "DataFileStart.h"
#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

ServiceDatabase::ServiceDatabase(const std::filesystem::path& folder) : file_(folder / kFileName) {
    DataFileStart::prepare(folder);
    writer_ = std::make_unique<DataConnection>(file_, DataConnection::Use::write);
    // Readers go on while a request writes.
    runOnWriter("PRAGMA journal_mode = WAL", {});
}

ServiceDatabase::~ServiceDatabase() = default;

size_t ServiceDatabase::readerLimit() {
    // hardware_concurrency() may report 0; the clamp still allows 2 readers, and never more than
    // 8.
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 8);
}

size_t ServiceDatabase::readers() const {
    std::lock_guard lock(readersMutex_);
    return readersOpen_;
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
    // mutex_ is held for the whole transaction, so writes from other threads wait until it commits
    // or rolls back.
    std::lock_guard lock(mutex_);
    // A nested call only runs its work inside the outer transaction; an exception passes up so the
    // outermost level rolls everything back.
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
    // From here this thread's statements, its reads too, run in the transaction.
    transactionThread_ = std::this_thread::get_id();
    struct Ended {
        ServiceDatabase& database;
        ~Ended() { database.transactionThread_ = std::thread::id(); }
    } ended{*this};
    // IMMEDIATE takes the write lock at once, before any statement of the work runs.
    runOnWriter("BEGIN IMMEDIATE", {});
    transactionDepth_ = 1;
    try {
        work();
    } catch (...) {
        transactionDepth_ = 0;
        runOnWriter("ROLLBACK", {});
        throw;
    }
    transactionDepth_ = 0;
    runOnWriter("COMMIT", {});
}

// A read outside a transaction waits for no change: it runs on a reading connection. A change
// waits for no read: it is known as one from its first run.
std::vector<Json> ServiceDatabase::run(std::string_view sql, const std::vector<Json>& bindings) {
    // transactionThread_ is read atomically because another thread may be setting it.
    if (transactionThread_.load() != std::this_thread::get_id() && !knownChange(sql)) {
        std::unique_ptr<DataConnection> reader = takeReader();
        struct Lent {
            ServiceDatabase& database;
            std::unique_ptr<DataConnection>& reader;
            // The reader goes back to the pool on every exit, also when its statement throws.
            ~Lent() { database.giveBack(std::move(reader)); }
        } lent{*this, reader};
        // A statement the reader finds not read-only is recorded and then falls through to the
        // writer.
        if (reader->readsOnly(sql)) return reader->run(sql, bindings);
        std::lock_guard lock(changesMutex_);
        // Clearing the whole set keeps it at most kKeptStatements long; a change dropped here is
        // only found again on its next run.
        if (changes_.size() >= DataConnection::kKeptStatements) changes_.clear();
        changes_.emplace(sql);
    }
    return runOnWriter(sql, bindings);
}

bool ServiceDatabase::knownChange(std::string_view sql) {
    std::lock_guard lock(changesMutex_);
    return changes_.contains(std::string(sql));
}

std::vector<Json> ServiceDatabase::runOnWriter(std::string_view sql, const std::vector<Json>& bindings) {
    std::lock_guard lock(mutex_);
    return writer_->run(sql, bindings);
}

std::unique_ptr<DataConnection> ServiceDatabase::takeReader() {
    std::unique_lock lock(readersMutex_);
    // Waits until an idle reader exists or fewer than the limit are open.
    readerFree_.wait(lock, [this] { return !idleReaders_.empty() || readersOpen_ < readerLimit(); });
    if (!idleReaders_.empty()) {
        std::unique_ptr<DataConnection> reader = std::move(idleReaders_.back());
        idleReaders_.pop_back();
        return reader;
    }
    // The slot is counted before the connection opens outside the lock, so concurrent callers
    // cannot pass the limit; a failed open gives the slot back and wakes one waiter.
    ++readersOpen_;
    lock.unlock();
    try {
        return std::make_unique<DataConnection>(file_, DataConnection::Use::read);
    } catch (...) {
        lock.lock();
        --readersOpen_;
        readerFree_.notify_one();
        throw;
    }
}

void ServiceDatabase::giveBack(std::unique_ptr<DataConnection> reader) {
    {
        std::lock_guard lock(readersMutex_);
        // Returned connections stay open, so readersOpen_ falls only when an open fails.
        idleReaders_.push_back(std::move(reader));
    }
    readerFree_.notify_one();
}

std::string columnText(const Json& value) {
    return textValue(&value).value_or("");
}

double columnNumber(const Json& value) {
    // Anything not a number, numeric text included, reads 0.
    return value.is_number() ? value.get<double>() : 0;
}

bool customerExists(ServiceDatabase& database, long long customerId) {
    return database.queryRow("SELECT customerid FROM customer WHERE customerid = ?", {customerId}).has_value();
}

std::string offerText(const std::string& name) {
    const std::string mark = "】";
    const size_t at = name.find(mark);
    // Keeps what follows the first "】": "【hot】Cut" gives "Cut", and a name without the mark stays
    // whole.
    return at == std::string::npos ? name : name.substr(at + mark.size());
}

std::string likePattern(const std::string& keyword) {
    std::string pattern = "%";
    for (char c : keyword) {
        // "50%" becomes "%50\%%"; the backslashes escape only in a LIKE that names '\' as its
        // ESCAPE, as SQLite sets none by default.
        if (c == '%' || c == '_' || c == '\\') pattern.push_back('\\');
        pattern.push_back(c);
    }
    return pattern + "%";
}

}  // namespace quorvi
