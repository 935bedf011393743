/*
 * Declares the six-button cell, its tag scheme and the weak link back to whatever handles its
 * taps.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
}  // namespace platform

namespace quorvi {

class BizzoneInfo;
class CategoryCellDelegate;
class CategoryInfo;

// A row of up to six buttons: business zones (tags 0 to 5) or food sub-categories (tags 6 to 11).
class CategoryCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(CategoryCell)

  public:
    static constexpr const char* kIdentifier = "categoryCellIdentifier";
    // Added to food button tags, so tags 0 to 5 mean zones and 6 to 11 mean food sub-categories,
    // and one handler can tell them apart.
    static constexpr int kFoodTagBase = 6;

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    void loadBizzoneArray(const std::vector<std::shared_ptr<BizzoneInfo>>& zones);
    void loadFoodArray(const std::vector<std::shared_ptr<CategoryInfo>>& categories);
    void clickBizzoneOrFood(platform::Button& sender);

    // The six buttons in order.
    std::vector<std::shared_ptr<platform::Button>> buttons() const;

    std::shared_ptr<platform::Button> oneButton;
    std::shared_ptr<platform::Button> twoButton;
    std::shared_ptr<platform::Button> threeButton;
    std::shared_ptr<platform::Button> fourButton;
    std::shared_ptr<platform::Button> fiveButton;
    std::shared_ptr<platform::Button> sixButton;
    // Weak, so a cell never keeps its delegate alive.
    std::weak_ptr<CategoryCellDelegate> categoryCellDelegate;

  private:
    // Unhides the button at index and sets its title and tag; an unbound outlet is skipped.
    void showButton(size_t index, const std::string& title, int tag);
};

}  // namespace quorvi
