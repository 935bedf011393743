#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

class BizzoneInfo;
class DistrictInfo;

// The districts of the chosen city with their business zones, loaded from the
// cache file while it is at most 7 days old and belongs to the chosen city,
// else from "GetDistrictList". Every accepted answer from the services posts
// "district_update_success".
class DistrictManager : public std::enable_shared_from_this<DistrictManager> {
  public:
    static constexpr const char* kAnswerFile = "cache_district_info.plist";
    static constexpr const char* kTimeFile = "cache_district_update_time.plist";
    static constexpr const char* kTimeKey = "district_update_time";
    static constexpr const char* kUpdateNotification = "district_update_success";
    // Only this city's answer is kept in the answer file.
    static constexpr int kCachedCityCode = 122001;

    // The first call creates the manager and loads the tree.
    static std::shared_ptr<DistrictManager> districtManager();
    // Forgets the manager, as a restart does.
    static void resetDistrictManager();

    // None until loaded.
    const RecordList<DistrictInfo>& districtArray() const { return districtArray_; }

    void loadDistrictData();
    bool checkDistirctNeedUpdate() const;
    void getDistrictListFromNetwork();
    void getDistrictListFromCache();
    void saveUpdateTime(const std::string& timeFile, const std::string& key) const;

    std::vector<std::shared_ptr<DistrictInfo>> getDistrictList() const;
    // Codes compare by integer value; when several match, the last one's name.
    std::optional<std::string> getDistrictNameById(const std::string& code) const;
    std::optional<std::string> getBizzoneNameById(const std::string& code) const;
    // The zones of the first district with that code.
    std::vector<std::shared_ptr<BizzoneInfo>> getBizzoneListByDistrictId(const std::string& code) const;

  private:
    DistrictManager() = default;
    void takeAnswer(const platform::Json& answer);

    RecordList<DistrictInfo> districtArray_;
};

}  // namespace quorvi
