#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvi {

// A data file as a server of an older seed leaves it: in write-ahead-log mode with its rows still
// in the log, which a reader holding the file open keeps from being folded in and removed.
class OlderDataFile {
  public:
    // Writes `rows` customers named "<tag>-<i>" into file; the reader holds it while this lives.
    OlderDataFile(const std::filesystem::path& file, const std::string& tag, int rows) {
        sqlite3* writer = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(writer,
                               "PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS customer "
                               "(customerid INTEGER PRIMARY KEY, nickname TEXT UNIQUE)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_open(file.c_str(), &reader_), SQLITE_OK);
        EXPECT_EQ(count(reader_, "SELECT COUNT(*) FROM customer"), 0);
        std::string script = "BEGIN;";
        for (int i = 1; i <= rows; ++i)
            script += "INSERT INTO customer (nickname) VALUES ('" + tag + "-" + std::to_string(i) + "');";
        EXPECT_EQ(sqlite3_exec(writer, (script + "COMMIT;").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(writer);
        std::filesystem::path log = file;
        log += "-wal";
        EXPECT_GT(std::filesystem::file_size(log), 0u) << "the rows should still be in the log";
    }
    ~OlderDataFile() { sqlite3_close(reader_); }
    OlderDataFile(const OlderDataFile&) = delete;
    OlderDataFile& operator=(const OlderDataFile&) = delete;

    sqlite3* reader() const { return reader_; }

    // The first column of the first row of sql as a number; -1 when it cannot be read.
    static long long count(sqlite3* db, const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        long long found = -1;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            found = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return found;
    }
    static long long count(const std::filesystem::path& file, const std::string& sql) {
        sqlite3* db = nullptr;
        long long found = -1;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) found = count(db, sql);
        sqlite3_close(db);
        return found;
    }
    // What SQLite's own check finds in the file: "ok" when it is sound.
    static std::string integrity(const std::filesystem::path& file) {
        sqlite3* db = nullptr;
        std::string found = "unreadable";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            found = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return found;
    }

    // The names in folder that hold part (".older": what was set aside), in order.
    static std::vector<std::string> namesWith(const std::filesystem::path& folder, const std::string& part) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().find(part) != std::string::npos)
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    sqlite3* reader_ = nullptr;
};

}  // namespace quorvi
