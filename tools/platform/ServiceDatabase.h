#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "DataConnection.h"
#include "DataFileStart.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// The services' SQLite file (write-ahead log). Every statement takes its values
// as bound parameters. Changes are serialised on one connection, so handlers on
// any connection thread may share one database, and transaction() keeps other
// threads' changes out of a change of several statements. A statement that
// changes nothing, outside a transaction, runs on one of a few reading
// connections instead, beside the changes and the other reads: it sees every
// change committed before it began. SQL may call metres(lon1, lat1, lon2,
// lat2), the distance between two positions in metres.
class ServiceDatabase {
  public:
    static constexpr std::string_view kFileName = DataFileStart::kFileName;

    // Opens folder/platform.sqlite once DataFileStart has made it ready (seeded, an older one set
    // aside). Throws std::runtime_error, changing nothing, when it cannot.
    explicit ServiceDatabase(const std::filesystem::path& folder);
    ~ServiceDatabase();
    ServiceDatabase(const ServiceDatabase&) = delete;
    ServiceDatabase& operator=(const ServiceDatabase&) = delete;

    // Each row is an object from column name to value (number, text or null).
    // Bindings are texts, numbers, booleans or null, in the order of the "?".
    std::vector<platform::Json> query(std::string_view sql, const std::vector<platform::Json>& bindings = {});
    std::optional<platform::Json> queryRow(std::string_view sql,
                                           const std::vector<platform::Json>& bindings = {});
    void execute(std::string_view sql, const std::vector<platform::Json>& bindings = {});

    // Runs work between BEGIN IMMEDIATE and COMMIT, alone among the changes; its
    // statements all run in it, its reads too. An exception rolls it back and
    // goes on to the caller. Called again inside work, it runs the inner work as
    // part of the outer transaction.
    void transaction(const std::function<void()>& work);

    // Reading connections at most: as many as the machine runs threads at once, from 2 to 8.
    static size_t readerLimit();
    // Reading connections opened so far.
    size_t readers() const;

  private:
    std::vector<platform::Json> run(std::string_view sql, const std::vector<platform::Json>& bindings);
    std::vector<platform::Json> runOnWriter(std::string_view sql, const std::vector<platform::Json>& bindings);
    bool knownChange(std::string_view sql);
    std::unique_ptr<DataConnection> takeReader();
    void giveBack(std::unique_ptr<DataConnection> reader);

    std::filesystem::path file_;
    std::unique_ptr<DataConnection> writer_;
    std::recursive_mutex mutex_;  // the writer's; a transaction's statements take it again
    int transactionDepth_ = 0;    // changed only by the thread holding mutex_
    std::atomic<std::thread::id> transactionThread_;

    mutable std::mutex readersMutex_;
    std::condition_variable readerFree_;
    std::vector<std::unique_ptr<DataConnection>> idleReaders_;
    size_t readersOpen_ = 0;
    std::mutex changesMutex_;
    std::unordered_set<std::string> changes_;  // the texts of changes run so far
};

// A column value as text: numbers as their decimal text, null as "".
std::string columnText(const platform::Json& value);
// A column value as a number; 0 for null and text.
double columnNumber(const platform::Json& value);
// Whether a customer of that id exists.
bool customerExists(ServiceDatabase& database, long long customerId);
// "【merchant】offer" describes itself by the offer text.
std::string offerText(const std::string& name);
// A LIKE pattern (ESCAPE '\\') finding the keyword anywhere; "%" and "_" in it match themselves.
std::string likePattern(const std::string& keyword);

}  // namespace quorvi
