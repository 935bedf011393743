/*
 * Checks that the cinema screens lay out their top bar, and the content under it, according to the
 * phone's system version. The fixture's openOn sets the device's system version, logs in, pushes a
 * screen and lets it settle. Each test then reads frames from the pushed screen and pops back to
 * the root before the next case. The version read when the fixture is built is written back in
 * TearDown, so later tests run on the device's own version.
 */
#include <functional>

#include "cinema/AllMovieViewController.h"
#include "cinema/CinemaTest.h"
#include "cinema/CinemaViewController.h"
#include "cinema/MoiveViewController.h"
#include "cinema/MovieDetailViewController.h"
#include "model/MoviesPartnerList.h"
#include "model/PosterInfoList.h"
#include "platform/foundation/Device.h"
#include "platform/ui/TableView.h"
#include "shell/TTPickerView.h"

using namespace quorvi;

namespace {

// Each cinema screen opened on a phone of the given system version.
class CinemaBarTest : public CinemaTest {
  public:
    // Sets the version before logging in and pushing, so the screen is built and laid out under
    // that version. Returns the same screen so callers can read its outlets once it has settled.
    template <class Screen>
    std::shared_ptr<Screen> openOn(const std::string& version, std::shared_ptr<Screen> screen) {
        platform::Device::current().setSystemVersion(version);
        logIn();
        app->navigationController()->pushViewController(screen, false);
        advance(0.35);
        settle();
        return screen;
    }
    // One film record, used by both the film detail screen and the screen listing the film's
    // cinemas.
    static std::shared_ptr<PosterInfoList> film() {
        auto movie = std::make_shared<PosterInfoList>();
        movie->movienum = "M001";
        movie->moviesname = "星际归途";
        return movie;
    }

  protected:
    void TearDown() override {
        platform::Device::current().setSystemVersion(savedVersion_);
        CinemaTest::TearDown();
    }

  private:
    // Read when the fixture object is constructed, before any test changes the version; TearDown
    // restores it.
    std::string savedVersion_ = platform::Device::current().systemVersion();
};

// Every screen is opened on every version. On 7.1 and 8.1 the bar is 64 tall, the 44 of 9.0 and
// 6.1 plus 20, and every button in it starts at y 20 instead of 0.
TEST_F(CinemaBarTest, OnSystemsSevenAndEightEveryCinemaBarIsTallerWithItsButtonsBelowTheStatusBar) {
    struct Case {
        std::string version;
        double barHeight;
        double itemsY;
    };
    using Open = std::function<std::shared_ptr<platform::View>(CinemaBarTest&, const std::string&)>;
    // Each entry opens one screen and returns its bar view, so the loop below checks all five
    // screens the same way.
    const std::pair<const char*, Open> screens[] = {
        {"cinema",
         [](CinemaBarTest& t, const std::string& v) {
             auto screen = std::make_shared<CinemaViewController>();
             screen->partnerInfo = std::make_shared<MoviesPartnerList>();
             return t.openOn(v, screen)->navBgView;
         }},
        {"film",
         [](CinemaBarTest& t, const std::string& v) {
             auto screen = std::make_shared<MovieDetailViewController>();
             screen->info = film();
             return t.openOn(v, screen)->navBgView;
         }},
        {"films",
         [](CinemaBarTest& t, const std::string& v) {
             return t.openOn(v, std::make_shared<AllMovieViewController>())->navBgView;
         }},
        {"cinemas of a film",
         [](CinemaBarTest& t, const std::string& v) {
             auto screen = std::make_shared<MoiveViewController>();
             screen->setInfo(film());
             return t.openOn(v, screen)->navBgView;
         }},
        {"seats",
         [](CinemaBarTest& t, const std::string& v) {
             auto screen = std::make_shared<OnLineOrderViewController>();
             screen->playId = "9104";
             return t.openOn(v, screen)->navBgView;
         }},
    };
    for (const Case& c : {Case{"8.1", 64, 20}, Case{"7.1", 64, 20}, Case{"9.0", 44, 0}, Case{"6.1", 44, 0}}) {
        for (const auto& [name, open] : screens) {
            SCOPED_TRACE(std::string(name) + " on " + c.version);
            auto bar = open(*this, c.version);
            ASSERT_TRUE(bar);
            EXPECT_EQ(bar->frame().size.height, c.barHeight);
            // An empty bar would let the loop below pass without checking a single button.
            ASSERT_FALSE(bar->subviews().empty());
            for (const auto& item : bar->subviews()) EXPECT_EQ(item->frame().origin.y, c.itemsY);
            // Popping to the root and advancing time between screens makes each case start from
            // the same navigation stack.
            app->navigationController()->popToRootViewControllerAnimated(false);
            advance(2.5);
        }
    }
}

TEST_F(CinemaBarTest, TheCinemaHeaderAndTheCinemaMenusSitBelowTheStatusBarOnSevenAndEight) {
    struct Case {
        std::string version;
        double headerY;
        double headerHeight;
        double pickerY;
    };
    // On 8.1 the cinema table starts 20 lower and is 20 shorter, 20 plus 70 matching the 90 of
    // 9.0, and the picker on the film's cinemas screen moves from 87 down to 260.
    for (const Case& c : {Case{"8.1", 20, 70, 260}, Case{"9.0", 0, 90, 87}}) {
        SCOPED_TRACE(c.version);
        auto cinema = std::make_shared<CinemaViewController>();
        cinema->partnerInfo = std::make_shared<MoviesPartnerList>();
        openOn(c.version, cinema);
        EXPECT_EQ(cinema->tableView->frame().origin.y, c.headerY);
        EXPECT_EQ(cinema->tableView->frame().size.height, c.headerHeight);
        auto cinemas = std::make_shared<MoiveViewController>();
        cinemas->setInfo(film());
        openOn(c.version, cinemas);
        EXPECT_EQ(cinemas->pickerView->frame().origin.y, c.pickerY);
        app->navigationController()->popToRootViewControllerAnimated(false);
        advance(2.5);
    }
}

}  // namespace
