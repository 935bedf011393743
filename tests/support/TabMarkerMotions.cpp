/*
 * Builds one NamedMotion per tab, in the given order. Each row's `from` is the previous row's
 * `to`, so the rows hold only when run in that order.
 */
#include "support/TabMarkerMotions.h"

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace quorvi {

std::vector<NamedMotion> tabMarkerMotions(const std::shared_ptr<platform::View>& marker, const MarkedTabs& tabs,
                                          const std::function<void(const std::shared_ptr<platform::Button>&)>& choose) {
    std::vector<NamedMotion> motions;
    double from = marker->frame().origin.x;
    for (const auto& tab : tabs) {
        const std::shared_ptr<platform::Button> button = tab.second;
        // Example: a button centre at 150 with a 40-wide marker gives 130.
        const double to = button->center().x - marker->frame().width() / 2;
        motions.push_back({.what = "the tab marker slides under " + tab.first,
                           .start = [choose, button] { choose(button); },
                           .view = [marker]() -> const platform::View& { return *marker; },
                           .read = Seen::x,
                           .from = from,
                           .to = to,
                           .duration = 0.25});
        from = to;
    }
    return motions;
}

}  // namespace quorvi
