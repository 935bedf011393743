/*
 * Serves province and city records from an SQLite area database. The database is copied from the
 * resources folder into the documents folder and then opened. The single instance is created under
 * a mutex. A separate flag makes any second allocation fail through Assertion. Each query builds a
 * statement and hands it to provinces() or cities(), which turn rows into records and finalize the
 * statement. Codes are turned into integer text before they are spliced into SQL, while names are
 * bound as parameters.
 */
#include "service/DataSource.h"

#include "service/SingletonSlot.h"

#include <sqlite3.h>

#include <filesystem>
#include <mutex>
#include <system_error>

#include "model/CityInfo.h"
#include "model/ProvinceInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "service/Assertion.h"

namespace quorvi {

namespace {

// The same file name is used in the resources folder and the documents folder.
const char* const kFileName = "area.sqlite";

std::mutex& instanceMutex() {
    static std::mutex mutex;
    return mutex;
}

// Set while an instance exists, including one being made inside sharedInstance.
bool& instanceAllocated() {
    // The flag is separate from the slot because alloc runs before the slot is filled; only
    // resetSharedInstance clears it.
    static bool allocated = false;
    return allocated;
}

std::optional<std::string> textColumn(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text == nullptr) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(text));
}

// A NULL column reads as 0, giving "0".
std::string intColumn(sqlite3_stmt* statement, int column) {
    return std::to_string(sqlite3_column_int(statement, column));
}

// Only the integer's decimal digits and an optional minus sign reach the statement text.
std::string codeValue(const std::string& code) {
    return std::to_string(intValueOfText(code));
}

}  // namespace

std::shared_ptr<DataSource> DataSource::sharedInstance() {
    std::lock_guard lock(instanceMutex());
    // The lock is held through alloc and init, so concurrent first calls create one instance.
    if (!singletonSlot<DataSource>()) {
        std::shared_ptr<DataSource> made = alloc();
        if (made) {
            // If Assertion's handler returns, made is null, the slot stays empty, and the caller
            // gets null.
            made->init();
            singletonSlot<DataSource>() = made;
        }
    }
    return singletonSlot<DataSource>();
}

std::shared_ptr<DataSource> DataSource::alloc() {
    if (instanceAllocated()) {
        Assertion::fail("Attempted to allocate a second instance of a singleton.");
        return nullptr;
    }
    // The flag is set before construction, so any re-entrant allocation is refused.
    instanceAllocated() = true;
    return std::shared_ptr<DataSource>(new DataSource());
}

void DataSource::resetSharedInstance() {
    std::lock_guard lock(instanceMutex());
    singletonSlot<DataSource>().reset();
    // Holders of the old pointer keep the old instance open until they release it.
    instanceAllocated() = false;
}

DataSource::~DataSource() {
    closeDatabase();
}

void DataSource::init() {
    // The steps run in order: copy if the file is absent, open it, then check that the tables
    // exist.
    checkAndCreateDatabase();
    openDatabase();
    // A copy that failed once must not leave an empty database for ever.
    if (database_ != nullptr && !hasTables()) {
        closeDatabase();
        copyResource();
        openDatabase();
    }
}

std::string DataSource::dataFilePath() const {
    return platform::Paths::documents() + "/" + kFileName;
}

void DataSource::checkAndCreateDatabase() {
    std::error_code error;
    // An error while checking counts as absent and triggers a copy.
    if (!std::filesystem::exists(dataFilePath(), error)) copyResource();
}

void DataSource::copyResource() {
    const std::string target = dataFilePath();
    // The copy goes to a temporary file that is then renamed, so the target never holds a partial
    // copy. overwrite_existing replaces any earlier temporary.
    const std::string temporary = target + ".tmp";
    std::error_code error;
    std::filesystem::copy_file(platform::Paths::resources() + "/" + kFileName, temporary,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(temporary, target, error);
    if (error) {
        QLOG("area database not copied: %s", error.message().c_str());
        // The error code is reused, and a failed removal is ignored.
        std::filesystem::remove(temporary, error);
    }
}

void DataSource::openDatabase() {
    // sqlite3_open can hand back a handle even on failure; closeDatabase releases it and leaves
    // database_ null, so later queries return nothing.
    if (sqlite3_open(dataFilePath().c_str(), &database_) != SQLITE_OK) {
        closeDatabase();
        Assertion::fail("Failed to open database");
    }
}

void DataSource::closeDatabase() {
    // Nulling the handle makes a second close, such as the destructor's, do nothing.
    if (database_ != nullptr) sqlite3_close(database_);
    database_ = nullptr;
}

bool DataSource::hasTables() {
    sqlite3_stmt* statement =
        prepare("select count(*) from sqlite_master where type = 'table' and name in ('province', 'city')");
    if (statement == nullptr) return false;
    // Both tables must exist, so the count must be exactly 2.
    bool both = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 2;
    sqlite3_finalize(statement);
    return both;
}

sqlite3_stmt* DataSource::prepare(const std::string& text) {
    // Without a database every query gets a null statement, and the callers return empty results.
    if (database_ == nullptr) return nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_, text.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

// These helpers take ownership of the statement and finalize it after the last row. Columns are
// read by position from "select *", so they depend on the table's column order.
std::vector<std::shared_ptr<ProvinceInfo>> DataSource::provinces(sqlite3_stmt* statement, bool firstOnly) {
    std::vector<std::shared_ptr<ProvinceInfo>> result;
    if (statement == nullptr) return result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto province = std::make_shared<ProvinceInfo>();
        province->setProvinceCode(textColumn(statement, 1));
        province->provinceFullPinyin = textColumn(statement, 3);
        province->provinceName = textColumn(statement, 5);
        result.push_back(province);
        if (firstOnly) break;
    }
    sqlite3_finalize(statement);
    return result;
}

std::vector<std::shared_ptr<CityInfo>> DataSource::cities(sqlite3_stmt* statement, bool firstOnly) {
    std::vector<std::shared_ptr<CityInfo>> result;
    if (statement == nullptr) return result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto city = std::make_shared<CityInfo>();
        // City and province codes are read as integers and stored as decimal text.
        city->setCityCode(intColumn(statement, 1));
        city->cityName = textColumn(statement, 2);
        city->setProvinceCode(intColumn(statement, 4));
        city->cityPinyin = textColumn(statement, 5);
        result.push_back(city);
        if (firstOnly) break;
    }
    sqlite3_finalize(statement);
    return result;
}

std::vector<std::shared_ptr<ProvinceInfo>> DataSource::getProvinceArray() {
    return provinces(prepare("select * from province"), false);
}

std::shared_ptr<ProvinceInfo> DataSource::getProvinceWithProvinceId(const std::string& provinceCode) {
    auto found = provinces(
        prepare("select * from province where province_code = " + codeValue(provinceCode) + " ;"), true);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::shared_ptr<CityInfo>> DataSource::getCityArrayWithProvinceId(
    const std::string& provinceCode) {
    return cities(prepare("select * from city where province_code = " + codeValue(provinceCode)), false);
}

std::shared_ptr<CityInfo> DataSource::getCityWithCityId(const std::string& cityCode) {
    auto found = cities(prepare("select * from city where city_code = " + codeValue(cityCode) + " ;"), true);
    return found.empty() ? nullptr : found.front();
}

// Names come from outside (a reverse geocode, a picker): they are bound, never
// spliced into the statement.
std::shared_ptr<CityInfo> DataSource::cityInfoWithCityName(const std::string& cityName) {
    // LIKE stops at a zero byte: such a name would match the part before it.
    if (cityName.find('\0') != std::string::npos) return nullptr;
    // SQLite's LIKE ignores the case of ASCII letters.
    sqlite3_stmt* statement = prepare("select * from city where city_name like ?");
    // A length of -1 reads up to the first zero byte, hence the check above. SQLITE_TRANSIENT has
    // SQLite copy the text.
    if (statement != nullptr) sqlite3_bind_text(statement, 1, cityName.c_str(), -1, SQLITE_TRANSIENT);
    auto found = cities(statement, true);
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<ProvinceInfo> DataSource::provinceInfoWithProvinceName(const std::string& provinceName) {
    // The zero-byte check is the same as for city names.
    if (provinceName.find('\0') != std::string::npos) return nullptr;
    sqlite3_stmt* statement = prepare("select * from province where province_name like ?");
    if (statement != nullptr) sqlite3_bind_text(statement, 1, provinceName.c_str(), -1, SQLITE_TRANSIENT);
    auto found = provinces(statement, true);
    return found.empty() ? nullptr : found.front();
}

// All four values are bound as text, and the English name is an empty literal, which is why
// SQLITE_STATIC is enough for it. The step's result is not checked, so a failed insert is not
// reported.
void DataSource::saveCityName(const std::string& cityName, const std::string& cityCode,
                              const std::string& pCode) {
    sqlite3_stmt* statement =
        prepare("insert into city (city_name, city_code, province_code, city_name_en) values (?, ?, ?, ?)");
    if (statement == nullptr) return;
    sqlite3_bind_text(statement, 1, cityName.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, cityCode.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 3, pCode.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 4, "", -1, SQLITE_STATIC);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
}

}  // namespace quorvi
