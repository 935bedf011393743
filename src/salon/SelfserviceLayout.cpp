/*
 * Builds the self-service booking screen in code, registering every view the controller needs as a
 * named outlet and every control's handler as a named action on the LayoutBuilder.
 * SelfserviceLayoutParts is a short-lived helper around that builder, and each of its methods adds
 * one region to the root. The root is filled top to bottom: step tabs at y 44, the paged scroll
 * view at 84, the bottom bar at 518, then the hidden mask and the comment bar. The navigation bar
 * is added last, so it follows every other region in the root's subview order.
 */
#include "salon/NewSelfserviceViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "salon/UIButtonNoHight.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

namespace {

// Shared grey for the secondary labels, the stylist texts and the no-stylist message.
const Color kSelfserviceGrey = Color::rgb255(128, 128, 128);

// The parts of the booking's layout, each binding its outlets and actions where its views are made.
class SelfserviceLayoutParts {
  public:
    // Holds the builder by reference, so a parts object must not outlive the layout body that
    // creates it on its stack.
    explicit SelfserviceLayoutParts(LayoutBuilder& b) : b_(b) {}

    // Only creates and styles the label; callers place it and, when they need it, bind its outlet
    // through addTo.
    static std::shared_ptr<Label> label(Rect frame, double size, Color color) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(color);
        return made;
    }

    // Gives every button the same grey normal and magenta selected title at size 13 and binds its
    // outlet, but does not add it to a view; callers add it and may restyle it afterwards, as the
    // submit and choose buttons do.
    std::shared_ptr<Button> button(Rect frame, const std::string& title, const char* outlet, const char* action) {
        auto made = std::make_shared<Button>(frame);
        made->setTitle(title);
        made->setTitleColor(Color::rgb255(102, 102, 102));
        made->setTitleColor(Color::rgb255(196, 0, 125), ControlState::Selected);
        made->titleLabel()->setFont(Font::systemFont(13));
        b_.outlet(outlet, made);
        // A null action leaves the button with no handler, as the booked and commented counters
        // are built.
        if (action) b_.action(made, action);
        return made;
    }

    // The view is added to its parent before its outlet is bound.
    void addTo(const std::shared_ptr<View>& into, const std::shared_ptr<View>& view, const char* outlet) {
        into->addSubview(view);
        b_.outlet(outlet, view);
    }

    // The four step tabs over the red line.
    void tabs(const std::shared_ptr<View>& root) {
        // The 40-point strip ends at y 84, which is exactly where the page scroll view begins.
        auto tabs = std::make_shared<View>(Rect{0, 44, 320, 40});
        tabs->setBackgroundColor(Color::white());
        addTo(root, tabs, "tabView");
        const char* const tabTitles[] = {"选服务", "选发型师", "选商户", "选时间"};
        const char* const tabOutlets[] = {"buttonOne", "buttonTwo", "buttonThree", "buttonFour"};
        for (int step = 0; step < 4; ++step) {
            // Each tab is a quarter of the 320-point width: step 2, for example, gets x = 80 * 2 =
            // 160.
            auto tab = std::make_shared<UIButtonNoHight>(Rect{80.0 * step, 0, 80, 38});
            tab->setTitle(std::string(tabTitles[step]));
            tab->setTitleColor(Color::rgb255(102, 102, 102));
            tab->setTitleColor(Color::rgb255(196, 0, 125), ControlState::Selected);
            // All four tabs share the single tabButtonAction: handler, so the tag (0 to 3) is what
            // tells them apart.
            tab->setTag(step);
            addTo(tabs, tab, tabOutlets[step]);
            b_.action(tab, "tabButtonAction:");
        }
        // Sits in the 2 points below the 38-point tabs and, being one tab wide, starts under the
        // first tab.
        auto red = std::make_shared<View>(Rect{0, 38, 80, 2});
        red->setBackgroundColor(Color::rgb255(196, 0, 125));
        addTo(tabs, red, "tabRedLine");
    }

    // The four pages side by side: services, stylists, salons (under the area and sort menus,
    // which the screen adds on top) and days.
    void pages(const std::shared_ptr<View>& root) {
        // Its 434-point height ends at y 518, where the bottom bar begins, and each page is
        // exactly one screen wide.
        auto pages = std::make_shared<ScrollView>(Rect{0, 84, 320, 434});
        addTo(root, pages, "scrollView");
        // Starts 40 points down inside page 0, so with 394 points of height it still ends at the
        // page's 434-point bottom.
        auto services = std::make_shared<TableView>(Rect{0, 40, 320, 394});
        services->setTag(NewSelfserviceViewController::kServiceTable);
        addTo(pages, services, "tableOne");
        stylistPage(pages);
        // The third page sits at x 640 (2 × 320); its container is not bound as an outlet, only
        // the table inside it is.
        auto salonPage = std::make_shared<View>(Rect{640, 0, 320, 434});
        pages->addSubview(salonPage);
        // Begins at y 43, the same value as SelfservicePartnerMenus::kBarHeight, which leaves room
        // for the menu bar placed over this page.
        auto salons = std::make_shared<TableView>(Rect{0, 43, 320, 391});
        salons->setTag(NewSelfserviceViewController::kPartnerTable);
        addTo(salonPage, salons, "tableThree");
        // The fourth page, at x 960 (3 × 320), is an empty view bound as viewFour.
        addTo(pages, std::make_shared<View>(Rect{960, 0, 320, 434}), "viewFour");
    }

    // The stylist page: the strip, the panel, and the page shown when there is nobody.
    void stylistPage(const std::shared_ptr<View>& pages) {
        // Page 1, placed at x 320 inside the scroll view.
        auto stylists = std::make_shared<View>(Rect{320, 0, 320, 434});
        addTo(pages, stylists, "hairManView");
        auto flow = std::make_shared<CollectionViewFlowLayout>();
        flow->setScrollDirection(CollectionViewScrollDirection::Horizontal);
        flow->setItemSize(
            Size{NewSelfserviceViewController::kHairManTileWidth, NewSelfserviceViewController::kHairManTileHeight});
        // A horizontally scrolling strip 100 points tall, with tiles sized by the controller's
        // constants.
        addTo(stylists, std::make_shared<CollectionView>(Rect{0, 0, 320, 100}, flow), "collectionView");
        // Fills the rest of the page: 100 + 334 = 434.
        auto panel = std::make_shared<View>(Rect{0, 100, 320, 334});
        panel->setBackgroundColor(Color::white());
        stylists->addSubview(panel);
        stylistPanel(panel);
        // Covers the whole stylist page and is added after the strip and the panel.
        auto nobody = std::make_shared<View>(Rect{0, 0, 320, 434});
        nobody->setBackgroundColor(Color::white());
        addTo(stylists, nobody, "noHairManView");
        auto nobodyText = label(Rect{0, 150, 320, 30}, 15, kSelfserviceGrey);
        nobodyText->setTextAlignment(TextAlignment::Center);
        addTo(nobody, nobodyText, "noHairMan_Label");
        // This back button is made through button(), so it is bound and wired as well as added.
        nobody->addSubview(button(Rect{110, 200, 100, 34}, "返回", "noHairMan_backBtn", "noHairMan_backBtnAction:"));
    }

    // Name, position and description, the three counters, the choose button and the two tabs.
    void stylistPanel(const std::shared_ptr<View>& panel) {
        addTo(panel, label(Rect{10, 8, 150, 22}, 16, Color::black()), "hairManNameLabel");
        addTo(panel, label(Rect{160, 8, 150, 22}, 13, kSelfserviceGrey), "hairManNicknameLabel");
        auto description = label(Rect{10, 34, 300, 36}, 12, kSelfserviceGrey);
        description->setNumberOfLines(2);
        addTo(panel, description, "hairManDesLabel");
        // The three counters share one frame at x 0, and their labels below are zero-width, so as
        // built they overlap one another.
        auto like = button(Rect{0, 107, 20, 20}, "", "hairManNumBtnOne", "hairManNumBtnOneAction:");
        like->setImage(Image::named("hairman_like"), ControlState::Normal);
        like->setImage(Image::named("hairman_like_h"), ControlState::Selected);
        panel->addSubview(like);
        auto booked = button(Rect{0, 107, 20, 20}, "", "hairManNumBtnTwo", nullptr);
        booked->setImage(Image::named("hairman_reserve"), ControlState::Normal);
        panel->addSubview(booked);
        auto commented = button(Rect{0, 107, 20, 20}, "", "hairManNumBtnThree", nullptr);
        commented->setImage(Image::named("hairman_comment"), ControlState::Normal);
        panel->addSubview(commented);
        addTo(panel, label(Rect{0, 106, 0, 21}, 12, kSelfserviceGrey), "hairManNumLabelOne");
        addTo(panel, label(Rect{0, 106, 0, 21}, 12, kSelfserviceGrey), "hairManNumLabelTwl");
        addTo(panel, label(Rect{0, 106, 0, 21}, 12, kSelfserviceGrey), "hairManNumLabelThree");
        // The selected state changes both the title and the background image, so the controller
        // can mark a choice simply by toggling selection.
        auto choose = button(Rect{235, 100, 75, 30}, "选TA", "hairManSelectBtn", "hairManSelectBtnAction:");
        choose->setTitle(std::string("已选TA"), ControlState::Selected);
        choose->setBackgroundImage(Image::named("selfsever_unselected"), ControlState::Normal);
        choose->setBackgroundImage(Image::named("selfsever_selected"), ControlState::Selected);
        panel->addSubview(choose);
        panel->addSubview(button(Rect{10, 136, 60, 26}, "作品", "hairManProductBtn", "hairManProductBtnAction:"));
        panel->addSubview(button(Rect{80, 136, 60, 26}, "评论", "hairManCommentBtn", "hairManCommentBtnAction:"));
        auto productLine = std::make_shared<View>(Rect{10, 162, 60, 2});
        // The works line starts in the magenta tint while the comment line starts grey, marking
        // the works tab as the active one.
        productLine->setBackgroundColor(Color::rgba(196.0 / 255, 0, 125.0 / 255, 0.8));
        addTo(panel, productLine, "hairManProductLine");
        auto commentLine = std::make_shared<View>(Rect{80, 162, 60, 2});
        commentLine->setBackgroundColor(Color::gray());
        addTo(panel, commentLine, "hairManCommentLine");
        worksAndComments(panel);
    }

    // The works with their arrows beside the comments; the tabs slide one over the other.
    void worksAndComments(const std::shared_ptr<View>& panel) {
        // It is 547 points wide inside a 320-point panel: the comments table ends at 227 + 320 =
        // 547, so moving this view 227 points left puts the comments exactly at the panel's left
        // edge.
        auto sideBySide = std::make_shared<View>(Rect{0, 168, 547, 160});
        addTo(panel, sideBySide, "hairManPhotoCommentView");
        auto photos = std::make_shared<ScrollView>(Rect{40, 0, 140, 146});
        photos->setTag(NewSelfserviceViewController::kPhotoStrip);
        addTo(sideBySide, photos, "hairManPhotoScrollView");
        auto left = button(Rect{10, 58, 24, 30}, "", "hairManLeftBtn", "hairManLeftBtnAction:");
        left->setImage(Image::named("hairman_arrow_left"));
        sideBySide->addSubview(left);
        auto right = button(Rect{186, 58, 24, 30}, "", "hairManRightBtn", "hairManRightBtnAction:");
        right->setImage(Image::named("hairman_arrow_right"));
        sideBySide->addSubview(right);
        // Lies to the right of the photo strip (40–180) and its two arrows (at x 10 and 186).
        auto comments = std::make_shared<TableView>(Rect{227, 0, 320, 160});
        comments->setTag(NewSelfserviceViewController::kCommentTable);
        addTo(sideBySide, comments, "hairManCommentTableView");
    }

    // The bottom bar with the total and the submit button.
    void bottomBar(const std::shared_ptr<View>& root) {
        // 518 + 50 = 568, the bottom of the root.
        auto bottom = std::make_shared<View>(Rect{0, 518, 320, 50});
        bottom->setBackgroundColor(Color::rgb255(51, 51, 51));
        addTo(root, bottom, "bottonBar");
        auto total = label(Rect{15, 10, 150, 30}, 16, Color::white());
        // Starting text, shown before any service has been chosen.
        total->setText("共:0元");
        addTo(bottom, total, "selectedPriceAndCount");
        auto submit = button(Rect{200, 7, 110, 36}, "下一步", "submitOrderBtn", "submitOrderAction:");
        submit->setBackgroundColor(Color::rgb255(196, 0, 125));
        submit->setTitleColor(Color::white());
        bottom->addSubview(submit);
    }

    // The mask a tap closes the keyboard with, and the comment bar below the screen.
    void commentBar(const std::shared_ptr<View>& root) {
        // Spans the whole 320×568 root, so while it is shown it sits over every region added
        // before it.
        auto mask = std::make_shared<View>(Rect{0, 0, 320, 568});
        mask->setBackgroundColor(Color::rgba(0.3, 0.3, 0.3, 0.6));
        // Starts hidden; the only handler attached to it here is the tap action.
        mask->setHidden(true);
        auto maskTap = std::make_shared<TapGestureRecognizer>();
        mask->addGestureRecognizer(maskTap);
        b_.action(maskTap, "commentMaskTapAction:");
        addTo(root, mask, "commentMaskView");
        constexpr double barHeight = NewSelfserviceViewController::kCommentBarHeight;
        // Its top is placed a full bar height past the 568-point bottom, so the bar starts
        // entirely off the screen.
        auto commentBar = std::make_shared<View>(Rect{0, 568 + barHeight, 320, barHeight});
        commentBar->setBackgroundColor(Color::rgb255(240, 240, 240));
        addTo(root, commentBar, "commentView");
        // It rests over the foot of the screen, 下一步 too, while the comments show.
        commentBar->setAccessibilityHint("tap 作品 puts the comment bar away");
        auto field = std::make_shared<TextField>(Rect{10, 5, 230, 34});
        field->setPlaceholder(std::string("说点什么吧"));
        addTo(commentBar, field, "commentTextFile");
        commentBar->addSubview(button(Rect{250, 5, 60, 34}, "发表", "commentPublicBtn", "commentPublicBtnAction:"));
    }

  private:
    LayoutBuilder& b_;
};

}  // namespace

// The bar with its title, the four step tabs over the red line, the four pages side by side, the
// bottom bar with the total and the submit button, and the comment bar below the screen.
PLATFORM_LAYOUT(NewSelfserviceViewController, "NewSelfserviceViewController", b) {
    // The screen view is registered as the layout's top view, and every region below is added into
    // it.
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    // The back button is delivered through the out-parameter, which is why it is bound and wired
    // separately from the bar itself.
    auto bar = ScreenLayout::navigationBar("自助预约", &back);
    b.outlet("navBgView", bar);
    b.outlet("backButton", back);
    b.action(back, "backClick:");
    // The regions are added in this order, which fixes their order among the root's subviews.
    SelfserviceLayoutParts parts(b);
    parts.tabs(root);
    parts.pages(root);
    parts.bottomBar(root);
    parts.commentBar(root);
    // Added after the mask and the comment bar, so it ends up last in the root's subviews.
    root->addSubview(bar);
    b.outlet("titleLabel", SelfserviceLayoutParts::label(Rect{0, 0, 0, 0}, 1, kSelfserviceGrey));
}

}  // namespace quorvi
