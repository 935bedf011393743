#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/foundation/Json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quorvi {

// One connection to the services' SQLite file with the statements it has prepared, each kept for
// the next call of the same SQL (the services' SQL is a fixed set of texts; past the bound the
// kept ones are let go). Used by one thread at a time. SQL may call metres(lon1, lat1, lon2, lat2),
// the distance between two positions in metres.
class DataConnection {
  public:
    static constexpr size_t kKeptStatements = 256;

    // Opens the file; throws std::runtime_error when it cannot. A reading connection runs only
    // statements that change nothing.
    enum class Use { write, read };
    DataConnection(const std::filesystem::path& file, Use use);
    ~DataConnection();
    DataConnection(const DataConnection&) = delete;
    DataConnection& operator=(const DataConnection&) = delete;

    // Whether sql changes nothing: a reading connection runs only such.
    bool readsOnly(std::string_view sql);
    // Runs sql with the bindings (texts, numbers, booleans or null, in the order of the "?"); each
    // row an object from column name to value (number, text or null). Throws on failure.
    std::vector<platform::Json> run(std::string_view sql, const std::vector<platform::Json>& bindings);

  private:
    struct Kept {
        sqlite3_stmt* statement = nullptr;
        bool readsOnly = false;
    };
    Kept& prepared(std::string_view sql);

    sqlite3* db_ = nullptr;
    Use use_;
    std::unordered_map<std::string, Kept> kept_;
};

}  // namespace quorvi
