/*
 * Checks UserDefaults: typed values survive a reload from the JSON file, absent keys differ from
 * false or zero, and reads convert between types. Saves are atomic, owner-only, coalesced and
 * report failure. A corrupt or over-deep file is moved to ".corrupt", a bad value costs only its
 * key, leftover temporary files are removed, and integers are clamped when read.
 */
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/foundation/Paths.h"
#include "platform/foundation/UserDefaults.h"
#include "support/QuorviTest.h"

using namespace platform;
namespace fs = std::filesystem;

class UserDefaultsTest : public QuorviTest {
  protected:
    UserDefaults& defaults() { return UserDefaults::standardUserDefaults(); }
    // The file behind the standard defaults, under the preferences folder.
    std::string filePath() { return Paths::preferences() + "/UserDefaults.json"; }

    std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    void writeFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(UserDefaultsTest, TypedValuesSurviveARestart) {
    const std::vector<uint8_t> bytes{0x00, 0xff, 0x10, 0x80, 0x7f};
    const Json list = Json::array({"a", 1, 2.5, true, Json::binary({1, 2, 3})});
    // An ordinary dictionary whose key "$data" is the same key the file uses for binary values, so
    // it must come back as an object.
    const Json lookalike = {{"$data", "not data, just a dictionary"}};
    const Json nested = {{"area", {{"citycode", "0571"}, {"inner", lookalike}}}, {"list", list}};

    defaults().setString("杭州", "name");
    // 2^53 + 1, which a double cannot hold exactly, so the round trip shows the integer is stored
    // without going through a double.
    defaults().setInteger(-9007199254740993LL, "big");
    defaults().setFloat(120.15507, "longitude");
    defaults().setBool(true, "isNotification");
    defaults().setBool(false, "isImageDisplay");
    defaults().setData(bytes, "token");
    // The length 9 keeps the embedded NUL, which a C-string constructor would drop.
    defaults().setData(std::string("raw\0bytes", 9), "raw");
    defaults().setObject(list, "list");
    defaults().setObject(lookalike, "lookalike");
    defaults().setObject(nested, "nested");
    // Reloads the defaults from the file, so each read below comes from disk.
    restartDefaults();

    EXPECT_EQ(defaults().stringForKey("name"), "杭州");
    EXPECT_EQ(defaults().integerForKey("big"), -9007199254740993LL);
    EXPECT_DOUBLE_EQ(defaults().floatForKey("longitude"), 120.15507);
    EXPECT_TRUE(defaults().boolForKey("isNotification"));
    EXPECT_FALSE(defaults().boolForKey("isImageDisplay"));
    EXPECT_TRUE(defaults().hasKey("isImageDisplay"));
    EXPECT_EQ(defaults().dataForKey("token"), bytes);
    EXPECT_EQ(defaults().dataForKey("raw"),
              std::vector<uint8_t>({'r', 'a', 'w', 0, 'b', 'y', 't', 'e', 's'}));
    EXPECT_EQ(defaults().objectForKey("list"), list);
    EXPECT_EQ(defaults().objectForKey("lookalike"), lookalike);
    EXPECT_EQ(defaults().objectForKey("nested"), nested);
    // The lookalike is an object, not data, so dataForKey finds nothing.
    EXPECT_FALSE(defaults().dataForKey("lookalike"));
}

TEST_F(UserDefaultsTest, AbsentIsDistinctFromFalseAndZero) {
    defaults().setBool(false, "off");
    defaults().setInteger(0, "zero");
    EXPECT_TRUE(defaults().hasKey("off"));
    EXPECT_TRUE(defaults().hasKey("zero"));
    EXPECT_FALSE(defaults().hasKey("missing"));
    EXPECT_FALSE(defaults().objectForKey("missing"));
    EXPECT_FALSE(defaults().stringForKey("missing"));
    EXPECT_EQ(defaults().integerForKey("missing"), 0);
    EXPECT_FALSE(defaults().boolForKey("missing"));

    defaults().removeObjectForKey("off");
    // Setting a null Json deletes the key, like removeObjectForKey.
    defaults().setObject(Json(), "zero");  // null removes
    restartDefaults();
    EXPECT_FALSE(defaults().hasKey("off"));
    EXPECT_FALSE(defaults().hasKey("zero"));
}

TEST_F(UserDefaultsTest, ConvertsBetweenTypesOnRead) {
    struct Case {
        Json stored;
        std::optional<std::string> asString;
        long long asInteger;
        double asFloat;
        bool asBool;
    };
    // Strings read as integers by their leading digits ("12abc" gives 12, "3.7" gives 3), and
    // "YES" or "true" give true as a bool but 0 as a number. Numbers and bools have no string
    // form, and arrays and binary read as zero or false.
    const std::vector<Case> cases = {
        {"1", "1", 1, 1.0, true},
        {"0", "0", 0, 0.0, false},
        {"YES", "YES", 0, 0.0, true},
        {"true", "true", 0, 0.0, true},
        {"no", "no", 0, 0.0, false},
        {"12abc", "12abc", 12, 12.0, true},
        {"3.7", "3.7", 3, 3.7, true},
        {"", "", 0, 0.0, false},
        {42, std::nullopt, 42, 42.0, true},
        {0, std::nullopt, 0, 0.0, false},
        {2.9, std::nullopt, 2, 2.9, true},
        {true, std::nullopt, 1, 1.0, true},
        {false, std::nullopt, 0, 0.0, false},
        {Json::array({1}), std::nullopt, 0, 0.0, false},
        {Json::binary({1}), std::nullopt, 0, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.is_binary() ? std::string("binary") : c.stored.dump());
        defaults().setObject(c.stored, "k");
        EXPECT_EQ(defaults().stringForKey("k"), c.asString);
        EXPECT_EQ(defaults().integerForKey("k"), c.asInteger);
        EXPECT_DOUBLE_EQ(defaults().floatForKey("k"), c.asFloat);
        EXPECT_EQ(defaults().boolForKey("k"), c.asBool);
    }
}

TEST_F(UserDefaultsTest, WritesAtomicallyWithOwnerOnlyMode) {
    defaults().setString("first", "a");
    defaults().synchronize();
    // flush must report a successful write before the file's mode and the folder's contents are
    // checked.
    ASSERT_TRUE(defaults().flush());

    struct stat info {};
    ASSERT_EQ(::stat(filePath().c_str(), &info), 0);
    // Owner read-write only (0600).
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A temporary file from the atomic write must not be left in the folder.
    for (const auto& entry : fs::directory_iterator(Paths::preferences())) {
        EXPECT_EQ(entry.path().filename(), "UserDefaults.json") << "left behind: " << entry.path();
    }
    EXPECT_TRUE(Json::parse(readFile(filePath())).contains("a"));
}

TEST_F(UserDefaultsTest, FailedWriteReportsFalseAndLeavesTheOldFile) {
    // Saving here creates home/blocked as a folder, so the path of the next instance's file is an
    // existing directory.
    UserDefaults own(home() + "/blocked/settings.json");
    own.setString("kept", "a");
    ASSERT_TRUE(own.flush());
    const std::string before = readFile(own.filePath());

    // A folder where the file goes makes the final rename fail.
    UserDefaults blocked(home() + "/blocked");
    blocked.setString("value", "b");
    EXPECT_FALSE(blocked.flush());
    // synchronize reports the failure of the last save rather than succeeding quietly.
    EXPECT_FALSE(blocked.synchronize()) << "the last save failed";
    EXPECT_FALSE(blocked.flush());
    EXPECT_EQ(readFile(own.filePath()), before);
    // A failed save must also remove its temporary file, checked at the top level of home.
    for (const auto& entry : fs::directory_iterator(home())) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(UserDefaultsTest, CorruptFileStartsEmptyAndIsKeptAside) {
    // A truncated JSON text that cannot be parsed.
    writeFile(filePath(), "{\"saving_city_code\": \"0571\", trunc");
    restartDefaults();
    EXPECT_FALSE(defaults().hasKey("saving_city_code"));
    // The unreadable file is kept byte for byte under ".corrupt", while the defaults start empty.
    EXPECT_EQ(readFile(filePath() + ".corrupt"), "{\"saving_city_code\": \"0571\", trunc");

    defaults().setString("0572", "saving_city_code");
    restartDefaults();
    EXPECT_EQ(defaults().stringForKey("saving_city_code"), "0572");
}

TEST_F(UserDefaultsTest, BadValueInTheFileCostsOnlyThatKey) {
    // The "$data" value is not valid base64, so only token is dropped and the other keys load.
    writeFile(filePath(), R"({"token": {"$data": "!!not base64!!"}, "name": "kept", "n": 5})");
    restartDefaults();
    EXPECT_FALSE(defaults().hasKey("token"));
    EXPECT_EQ(defaults().stringForKey("name"), "kept");
    EXPECT_EQ(defaults().integerForKey("n"), 5);
}

TEST_F(UserDefaultsTest, AFileNestedPastTheBoundIsKeptAsideAndStartsEmpty) {
    // Nesting 100000 arrays deep goes past the parser's depth bound, so the file is handled like a
    // corrupt one.
    const std::string deep = "{\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    writeFile(filePath(), deep);
    restartDefaults();
    EXPECT_FALSE(defaults().hasKey("k"));
    EXPECT_EQ(readFile(filePath() + ".corrupt").size(), deep.size());

    defaults().setString("0571", "saving_city_code");
    restartDefaults();
    EXPECT_EQ(defaults().stringForKey("saving_city_code"), "0571") << "the next start is an ordinary one";
}

TEST_F(UserDefaultsTest, SavesAreCoalescedOffTheCallerAndEveryChangeIsKept) {
    // 200 writes over 20 keys leave key k holding 180 + k, e.g. n5 = 185 and n19 = 199; removing
    // n0 leaves 19 keys.
    for (int i = 0; i < 200; ++i) defaults().setInteger(i, "n" + std::to_string(i % 20));
    defaults().removeObjectForKey("n0");
    // All the coalesced saves must be on disk once flush returns true.
    ASSERT_TRUE(defaults().flush());
    const Json file = Json::parse(readFile(filePath()));
    EXPECT_EQ(file.size(), 19u);
    EXPECT_EQ(file["n19"], 199);
    restartDefaults();
    EXPECT_EQ(defaults().integerForKey("n5"), 185);
    EXPECT_FALSE(defaults().hasKey("n0"));
}

TEST_F(UserDefaultsTest, ATemporaryFileOfAKilledSaveIsRemovedAtTheNextStart) {
    defaults().setString("a", "kept");
    ASSERT_TRUE(defaults().flush());
    // Stands in for the leftover of a save that was interrupted, named with the file's ".tmp."
    // prefix.
    writeFile(filePath() + ".tmp.Ab3xYz", "{\"half");
    writeFile(Paths::preferences() + "/other.plist", "not ours");
    restartDefaults();
    EXPECT_EQ(defaults().stringForKey("kept"), "a");
    EXPECT_FALSE(fs::exists(filePath() + ".tmp.Ab3xYz"));
    // Only this file's own temporaries are removed, and other files in the folder stay.
    EXPECT_TRUE(fs::exists(Paths::preferences() + "/other.plist"));
}

TEST_F(UserDefaultsTest, IntegersOutOfRangeAreClampedNeverWrapped) {
    // Doubles beyond the range are clamped to the fixed bounds shown, and an unsigned value above
    // the maximum clamps to LLONG_MAX. NaN reads as 0. The string "1e30" parses only its leading
    // digits and gives 1, as "12abc" gives 12.
    const std::pair<Json, long long> cases[] = {
        {Json(1e20), 9200000000000000000LL},
        {Json(-1e20), -9200000000000000000LL},
        {Json(18446744073709551615ull), std::numeric_limits<long long>::max()},
        {Json(std::nan("")), 0},
        {Json("1e30"), 1},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value.dump());
        defaults().setObject(value, "k");
        EXPECT_EQ(defaults().integerForKey("k"), expected);
    }
}
