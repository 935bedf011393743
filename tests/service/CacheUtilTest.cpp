/*
 * Tests for CacheUtil, which keeps one JSON value per file, named by its type string, directly in
 * the documents folder. Writes produce compact UTF-8 JSON with members in received order, replace
 * the old file only when they succeed, and leave no temporary file behind. Files are owner-only,
 * and temporary leftovers of an earlier killed write are swept on first use of a documents folder.
 * A read returns nullopt for anything missing, not a regular file, not one complete JSON document,
 * or nested past a bound. The helpers read and write raw file text so that tests can inspect and
 * forge what lies on disk.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/foundation/Paths.h"
#include "service/CacheUtil.h"
#include "support/QuorviTest.h"

using namespace quorvi;
using platform::Json;

namespace {

class CacheUtilTest : public QuorviTest {
  protected:
    // Returns the raw bytes; a missing file gives an empty string.
    static std::string fileText(const std::string& type) {
        std::ifstream in(CacheUtil::documentPath() + "/" + type, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Writes raw text so that tests can plant damaged files CacheUtil never produced.
    static void writeFile(const std::string& type, const std::string& text) {
        std::ofstream(CacheUtil::documentPath() + "/" + type, std::ios::binary) << text;
    }
};

TEST_F(CacheUtilTest, FilesLieDirectlyInTheDocumentsFolder) {
    EXPECT_EQ(CacheUtil::documentPath(), platform::Paths::documents());
    CacheUtil::writeCache(Json{{"result", "1"}}, "cache_category_info.plist");
    EXPECT_TRUE(
        std::filesystem::is_regular_file(platform::Paths::documents() + "/cache_category_info.plist"));
}

TEST_F(CacheUtilTest, LoginAnswerReadsBackWithItsChineseTextsAndOrder) {
    Json answer = Json::parse(R"({"result":"1","notice":"登录成功","customerid":1024,"nickname":"小李",)"
                              R"("level":null,"tags":["美食",true,2.5]})");
    CacheUtil::writeCache(answer, "cache_login_info.plist");

    // Compact JSON text with raw UTF-8, members in the order received.
    EXPECT_EQ(fileText("cache_login_info.plist"),
              R"({"result":"1","notice":"登录成功","customerid":1024,"nickname":"小李",)"
              R"("level":null,"tags":["美食",true,2.5]})");
    std::optional<Json> read = CacheUtil::readCacheOfType("cache_login_info.plist");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, answer);
    // Checks the order of members, not just equality: the first key read back must be the first
    // one written.
    EXPECT_EQ(read->begin().key(), "result");
}

TEST_F(CacheUtilTest, WritingTheSameTypeAgainKeepsOnlyTheSecondValue) {
    CacheUtil::writeCache(Json{{"info", Json::array({1, 2, 3})}, {"extra", "long text"}},
                          "cache_ad_list.plist");
    // The second value is far shorter than the first, so stale bytes left from the longer file
    // would show up in the text check below.
    CacheUtil::writeCache(Json::array({"a"}), "cache_ad_list.plist");
    EXPECT_EQ(CacheUtil::readCacheOfType("cache_ad_list.plist"), Json::array({"a"}));
    EXPECT_EQ(fileText("cache_ad_list.plist"), R"(["a"])");
    // No temporary file is left beside it.
    size_t files = 0;
    // Counts every entry in the folder; expecting 1 relies on the folder starting empty for the
    // test.
    for (const auto& entry : std::filesystem::directory_iterator(CacheUtil::documentPath())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

// Each planted file fails in a different way: plain text, cut off mid-array, zero bytes, trailing
// text after a complete value, and a directory where a file is expected.
TEST_F(CacheUtilTest, UnreadableFilesReadAsNone) {
    writeFile("cache_text", "not json at all");
    writeFile("cache_truncated", R"({"result":"1","info":[)");
    writeFile("cache_empty", "");
    writeFile("cache_trailing", R"({"a":1} x)");
    std::filesystem::create_directory(CacheUtil::documentPath() + "/cache_folder");

    for (const char* type : {"cache_never_written", "cache_text", "cache_truncated", "cache_empty",
                             "cache_trailing", "cache_folder"}) {
        EXPECT_FALSE(CacheUtil::readCacheOfType(type)) << type;
    }
}

TEST_F(CacheUtilTest, AValueThatCannotBeWrittenLeavesTheOldFile) {
    CacheUtil::writeCache(Json{{"kept", true}}, "cache_district_info.plist");
    // A NaN member makes the value unwritable. The test expects writeCache to give up and keep the
    // earlier file intact.
    CacheUtil::writeCache(Json{{"bad", std::nan("")}}, "cache_district_info.plist");
    EXPECT_EQ(CacheUtil::readCacheOfType("cache_district_info.plist"), (Json{{"kept", true}}));
}

TEST_F(CacheUtilTest, AFailedWriteLeavesTheOldFile) {
    CacheUtil::writeCache(Json{{"kept", true}}, "cache_local_keyword");
    {
        // A file size limit makes the write of the new value fail halfway, as a full disk would.
        struct rlimit before {};
        // Saves the current limit so it can be restored; otherwise the rest of the process would
        // stay limited to 8 bytes per file.
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring the
        // signal turns the overflow into a failing write instead.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before;
        // Eight bytes is shorter than the serialized new value, so the write stops partway
        // through.
        small.rlim_cur = 8;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        CacheUtil::writeCache(Json::array({"a new value longer than eight bytes"}), "cache_local_keyword");
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_EQ(CacheUtil::readCacheOfType("cache_local_keyword"), (Json{{"kept", true}}));
    // The failed write must also clean up its temporary file; any name containing ".tmp" fails the
    // check.
    for (const auto& entry : std::filesystem::directory_iterator(CacheUtil::documentPath()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(CacheUtilTest, FilesAreOwnerOnlyAndTemporaryFilesOfAKilledWriteGoAtTheNextStart) {
    // Another home: its documents folder is new to this process, as at a start.
    const std::string folder = home() + "/restarted/Documents";
    // Plants two temporary names a killed write could leave, with and without a suffix, plus an
    // unrelated file that must survive the sweep.
    std::filesystem::create_directories(folder);
    {
        std::ofstream(folder + "/cache_login_info.plist.tmp.Xy12Ab") << "{\"half";
        std::ofstream(folder + "/cache_city.plist.tmp") << "{";
        std::ofstream(folder + "/notes.txt") << "not ours";
    }
    // Pointing Paths at the new home makes this folder the documents folder, so this write is the
    // first CacheUtil use there and triggers the sweep.
    platform::Paths::setHome(home() + "/restarted");
    ASSERT_EQ(CacheUtil::documentPath(), folder);
    CacheUtil::writeCache(Json{{"result", "1"}}, "cache_login_info.plist");
    // Restores the fixture's home so the checks below and teardown use the original folder.
    platform::Paths::setHome(home());

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    // Both ".tmp" names are gone, while the unrelated file and the new cache file remain.
    EXPECT_EQ(names, (std::vector<std::string>{"cache_login_info.plist", "notes.txt"}));
    struct stat info {};
    ASSERT_EQ(::stat((folder + "/cache_login_info.plist").c_str(), &info), 0);
    // Only the owner read and write bits may be set on the written file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(CacheUtilTest, AFileNestedPastTheBoundReadsAsNone) {
    // 100000 levels of nesting exceed the bound and read as none, while 100 levels stay within it;
    // the bound lies somewhere between the two.
    writeFile("cache_deep", std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_FALSE(CacheUtil::readCacheOfType("cache_deep"));
    writeFile("cache_shallow", std::string(100, '[') + std::string(100, ']'));
    EXPECT_TRUE(CacheUtil::readCacheOfType("cache_shallow"));
}

TEST_F(CacheUtilTest, ClearRemovesTheFileAndIgnoresMissingOnes) {
    CacheUtil::writeCache(Json{{"result", "1"}}, "cache_login_info.plist");
    CacheUtil::clearCacheOfType("cache_login_info.plist");
    EXPECT_FALSE(std::filesystem::exists(CacheUtil::documentPath() + "/cache_login_info.plist"));
    EXPECT_FALSE(CacheUtil::readCacheOfType("cache_login_info.plist"));
    CacheUtil::clearCacheOfType("cache_login_info.plist");  // nothing there: nothing happens
    // A type that was never written is ignored in the same way.
    CacheUtil::clearCacheOfType("cache_never_written");
}

}  // namespace
