#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>

#include "support/QuorviTest.h"
#include "ServiceDatabase.h"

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

}  // namespace
