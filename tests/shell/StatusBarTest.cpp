/*
 * Checks, for each system version string, whether drawsUnderStatusBar reports true and how
 * fitBelowStatusBar then resizes a 44-point bar and the table below it; only the 7.x and 8.x
 * strings count, and an empty string counts as neither.
 */
#include "platform/foundation/Device.h"
#include "platform/ui/View.h"
#include "shell/StatusBar.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

using StatusBarTest = QuorviTest;

TEST_F(StatusBarTest, TheStatusBarShiftHoldsForSystemsSevenAndEightOnly) {
    struct Case {
        const char* version;
        bool under;
    };
    const Case cases[] = {{"6.1.3", false}, {"7.0", true}, {"7.1.2", true}, {"8.4", true},
                          {"8.6", true},    {"9.0", false}, {"10.3", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Device::current().setSystemVersion(c.version);
        EXPECT_EQ(drawsUnderStatusBar(), c.under);
        View bar(Rect{0, 0, 320, 44});
        View table(Rect{0, 44, 320, 460});
        fitBelowStatusBar(&bar, &table, true);
        // Under the status bar the bar grows by 20 points to 64, and the table starts at 64 and
        // gives up those 20 points, so 460 becomes 440.
        EXPECT_EQ(bar.frame(), (Rect{0, 0, 320, c.under ? 64.0 : 44.0}));
        EXPECT_EQ(table.frame(), (Rect{0, c.under ? 64.0 : 44.0, 320, c.under ? 440.0 : 460.0}));
    }
}

}  // namespace
