/*
 * Checks the Home screen's timed behaviour on a fixture whose advance call moves time on. It
 * covers the start-up loads that trail the deal-list request, then the slides of the search
 * screen's layout when its field is tapped and when cancel is tapped. The fixture's posted helper
 * turns the list of actions sent so far into a yes/no check for one action. The motions come from
 * a table of parts, and each row yields a typing motion followed by a cancelling motion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/HomeSearchViewController.h"
#include "home/HomeTest.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

class HomeMotionsTest : public HomeTest {
  protected:
    // Searches every action posted so far, so an action posted more than once, or late, still
    // counts as seen.
    bool posted(const std::string& action) const {
        const auto actions = postedActions();
        return std::find(actions.begin(), actions.end(), action) != actions.end();
    }
};

TEST_F(HomeMotionsTest, StartUpLoadsAndTheSearchLayoutsComeAtTheirTime) {
    // Which of the other start-up loads have gone out.
    auto otherLoads = [&] {
        // The two loads are joined in a fixed order: ads alone gives "ads", cities alone gives "
        // cities", and both give "ads cities", which is the value expected after the step.
        return std::string(posted(HomeViewController::kAdAction) ? "ads" : "") +
               (posted(HomeViewController::kCityListAction) ? " cities" : "");
    };
    // The reading must be the empty string before 0.1 s and the full pair at 0.1 s, while the deal
    // list is checked inside start because it goes out at once.
    expectTimedStep({.what = "Home's other start-up loads follow the deal list 0.1 s later",
                     .start =
                         [&] {
                             launch();
                             EXPECT_TRUE(posted(HomeViewController::kListAction)) << "the deal list at once";
                         },
                     .seen = otherLoads,
                     .before = "",
                     .after = "ads cities",
                     .at = 0.1});

    advance(3.5);
    settle();  // the deal list answered, its overlay gone
    driver().tap(By::outlet("searchBtnBar"));
    // 0.35 s covers the push of the search screen, after which it is the top of Home's own
    // navigation controller.
    advance(0.35);
    auto search = std::dynamic_pointer_cast<HomeSearchViewController>(
        homeScreen()->navigationController()->topViewController());
    ASSERT_TRUE(search);
    auto type = [&] { driver().tap(By::outlet("searchField")); };
    auto cancel = [&] { driver().tap(By::text("取消").ofClass("Button")); };
    struct Part {
        const char* what;
        std::shared_ptr<View> view;
        NamedMotion::Reading read;
        double resting, typing;
    };
    // Each row names the reading to watch and its value at rest and while typing; for example, the
    // shortcut panel's y goes from 108 to 528 on typing and back to 108 on cancel.
    const Part parts[] = {
        {"the shortcut panel", search->btnbgView, Seen::y, 108, 528},
        {"the search field", search->searchField, Seen::width, 288, 230},
        {"the cancel button", search->cancelSearchBtn, Seen::x, 320, 260},
        {"the field's background", search->searchImageBg, Seen::width, 298, 240},
    };
    std::vector<NamedMotion> motions;
    for (const Part& part : parts) {
        // The lambda is called only within this iteration, so capturing part by reference is
        // enough, and the view getter copies the shared pointer so each motion keeps its own view.
        auto move = [&part](std::string what, std::function<void()> start, double from, double to) {
            return NamedMotion{.what = std::move(what),
                               .start = std::move(start),
                               .view = [v = part.view]() -> const View& { return *v; },
                               .read = part.read,
                               .from = from,
                               .to = to,
                               .duration = 0.3};
        };
        // The cancel motion starts from the typing value, so it relies on the typing motion for
        // the same part having run just before it.
        motions.push_back(move(std::string("typing moves ") + part.what + " in 0.3 s", type, part.resting, part.typing));
        motions.push_back(
            move(std::string("cancelling moves ") + part.what + " back in 0.3 s", cancel, part.typing, part.resting));
    }
    // The motions run one after another in the order they were pushed, alternating typing and
    // cancelling for each part.
    for (const auto& motion : motions) expectMotion(motion);
}

}  // namespace
