#pragma once

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvi {

class CityInfo;
class ProvinceInfo;

// The bundled province and city database "area.sqlite". On first use it is
// copied from the resources into the documents folder, opened, and kept open
// for the life of the process.
class DataSource {
  public:
    // Created and opened on the first call.
    static std::shared_ptr<DataSource> sharedInstance();
    // A second allocation while the instance exists is a programming error: it
    // fails an assertion and gives no object.
    static std::shared_ptr<DataSource> alloc();
    // Closes and forgets the instance, as a restart does.
    static void resetSharedInstance();

    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    void init();
    std::string dataFilePath() const;
    void checkAndCreateDatabase();
    void openDatabase();

    std::vector<std::shared_ptr<ProvinceInfo>> getProvinceArray();
    std::shared_ptr<ProvinceInfo> getProvinceWithProvinceId(const std::string& provinceCode);
    std::vector<std::shared_ptr<CityInfo>> getCityArrayWithProvinceId(const std::string& provinceCode);
    std::shared_ptr<CityInfo> getCityWithCityId(const std::string& cityCode);
    // Case-insensitive for ASCII letters; "%" and "_" in the name are wildcards.
    std::shared_ptr<CityInfo> cityInfoWithCityName(const std::string& cityName);
    std::shared_ptr<ProvinceInfo> provinceInfoWithProvinceName(const std::string& provinceName);
    void saveCityName(const std::string& cityName, const std::string& cityCode, const std::string& pCode);

  private:
    DataSource() = default;

    bool hasTables();
    void copyResource();
    void closeDatabase();
    sqlite3_stmt* prepare(const std::string& statement);
    std::vector<std::shared_ptr<ProvinceInfo>> provinces(sqlite3_stmt* statement, bool firstOnly);
    std::vector<std::shared_ptr<CityInfo>> cities(sqlite3_stmt* statement, bool firstOnly);

    sqlite3* database_ = nullptr;
};

}  // namespace quorvi
