#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Json.h"

struct sqlite3;

namespace quorvi {

// The services' SQLite file. Every statement takes its values as bound
// parameters; calls are serialised, so handlers on any connection thread may
// share one database.
class ServiceDatabase {
  public:
    static constexpr std::string_view kFileName = "platform.sqlite";

    // Opens folder/platform.sqlite; a missing file is made from the seed first.
    // Throws std::runtime_error when the file cannot be opened or seeded.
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

  private:
    std::vector<platform::Json> run(std::string_view sql, const std::vector<platform::Json>& bindings);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

// A column value as text: numbers as their decimal text, null as "".
std::string columnText(const platform::Json& value);
// A LIKE pattern (ESCAPE '\\') finding the keyword anywhere; "%" and "_" in it match themselves.
std::string likePattern(const std::string& keyword);

}  // namespace quorvi
