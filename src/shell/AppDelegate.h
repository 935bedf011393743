#pragma once

#include <memory>

namespace quorvi {

class Area;
class CategoryManager;
class DistrictManager;
class LoginInfo;

// The object every screen reaches for the shared state: the login, the chosen
// area and the two tree managers. Start-up fills the fields.
class AppDelegate {
  public:
    AppDelegate() = default;
    virtual ~AppDelegate() = default;

    // Kept by the service layer (LoginSession), so that services read the same
    // login the screens see. None means logged out.
    std::shared_ptr<LoginInfo> loginInfo() const;
    void setLoginInfo(std::shared_ptr<LoginInfo> loginInfo);

    const std::shared_ptr<Area>& area() const { return area_; }
    void setArea(std::shared_ptr<Area> area) { area_ = std::move(area); }
    const std::shared_ptr<DistrictManager>& districtManager() const { return districtManager_; }
    void setDistrictManager(std::shared_ptr<DistrictManager> manager) {
        districtManager_ = std::move(manager);
    }
    const std::shared_ptr<CategoryManager>& categoryManager() const { return categoryManager_; }
    void setCategoryManager(std::shared_ptr<CategoryManager> manager) {
        categoryManager_ = std::move(manager);
    }

  private:
    std::shared_ptr<Area> area_;
    std::shared_ptr<DistrictManager> districtManager_;
    std::shared_ptr<CategoryManager> categoryManager_;
};

}  // namespace quorvi
