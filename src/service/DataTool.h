#pragma once

#include <memory>
#include <optional>
#include <string>

namespace quorvi {

// Two user-default values: whether the new-feature pages were finished and the
// last user name typed at login.
class DataTool {
  public:
    static std::shared_ptr<DataTool> sharedDataTool();
    // Always the one instance.
    static std::shared_ptr<DataTool> alloc();

    long long showNewFeature() const;
    void setShowNewFeature(long long value);
    // "admin" when nothing was stored.
    std::string userName() const;
    // No text keeps the stored name.
    void setUserName(const std::optional<std::string>& userName);

    // Kept for completeness; nothing calls them.
    static void updataSaveDataWithSound(long long soundOn);
    void initData();
    void loadData() {}

  private:
    DataTool() = default;
};

}  // namespace quorvi
