#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace platform {

class Button;
class Label;
class TabBarItem;

// The bar of tab buttons along the bottom of a tab bar controller: one button per item, the
// selected one in its selected look, with a badge when the item has one.
class TabBar : public View {
  public:
    static constexpr double kHeight = 49;

    TabBar();
    explicit TabBar(const Rect& frame);
    ~TabBar() override;

    const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<TabBarItem>> items);
    // -1 when nothing is selected. Only the look changes; the controller decides.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    std::shared_ptr<TabBarItem> selectedItem() const;

    // The shown parts, for the driver and tests.
    std::shared_ptr<Button> buttonAtIndex(size_t index) const;
    std::shared_ptr<Label> badgeAtIndex(size_t index) const;

    // What a tap on a button does (the controller's tapTab).
    void setTapAction(std::function<void(int index)> action) { tapAction_ = std::move(action); }

    void layoutSubviews() override;

  private:
    void watchItems(bool on);
    void rebuild();
    void refresh();

    std::vector<std::shared_ptr<TabBarItem>> items_;
    int selectedIndex_ = -1;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::vector<std::shared_ptr<Label>> badges_;
    std::function<void(int)> tapAction_;
};

}  // namespace platform
