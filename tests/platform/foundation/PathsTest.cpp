/*
 * Checks that Paths places documents, library, caches and preferences under the home folder and
 * creates them, owner-only, on first use. It also checks that an empty home override falls back to
 * the QUORVI_HOME and QUORVI_RESOURCES environment variables.
 */
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "platform/foundation/Paths.h"
#include "support/QuorviTest.h"

using namespace platform;
namespace fs = std::filesystem;

class PathsTest : public QuorviTest {};

TEST_F(PathsTest, FoldersLieUnderHomeAndExistOnFirstUse) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Paths::documents(), "/Documents"},
        {Paths::library(), "/Library"},
        {Paths::caches(), "/Library/Caches"},
        {Paths::preferences(), "/Library/Preferences"},
    };
    for (const auto& [path, suffix] : cases) {
        EXPECT_EQ(path, home() + suffix);
        EXPECT_TRUE(fs::is_directory(path)) << path;
    }
}

// The home is pointed at a folder that does not exist yet, so asking for documents and caches must
// create every missing level.
TEST_F(PathsTest, FoldersItMakesAreTheUsersAlone) {
    const std::string fresh = home() + "/fresh";
    Paths::setHome(fresh + "/quorvi");
    const std::string documents = Paths::documents();
    const std::string caches = Paths::caches();
    // Puts the fixture's home back before the checks, so later calls in this case use it again.
    Paths::setHome(home());
    for (const std::string& folder : {fresh, fresh + "/quorvi", documents, fresh + "/quorvi/Library", caches}) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(fs::is_directory(folder));
        // Only the permission bits are compared, and each folder must be exactly rwx for the owner
        // with nothing for group or others.
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    }
}

TEST_F(PathsTest, EnvironmentChoosesHomeAndResourcesWhenNotOverridden) {
    // Snapshots both variables when constructed and restores or unsets them in its destructor, so
    // the case leaves the environment as it found it.
    struct Restore {
        std::optional<std::string> home = get("QUORVI_HOME"), resources = get("QUORVI_RESOURCES");
        static std::optional<std::string> get(const char* name) {
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        }
        static void put(const char* name, const std::optional<std::string>& value) {
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
        }
        ~Restore() {
            put("QUORVI_HOME", home);
            put("QUORVI_RESOURCES", resources);
        }
    } restore;
    const std::string envHome = home() + "/from-env";
    ::setenv("QUORVI_HOME", envHome.c_str(), 1);
    ::setenv("QUORVI_RESOURCES", "/opt/res", 1);
    // An empty home means no override, so Paths reads QUORVI_HOME instead.
    Paths::setHome("");
    EXPECT_EQ(Paths::documents(), envHome + "/Documents");
    EXPECT_EQ(Paths::resources(), "/opt/res");
    ::unsetenv("QUORVI_HOME");
    ::unsetenv("QUORVI_RESOURCES");
    Paths::setHome(home());
    // With both variables unset and the home restored, resources still resolves to some non-empty
    // path.
    EXPECT_FALSE(Paths::resources().empty());
}
