// Every motion the salon booking shows, a row each, read half-way on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "salon/FiltersView.h"
#include "salon/NewSelfserviceViewController.h"
#include "salon/SalonBookingTest.h"
#include "salon/UIButtonNoHight.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

using S = NewSelfserviceViewController;

constexpr double kPi = 3.14159265358979323846;

// How far the pages are seen scrolled to the left.
double pageScroll(const View& pages) {
    return pages.presentationBounds().origin.x;
}

// One measure of one motion, on no named curve.
NamedMotion moving(std::string what, std::function<void()> start, std::function<const View&()> view,
                   NamedMotion::Reading read, double from, double to, double duration, double delay = 0) {
    return NamedMotion{.what = std::move(what),
                       .start = std::move(start),
                       .view = std::move(view),
                       .read = read,
                       .from = from,
                       .to = to,
                       .delay = delay,
                       .duration = duration};
}

// A delayed step: nothing a thousandth of a second before its time, done a thousandth after.
struct DelayedStep {
    std::string what;
    std::function<void()> start;
    std::function<bool()> done;
    double at = 0;
};

class SalonMotionsTest : public SalonBookingTest {
  protected:
    // Three categories, seven positions (five show) and the one price band, two stylists and a
    // salon; the first of two services marked.
    void openBooking() {
        filterListsScripted = true;
        Json categories = Json::array({{{"zzmfcategoryid", "1"}, {"zzmfcategoryname", "剪发"}},
                                       {{"zzmfcategoryid", "2"}, {"zzmfcategoryname", "烫发"}}});
        Json positions = Json::array();
        int id = 1;
        for (const char* name : {"店长", "总监", "首席", "高级", "助理", "学徒"})
            positions.push_back({{"positionid", id++}, {"positionname", name}});
        server.answerJson("cogetcustomerzzmfcategory", {{"result", "1"}, {"info", categories}});
        server.answerJson("cogetcustomerposition", {{"result", "1"}, {"info", positions}});
        server.answerJson("cogetcustomerprice", {{"result", "1"}, {"info", Json::array()}});
        server.answerJson(S::kHairMenAction, stylists(2));
        server.answerJson(
            S::kPartnersAction,
            {{"result", "1"}, {"hasmore", 0}, {"info", Json::array({partner(1019, "名剪造型")})}});
        open(services(501, 2, false));
        mark(0);
    }
    std::function<void()> tapping(By by) {
        return [this, by] {
            driver->tap(by);
            settle();
        };
    }
    void press() {
        driver->tap(By::text("下一步"));
        settle();
    }
    void expectAt(const DelayedStep& step) {
        SCOPED_TRACE(step.what);
        step.start();
        advance(step.at - 0.001);
        EXPECT_FALSE(step.done()) << "before its time";
        advance(0.002);
        EXPECT_TRUE(step.done()) << "at its time";
    }
};

TEST_F(SalonMotionsTest, TheFilterBarDropsDownGrowsAndTurnsItsArrowsTogetherIn0_2Seconds) {
    openBooking();
    auto& bar = *screen->filterView;
    auto column = [this](int c) { return tapping(By::tag(2000 + c)); };
    auto mask = [this, &bar] {
        driver->tap(bar.maskView());
        settle();
    };
    auto choose = [this](const char* row) {
        return [this, row] {
            driver->chooseRow(row);
            settle();
        };
    };
    auto arrow = [&bar](int c) { return [&bar, c]() -> const View& { return *bar.arrowOf(c); }; };
    auto table = [&bar]() -> const View& { return *bar.tableView; };
    auto whole = [&bar]() -> const View& { return bar; };
    auto row = [](std::string what, std::function<void()> start, std::function<const View&()> view,
                  NamedMotion::Reading read, double from, double to) {
        return moving(std::move(what), std::move(start), std::move(view), read, from, to, 0.2);
    };
    // Each row starts where the one before it left the bar.
    const std::vector<NamedMotion> motions = {
        row("opening 全部项目 turns its arrow up", column(0), arrow(0), Seen::turn, 0, kPi),
        row("its second tap drops its three rows down again from nothing", column(0), table, Seen::height, 0,
            90),
        row("opening 全部职位 turns 全部项目's arrow back", column(1), arrow(0), Seen::turn, kPi, 0),
        row("the mask lifts the five rows of 全部职位", mask, table, Seen::height, 150, 0),
        row("opening 全部职位 grows the bar over the screen", column(1), whole, Seen::height, 40, 568),
        row("the mask turns 全部职位's arrow back", mask, arrow(1), Seen::turn, kPi, 0),
        row("opening 全部职位 drops five of its seven rows down", column(1), table, Seen::height, 0, 150),
        row("opening 不限价格 turns its arrow up", column(2), arrow(2), Seen::turn, 0, kPi),
        row("opening 全部职位 from 不限价格 drops its rows from nothing", column(1), table, Seen::height, 0,
            150),
        row("the mask shrinks the bar to its strip", mask, whole, Seen::height, 568, 40),
        row("opening 全部项目 grows the bar again", column(0), whole, Seen::height, 40, 568),
        row("choosing 剪发 lifts the rows", choose("剪发"), table, Seen::height, 90, 0),
        row("opening 剪发's column drops its rows", column(0), table, Seen::height, 0, 90),
        row("choosing 烫发 turns the arrow back", choose("烫发"), arrow(0), Seen::turn, kPi, 0),
        row("opening 全部职位 turns its arrow up", column(1), arrow(1), Seen::turn, 0, kPi),
        row("choosing 总监 shrinks the bar to its strip", choose("总监"), whole, Seen::height, 568, 40),
    };
    for (const NamedMotion& motion : motions) expectMotion(motion);
    EXPECT_EQ(bar.titleOf(0)->text(), "烫发");
    EXPECT_EQ(bar.titleOf(1)->text(), "总监");
}

TEST_F(SalonMotionsTest, EachStepSlidesItsPageIn0_2SecondsAPressAfterWaiting0_2Seconds) {
    openBooking();
    auto pages = [this]() -> const View& { return *screen->scrollView; };
    auto slide = [&](std::string what, std::function<void()> start, double from, double to, double delay) {
        return moving(std::move(what), std::move(start), pages, pageScroll, from, to, 0.2, delay);
    };
    const std::vector<NamedMotion> motions = {
        slide(
            "下一步 on the service step", [this] { press(); }, 0, 320, 0.2),
        slide(
            "下一步 on the stylist step",
            [this] {
                driver->tap(By::outlet("hairManSelectBtn"));
                press();
            },
            320, 640, 0.2),
        slide(
            "下一步 on the salon step",
            [this] {
                mark(0);
                press();
            },
            640, 960, 0.2),
        slide("the service tab", tapping(By::outlet("buttonOne")), 960, 0, 0),
        slide("the salon tab", tapping(By::outlet("buttonThree")), 0, 640, 0),
    };
    for (const NamedMotion& motion : motions) expectMotion(motion);
}

TEST_F(SalonMotionsTest, APressShowsTheNextStep0_2SecondsLater) {
    openBooking();
    auto shows = [this](int step) {
        return
            [this, step] { return screen->showWhichPart == step && screen->tabBtnArray[step]->isSelected(); };
    };
    const DelayedStep steps[] = {
        {"the stylists", [this] { press(); }, shows(S::kHairManStep), 0.2},
        {"the salons",
         [this] {
             driver->tap(By::outlet("hairManSelectBtn"));
             press();
         },
         shows(S::kPartnerStep), 0.2},
        {"the day and time",
         [this] {
             mark(0);
             press();
         },
         shows(S::kTimeStep), 0.2},
    };
    for (const DelayedStep& step : steps) expectAt(step);
}

TEST_F(SalonMotionsTest, TheStylistsCommentsSlideInTheirPanelAndBringTheCommentBarIn0_3Seconds) {
    openBooking();
    press();
    advance(1);
    auto panel = [this]() -> const View& { return *screen->hairManPhotoCommentView; };
    auto bar = [this]() -> const View& { return *screen->commentView; };
    auto row = [](std::string what, std::function<void()> start, std::function<const View&()> view,
                  NamedMotion::Reading read, double from, double to) {
        return moving(std::move(what), std::move(start), std::move(view), read, from, to, 0.3);
    };
    const auto comments = tapping(By::outlet("hairManCommentBtn"));
    const auto works = tapping(By::outlet("hairManProductBtn"));
    const std::vector<NamedMotion> motions = {
        row("评论 moves the works out and the comments in, to rest at -227", comments, panel, Seen::x, 0,
            -227),
        row("作品 moves them back", works, panel, Seen::x, -227, 0),
        row("评论 raises the comment bar onto the foot of the screen", comments, bar, Seen::y, 612, 524),
        row("作品 lowers it out of sight", works, bar, Seen::y, 524, 612),
    };
    for (const NamedMotion& motion : motions) expectMotion(motion);
}

}  // namespace
