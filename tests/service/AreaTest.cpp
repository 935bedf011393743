/*
 * Tests for the shared Area choice of city and province. The tests run on SharedServicesTest,
 * whose restart() simulates a new launch that reloads the choice from UserDefaults. Each test
 * drives Area::areaInfo() through setCity, setProvince or setProvinceInfo. It then checks the
 * chosen codes through the helpers below and the "saving_city_code" and "saving_province_code"
 * keys. Codes come back zero-padded: city id "122002" reads "00122002" and province "122" reads
 * "00122". The later cases pin down how a service city the database lacks, or a stored code that
 * finds nothing, is resolved.
 */
#include <gtest/gtest.h>

#include "model/CityInfo.h"
#include "model/ProvinceInfo.h"
#include "platform/foundation/UserDefaults.h"
#include "service/Area.h"
#include "service/DataSource.h"
#include "service/SharedServicesTest.h"

using namespace quorvi;
using platform::Json;
using platform::UserDefaults;

namespace {

class AreaTest : public SharedServicesTest {
  protected:
    // Returns "none" when no city is chosen and "-" when the chosen city has no code, so both
    // cases compare as plain strings.
    static std::string cityCode() {
        auto city = Area::areaInfo()->city();
        return city ? city->cityCode().value_or("-") : "none";
    }
    // Uses the same "none" convention as cityCode; the province code is not optional, so it needs
    // no second fallback.
    static std::string provinceCode() {
        auto province = Area::areaInfo()->province();
        return province ? province->provinceCode() : "none";
    }
    // Reads back what Area persisted; nullopt means the key was never written.
    static std::optional<std::string> stored(const char* key) {
        return UserDefaults::standardUserDefaults().stringForKey(key);
    }
    // Builds a city the way a service answer delivers it: a one-entry "info" list parsed by
    // CityInfo::cityListWithDic, which carries no province code. Returns nullptr if parsing yields
    // no city.
    static std::shared_ptr<CityInfo> serviceCity(const std::string& code, const std::string& name) {
        auto cities = CityInfo::cityListWithDic(
            Json{{"info", Json::array({Json{{"citycode", code}, {"cityname", name}}})}});
        return cities && !cities->empty() ? cities->front() : nullptr;
    }
};

TEST_F(AreaTest, FreshInstallationChoosesTheFirstCityOfTheHomeProvince) {
    auto area = Area::areaInfo();
    // The accessor hands out the same shared instance on every call.
    EXPECT_EQ(Area::areaInfo(), area);
    EXPECT_EQ(cityCode(), "00122001");
    EXPECT_EQ(area->city()->cityName, "郑州市");
    EXPECT_EQ(provinceCode(), "00122");
    EXPECT_EQ(area->province()->provinceName, "河南省");
    // Even the default choice on a fresh install is persisted as the padded city code.
    EXPECT_EQ(stored("saving_city_code"), "00122001");
}

TEST_F(AreaTest, ChosenCitySurvivesARestart) {
    Area::areaInfo()->setCity(DataSource::sharedInstance()->getCityWithCityId("122002"));
    EXPECT_EQ(stored("saving_city_code"), "00122002");
    // The restarted Area reads the stored padded code back and derives the province from it.
    restart();
    EXPECT_EQ(cityCode(), "00122002");
    EXPECT_EQ(provinceCode(), "00122");
}

TEST_F(AreaTest, CityOfAnotherProvinceBringsItsProvinceAlsoAfterARestart) {
    Area::areaInfo()->setCity(DataSource::sharedInstance()->cityInfoWithCityName("长沙市"));
    EXPECT_EQ(provinceCode(), "00117");
    EXPECT_EQ(Area::areaInfo()->province()->provinceName, "湖南省");
    // Setting a city stores only the city code, so after the restart the province has to come from
    // the city record.
    EXPECT_FALSE(stored("saving_province_code"));

    // City and province stay in agreement across the restart.
    restart();
    EXPECT_EQ(Area::areaInfo()->city()->cityName, "长沙市");
    EXPECT_EQ(Area::areaInfo()->province()->provinceName, "湖南省");
}

TEST_F(AreaTest, ServiceCityWithoutProvinceTakesTheDatabaseRecord) {
    auto fromService = serviceCity("122004", "平顶山");
    ASSERT_TRUE(fromService);
    // Precondition: the service city has no province, so Area must find one itself.
    ASSERT_FALSE(fromService->provinceCode());
    // Starts from another province so that the later switch back to the home province is visible.
    Area::areaInfo()->setCity(DataSource::sharedInstance()->cityInfoWithCityName("长沙市"));

    Area::areaInfo()->setCity(fromService);
    // For a code the database knows, Area keeps the database record instead of the object passed
    // in. That record carries the full name and the province code.
    EXPECT_NE(Area::areaInfo()->city(), fromService);
    EXPECT_EQ(Area::areaInfo()->city()->cityName, "平顶山市");
    EXPECT_EQ(Area::areaInfo()->city()->provinceCode(), "00122");
    EXPECT_EQ(provinceCode(), "00122");
    EXPECT_EQ(stored("saving_city_code"), "00122004");
}

TEST_F(AreaTest, ServiceCityTheDatabaseDoesNotKnowStaysChosen) {
    auto unknown = serviceCity("130099", "新城");
    Area::areaInfo()->setCity(unknown);
    // A city the database does not know is kept as the very object passed in, and its code is
    // stored padded to eight digits.
    EXPECT_EQ(Area::areaInfo()->city(), unknown);
    EXPECT_EQ(cityCode(), "00130099");
    EXPECT_EQ(provinceCode(), "00122");  // nothing to say otherwise
    EXPECT_EQ(stored("saving_city_code"), "00130099");
}

// Table of stored UserDefaults values, either a string, a number or nothing, with the city and
// province codes expected after a restart.
TEST_F(AreaTest, StoredCodesThatFindNothing) {
    struct Case {
        std::optional<Json> cityCode;
        std::optional<Json> provinceCode;
        std::string city;
        std::string province;
    } cases[] = {
        {Json("abc"), std::nullopt, "00122001", "00122"},  // not a number: the default city
        {Json(""), std::nullopt, "00122001", "00122"},
        {Json(122005), std::nullopt, "00122005", "00122"},       // a number is read as well
        {Json("00999999"), std::nullopt, "none", "00122"},       // no such city: none, home province
        {Json("00999999"), Json("00117"), "none", "00117"},      // the stored province then counts
        {Json("00122003"), Json("00117"), "00122003", "00122"},  // but never against the city's own
    };
    // Each case starts from empty keys so no value from the previous case leaks into the restarted
    // Area.
    for (const Case& c : cases) {
        UserDefaults::standardUserDefaults().removeObjectForKey("saving_city_code");
        UserDefaults::standardUserDefaults().removeObjectForKey("saving_province_code");
        if (c.cityCode) UserDefaults::standardUserDefaults().setObject(*c.cityCode, "saving_city_code");
        if (c.provinceCode)
            UserDefaults::standardUserDefaults().setObject(*c.provinceCode, "saving_province_code");
        restart();
        // The failure message dereferences the city value, which every row of the table sets.
        EXPECT_EQ(cityCode(), c.city) << c.cityCode->dump();
        EXPECT_EQ(provinceCode(), c.province) << c.cityCode->dump();
    }
}

// setProvince only changes the current choice, while setProvinceInfo also writes the code to
// UserDefaults.
TEST_F(AreaTest, SetProvinceInfoStoresTheCodeAndSetProvinceDoesNot) {
    auto hunan = DataSource::sharedInstance()->getProvinceWithProvinceId("117");
    Area::areaInfo()->setProvince(hunan);
    EXPECT_EQ(provinceCode(), "00117");
    EXPECT_FALSE(stored("saving_province_code"));
    Area::areaInfo()->setProvinceInfo(hunan);
    EXPECT_EQ(stored("saving_province_code"), "00117");
}

}  // namespace
