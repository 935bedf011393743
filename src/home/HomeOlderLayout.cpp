/*
 * Builds Home's hidden older layout in code, binding its views as outlets and the menu's and ad's
 * buttons to actions through the LayoutBuilder. The other functions later move or restyle those
 * views through the HomeViewController fields the binding fills, so they must run after binding;
 * each one skips any outlet that is null. The scroll area holds the menu (tag 2) and the ad (tag
 * 1), and fitTallWindow finds them again only by those tags. fitFourInchScreen places the points
 * strip from the cover flow background's frame, so its result depends on whether fitTallWindow ran
 * first.
 */
#include "home/HomeOlderLayout.h"

#include <iterator>
#include <string>

#include "home/CoverFlowView.h"
#include "home/HomeViewController.h"
#include "platform/foundation/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

namespace {

// Two rows of four columns, each a button over its caption; three of them open lists.
std::shared_ptr<View> olderMenu(LayoutBuilder& b) {
    // Tag 2 is how fitTallWindow finds this menu among the scroll area's subviews; with another
    // tag the menu would stay where it is on tall windows.
    auto menu = std::make_shared<View>(Rect{0, 0, 320, 180});
    menu->setTag(2);
    struct OldButton {
        const char* title;
        const char* action;
    };
    // Only the first three of the eight columns get a caption and an action. The other five
    // buttons and captions are still created and bound as outlets, but they are left blank here.
    static const OldButton kOldMenu[] = {{"团购", "groupPurchaseAction:"},
                                         {"周边游", "travelButtonAction:"},
                                         {"排行榜", "RankingListButtonAction:"}};
    static const char* const kNumbers[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};
    // Each index maps to a column and a row: i = 5 gives column 5 % 4 = 1 and row 5 / 4 = 1, so
    // the frame starts at x 80, y 90.
    for (size_t i = 0; i < std::size(kNumbers); ++i) {
        auto column = std::make_shared<View>(
            Rect{80.0 * static_cast<double>(i % 4), 90.0 * static_cast<double>(i / 4), 80, 90});
        auto button = std::make_shared<Button>(Rect{10, 5, 52, 52});
        auto caption = std::make_shared<Label>(Rect{0, 60, 72, 16});
        caption->setTextAlignment(TextAlignment::Center);
        if (i < std::size(kOldMenu)) {
            caption->setText(kOldMenu[i].title);
            b.action(button, kOldMenu[i].action);
        }
        column->addSubview(button);
        column->addSubview(caption);
        menu->addSubview(column);
        // The outlet names are built from the index, for example "menuButtonThree" and
        // "menuLabelThree", and they must match the controller's outlet names for the binding to
        // find them.
        b.outlet(std::string("menuButton") + kNumbers[i], button);
        b.outlet(std::string("menuLabel") + kNumbers[i], caption);
    }
    // This view sits over the fourth column of the first row, at x 246. fitFourInchScreen later
    // moves it down to y 15.
    auto jingdian = std::make_shared<View>(Rect{246, 0, 52, 90});
    menu->addSubview(jingdian);
    b.outlet("jingdianView", jingdian);
    return menu;
}

}  // namespace

std::shared_ptr<View> HomeOlderLayout::build(LayoutBuilder& b) {
    auto older = std::make_shared<View>(Rect{0, 0, 320, 568});
    older->setHidden(true);
    auto flowBg = std::make_shared<ImageView>(Rect{0, 44, 320, 220});
    flowBg->setImage(Image::named("flow_bg.png"));
    auto oldScoreBg = std::make_shared<View>(Rect{0, 200, 320, 24});
    auto area = std::make_shared<ScrollView>(Rect{0, 264, 320, 304});
    auto oldAd = std::make_shared<View>(Rect{0, 120, 320, 80});
    // Tag 1 lets fitTallWindow find the ad and place it below the menu.
    oldAd->setTag(1);
    auto oldAdButton = std::make_shared<Button>(Rect{0, 0, 320, 80});
    oldAdButton->setTag(0);
    oldAd->addSubview(oldAdButton);
    b.action(oldAdButton, "tapPressed:");
    area->addSubview(olderMenu(b));
    area->addSubview(oldAd);
    // The flow is added after its background, so it draws above it. The score strip, covering y
    // 200 to 224, is added after both and overlaps their lower part, which spans y 44 to 264.
    auto flow = std::make_shared<CoverFlowView>(Rect{0, 44, 320, 220});
    older->addSubview(flowBg);
    older->addSubview(flow);
    older->addSubview(oldScoreBg);
    older->addSubview(area);
    b.outlet("scoreBgView", oldScoreBg);
    b.outlet("flowBgImageView", flowBg);
    b.outlet("flowView", flow);
    b.outlet("mScrollView", area);
    return older;
}

// Does nothing when there is no delegate or window, or when the window is at most 480 points high.
// For a 568-point window the flow and its background grow to 250 points high, and the area starts
// at 44 + 250 = 294 with a height of view height − 294, which is 274 for a 568-point view.
void HomeOlderLayout::fitTallWindow(HomeViewController& screen) {
    auto delegate = AppDelegate::shared();
    auto window = delegate ? delegate->window() : nullptr;
    if (!window || window->frame().size.height <= 480) return;
    if (screen.flowBgImageView) screen.flowBgImageView->setFrame(Rect{0, 44, 320, 250});
    if (screen.flowView) screen.flowView->setFrame(Rect{0, 44, 320, 250});
    if (const auto& area = screen.mScrollView) {
        area->setFrame(Rect{0, 294, 320, screen.view()->frame().size.height - 294});
        for (const auto& sub : area->subviews()) {
            Rect frame = sub->frame();
            // The menu moves to y 15. The ad moves to its own height plus 20, which is 100 for the
            // 80-point ad built here. Subviews with any other tag keep their frames.
            if (sub->tag() == 2) {
                frame.origin.y = 15;
            } else if (sub->tag() == 1) {
                frame.origin.y = frame.size.height + 20;
            } else {
                continue;
            }
            sub->setFrame(frame);
        }
    }
    // Runs only on tall windows, after the new frames are set.
    if (screen.flowView) screen.flowView->setupInitialState();
}

// Compares sizes in pixels: 320 × 2 = 640 and 568 × 2 = 1136. Any other screen returns without
// change.
void HomeOlderLayout::fitFourInchScreen(HomeViewController& screen) {
    const ScreenSize size = Device::current().screenSize();
    const double scale = Device::current().scale();
    if (size.width * scale != 640 || size.height * scale != 1136) return;
    if (screen.scoreBgView && screen.flowBgImageView) {
        Rect frame = screen.scoreBgView->frame();
        const Rect flow = screen.flowBgImageView->frame();
        // The strip is placed 5 points above the bottom of the flow background. That gives 44 +
        // 220 − 5 = 259 with the built frame, or 289 if fitTallWindow has already grown the
        // background to 250.
        frame.origin.y = flow.origin.y + flow.size.height - 5;
        screen.scoreBgView->setFrame(frame);
    }
    if (screen.jingdianView) screen.jingdianView->setFrame(Rect{246, 15, 52, 90});
}

void HomeOlderLayout::placeMenuButtons(HomeViewController& s) {
    const std::shared_ptr<Button> rowOne[] = {s.menuButtonOne, s.menuButtonTwo, s.menuButtonThree, s.menuButtonFour};
    const std::shared_ptr<Button> rowTwo[] = {s.menuButtonFive, s.menuButtonSix, s.menuButtonSeven, s.menuButtonEight};
    for (size_t column = 0; column < std::size(rowOne); ++column) {
        // x = 10 − 4 × column gives 10, 6, 2 and −2 within each column view. Buttons in the first
        // row sit at y 25 and those in the second row at y 15.
        const double x = 10 - 4.0 * static_cast<double>(column);
        if (rowOne[column]) rowOne[column]->setFrame(Rect{x, 25, 52, 52});
        if (rowTwo[column]) rowTwo[column]->setFrame(Rect{x, 15, 52, 52});
    }
}

// The label is matched by address against the chosen row's four captions. A label that is not
// among them still gets the y shift and the font. For example, the third caption of the second row
// moves down 2 points and left 2 points.
void HomeOlderLayout::placeMenuLabel(HomeViewController& s, Label& label, bool secondRow) {
    const std::shared_ptr<Label> row[] = {secondRow ? s.menuLabelFive : s.menuLabelOne,
                                          secondRow ? s.menuLabelSix : s.menuLabelTwo,
                                          secondRow ? s.menuLabelSeven : s.menuLabelThree,
                                          secondRow ? s.menuLabelEight : s.menuLabelFour};
    Rect frame = label.frame();
    frame.origin.y += secondRow ? 2 : 15;
    if (&label == row[0].get()) frame.origin.x += 4;
    if (&label == row[2].get()) frame.origin.x -= 2;
    if (&label == row[3].get()) frame.origin.x -= 6;
    label.setFrame(frame);
    label.setFont(Font::systemFont(10));
}

}  // namespace quorvi
