#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// One tab: title, picture names for the normal and the selected look, and a badge.
class TabBarItem {
  public:
    TabBarItem() = default;
    TabBarItem(std::string title, std::string imageName, std::string selectedImageName = "")
        : title_(std::move(title)),
          imageName_(std::move(imageName)),
          selectedImageName_(std::move(selectedImageName)) {}

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::string& imageName() const { return imageName_; }
    void setImageName(std::string name);
    // Empty: the selected tab shows imageName.
    const std::string& selectedImageName() const { return selectedImageName_; }
    void setSelectedImageName(std::string name);
    const std::optional<std::string>& badgeValue() const { return badge_; }
    void setBadgeValue(std::optional<std::string> badge);
    // What a tab without a title reads as (a screen reader's word, not a file name).
    const std::string& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::string label) {
        accessibilityLabel_ = std::move(label);
        changed();
    }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The tab bar showing the item listens here.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

  private:
    void changed() {
        if (changed_) changed_();
    }

    std::string title_;
    std::string imageName_;
    std::string selectedImageName_;
    std::string accessibilityLabel_;
    std::optional<std::string> badge_;
    int tag_ = 0;
    std::function<void()> changed_;
};

}  // namespace platform
