#include <gtest/gtest.h>

#include <algorithm>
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
    bool posted(const std::string& action) const {
        const auto actions = postedActions();
        return std::find(actions.begin(), actions.end(), action) != actions.end();
    }
};

TEST_F(HomeMotionsTest, StartUpLoadsAndTheSearchLayoutsComeAtTheirTime) {
    expectDelay({.what = "Home's other start-up loads follow the deal list 0.1 s later",
                 .start =
                     [&] {
                         launch();
                         EXPECT_TRUE(posted(HomeViewController::kListAction)) << "the deal list at once";
                     },
                 .done =
                     [&] {
                         return posted(HomeViewController::kAdAction) &&
                                posted(HomeViewController::kCityListAction);
                     },
                 .delay = 0.1});

    advance(3.5);
    driver().tap(By::outlet("searchBtnBar"));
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
    const Part parts[] = {
        {"the shortcut panel", search->btnbgView, Seen::y, 108, 528},
        {"the search field", search->searchField, Seen::width, 288, 230},
        {"the cancel button", search->cancelSearchBtn, Seen::x, 320, 260},
        {"the field's background", search->searchImageBg, Seen::width, 298, 240},
    };
    std::vector<NamedMotion> motions;
    for (const Part& part : parts) {
        auto view = [v = part.view]() -> const View& { return *v; };
        motions.push_back({.what = std::string("typing moves ") + part.what + " in 0.3 s",
                           .start = type,
                           .view = view,
                           .read = part.read,
                           .from = part.resting,
                           .to = part.typing,
                           .duration = 0.3});
        motions.push_back({.what = std::string("cancelling moves ") + part.what + " back in 0.3 s",
                           .start = cancel,
                           .view = view,
                           .read = part.read,
                           .from = part.typing,
                           .to = part.resting,
                           .duration = 0.3});
    }
    for (const auto& motion : motions) expectMotion(motion);
}

}  // namespace
