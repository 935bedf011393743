/*
 * Drives DistrictManager against a scripted server and checks the request it sends, the district
 * and bizzone tree it builds, and how it caches that tree. The manager asks as soon as it is made.
 * Every accepted answer posts an update notice, which the tests count. The answer and its time are
 * written to two cache files only when the answer belongs to the chosen home city. A later start
 * reads the file instead of asking while it is at most 7 days old on the virtual clock and still
 * names that city. Code lookups compare by integer value, so codes with leading zeros match.
 */
#include <gtest/gtest.h>

#include "model/BizzoneInfo.h"
#include "model/CityInfo.h"
#include "model/DistrictInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "service/Area.h"
#include "service/CacheUtil.h"
#include "service/DataSource.h"
#include "service/DistrictManager.h"
#include "service/ManagerTestSupport.h"

using namespace quorvi;
using platform::Json;

namespace {

// Notice name whose postings the fixture counts in posted.
const char* const kUpdated = "district_update_success";

// A fixed answer whose district codes "12" and "012" and bizzone codes "1202" and "01202" are
// equal as integers, which the lookup test relies on. The parentid of each district is set to the
// given city so tests can tell whose tree is shown or cached.
Json districtAnswer(const std::string& city) {
    Json answer = Json::parse(R"({"result":"1","notice":"",
        "districtinfo":[{"code":"12","name":"金水区","ordernum":1},
                        {"code":"13","name":"二七区","ordernum":2},
                        {"code":"012","name":"金水区（新）","ordernum":3}],
        "bizzoneinfo":[{"code":"1201","name":"花园路","parentid":"12","BaiduLatitude":34.79,
                        "BaiduLongitude":113.68,"Radius":1000,"ordernum":1},
                       {"code":"1202","name":"紫荆山","parentid":"12","ordernum":2},
                       {"code":"1301","name":"德化街","parentid":"13","ordernum":1},
                       {"code":"01202","name":"紫荆山南","parentid":"13","ordernum":2}]})");
    for (Json& district : answer["districtinfo"]) district["parentid"] = city;
    return answer;
}

class DistrictManagerTest : public ManagerTest {
  protected:
    static void chooseCity(const std::string& code) {
        Area::areaInfo()->setCity(DataSource::sharedInstance()->getCityWithCityId(code));
    }
    // Waits until exactly count notices have been posted; a notice that never arrives fails the
    // test.
    void waitForUpdates(int count) {
        ASSERT_TRUE(pumpUntil([&] { return posted[kUpdated] == count; }));
    }
    // Reports the city of the cached tree, or "no file" when nothing was written.
    static std::string firstCachedDistrictParent() {
        auto cached = CacheUtil::readCacheOfType(DistrictManager::kAnswerFile);
        if (!cached) return "no file";
        return (*cached)["districtinfo"][0]["parentid"].get<std::string>();
    }
};

TEST_F(DistrictManagerTest, LoadsTheChosenCitysDistrictsAndKeepsThemForTheHomeCity) {
    server.answerJson("GetDistrictList", districtAnswer("122001"));
    auto manager = DistrictManager::districtManager();
    EXPECT_EQ(DistrictManager::districtManager(), manager);
    waitForUpdates(1);

    auto request = server.lastRequest("GetDistrictList")->reqJson;
    ASSERT_TRUE(request);
    // The chosen city 122001 goes out as "00122001", next to the fixed empty msisdn, platform and
    // source fields.
    EXPECT_EQ((*request)["citycode"], "00122001");
    EXPECT_EQ((*request)["msisdn"], "");
    EXPECT_EQ((*request)["platform"], "ios");
    EXPECT_EQ((*request)["source"], "3");

    auto districts = manager->getDistrictList();
    ASSERT_EQ(districts.size(), 3u);
    // Bizzones hang under the district named by their parentid: "1201" and "1202" under "12",
    // giving two.
    ASSERT_TRUE(districts[0]->bizzoneArray);
    EXPECT_EQ(districts[0]->bizzoneArray->size(), 2u);
    EXPECT_EQ(firstCachedDistrictParent(), "122001");
    EXPECT_TRUE(CacheUtil::readCacheOfType(DistrictManager::kTimeFile));

    // Within 7 days the next start takes the tree from the file.
    advance(3 * kDay);
    // Three days later the restarted manager fills its list from the file, so the server still
    // counts only the first request.
    restart();
    manager = DistrictManager::districtManager();
    EXPECT_EQ(manager->getDistrictList().size(), 3u);
    settle();
    EXPECT_EQ(sent("GetDistrictList"), 1u);
}

TEST_F(DistrictManagerTest, AnotherCitysAnswerIsShownButNotKept) {
    server.answerJson("GetDistrictList", districtAnswer("122001"));
    auto manager = DistrictManager::districtManager();
    waitForUpdates(1);

    chooseCity("122002");
    server.answerJson("GetDistrictList", districtAnswer("122002"));
    manager->getDistrictListFromNetwork();
    waitForUpdates(2);
    EXPECT_EQ((*server.lastRequest("GetDistrictList")->reqJson)["citycode"], "00122002");
    EXPECT_EQ(manager->getDistrictList()[0]->parentId, "122002");
    // The second city's tree is shown but the file still holds the first city's answer.
    EXPECT_EQ(firstCachedDistrictParent(), "122001");

    // The file holds another city's tree, so the next start asks again, within 7 days.
    restart();
    manager = DistrictManager::districtManager();
    // The file names 122001 while 122002 is chosen, so nothing is loaded from it and a third
    // request goes out although the file is fresh.
    EXPECT_FALSE(manager->districtArray());
    waitForUpdates(3);
    EXPECT_EQ(sent("GetDistrictList"), 3u);
    EXPECT_EQ(manager->getDistrictList()[0]->parentId, "122002");
}

TEST_F(DistrictManagerTest, TheCacheAgesOnTheClock) {
    server.answerJson("GetDistrictList", districtAnswer("122001"));
    DistrictManager::districtManager();
    waitForUpdates(1);
    // Exactly 7 days old still counts as fresh: no request follows. One more second makes it
    // stale.
    advance(7 * kDay);
    restart();
    DistrictManager::districtManager();
    settle();
    EXPECT_EQ(sent("GetDistrictList"), 1u);

    advance(1);
    restart();
    DistrictManager::districtManager();
    waitForUpdates(2);
    EXPECT_EQ(sent("GetDistrictList"), 2u);
}

TEST_F(DistrictManagerTest, WithoutAChosenCityTheCodeIsZero) {
    // A saved city code in user defaults is not enough: with no city object chosen the request
    // sends "0".
    platform::UserDefaults::standardUserDefaults().setString("00999999", "saving_city_code");
    ASSERT_FALSE(Area::areaInfo()->city());
    server.answerJson("GetDistrictList", Json{{"result", "0"}});
    DistrictManager::districtManager();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ((*server.lastRequest("GetDistrictList")->reqJson)["citycode"], "0");
}

TEST_F(DistrictManagerTest, RefusedAnswersAndFailuresChangeNothing) {
    server.answerJson("GetDistrictList", districtAnswer("122001"));
    auto manager = DistrictManager::districtManager();
    waitForUpdates(1);

    // Each answer is rejected: result "0", a numeric 1 instead of the string "1", and no result at
    // all. The district list from the first city survives each one.
    for (const Json& answer : {Json{{"result", "0"}}, Json{{"result", 1}}, Json{{"notice", "x"}}}) {
        Json withList = districtAnswer("122002");
        withList.erase("result");
        // The result field is removed first so that the third case truly lacks it after merging.
        withList.update(answer);
        server.answerJson("GetDistrictList", withList);
        manager->getDistrictListFromNetwork();
        settle();
        EXPECT_EQ(manager->getDistrictList()[0]->parentId, "122001") << answer.dump();
    }
    platform::Log::Capture log;
    // An HTTP 502 page only logs an error; the list and the notice count stay as they were.
    server.answer("GetDistrictList", 502, "text/html", "<html>");
    manager->getDistrictListFromNetwork();
    ASSERT_TRUE(pumpUntil([&] { return log.contains("Response error is"); }));
    EXPECT_EQ(manager->getDistrictList().size(), 3u);
    EXPECT_EQ(posted[kUpdated], 1);
}

TEST_F(DistrictManagerTest, AnAcceptedEmptyListIsShownAndAnnouncedButNotKept) {
    server.answerJson("GetDistrictList", districtAnswer("122001"));
    auto manager = DistrictManager::districtManager();
    waitForUpdates(1);

    // An accepted answer with an empty list replaces the shown tree and posts a notice, but the
    // cache file keeps the earlier city.
    server.answerJson("GetDistrictList", Json{{"result", "1"}, {"districtinfo", Json::array()}});
    manager->getDistrictListFromNetwork();
    waitForUpdates(2);
    ASSERT_TRUE(manager->districtArray());
    EXPECT_TRUE(manager->districtArray()->empty());
    EXPECT_EQ(firstCachedDistrictParent(), "122001");
}

TEST_F(DistrictManagerTest, ACachedTreeOfAnotherCityIsIgnored) {
    // A fresh cache of city 122001 is planted before the manager exists, while 122004 is chosen.
    CacheUtil::writeCache(districtAnswer("122001"), DistrictManager::kAnswerFile);
    CacheUtil::writeCache(Json{{"district_update_time", "2015-06-01 20:00:00"}}, DistrictManager::kTimeFile);
    chooseCity("122004");
    server.answerJson("GetDistrictList", districtAnswer("122004"));
    auto manager = DistrictManager::districtManager();
    EXPECT_FALSE(manager->districtArray());
    waitForUpdates(1);
    EXPECT_EQ(manager->getDistrictList()[0]->parentId, "122004");
}

TEST_F(DistrictManagerTest, LookupsCompareCodesByIntegerValue) {
    // Scripted first: the manager asks as soon as it is made.
    server.answerJson("GetDistrictList", districtAnswer("122001"));
    auto manager = DistrictManager::districtManager();
    // Before the first answer arrives there is no tree, so lookups return nothing.
    EXPECT_FALSE(manager->getDistrictNameById("12"));
    waitForUpdates(1);

    EXPECT_EQ(manager->getDistrictNameById("0013"), "二七区");
    // "0012", "12" and "012" share the value 12; the name lookup returns the last match in list
    // order.
    EXPECT_EQ(manager->getDistrictNameById("0012"), "金水区（新）");  // "12" and "012": the last
    EXPECT_FALSE(manager->getDistrictNameById("14"));
    EXPECT_EQ(manager->getBizzoneNameById("1201"), "花园路");
    EXPECT_EQ(manager->getBizzoneNameById("1202"), "紫荆山南");  // across districts, the last
    EXPECT_FALSE(manager->getBizzoneNameById("12"));

    // The zone list comes from the first district with value 12, which is "12", holding "1201" and
    // "1202".
    auto zones = manager->getBizzoneListByDistrictId("012");  // the first district with the value
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0]->name, "花园路");
    EXPECT_EQ(zones[0]->radius, 1000);
    EXPECT_TRUE(manager->getBizzoneListByDistrictId("99").empty());
}

}  // namespace
