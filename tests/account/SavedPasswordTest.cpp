/*
 * Tests moving a plaintext password from user defaults into the keychain when the app delegate
 * reads the saved login. defaultsFileText flushes the defaults and reads their file from disk, so
 * the tests can show the password text has left the stored file and not just the in-memory key.
 * The first test recreates what an older version left behind, runs readUserLoginInfo, checks the
 * move and then restarts. The second checks that the move happens without a saved login, and that
 * SavedPassword's store and forget use the keychain.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "account/AccountTest.h"
#include "account/SavedPassword.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/Keychain.h"
#include "service/CacheUtil.h"

using namespace platform;
using namespace quorvi;

namespace {

class SavedPasswordTest : public AccountTest {
  protected:
    static std::string defaultsFileText() {
        // Flushing first makes the file hold every pending write before it is read.
        UserDefaults::standardUserDefaults().flush();
        std::ifstream file(UserDefaults::standardUserDefaults().filePath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(SavedPasswordTest, APasswordAnOlderVersionLeftInTheDefaultsMovesToTheKeychainAtStartUp) {
    // What an older version left behind: the login and the password in plain text.
    CacheUtil::writeCache(loginAnswer(), "cache_login_info.plist");
    UserDefaults::standardUserDefaults().setString("13812345678", "last_username");
    UserDefaults::standardUserDefaults().setString("plain secret", "last_password");
    UserDefaults::standardUserDefaults().flush();
    // This precondition matters: without it, the later check that the text is absent would pass
    // even if it had never been written.
    ASSERT_NE(defaultsFileText().find("plain secret"), std::string::npos);

    auto delegate = std::make_shared<AppDelegate>();
    delegate->readUserLoginInfo();
    ASSERT_TRUE(delegate->loginInfo());
    EXPECT_EQ(delegate->loginInfo()->passWord, "plain secret") << "the saved login still restores";
    EXPECT_EQ(SavedPassword::stored(), "plain secret");
    // The key is removed, not just emptied, while last_username stays as it was.
    EXPECT_FALSE(UserDefaults::standardUserDefaults().hasKey("last_password"));
    EXPECT_EQ(defaultsFileText().find("plain secret"), std::string::npos) << "the file no longer holds it";
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("last_username"), "13812345678");

    // Once moved, a later start reads it from the keychain alone.
    restartDefaults();
    auto later = std::make_shared<AppDelegate>();
    // With the defaults key gone, this later delegate can only have found the password in the
    // keychain.
    later->readUserLoginInfo();
    ASSERT_TRUE(later->loginInfo());
    EXPECT_EQ(later->loginInfo()->passWord, "plain secret");
}

TEST_F(SavedPasswordTest, TheMoveHappensWithoutASavedLoginAndAStoredPasswordStaysOutOfTheDefaultsFile) {
    UserDefaults::standardUserDefaults().setString("orphan", "last_password");
    auto delegate = std::make_shared<AppDelegate>();
    // No login cache was written, so no login is restored, yet the password still moves.
    delegate->readUserLoginInfo();
    EXPECT_FALSE(delegate->loginInfo());
    EXPECT_FALSE(UserDefaults::standardUserDefaults().hasKey("last_password"));
    EXPECT_EQ(SavedPassword::stored(), "orphan");

    EXPECT_TRUE(SavedPassword::store("fresh"));
    EXPECT_EQ(defaultsFileText().find("fresh"), std::string::npos);
    // Read straight from the keychain with the service and account constants, bypassing
    // SavedPassword.
    EXPECT_EQ(Keychain::passwordForService(SavedPassword::kService, SavedPassword::kAccount), "fresh");
    SavedPassword::forget();
    EXPECT_FALSE(SavedPassword::stored());
}

}  // namespace
