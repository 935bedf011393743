/*
 * Builds the shared screen chrome in fixed points for a 320 by 568 screen: a grey root, an orange
 * 44-point bar with a centred white title and a 返回 button. withBar registers the root and the bar
 * with the LayoutBuilder and binds the button to the given action; list builds on withBar and
 * slides a table under the bar.
 */
#include "shell/ScreenLayout.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<View> ScreenLayout::screenView() {
    auto root = std::make_shared<View>(Rect{0, 0, 320, 568});
    root->setBackgroundColor(Color::rgb255(245, 245, 245));
    return root;
}

std::shared_ptr<View> ScreenLayout::navigationBar(const std::string& title, std::shared_ptr<Button>* back) {
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto label = std::make_shared<Label>(Rect{90, 0, 140, 44});
    label->setText(title);
    label->setTextAlignment(TextAlignment::Center);
    label->setTextColor(Color::white());
    bar->addSubview(label);
    // The back button is made and handed back only when the caller passes somewhere to put it.
    if (back) {
        *back = std::make_shared<Button>(Rect{0, 0, 60, 44});
        (*back)->setTitle(std::string("返回"));
        bar->addSubview(*back);
    }
    return bar;
}

std::shared_ptr<View> ScreenLayout::withBar(LayoutBuilder& b, const std::string& title,
                                            const std::string& backAction) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));
    auto navBg = std::make_shared<View>(Rect{0, 0, 320, 44});
    navBg->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = std::make_shared<Button>(Rect{0, 0, 50, 44});
    back->setTitle("返回");
    auto titleLabel = std::make_shared<Label>(Rect{60, 0, 200, 44});
    titleLabel->setText(title);
    titleLabel->setTextAlignment(TextAlignment::Center);
    titleLabel->setTextColor(Color::white());
    navBg->addSubview(back);
    navBg->addSubview(titleLabel);
    root->addSubview(navBg);
    b.outlet("navBgView", navBg);
    b.action(back, backAction);
    return root;
}

void ScreenLayout::list(LayoutBuilder& b, const std::string& title, const std::string& backAction,
                        const std::string& tableOutlet) {
    auto root = withBar(b, title, backAction);
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    // Inserted at index 0 so it lies beneath the bar; its 524 points are the screen's 568 less the
    // bar's 44.
    root->insertSubview(table, 0);
    b.outlet(tableOutlet, table);
}

}  // namespace quorvi
