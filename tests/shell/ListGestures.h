#pragma once

#include "platform/testing/UiDriver.h"
#include "platform/ui/TableView.h"
#include "shell/MoreButton.h"

// The paged lists' two loads as a finger asks for them, so a test fails when the more button or
// the pull-to-refresh header is not wired.

// Scrolls the more row (the last row) into view and taps its button.
inline void tapMoreRow(platform::UiDriver& driver, platform::TableView& table) {
    const int last = table.numberOfRowsInSection(0) - 1;
    table.scrollToRowAtIndexPath({0, last}, platform::TableViewScrollPosition::Bottom, false);
    driver.tap(platform::By::text(quorvi::MoreButton::kTitle));
}

// Drags the list down from its top past the refresh header's threshold and lets go.
inline void pullToRefresh(platform::TableView& table) {
    table.setContentOffset({0, 0});
    table.dragTo({0, -70});
}
