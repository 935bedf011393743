/*
 * Rebuilds the poster strip and day tabs of a cinema page's film row from the screen's
 * posterArray. fill first removes the previous poster buttons so that refilling a reused cell does
 * not stack them. It then lays out one button per film at a fixed pitch and sets the strip's
 * delegate and content size. The two day buttons get fresh titles and tap handlers. Every handler
 * holds the screen weakly, so taps that come after the screen is gone are dropped.
 */
#include "cinema/CinemaFilmStrip.h"

#include <memory>
#include <vector>

#include "cinema/CinemaViewController.h"
#include "cinema/SelectGroupTableViewCell.h"
#include "cinema/SelectImageViewButton.h"
#include "model/MoviePlaysListInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "service/WallClock.h"

using namespace platform;

namespace quorvi {

namespace {

// Each tap calls `step` on the screen while it lives.
void onTap(Button& button, const std::shared_ptr<CinemaViewController>& screen,
           void (CinemaViewController::*step)()) {
    // fill runs again on reused cells, so the button's earlier TouchUpInside handling is removed
    // before this one is added.
    button.removeTarget({}, ControlEvents::TouchUpInside);
    button.addTarget(
        std::weak_ptr<void>(screen),
        [weak = std::weak_ptr(screen), step](Control&) {
            // Calls the given member function on the live screen through the pointer-to-member.
            if (auto self = weak.lock()) (self.get()->*step)();
        },
        ControlEvents::TouchUpInside);
}

}  // namespace

void CinemaFilmStrip::fill(CinemaViewController& screen, SelectGroupTableViewCell& cell) {
    ScrollView& strip = *cell.scrollView;
    strip.setUserInteractionEnabled(true);
    strip.setShowsVerticalScrollIndicator(false);
    // The loop walks a copy of the subviews, so removeFromSuperview does not disturb it.
    const std::vector<std::shared_ptr<View>> olds = strip.subviews();
    for (const auto& old : olds)
        if (std::dynamic_pointer_cast<SelectImageViewButton>(old)) old->removeFromSuperview();
    auto self = screen.sharedAs<CinemaViewController>();
    const auto& posters = screen.posterArray;
    for (size_t i = 0; i < posters.size(); ++i) {
        // Poster i starts at kPosterPitch × i + 112.5. With three posters, the content width below
        // is 3 × kPosterPitch + 225, which leaves a further 112.5 beyond the last pitch slot.
        auto poster = std::make_shared<SelectImageViewButton>(
            Rect{CinemaViewController::kPosterPitch * static_cast<double>(i) + 112.5, 5,
                 CinemaViewController::kPosterWidth, strip.frame().size.height});
        // showDetalInfo reads this index to tell which film was tapped.
        poster->index = static_cast<int>(i);
        // A poster is known by its film.
        poster->setAccessibilityLabel(posters[i]->moviename.value_or(""));
        WebImageLoader::shared().setImageWithURL(std::static_pointer_cast<Button>(poster),
                                                 posters[i]->iconimg.value_or(""));
        poster->addTarget(
            std::weak_ptr<void>(self),
            [weak = std::weak_ptr(self)](Control& sender) {
                if (auto screen = weak.lock())
                    screen->showDetalInfo(static_cast<SelectImageViewButton&>(sender));
            },
            ControlEvents::TouchUpInside);
        strip.addSubview(poster);
    }
    strip.setTag(CinemaViewController::kStripTag);
    strip.setDelegate(
        std::static_pointer_cast<ScrollViewDelegate>(std::static_pointer_cast<TableViewDelegate>(self)));
    strip.setShowsHorizontalScrollIndicator(false);
    strip.setContentSize(Size{CinemaViewController::kPosterPitch * static_cast<double>(posters.size()) + 225,
                              strip.frame().size.height});
    cell.todayButton->setTitle(CinemaViewController::dayTitle("今天", WallClock::now() + 0.1),
                               ControlState::Normal);
    // Tomorrow's title is built from the time 86400 seconds, one day, ahead of now.
    cell.tommorButton->setTitle(CinemaViewController::dayTitle("明天", WallClock::now() + 86400),
                                ControlState::Normal);
    // The day tabs' handlers are replaced on every fill, along with their titles.
    onTap(*cell.todayButton, self, &CinemaViewController::showTodayInfo);
    onTap(*cell.tommorButton, self, &CinemaViewController::showTomorrowInfo);
}

}  // namespace quorvi
