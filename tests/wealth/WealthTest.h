#pragma once

#include <memory>
#include <string>

#include "deals/DealTest.h"
#include "platform/foundation/Json.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shell/MoreButton.h"

// The deal fixture logged in as customer 10001, with what the customer's own lists need: the
// parameters of a request picked by one of its values, and the more button of a table.
class WealthTest : public DealTest {
  protected:
    void SetUp() override {
        DealTest::SetUp();
        logIn(10001);
    }

    // Pushes the screen and waits for its first request and the answers sent so far.
    template <class Screen>
    std::shared_ptr<Screen> openScreen(const std::string& firstAction, size_t requestsBefore = 0) {
        auto screen = std::make_shared<Screen>();
        show(screen);
        EXPECT_TRUE(server.waitForRequest(firstAction, requestsBefore + 1)) << firstAction;
        settle();
        advance(0.5);
        return screen;
    }
    // Waits for the action's nth request and the answers so far.
    void waitFor(const std::string& action, size_t n) {
        ASSERT_TRUE(server.waitForRequest(action, n)) << action;
        settle();
        advance(0.5);
    }
    static int rowCount(platform::TableView& table) { return table.numberOfRowsInSection(0); }
    // The row brought on screen.
    static std::shared_ptr<platform::TableViewCell> rowCell(platform::TableView& table, int row) {
        table.setContentOffset({0, table.rectForRowAtIndexPath({0, row}).origin.y});
        return table.cellForRowAtIndexPath({0, row});
    }
    // A finger on the row, brought on screen first.
    static bool tapRow(platform::TableView& table, int row) {
        rowCell(table, row);
        return table.tapRowAtIndexPath({0, row});
    }
    // The more button of the table's last row; none when that row holds none.
    static std::shared_ptr<quorvi::MoreButton> moreButtonIn(platform::TableView& table) {
        auto cell = rowCell(table, rowCount(table) - 1);
        if (!cell) return nullptr;
        for (const auto& view : cell->contentView()->subviews())
            if (auto button = std::dynamic_pointer_cast<quorvi::MoreButton>(view)) return button;
        return nullptr;
    }
    // A pull down far enough to refresh.
    static void pullDown(platform::TableView& table) {
        table.setContentOffset({0, 0});
        table.dragTo({0, -70});
    }
    std::shared_ptr<platform::ActionSheet> topSheet() const {
        auto sheets = platform::PopupRegistry::actionSheets();
        return sheets.empty() ? nullptr : sheets.back();
    }
    static platform::Json refusal(const std::string& notice) { return {{"result", "0"}, {"notice", notice}}; }
};
