/*
 * Tests for CategoryManager, a shared object that builds a two-level category tree from cached
 * files or from the GetCategoryList service. It announces kCategoryUpdated whenever it accepts a
 * service answer. The cache is two CacheUtil files: the raw answer (kAnswerFile) and a local-time
 * stamp under "category_update_time" (kTimeFile). A fresh start trusts these files for up to seven
 * days on the virtual clock. The scripted server, the posted counts, pumpUntil, settle, advance
 * and restart all come from the ManagerTest fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "model/CategoryInfo.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "service/CacheUtil.h"
#include "service/CategoryManager.h"
#include "service/LoginSession.h"
#include "service/ManagerTestSupport.h"

using namespace quorvi;
using platform::Json;

namespace {

// Name of the notification whose count the tests read from posted.
const char* const kCategoryUpdated = "category_update_success";

// A service answer that mixes top-level entries (parentid "0") and children in no particular
// order. Id "142" appears twice under different parents so the tests can check which match a
// lookup returns.
Json categoryAnswer() {
    return Json::parse(R"({"result":"1","notice":"","info":[
        {"id":"101","name":"火锅","ordernum":1,"parentid":"1"},
        {"id":"1","name":"餐饮美食","ordernum":1,"parentid":"0"},
        {"id":"3","name":"美容美发","ordernum":2,"parentid":"0"},
        {"id":"140","name":"美发","ordernum":1,"parentid":"3"},
        {"id":"141","name":"美甲","ordernum":2,"parentid":"3"},
        {"id":"142","name":"美甲沙龙","ordernum":3,"parentid":"1"},
        {"id":"142","name":"美甲店","ordernum":3,"parentid":"3"}]})");
}

class CategoryManagerTest : public ManagerTest {
  protected:
    // Scripts the answer before creating the manager, because creating it already sends the
    // request, then waits for the first announcement.
    std::shared_ptr<CategoryManager> loadFromServices(const Json& answer = categoryAnswer()) {
        server.answerJson("GetCategoryList", answer);
        auto manager = CategoryManager::categoryManager();
        EXPECT_TRUE(pumpUntil([&] { return posted[kCategoryUpdated] == 1; }));
        return manager;
    }
};

TEST_F(CategoryManagerTest, WithoutACacheTheTreeComesFromTheServices) {
    platform::Device::current().setIdentifier("0123456789abcdef0123456789abcdef01234567");
    server.answerJson("GetCategoryList", categoryAnswer());
    auto manager = CategoryManager::categoryManager();
    EXPECT_EQ(CategoryManager::categoryManager(), manager);
    // The request completes asynchronously, so the tree is still empty right after creation.
    EXPECT_FALSE(manager->categoryArray());  // nothing until the answer
    ASSERT_TRUE(pumpUntil([&] { return posted[kCategoryUpdated] == 1; }));

    auto request = server.lastRequest("GetCategoryList");
    ASSERT_TRUE(request && request->reqJson);
    // With no login the msisdn field is sent as an empty string, not left out.
    EXPECT_EQ((*request->reqJson)["msisdn"], "");  // logged out
    EXPECT_EQ((*request->reqJson)["imei"], "0123456789abcdef0123456789abcdef01234567");
    EXPECT_EQ((*request->reqJson)["ua"], platform::Device::current().model());
    EXPECT_EQ((*request->reqJson)["platform"], "ios");
    EXPECT_EQ((*request->reqJson)["source"], "3");

    auto tree = manager->getCategoryList();
    // Only the two entries with parentid "0" are top level; their children hang under each
    // parent's categoryArray.
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0]->name, "餐饮美食");
    ASSERT_TRUE(tree[0]->categoryArray);
    EXPECT_EQ((*tree[0]->categoryArray)[0]->name, "火锅");
    // The answer is cached exactly as received, and later starts rebuild the tree from it.
    EXPECT_EQ(CacheUtil::readCacheOfType(CategoryManager::kAnswerFile), categoryAnswer());
    auto time = CacheUtil::readCacheOfType(CategoryManager::kTimeFile);
    ASSERT_TRUE(time);
    EXPECT_EQ(*time,
              (Json{{"category_update_time", "2015-06-01 20:00:00"}}));  // the virtual start, local time
}

TEST_F(CategoryManagerTest, LoggedInTheRequestCarriesThePhoneNumber) {
    auto login = LoginInfo::initWithDic(Json{{"customerid", 5}});
    login->phonenum = "13912345678";
    LoginSession::setLoginInfo(login);
    loadFromServices();
    EXPECT_EQ((*server.lastRequest("GetCategoryList")->reqJson)["msisdn"], "13912345678");
}

TEST_F(CategoryManagerTest, TheCacheServesForSevenDaysOnTheClock) {
    loadFromServices();
    struct Step {
        double advance;
        bool fromServices;
    } steps[] = {{6 * kDay, false}, {kDay, false}, {1, true}};  // 6 days, exactly 7, 7 and a second
    // Baseline request count after the first load; each step is compared against it.
    size_t requests = sent("GetCategoryList");
    for (const Step& step : steps) {
        // The advances add up across steps: 6 days, then 7 days, then 7 days and 1 second since
        // the stamp.
        advance(step.advance);
        restart();
        auto manager = CategoryManager::categoryManager();
        settle();
        // Only a start past seven days asks again; at exactly seven days the cache still serves
        // the tree.
        if (step.fromServices) {
            EXPECT_EQ(sent("GetCategoryList"), requests + 1);
        } else {
            EXPECT_EQ(sent("GetCategoryList"), requests);
            EXPECT_EQ(manager->getCategoryList().size(), 2u);
        }
    }
    EXPECT_EQ(posted[kCategoryUpdated], 2);  // only answers from the services are announced
}

TEST_F(CategoryManagerTest, UnreadableAgeMeansReload) {
    // The creation request gets a refused answer, so it leaves kTimeFile alone and only the files
    // the loop writes decide the result.
    server.answerJson("GetCategoryList", Json{{"result", "0"}});
    auto manager = CategoryManager::categoryManager();
    // Each value is unreadable as an age: no file, a list, a wrong key, a number instead of text,
    // text that is not a time, a date without a time, and an impossible month.
    const Json times[] = {
        Json(),  // no file
        Json::array({"2015-06-01 20:00:00"}),
        Json{{"other_key", "2015-06-01 20:00:00"}},
        Json{{"category_update_time", 1433160000}},
        Json{{"category_update_time", "yesterday"}},
        Json{{"category_update_time", "2015-06-01"}},
        Json{{"category_update_time", "2015-13-01 20:00:00"}},
    };
    for (const Json& time : times) {
        CacheUtil::clearCacheOfType(CategoryManager::kTimeFile);
        if (!time.is_null()) CacheUtil::writeCache(time, CategoryManager::kTimeFile);
        EXPECT_TRUE(manager->checkCategoryNeedUpdate()) << time.dump();
    }
    CacheUtil::writeCache(Json{{"category_update_time", "2015-06-01 20:00:00"}}, CategoryManager::kTimeFile);
    // A readable stamp equal to the virtual start time is fresh, so no update is needed.
    EXPECT_FALSE(manager->checkCategoryNeedUpdate());
}

TEST_F(CategoryManagerTest, ADamagedOrEmptyCacheFallsBackToTheServices) {
    // The cases are no file, not JSON, a list instead of an object, an empty info list, and info
    // that is not a list. Each must trigger a request even though the stamp is fresh.
    const char* const answers[] = {nullptr, "not json", R"(["a list"])", R"({"result":"1","info":[]})",
                                   R"({"result":"1","info":"none"})"};
    server.answerJson("GetCategoryList", Json{{"result", "0"}});
    for (const char* cached : answers) {
        // Restarting before each case makes categoryManager() build a new manager that reads the
        // planted files.
        restart();
        CacheUtil::clearCacheOfType(CategoryManager::kAnswerFile);
        if (cached) std::ofstream(CacheUtil::documentPath() + "/" + CategoryManager::kAnswerFile) << cached;
        CacheUtil::writeCache(Json{{"category_update_time", "2015-06-01 20:00:00"}},
                              CategoryManager::kTimeFile);
        size_t before = sent("GetCategoryList");
        CategoryManager::categoryManager();
        settle();
        EXPECT_EQ(sent("GetCategoryList"), before + 1) << (cached ? cached : "no file");
    }
}

TEST_F(CategoryManagerTest, OnlyTheTextOneIsAccepted) {
    auto manager = loadFromServices();
    // Only a result equal to the string "1" is accepted. "0", "true", the number 1, boolean true,
    // a missing result and an answer that is not an object are all refused.
    const Json refused[] = {Json{{"result", "0"}, {"info", Json::array()}},
                            Json{{"result", "true"}, {"info", Json::array()}},
                            Json{{"result", 1}, {"info", Json::array()}},
                            Json{{"result", true}, {"info", Json::array()}},
                            Json{{"info", Json::array()}},
                            Json::array({1})};
    for (const Json& answer : refused) {
        server.answerJson("GetCategoryList", answer);
        manager->getCategoryListFromNetwork();
        settle();
        EXPECT_EQ(manager->getCategoryList().size(), 2u) << answer.dump();
        // A refused answer changes neither the tree nor the cached answer file.
        EXPECT_EQ(CacheUtil::readCacheOfType(CategoryManager::kAnswerFile), categoryAnswer());
    }
    EXPECT_EQ(posted[kCategoryUpdated], 1);
}

TEST_F(CategoryManagerTest, AnAcceptedAnswerWithoutAListEmptiesTheTreeButKeepsTheFiles) {
    auto manager = loadFromServices();
    // Result "1" is accepted even though info is not a list. The tree empties and the change is
    // announced, yet the cached answer file keeps the earlier list.
    server.answerJson("GetCategoryList", Json{{"result", "1"}, {"info", "nothing"}});
    manager->getCategoryListFromNetwork();
    ASSERT_TRUE(pumpUntil([&] { return posted[kCategoryUpdated] == 2; }));
    EXPECT_FALSE(manager->categoryArray());
    EXPECT_TRUE(manager->getCategoryList().empty());
    EXPECT_EQ(CacheUtil::readCacheOfType(CategoryManager::kAnswerFile), categoryAnswer());
}

TEST_F(CategoryManagerTest, ATransportFailureIsLoggedAndChangesNothing) {
    auto manager = loadFromServices();
    platform::Log::Capture log;
    // A 500 status with a plain-text body is a transport failure rather than a refused answer;
    // only the log line shows that it happened.
    server.answer("GetCategoryList", 500, "text/plain", "down");
    manager->getCategoryListFromNetwork();
    ASSERT_TRUE(pumpUntil([&] { return log.contains("Response error is"); }));
    EXPECT_EQ(manager->getCategoryList().size(), 2u);
    EXPECT_EQ(posted[kCategoryUpdated], 1);
}

TEST_F(CategoryManagerTest, NameAndListLookups) {
    // Scripted first: the manager asks as soon as it is made.
    server.answerJson("GetCategoryList", categoryAnswer());
    auto manager = CategoryManager::categoryManager();
    // Before the answer arrives, lookups give nothing rather than failing.
    EXPECT_FALSE(manager->getCategoryNameById("1"));  // nothing loaded
    EXPECT_TRUE(manager->getSubCategoryListByCategoryId("3").empty());
    ASSERT_TRUE(pumpUntil([&] { return posted[kCategoryUpdated] == 1; }));

    EXPECT_EQ(manager->getCategoryNameById("3"), "美容美发");
    EXPECT_FALSE(manager->getCategoryNameById("03"));   // ids compare as texts
    EXPECT_FALSE(manager->getCategoryNameById("140"));  // top level only
    EXPECT_EQ(manager->getSubCategoryNameById("140"), "美发");
    EXPECT_EQ(manager->getSubCategoryNameById("142"), "美甲店");  // the last match
    // A top-level id is not found among the sub-categories.
    EXPECT_FALSE(manager->getSubCategoryNameById("3"));

    auto subs = manager->getSubCategoryListByCategoryId("03");  // by integer value
    // Parent "3" has three children in the answer: ids 140 and 141 and the second 142.
    ASSERT_EQ(subs.size(), 3u);
    EXPECT_EQ(subs[0]->name, "美发");
    EXPECT_TRUE(manager->getSubCategoryListByCategoryId("9").empty());
}

}  // namespace
