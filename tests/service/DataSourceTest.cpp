/*
 * Tests for DataSource, the singleton that reads provinces and cities from an SQLite database. On
 * first use it copies that database from the bundled resources into the documents folder. Codes
 * are stored as integers and come back as zero-padded text, five digits for a province and eight
 * for a city, and lookups by code accept either form. Name lookups take the name as bound text and
 * match it with LIKE-style wildcards and ASCII case folding. The fixture's assertions vector
 * records failed assertions without stopping the test, and makeDatabase plants hand-made databases
 * to stand for damaged or partial copies.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "model/CityInfo.h"
#include "model/ProvinceInfo.h"
#include "platform/foundation/Paths.h"
#include "service/DataSource.h"
#include "service/SharedServicesTest.h"

using namespace quorvi;

namespace {

class DataSourceTest : public SharedServicesTest {
  protected:
    // Clears the resource override so a test that redirects it does not affect the tests after it.
    void TearDown() override {
        ::unsetenv("QUORVI_RESOURCES");
        SharedServicesTest::TearDown();
    }

    // Path of the working copy that DataSource opens and that the tests plant or inspect.
    static std::string documentsCopy() { return platform::Paths::documents() + "/area.sqlite"; }

    // A database file at path made from the statements.
    static void makeDatabase(const std::string& path, const std::string& statements) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Collects names for whole-list comparison; a city without a name reads "-".
    static std::vector<std::string> names(const std::vector<std::shared_ptr<CityInfo>>& cities) {
        std::vector<std::string> result;
        for (const auto& city : cities) result.push_back(city->cityName.value_or("-"));
        return result;
    }
};

// Province and city tables in the layout the tests plant in place of the copied database.
const char* const kSchema =
    "CREATE TABLE province (id INTEGER PRIMARY KEY, province_code INTEGER, a TEXT, "
    "province_full_pinyin TEXT, b TEXT, province_name TEXT);"
    "CREATE TABLE city (id INTEGER PRIMARY KEY, city_code INTEGER, city_name TEXT, city_name_en TEXT, "
    "province_code INTEGER, city_pinyin TEXT);";

TEST_F(DataSourceTest, FirstUseCopiesTheBundledDatabaseAndKeepsOneInstance) {
    // The fixture starts without a copy, so the first sharedInstance call has to make it.
    EXPECT_FALSE(std::filesystem::exists(documentsCopy()));
    auto source = DataSource::sharedInstance();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->dataFilePath(), documentsCopy());
    EXPECT_TRUE(std::filesystem::is_regular_file(documentsCopy()));
    EXPECT_EQ(DataSource::sharedInstance(), source);
    EXPECT_TRUE(assertions.empty());

    // A second allocation is refused: alloc records an assertion and returns nullptr.
    EXPECT_EQ(DataSource::alloc(), nullptr);
    EXPECT_EQ(assertions,
              std::vector<std::string>{"Attempted to allocate a second instance of a singleton."});
}

TEST_F(DataSourceTest, ShippedProvincesInNationalOrderWithTheHomeProvinceAt122) {
    auto provinces = DataSource::sharedInstance()->getProvinceArray();
    // The bundled data has 34 provinces, with the first and last fixed by the shipped order.
    ASSERT_EQ(provinces.size(), 34u);
    EXPECT_EQ(provinces.front()->provinceName, "北京市");
    EXPECT_EQ(provinces.back()->provinceName, "澳门特别行政区");

    auto henan = DataSource::sharedInstance()->getProvinceWithProvinceId("122");
    ASSERT_TRUE(henan);
    EXPECT_EQ(henan->provinceName, "河南省");
    EXPECT_EQ(henan->provinceFullPinyin, "henansheng");
    EXPECT_EQ(henan->provinceCode(), "00122");
    // Every province has cities whose codes carry the province's code.
    for (const auto& province : provinces) {
        auto cities = DataSource::sharedInstance()->getCityArrayWithProvinceId(province->provinceCode());
        EXPECT_FALSE(cities.empty()) << *province->provinceName;
        for (const auto& city : cities) {
            EXPECT_EQ(city->provinceCode(), province->provinceCode()) << *city->cityName;
            // The first five characters of a city code equal its province code, for example
            // "00122001" begins with "00122".
            EXPECT_EQ(city->cityCode()->substr(0, 5), province->provinceCode()) << *city->cityName;
        }
    }
}

TEST_F(DataSourceTest, HomeProvinceCitiesInTheirUsualOrder) {
    const std::vector<std::string> expected = {
        "郑州市", "开封市", "洛阳市",   "平顶山市", "安阳市", "鹤壁市", "新乡市", "焦作市",   "濮阳市",
        "许昌市", "漯河市", "三门峡市", "南阳市",   "商丘市", "信阳市", "周口市", "驻马店市", "济源市"};
    // "122" and "00122" are the same code.
    for (const char* code : {"122", "00122"}) {
        auto cities = DataSource::sharedInstance()->getCityArrayWithProvinceId(code);
        EXPECT_EQ(names(cities), expected);
        ASSERT_EQ(cities.size(), expected.size());
        // Codes run 001, 002 and so on in list order, so i = 0 gives "00122001" and i = 17 gives
        // "00122018".
        for (size_t i = 0; i < cities.size(); ++i) {
            std::string number = std::to_string(i + 1);
            EXPECT_EQ(cities[i]->cityCode(), "00122" + std::string(3 - number.size(), '0') + number);
        }
    }
    auto zhengzhou = DataSource::sharedInstance()->getCityWithCityId("122001");
    ASSERT_TRUE(zhengzhou);
    EXPECT_EQ(zhengzhou->cityPinyin, "zhengzhoushi");
    EXPECT_EQ(zhengzhou->provinceCode(), "00122");
}

TEST_F(DataSourceTest, PinyinReadsPlaceNamesRight) {
    struct Case {
        const char* name;
        const char* pinyin;
    } cases[] = {
        // Readings the transliteration gets wrong on its own.
        {"长沙市", "changshashi"},
        {"长春市", "changchunshi"},
        {"长治市", "changzhishi"},
        {"厦门市", "xiamenshi"},
        {"蚌埠市", "bengbushi"},
        {"六安市", "luanshi"},
        {"佛山市", "foshanshi"},
        {"成都市", "chengdushi"},
        {"昌都市", "changdushi"},
        {"喀什地区", "kashidiqu"},
        {"阿勒泰地区", "aletaidiqu"},
        {"锡林郭勒盟", "xilinguolemeng"},
        {"甘孜藏族自治州", "ganzizangzuzizhizhou"},
        // Readings it gets right, and ü.
        {"重庆市", "chongqingshi"},
        {"吕梁市", "lvliangshi"},
        {"乐山市", "leshanshi"},
        {"濮阳市", "puyangshi"},
        {"漯河市", "luoheshi"},
        {"亳州市", "bozhoushi"},
        {"延边朝鲜族自治州", "yanbianchaoxianzuzizhizhou"},
    };
    for (const Case& c : cases) {
        auto city = DataSource::sharedInstance()->cityInfoWithCityName(c.name);
        ASSERT_TRUE(city) << c.name;
        EXPECT_EQ(city->cityPinyin, c.pinyin) << c.name;
    }
    auto tibet = DataSource::sharedInstance()->provinceInfoWithProvinceName("西藏自治区");
    ASSERT_TRUE(tibet);
    EXPECT_EQ(tibet->provinceFullPinyin, "xizangzizhiqu");

    // Every name has a reading of plain lower-case letters.
    for (const auto& province : DataSource::sharedInstance()->getProvinceArray()) {
        for (const auto& city :
             DataSource::sharedInstance()->getCityArrayWithProvinceId(province->provinceCode())) {
            ASSERT_TRUE(city->cityPinyin) << *city->cityName;
            EXPECT_FALSE(city->cityPinyin->empty());
            // Checks each byte with islower, so digits, spaces or a raw ü would fail; ü is written
            // "v", as "lvliangshi" shows.
            for (char letter : *city->cityPinyin) EXPECT_TRUE(std::islower(letter)) << *city->cityName;
        }
    }
}

TEST_F(DataSourceTest, CodeLookups) {
    auto source = DataSource::sharedInstance();
    EXPECT_EQ(source->getCityWithCityId("122002")->cityName, "开封市");
    EXPECT_EQ(source->getCityWithCityId("00122002")->cityName, "开封市");
    // Not a number: city code 0, which does not exist.
    EXPECT_FALSE(source->getCityWithCityId("abc"));
    // The empty string also reads as city code 0.
    EXPECT_FALSE(source->getCityWithCityId(""));
    EXPECT_FALSE(source->getCityWithCityId("999999"));
    EXPECT_FALSE(source->getProvinceWithProvinceId("999"));
    // An unknown province yields an empty city list rather than a failure.
    EXPECT_TRUE(source->getCityArrayWithProvinceId("999").empty());
}

TEST_F(DataSourceTest, NameLookupsBindTheName) {
    auto source = DataSource::sharedInstance();
    using namespace std::string_view_literals;
    struct Case {
        std::string_view name;
        const char* found;  // nullptr: nothing
    } cases[] = {
        {"郑州市", "郑州市"},
        {"郑_市", "郑州市"},        // "_" is a wildcard
        {"洛%", "洛阳市"},          // so is "%"
        {"郑州", nullptr},          // the whole name must match
        {"O'Hare", nullptr},        // a quote matches nothing and breaks nothing
        {"x' or '1'='1", nullptr},  // text, never statement
        {"", nullptr},
        {"郑州市\0x"sv, nullptr},  // the whole name, not the part before a zero byte
    };
    for (const Case& c : cases) {
        // Building the std::string from the string_view keeps the embedded zero byte and the text
        // after it.
        auto city = source->cityInfoWithCityName(std::string(c.name));
        if (c.found) {
            ASSERT_TRUE(city) << c.name;
            EXPECT_EQ(city->cityName, c.found) << c.name;
        } else {
            // The message is built only when the expectation fails, that is when a city was found,
            // so city is not null there.
            EXPECT_FALSE(city) << c.name << " found " << city->cityName.value_or("-");
        }
    }
    EXPECT_EQ(source->provinceInfoWithProvinceName("河南省")->provinceCode(), "00122");
    EXPECT_FALSE(source->provinceInfoWithProvinceName("' or 1=1 --"));
}

TEST_F(DataSourceTest, SavedCityIsStoredAsGivenAndMatchesWithoutAsciiCase) {
    auto source = DataSource::sharedInstance();
    // A saved row keeps the spelling and codes given to it but gets no pinyin.
    source->saveCityName("O'Hare Town", "999001", "999");
    // A name with different ASCII case and a quote still finds the saved row.
    auto city = source->cityInfoWithCityName("o'hare TOWN");
    ASSERT_TRUE(city);
    EXPECT_EQ(city->cityName, "O'Hare Town");
    EXPECT_EQ(city->cityCode(), "00999001");
    EXPECT_EQ(city->provinceCode(), "00999");
    EXPECT_FALSE(city->cityPinyin);
}

TEST_F(DataSourceTest, NullColumnsLeaveFieldsUnsetOrZero) {
    // Plants a province whose text columns are all NULL, one city without pinyin or province code,
    // and one city without code or name.
    makeDatabase(documentsCopy(), std::string(kSchema) +
                                      "INSERT INTO province VALUES (1, 7, NULL, NULL, NULL, NULL);"
                                      "INSERT INTO city VALUES (1, 7001, '某市', NULL, NULL, NULL);"
                                      "INSERT INTO city VALUES (2, NULL, NULL, NULL, 7, 'moushi');");
    auto source = DataSource::sharedInstance();
    // The copy in the documents folder is used as it is.
    ASSERT_EQ(source->getProvinceArray().size(), 1u);
    auto province = source->getProvinceArray().front();
    EXPECT_EQ(province->provinceCode(), "00007");
    EXPECT_FALSE(province->provinceName);
    EXPECT_FALSE(province->provinceFullPinyin);

    auto city = source->getCityWithCityId("7001");
    ASSERT_TRUE(city);
    EXPECT_FALSE(city->cityPinyin);
    EXPECT_EQ(city->provinceCode(), "00000");  // a NULL code reads 0
    auto nameless = source->getCityArrayWithProvinceId("7");
    ASSERT_EQ(nameless.size(), 1u);
    EXPECT_FALSE(nameless[0]->cityName);
    // A NULL city code reads as 0, padded to eight digits.
    EXPECT_EQ(nameless[0]->cityCode(), "00000000");
}

// An existing file without the tables counts as a failed copy and is replaced without an
// assertion.
TEST_F(DataSourceTest, ACopyMissingItsTablesIsCopiedAgain) {
    // What a failed copy left behind: an empty database under the name.
    makeDatabase(documentsCopy(), "");
    EXPECT_EQ(DataSource::sharedInstance()->getProvinceArray().size(), 34u);
    EXPECT_TRUE(assertions.empty());

    restart();
    // A file that is not SQLite at all is replaced in the same way.
    std::ofstream(documentsCopy(), std::ios::binary | std::ios::trunc) << "not a database at all";
    EXPECT_EQ(DataSource::sharedInstance()->getProvinceArray().size(), 34u);
}

TEST_F(DataSourceTest, MissingResourceGivesEmptyAnswersUntilALaterStartCanCopy) {
    // Pointing QUORVI_RESOURCES at an empty folder leaves nothing to copy.
    std::string empty = home() + "/no-resources";
    std::filesystem::create_directories(empty);
    ::setenv("QUORVI_RESOURCES", empty.c_str(), 1);
    // With nothing to copy, lookups return empty results and no assertion fires.
    EXPECT_TRUE(DataSource::sharedInstance()->getProvinceArray().empty());
    EXPECT_FALSE(DataSource::sharedInstance()->getCityWithCityId("122001"));
    EXPECT_TRUE(assertions.empty());

    ::unsetenv("QUORVI_RESOURCES");
    // Once the override is cleared, the restarted instance copies the database and answers
    // normally.
    restart();
    EXPECT_EQ(DataSource::sharedInstance()->getCityWithCityId("122001")->cityName, "郑州市");
}

TEST_F(DataSourceTest, ADatabaseThatCannotBeOpenedFailsAnAssertion) {
    // A directory at the copy's path cannot be opened as a database.
    std::filesystem::create_directories(documentsCopy());  // a folder in its place
    auto source = DataSource::sharedInstance();
    EXPECT_EQ(assertions, std::vector<std::string>{"Failed to open database"});
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->getProvinceArray().empty());
    EXPECT_FALSE(source->cityInfoWithCityName("郑州市"));
    // A write on the unopened database is called only to show that it returns.
    source->saveCityName("a", "1", "1");
}

}  // namespace
