/*
 * Tests the keychain's password store. Entries are keyed by service and account and kept in one
 * owner-only file under the home Library folder. A store file that fails to parse is moved aside
 * to a .corrupt file instead of being overwritten. A temporary file left by an interrupted write
 * is removed on the next save.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/kits/Keychain.h"
#include "support/QuorviTest.h"

using namespace platform;

class KeychainTest : public QuorviTest {};

TEST_F(KeychainTest, ItemsAreKeyedByServiceAndAccount) {
    ASSERT_TRUE(Keychain::setPassword("one", "login", "alice"));
    ASSERT_TRUE(Keychain::setPassword("two", "login", "bob"));
    ASSERT_TRUE(Keychain::setPassword("three", "device", "alice"));
    // This uses the same service and account as the first call, so it replaces "one" instead of
    // adding an entry.
    ASSERT_TRUE(Keychain::setPassword("uno", "login", "alice"));

    EXPECT_EQ(Keychain::passwordForService("login", "alice"), "uno");
    EXPECT_EQ(Keychain::passwordForService("login", "bob"), "two");
    EXPECT_EQ(Keychain::passwordForService("device", "alice"), "three");
    // A known account under another service still finds nothing.
    EXPECT_FALSE(Keychain::passwordForService("device", "bob"));

    EXPECT_TRUE(Keychain::deletePassword("login", "alice"));
    // A second delete finds nothing and reports false.
    EXPECT_FALSE(Keychain::deletePassword("login", "alice"));
    EXPECT_FALSE(Keychain::passwordForService("login", "alice"));
    EXPECT_EQ(Keychain::passwordForService("login", "bob"), "two");
}

TEST_F(KeychainTest, StoreIsOnePrivateFileThatKeepsBinaryValues) {
    // The explicit length keeps the bytes a C string would cut at the leading NUL: ten written
    // bytes plus the literal's closing NUL make eleven.
    const std::string binary("\x00\xff\n\"quote\x01", 11);
    ASSERT_TRUE(Keychain::setPassword(binary, "svc", "acct"));

    struct stat info {};
    ASSERT_EQ(::stat(Keychain::filePath().c_str(), &info), 0);
    // The permission bits must be 0600, read and write for the owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(std::filesystem::path(Keychain::filePath()).parent_path(),
              std::filesystem::path(home()) / "Library");
    EXPECT_EQ(Keychain::passwordForService("svc", "acct"), binary);
}

TEST_F(KeychainTest, UnreadableStoreIsKeptAsideNotOverwritten) {
    { std::ofstream(Keychain::filePath()) << "{broken"; }
    // While the store cannot be parsed, reads and deletes fail instead of treating the store as
    // empty.
    EXPECT_FALSE(Keychain::passwordForService("svc", "acct"));
    EXPECT_FALSE(Keychain::deletePassword("svc", "acct"));

    ASSERT_TRUE(Keychain::setPassword("new", "svc", "acct"));
    EXPECT_EQ(Keychain::passwordForService("svc", "acct"), "new");
    std::ifstream kept(Keychain::filePath() + ".corrupt");
    std::string content((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    // The broken text survives byte for byte in the .corrupt file after the new value is saved.
    EXPECT_EQ(content, "{broken");
}

TEST_F(KeychainTest, AStoreNestedPastTheBoundIsKeptAsideAndATemporaryFileOfAKilledWriteGoes) {
    // These are a hundred thousand nested arrays, and the test expects them to be refused as
    // unreadable, like the broken text above, instead of being parsed.
    const std::string deep = "{\"items\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    { std::ofstream(Keychain::filePath()) << deep; }
    { std::ofstream(Keychain::filePath() + ".tmp.Qw12Er") << "{\"items\":["; }
    EXPECT_FALSE(Keychain::passwordForService("svc", "acct"));
    ASSERT_TRUE(Keychain::setPassword("new", "svc", "acct"));
    EXPECT_EQ(Keychain::passwordForService("svc", "acct"), "new");
    EXPECT_TRUE(std::filesystem::exists(Keychain::filePath() + ".corrupt"));
    // The leftover temporary file is gone after the successful save.
    EXPECT_FALSE(std::filesystem::exists(Keychain::filePath() + ".tmp.Qw12Er"));
}
