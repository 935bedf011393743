#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace platform {

class Button;
class Label;
class NavigationItem;

// The bar of a navigation container: one item per screen of its stack. It shows the top
// item's title (or title view) and bar buttons, and a back button titled after the item below
// unless the top item has a left button or hides it.
class NavigationBar : public View {
  public:
    static constexpr double kHeight = 44;

    NavigationBar();
    explicit NavigationBar(const Rect& frame);
    ~NavigationBar() override;

    const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool animated = false);
    std::shared_ptr<NavigationItem> topItem() const;
    std::shared_ptr<NavigationItem> backItem() const;

    // What the shown parts are, for the driver and tests; none when not shown.
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    std::shared_ptr<Button> backButton() const;
    std::shared_ptr<Button> leftButton() const;
    std::shared_ptr<Button> rightButton() const;

    // A translucent bar lets the screen show through; bars start translucent, as on the phone.
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }

    // What the back button does (the container pops).
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

    void layoutSubviews() override;

  private:
    void watchItems(bool on);
    void rebuild();

    std::vector<std::shared_ptr<NavigationItem>> items_;
    std::function<void()> backAction_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<View> titleView_;
    std::shared_ptr<Button> back_;
    std::shared_ptr<View> left_;
    std::shared_ptr<View> right_;
    bool translucent_ = true;
};

}  // namespace platform
