#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "OlderDataFile.h"
#include "ServiceDatabase.h"
#include "support/QuorviTest.h"

using namespace quorvi;

namespace {

using ServiceDatabaseTest = QuorviTest;

// A data folder kept from an earlier build holds tables of an older seed: the services would
// fail on its missing columns request by request, so it is set aside whole and made afresh.
TEST_F(ServiceDatabaseTest, AFileFromAnOlderSeedIsKeptAsideAndTheDatabaseMadeAfresh) {
    const std::filesystem::path folder = home() + "/platform";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / ServiceDatabase::kFileName;
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &old), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(old, "CREATE TABLE review_photo (photoid INTEGER PRIMARY KEY); "
                                "INSERT INTO review_photo VALUES (7);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(old);

    {
        ServiceDatabase database(folder);
        EXPECT_NO_THROW(database.query("SELECT uploadtime FROM review_photo LIMIT 1"));
        EXPECT_TRUE(database.queryRow("SELECT customerid FROM customer WHERE customerid = 10001").has_value());
    }
    std::filesystem::path older = file;
    older += ".older";
    ASSERT_TRUE(std::filesystem::exists(older));
    ASSERT_EQ(sqlite3_open(older.c_str(), &old), SQLITE_OK);
    int kept = 0;
    sqlite3_exec(
        old, "SELECT photoid FROM review_photo",
        [](void* count, int, char**, char**) { ++*static_cast<int*>(count); return 0; }, &kept, nullptr);
    sqlite3_close(old);
    EXPECT_EQ(kept, 1);

    // A file of the current seed is opened as it is, with what the services wrote in it.
    {
        ServiceDatabase database(folder);
        database.execute("UPDATE customer SET nickname = ? WHERE customerid = 10001", {"留下"});
    }
    ServiceDatabase reopened(folder);
    EXPECT_EQ(reopened.queryRow("SELECT nickname FROM customer WHERE customerid = 10001")->value("nickname", ""),
              "留下");
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

// The names a data folder holds besides the database and its log.
std::vector<std::string> setAsideNames(const std::filesystem::path& folder) {
    return OlderDataFile::namesWith(folder, ".older");
}

// What a fresh database must be: sound, seeded, writable, and nothing of an older file in it.
void expectFresh(const std::filesystem::path& folder) {
    ServiceDatabase database(folder);
    EXPECT_EQ(database.queryRow("PRAGMA integrity_check")->value("integrity_check", ""), "ok");
    EXPECT_FALSE(database.queryRow("SELECT customerid FROM customer WHERE nickname LIKE 'old%'"));
    EXPECT_TRUE(database.queryRow("SELECT customerid FROM customer WHERE customerid = 10001"));
    EXPECT_NO_THROW(database.execute("UPDATE customer SET nickname = ? WHERE customerid = 10001", {"新"}));
}

// A server of an older seed may still have its file open; its last rows are then in the log beside
// the file, and a fresh database given that log would read them as its own pages.
TEST_F(ServiceDatabaseTest, AnOlderFileHeldByAReaderIsSetAsideWithItsLogUnderANameOfItsOwn) {
    const std::filesystem::path folder = home() + "/platform";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / ServiceDatabase::kFileName;
    std::vector<std::unique_ptr<OlderDataFile>> olders;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove(file);  // the fresh one of the round before, closed
        olders.push_back(std::make_unique<OlderDataFile>(file, "old" + std::to_string(round), 300));
        ASSERT_NO_THROW(expectFresh(folder));
    }
    EXPECT_EQ(setAsideNames(folder), (std::vector<std::string>{"platform.sqlite.older", "platform.sqlite.older-2",
                                                                "platform.sqlite.older-2-shm", "platform.sqlite.older-2-wal",
                                                                "platform.sqlite.older-3", "platform.sqlite.older-3-shm",
                                                                "platform.sqlite.older-3-wal", "platform.sqlite.older-shm",
                                                                "platform.sqlite.older-wal"}));
    const char* asides[] = {".older", ".older-2", ".older-3"};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::filesystem::path aside = withSuffix(file, asides[round]);
        EXPECT_EQ(OlderDataFile::integrity(aside), "ok");
        const std::string mine = "SELECT COUNT(*) FROM customer WHERE nickname LIKE 'old" + std::to_string(round) + "-%'";
        EXPECT_EQ(OlderDataFile::count(aside, mine), 300);
        EXPECT_EQ(OlderDataFile::count(aside, "SELECT COUNT(*) FROM customer"), 300);
        // The reader goes on with the file it held, under its new name.
        EXPECT_EQ(OlderDataFile::count(olders[static_cast<size_t>(round)]->reader(), mine), 300);
    }
}

// Deleting the file to start afresh while a server had it open leaves its log behind.
TEST_F(ServiceDatabaseTest, ALogLeftWithoutItsDatabaseIsKeptAsideAndNeverReadIntoAFreshOne) {
    const std::filesystem::path folder = home() + "/platform";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / ServiceDatabase::kFileName;
    OlderDataFile older(file, "old", 300);
    const auto logSize = std::filesystem::file_size(withSuffix(file, "-wal"));
    std::filesystem::remove(file);

    ASSERT_NO_THROW(expectFresh(folder));
    EXPECT_EQ(std::filesystem::file_size(withSuffix(file, ".older-wal")), logSize);
    EXPECT_FALSE(std::filesystem::exists(withSuffix(file, ".older")));
}

// Where an older file cannot be set aside safely the start is refused with what to do, and the file
// stays as it was with everything in it.
TEST_F(ServiceDatabaseTest, AnOlderFileThatCannotBeSetAsideSafelyStopsTheStartAndStaysWhole) {
    const std::filesystem::path folder = home() + "/platform";
    const std::filesystem::path file = folder / ServiceDatabase::kFileName;
    using std::filesystem::perms;
    const struct {
        const char* what;
        std::function<std::function<void()>(sqlite3* reader)> hold;  // returns what lets go
        const char* said;
    } cases[] = {
        {"the file marked read-only",
         [&](sqlite3*) {
             std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
             return [&] { std::filesystem::permissions(file, perms::owner_read | perms::owner_write); };
         },
         "is read-only"},
        {"the folder marked read-only",
         [&](sqlite3*) {
             std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec);
             return [&] { std::filesystem::permissions(folder, perms::owner_all); };
         },
         "cannot write in"},
        {"another process writing it",
         [&](sqlite3* reader) {
             EXPECT_EQ(sqlite3_exec(reader, "BEGIN IMMEDIATE; INSERT INTO customer (nickname) VALUES ('old-new')",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             return [reader] { EXPECT_EQ(sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); };
         },
         "another process is writing"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        OlderDataFile older(file, "old", 300);
        const std::function<void()> letGo = item.hold(older.reader());
        try {
            ServiceDatabase database(folder);
            ADD_FAILURE() << "started";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(item.said), std::string::npos) << error.what();
        }
        letGo();
        EXPECT_TRUE(setAsideNames(folder).empty());
        EXPECT_GE(OlderDataFile::count(file, "SELECT COUNT(*) FROM customer WHERE nickname LIKE 'old-%'"), 300);
        EXPECT_EQ(OlderDataFile::integrity(file), "ok");
    }
    // Let go of, the same file is set aside whole and the server starts.
    ASSERT_NO_THROW(expectFresh(folder));
    EXPECT_EQ(OlderDataFile::count(withSuffix(file, ".older"), "SELECT COUNT(*) FROM customer"), 301);
}

// A seeding file is its process's own until that process is gone: a start removes the ones no
// process holds, and leaves alone one a process is still making.
TEST_F(ServiceDatabaseTest, ASeedingFileLeftByAStoppedStartIsRemovedAndOneBeingMadeIsNot) {
    const std::filesystem::path folder = home() + "/platform";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / ServiceDatabase::kFileName;
    const std::filesystem::path beingMade = withSuffix(file, ".seeding-4000001");
    for (const char* name : {".seeding-4000001", ".seeding-4000002", ".seeding-4000002-journal"})
        std::ofstream(withSuffix(file, name)) << "half a seed";
    const int descriptor = ::open(beingMade.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::flock(descriptor, LOCK_EX), 0);

    ASSERT_NO_THROW(expectFresh(folder));
    EXPECT_EQ(OlderDataFile::namesWith(folder, ".seeding"),
              std::vector<std::string>{"platform.sqlite.seeding-4000001"});
    ::close(descriptor);
}

// A read outside a transaction waits for no change: while another thread's change is open it
// goes on and sees what was committed before, and once the change is committed it sees that. The
// thread making the change reads its own.
TEST_F(ServiceDatabaseTest, AReadGoesOnBesideAnOpenChangeAndSeesWhatWasCommitted) {
    const std::filesystem::path folder = home() + "/platform";
    std::filesystem::create_directories(folder);
    ServiceDatabase database(folder);
    const auto nickname = [&database] {
        return database.queryRow("SELECT nickname FROM customer WHERE customerid = 10001")->value("nickname", "");
    };
    const std::string before = nickname();
    std::promise<std::string> readBeside;
    std::future<std::string> read = readBeside.get_future();
    std::string readWithin;
    bool besideInTime = false;
    std::thread beside;
    database.transaction([&] {
        database.execute("UPDATE customer SET nickname = ? WHERE customerid = 10001", {"改过"});
        readWithin = nickname();
        beside = std::thread([&] { readBeside.set_value(nickname()); });
        // Were the read to wait for this change, it would come only after it.
        besideInTime = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    });
    beside.join();
    EXPECT_TRUE(besideInTime);
    EXPECT_EQ(read.get(), before);
    EXPECT_EQ(readWithin, "改过");
    EXPECT_EQ(nickname(), "改过");
}

// Many threads reading at once share a few connections; each statement, kept for the next call of
// its SQL, starts afresh: no value of the last call, and a failed one runs again.
TEST_F(ServiceDatabaseTest, ReadsShareAFewConnectionsAndEachStatementStartsAfresh) {
    const std::filesystem::path folder = home() + "/platform";
    std::filesystem::create_directories(folder);
    ServiceDatabase database(folder);
    std::atomic<int> wrong = 0;
    std::vector<std::thread> readers;
    for (int i = 0; i < 32; ++i)
        readers.emplace_back([&database, &wrong, i] {
            for (int n = 0; n < 20; ++n)
                if (database.queryRow("SELECT ? AS n", {i * 100 + n})->value("n", -1) != i * 100 + n) ++wrong;
        });
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(database.readers(), 1u);
    EXPECT_LE(database.readers(), ServiceDatabase::readerLimit());

    EXPECT_TRUE(database.queryRow("SELECT ? AS a", {7})->at("a") == 7);
    EXPECT_TRUE(database.queryRow("SELECT ? AS a")->at("a").is_null());
    const char* insert = "INSERT INTO favorite (customerid, type, itemid, addtime) VALUES (10001, 2, ?, '')";
    EXPECT_NO_THROW(database.execute(insert, {2030}));
    EXPECT_THROW(database.execute(insert, {2030}), std::runtime_error);
    EXPECT_NO_THROW(database.execute(insert, {2031}));
    EXPECT_EQ(database.query("SELECT itemid FROM favorite WHERE customerid = 10001 AND itemid IN (2030, 2031)").size(),
              2u);
}

}  // namespace
