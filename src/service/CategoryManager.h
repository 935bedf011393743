#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

class CategoryInfo;

// The platform's two-level category tree, loaded from its cache file while
// that is at most 7 days old, else from "GetCategoryList". Every accepted
// answer from the services posts "category_update_success".
class CategoryManager : public std::enable_shared_from_this<CategoryManager> {
  public:
    static constexpr const char* kAnswerFile = "cache_category_info.plist";
    static constexpr const char* kTimeFile = "cache_category_update_time.plist";
    static constexpr const char* kTimeKey = "category_update_time";
    static constexpr const char* kUpdateNotification = "category_update_success";

    // The first call creates the manager and loads the tree.
    static std::shared_ptr<CategoryManager> categoryManager();
    // Forgets the manager, as a restart does.
    static void resetCategoryManager();

    // None until loaded.
    const RecordList<CategoryInfo>& categoryArray() const { return categoryArray_; }

    void loadCategoryData();
    bool checkCategoryNeedUpdate() const;
    void getCategoryListFromNetwork();
    void getCategoryListFromCache();
    void saveUpdateTime(const std::string& timeFile, const std::string& key) const;
    // Writes an answer holding the tree and the time it came to the cache files, which renews
    // the seven-day cache; posts nothing. Lists that ask for the tree themselves call it too.
    static void keepAnswer(const platform::Json& answer);

    std::vector<std::shared_ptr<CategoryInfo>> getCategoryList() const;
    // Ids compare as texts; when several match, the last one's name.
    std::optional<std::string> getCategoryNameById(const std::string& categoryId) const;
    std::optional<std::string> getSubCategoryNameById(const std::string& categoryId) const;
    // The top category compares by integer value.
    std::vector<std::shared_ptr<CategoryInfo>> getSubCategoryListByCategoryId(
        const std::string& categoryId) const;

  private:
    CategoryManager() = default;
    void takeAnswer(const platform::Json& answer);

    RecordList<CategoryInfo> categoryArray_;
};

}  // namespace quorvi
