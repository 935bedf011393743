/*
 * Fills a table cell of six buttons and relays its taps. The layout below creates the buttons
 * hidden and binds them to the six outlets. A load method then unhides the first buttons and gives
 * each a title and a tag. Each tap goes through clickBizzoneOrFood to the weakly held delegate,
 * which reads the tag to tell zones from food sub-categories.
 */
#include "home/CategoryCell.h"

#include "home/CategoryBackground.h"
#include "home/CategoryCellDelegate.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

namespace {
// Matches the six outlets; both load methods cap their counts here, so showButton's index stays in
// range.
constexpr size_t kButtonCount = 6;
}

void CategoryCell::bindings(LayoutBindings& b) {
    b.outlet("oneButton", &CategoryCell::oneButton)
        .outlet("twoButton", &CategoryCell::twoButton)
        .outlet("threeButton", &CategoryCell::threeButton)
        .outlet("fourButton", &CategoryCell::fourButton)
        .outlet("fiveButton", &CategoryCell::fiveButton)
        .outlet("sixButton", &CategoryCell::sixButton)
        .action("clickBizzoneOrFood:", &CategoryCell::clickBizzoneOrFood);
}

void CategoryCell::awakeFromLayout() {
    applyCategoryBackgroundOnOldSystems(*this);
}

std::vector<std::shared_ptr<Button>> CategoryCell::buttons() const {
    return {oneButton, twoButton, threeButton, fourButton, fiveButton, sixButton};
}

void CategoryCell::showButton(size_t index, const std::string& title, int tag) {
    auto button = buttons()[index];
    if (!button) return;
    button->setHidden(false);
    button->setTitle(title);
    button->setTag(tag);
}

void CategoryCell::loadBizzoneArray(const std::vector<std::shared_ptr<BizzoneInfo>>& zones) {
    const size_t count = std::min(zones.size(), kButtonCount);
    // With no zones the second button shows a disabled placeholder message, sized to its text, so
    // the row does not read as blank.
    if (count == 0) {
        if (!twoButton) return;
        twoButton->setHidden(false);
        twoButton->setTitle("没有商圈！");
        twoButton->sizeToFit();
        twoButton->setEnabled(false);
        return;
    }
    // Zone tags run from 0 to count-1; a null zone still takes its slot, with an empty title.
    for (size_t i = 0; i < count; ++i)
        showButton(i, zones[i] ? zones[i]->name.value_or("") : "", static_cast<int>(i));
}

void CategoryCell::loadFoodArray(const std::vector<std::shared_ptr<CategoryInfo>>& categories) {
    const size_t count = std::min(categories.size(), kButtonCount);
    // Food tags start at kFoodTagBase, so the third sub-category gets tag 8.
    for (size_t i = 0; i < count; ++i)
        showButton(i, categories[i] ? categories[i]->name.value_or("") : "", static_cast<int>(i) + kFoodTagBase);
}

void CategoryCell::clickBizzoneOrFood(Button& sender) {
    // The tap is dropped once the delegate is gone.
    if (auto delegate = categoryCellDelegate.lock()) delegate->clickBizzoneOrFood(sender);
}

// Two rows of three buttons, hidden until filled.
PLATFORM_LAYOUT(void, "CategoryCell", b) {
    auto cell = b.top(std::make_shared<CategoryCell>());
    cell->setFrame(Rect{0, 0, 320, 100});
    cell->setReuseIdentifier(CategoryCell::kIdentifier);
    static const char* const kNames[] = {"oneButton", "twoButton", "threeButton",
                                         "fourButton", "fiveButton", "sixButton"};
    for (size_t i = 0; i < kButtonCount; ++i) {
        // The column is i mod 3 and the row is i div 3: button 4 lands at x 10 + 102 = 112 and y 8
        // + 46 = 54.
        const double x = 10 + static_cast<double>(i % 3) * 102;
        const double y = 8 + static_cast<double>(i / 3) * 46;
        auto button = std::make_shared<Button>(Rect{x, y, 96, 38});
        button->setTitleColor(Color::rgb255(80, 80, 80));
        button->titleLabel()->setFont(Font::systemFont(14));
        button->setHidden(true);
        cell->contentView()->addSubview(button);
        b.outlet(cell, kNames[i], button);
        b.action(cell, button, "clickBizzoneOrFood:");
    }
}

}  // namespace quorvi
